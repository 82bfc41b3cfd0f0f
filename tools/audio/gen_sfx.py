#!/usr/bin/env python3
"""Synthesises the sound effects under assets/audio/sfx/ (WAV, 44.1 kHz, 16-bit)."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import synth as S  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "audio", "sfx")
SR = S.SR


def ping(freq, tau, amp, secs=None, attack=0.001):
    n = int((secs or tau * 6) * SR)
    return S.mul(S.osc(S.SINE, freq, n), S.env_exp(n, attack, tau), amp)


def burst(rng, secs, tau, amp, colour=0.0, hp=False):
    n = int(secs * SR)
    x = S.noise(n, rng, colour)
    if hp:
        x = S.highpass(x, 0.9)
    return S.mul(x, S.env_exp(n, 0.0005, tau), amp)


def normalise(buf, peak_db):
    g = 10 ** (peak_db / 20) / (buf.peak() or 1.0)
    buf.scale(g)


def click(seed):
    rng = S.rng(seed)
    b = S.Buffer(0.2, stereo=False)
    b.add(0, burst(rng, 0.01, 0.0015, 0.9, hp=True))
    b.add(int(0.028 * SR), burst(rng, 0.01, 0.002, 0.6, hp=True))
    b.add(0, ping(3150, 0.022, 0.5))
    b.add(int(0.028 * SR), ping(4400, 0.015, 0.35))
    b.add(0, ping(740, 0.04, 0.25))
    normalise(b, -3)
    return b


def door(seed, closing, pan):
    rng = S.rng(seed)
    secs = 1.15
    b = S.Buffer(secs)
    n = int(1.0 * SR)
    rumble = S.noise(n, rng, 0.985)
    env = [math.sin(math.pi * min(1.0, k / n)) ** 0.6 for k in range(n)]
    b.add(0, S.mul(rumble, env, 0.55), pan)
    # motor whine, rising while closing and falling while opening
    whine = [0.0] * n
    ph = 0.0
    for k in range(n):
        t = k / n
        f = 95 + 45 * (t if closing else 1 - t)
        ph += f / SR
        whine[k] = S.REED[int(ph * S.TABLE) & (S.TABLE - 1)] * env[k]
    b.add(0, whine, pan * 0.8)
    # rail rattle
    for k in range(14):
        t = 0.05 + k * 0.065 + rng.uniform(-0.01, 0.01)
        b.add(int(t * SR), burst(rng, 0.02, 0.004, 0.12, hp=True), pan)
    if closing:
        b.add(int(0.98 * SR), ping(62, 0.09, 1.0, 0.17), pan * 0.7)
        b.add(int(0.98 * SR), burst(rng, 0.12, 0.03, 0.6, colour=0.8), pan * 0.7)
    else:
        b.add(0, S.mul(S.highpass(S.noise(int(0.5 * SR), rng), 0.97), S.env_exp(int(0.5 * SR), 0.01, 0.12), 0.35),
              pan)
        b.add(int(1.0 * SR), ping(180, 0.05, 0.5, 0.14), pan * 0.7)
        b.add(int(1.0 * SR), burst(rng, 0.05, 0.01, 0.3, hp=True), pan * 0.7)
    normalise(b, -6)  # doors slide on every run, so they sit a little under the one-off sounds
    return b


RUNS = {  # name: (seconds, hum Hz, tick rate per s, grind, shimmer)
    "sfx_refiner_rough": (3.0, 55.0, 5.0, 0.55, 0.0),
    "sfx_refiner_coarse": (4.0, 65.0, 7.0, 0.38, 0.05),
    "sfx_refiner_one": (5.0, 82.5, 6.0, 0.25, 0.12),
    "sfx_refiner_fine": (8.0, 110.0, 10.0, 0.15, 0.22),
    "sfx_refiner_veryfine": (12.0, 137.5, 12.0, 0.10, 0.35),
}
# The very fine setting runs 12 s, or 30 s for a very fine item, so its sound loops seamlessly and
# the machine plays it looped for as long as the run lasts.
LOOPING = {"sfx_refiner_veryfine"}


def refiner(name, seed):
    secs, hum, rate, grind, shimmer = RUNS[name]
    loop = name in LOOPING
    rng = S.rng(seed)
    b = S.Buffer(secs, wrap=loop)
    n = b.n
    # motor hum with a slow swell; every modulation rate fits a whole number of times into the sound
    hum_l = S.osc(S.PAD, hum, n)
    hum_h = S.osc(S.SINE, hum * 2, n)
    sw = [0.75 + 0.25 * math.sin(2 * math.pi * 0.5 * k / SR) for k in range(n)]
    b.add(0, [(a * 0.5 + c * 0.25) * s for a, c, s in zip(hum_l, hum_h, sw)], 0.0)
    # grinding: coloured noise pulsing with the cogs
    if grind:
        g = S.noise(n, rng, 0.93)
        pulse = [0.6 + 0.4 * math.sin(2 * math.pi * rate / 2 * k / SR) for k in range(n)]
        b.add(0, S.mul(g, pulse, grind), -0.15)
        b.add(0, S.mul(S.noise(n, rng, 0.93), pulse, grind * 0.8), 0.15)
    # escapement ticks, alternating pitch and side
    count = int(round(secs * rate))
    for k in range(count):
        t = k / rate
        f = 2300 if k % 2 == 0 else 1700
        pan = -0.3 if k % 2 == 0 else 0.3
        b.add(int(t * SR), ping(f, 0.012, 0.22), pan)
        b.add(int(t * SR), burst(rng, 0.008, 0.0015, 0.25, hp=True), pan)
    # a fine setting sings: slow high partials that breathe
    if shimmer:
        for j, (m, rr) in enumerate(((8, 0.25), (12, 0.5), (15, 0.75))):
            tone = S.osc(S.SINE, hum * m, n)
            lfo = [0.5 - 0.5 * math.cos(2 * math.pi * rr * k / SR + j) for k in range(n)]
            b.add(0, S.mul(tone, lfo, shimmer * 0.22), (-0.5, 0.0, 0.5)[j])
    if not loop:
        for ch in (b.l, b.r):
            S.fade(ch, 0.08, 0.3)
    # A looping sound has no fades: every tone and modulation above completes whole cycles in the
    # sound's length, the tones start at phase zero, and tails that ring past the end were mixed
    # back in at the start, so the last sample runs straight on into the first.
    normalise(b, -6)
    return b


def done(seed):
    rng = S.rng(seed)
    b = S.Buffer(1.6)
    b.add(0, ping(70, 0.08, 0.8, 0.3))
    b.add(0, burst(rng, 0.08, 0.015, 0.4, colour=0.7))
    for t, note, pan in ((0.06, 76, -0.2), (0.28, 81, 0.2)):
        for h, a, tau in ((1, 0.6, 0.5), (2.76, 0.18, 0.18), (5.4, 0.08, 0.08)):
            b.add(int(t * SR), ping(S.midi(note) * h, tau, a, 1.2, 0.002), pan)
    normalise(b, -3)
    return b


def ui_button(seed):
    rng = S.rng(seed)
    b = S.Buffer(0.1, stereo=False)
    b.add(0, burst(rng, 0.02, 0.002, 0.7, hp=True))
    b.add(0, ping(1850, 0.012, 0.5))
    b.add(0, ping(420, 0.02, 0.3))
    normalise(b, -6)
    return b


def ui_hover(seed):
    b = S.Buffer(0.06, stereo=False)
    b.add(0, ping(2600, 0.008, 0.4))
    normalise(b, -14)
    return b


def notification(seed):
    b = S.Buffer(0.9)
    for t, note, pan in ((0.0, 84, -0.15), (0.12, 91, 0.15)):
        for h, a, tau in ((1, 0.5, 0.3), (2.0, 0.12, 0.12), (3.0, 0.05, 0.06)):
            b.add(int(t * SR), ping(S.midi(note) * h, tau, a, 0.75, 0.003), pan)
    normalise(b, -6)
    return b


SOUNDS = {
    "sfx_dial_click": lambda: click(11),
    "close_l": lambda: door(21, True, -0.6),
    "close_r": lambda: door(22, True, 0.6),
    "open_l": lambda: door(23, False, -0.6),
    "open_r": lambda: door(24, False, 0.6),
    "done": lambda: done(31),
    "sfx_button": lambda: ui_button(41),
    "sfx_button_hover": lambda: ui_hover(42),
    "sfx_notification": lambda: notification(43),
}
for i, k in enumerate(RUNS):
    SOUNDS[k] = (lambda k=k, i=i: refiner(k, 50 + i))


def main():
    os.makedirs(OUT, exist_ok=True)
    names = sys.argv[1:] or list(SOUNDS)
    for name in names:
        SOUNDS[name]().write(os.path.join(OUT, name + ".wav"))
        print("wrote", name)


if __name__ == "__main__":
    main()
