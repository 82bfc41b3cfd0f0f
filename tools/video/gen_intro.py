#!/usr/bin/env python3
"""Renders the intro video, assets/video/intro.mp4: the studio's lantern mark assembling itself.

The picture is the studio splash card animated frame by frame (SVG through the game's own parser,
via build/tools/svg_render), the sound is synthesised here, and ffmpeg muxes both into H.264/AAC
MP4. The last second holds the card exactly as assets/art/ui/studio_splash.svg draws it, so the
splash screen that follows takes over without a jump.

Timeline (seconds): 0-0.8 fade up from black; 0.3-1.5 the lantern's metal appears while the cog
ratchets round in five steps, one tick each; 1.65 the flame catches with a swell and a chord;
2.2-3.0 the studio name fades in and its rule draws out; 3.2-5.0 hold.
"""
import math
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "screens"))
sys.path.insert(0, os.path.join(ROOT, "tools", "audio"))
import gen_ui  # noqa: E402
import svglib as G  # noqa: E402
import synth as S  # noqa: E402

FPS = 30
SECONDS = 5.0
FRAMES = int(SECONDS * FPS)
WORK = os.path.join(ROOT, "build", "video")
OUT = os.path.join(ROOT, "assets", "video", "intro.mp4")
RENDER = os.path.join(ROOT, "build", "tools", "svg_render")

STEPS = [(0.45 + 0.22 * k) for k in range(5)]  # cog ratchet steps (start times)
STEP_LEN = 0.14
TOOTH = 2 * math.pi / 10
IGNITE = 1.65


def clamp(v):
    return 0.0 if v < 0 else (1.0 if v > 1 else v)


def ease_out(v):
    v = clamp(v)
    return 1 - (1 - v) ** 3


def ease_in_out(v):
    v = clamp(v)
    return 0.5 - 0.5 * math.cos(math.pi * v)


def back_out(v, k=2.2):
    v = clamp(v) - 1
    return 1 + v * v * ((k + 1) * v + k)


def state(t):
    """The card's arguments at time t."""
    # the cog starts five teeth back and ratchets forward one tooth per step
    turned = sum(ease_out((t - s) / STEP_LEN) for s in STEPS)
    cog_phase = -TOOTH * (len(STEPS) - turned)
    reveal = ease_in_out((t - 0.3) / 1.2)
    flame = back_out((t - IGNITE) / 0.35) if t >= IGNITE else 0.0
    # the glow flares as the flame catches, then settles to the still's level
    g = (t - IGNITE) / 0.5
    glow = 0.0 if t < IGNITE else (1.35 * ease_out(g) if g < 1 else 1.0 + 0.35 * math.exp(-(t - IGNITE - 0.5) / 0.35))
    if t >= 3.2:
        glow = 1.0
    name_alpha = ease_in_out((t - 2.2) / 0.8)
    rule = ease_out((t - 2.4) / 0.6)
    fade = 1 - ease_in_out(t / 0.8)
    if t >= 3.2:  # the hold is the still card, exactly
        return dict(glow=1.0, name_alpha=1.0, rule=1.0), 0.0
    return dict(glow=glow, name_alpha=name_alpha, rule=rule, cog_phase=cog_phase, flame=flame, reveal=reveal), fade


def frame_svg(t):
    args, fade = state(t)
    d = gen_ui.studio_splash(1.0, **args)
    if fade > 0.001:
        d.add(G.rect(0, 0, 1280, 720, fill="#000000", op=fade))
    return d.text()


# ---- sound -------------------------------------------------------------------------------------

def ping(freq, tau, amp, secs=None, attack=0.001):
    n = int((secs or tau * 6) * S.SR)
    return S.mul(S.osc(S.SINE, freq, n), S.env_exp(n, attack, tau), amp)


def tick(b, rng, t, k):
    pan = -0.25 + 0.125 * k
    n = int(0.01 * S.SR)
    b.add(int(t * S.SR), S.mul(S.highpass(S.noise(n, rng), 0.9), S.env_exp(n, 0.0004, 0.0015), 0.55), pan)
    b.add(int(t * S.SR), ping(2900 - 120 * k, 0.018, 0.3), pan)
    b.add(int(t * S.SR), ping(5200 - 200 * k, 0.008, 0.12), pan)
    b.add(int(t * S.SR), ping(420, 0.03, 0.12), pan)


def sound():
    rng = S.rng(7)
    b = S.Buffer(SECONDS)
    n = b.n
    # a low room tone that swells in under the fade-up and thins away at the end
    rumble = S.noise(n, rng, 0.992)
    env = [clamp(k / (1.2 * S.SR)) * (1 - 0.55 * clamp((k - 1.7 * S.SR) / (3.0 * S.SR))) for k in range(n)]
    b.add(0, S.mul(rumble, env, 0.22), 0.0)
    hum = S.osc(S.PAD, 55.0, n)
    b.add(0, [h * e * 0.07 for h, e in zip(hum, env)], 0.0)
    for k, s in enumerate(STEPS):
        tick(b, rng, s, k)
    # ignition: a breath of air, a soft low thump, then a warm chord that rings out
    at = int(IGNITE * S.SR)
    m = int(0.6 * S.SR)
    breath = S.noise(m, rng, 0.9)
    b.add(at - int(0.12 * S.SR), [v * math.sin(math.pi * k / m) ** 2 * 0.35 for k, v in enumerate(breath)], 0.0)
    thump_n = int(0.4 * S.SR)
    ph, th = 0.0, [0.0] * thump_n
    for k in range(thump_n):
        ph += (50 + 40 * math.exp(-k / (0.03 * S.SR))) / S.SR
        th[k] = math.sin(2 * math.pi * ph) * math.exp(-k / (0.12 * S.SR)) * 0.5
    b.add(at, th, 0.0)
    chord = ((57, -0.3, 0.0), (64, 0.3, 0.03), (69, -0.1, 0.06), (73, 0.15, 0.09))
    left = SECONDS - IGNITE
    for note, pan, delay in chord:
        f = S.midi(note)
        for h, a, tau in ((1, 0.22, 1.6), (2, 0.07, 0.8), (3, 0.03, 0.4), (4.2, 0.015, 0.2)):
            b.add(at + int(delay * S.SR), ping(f * h, tau, a, left - delay, 0.004), pan)
    # the name's arrival: two high, quiet bell notes
    for t, note, pan in ((2.25, 88, -0.2), (2.45, 93, 0.2)):
        for h, a, tau in ((1, 0.09, 0.9), (2.76, 0.025, 0.3)):
            b.add(int(t * S.SR), ping(S.midi(note) * h, tau, a, SECONDS - t, 0.002), pan)
    for ch in (b.l, b.r):
        S.fade(ch, 0.02, 0.9)
    b.scale(10 ** (-3 / 20) / (b.peak() or 1.0))
    return b


def main():
    if not os.path.exists(RENDER):
        sys.exit("build the renderer first: tools/screens/build.sh (or the g++ line in it)")
    if os.path.isdir(WORK):
        shutil.rmtree(WORK)
    os.makedirs(WORK)
    lines = []
    for i in range(FRAMES):
        svg = os.path.join(WORK, "f%03d.svg" % i)
        with open(svg, "w") as fh:
            fh.write(frame_svg(i / FPS))
        lines.append("%s %s 1280 720" % (svg, os.path.join(WORK, "f%03d.png" % i)))
    with open(os.path.join(WORK, "frames.txt"), "w") as fh:
        fh.write("\n".join(lines) + "\n")
    subprocess.run([RENDER, "--bg", "000000", "--list", os.path.join(WORK, "frames.txt")], check=True)
    wav = os.path.join(WORK, "intro.wav")
    sound().write(wav)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-framerate", str(FPS), "-i", os.path.join(WORK, "f%03d.png"),
                    "-i", wav, "-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-preset", "slow", "-crf", "16",
                    "-pix_fmt", "yuv420p", "-r", str(FPS), "-g", str(FPS), "-threads", "4", "-c:a", "aac", "-b:a", "160k",
                    "-shortest", "-movflags", "+faststart", "-map_metadata", "-1", "-fflags", "+bitexact",
                    "-flags:v", "+bitexact", "-flags:a", "+bitexact", OUT], check=True)
    print("wrote", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
