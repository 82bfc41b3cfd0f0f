#!/usr/bin/env python3
"""Composes and renders the three background tracks as seamless loops (WAV), then MP3 via lame.

Each track is 24 bars at 90 beats a minute (exactly 64 s). Notes are mixed into a circular buffer,
so whatever rings past the last bar sounds again under the first: the loop has no seam to hide.
"""
import math
import multiprocessing
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(__file__))
import synth as S  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "audio", "bgm")
WORK = os.path.join(ROOT, "build", "audio")
SR = S.SR
BPM = 90.0
BEAT = 60.0 / BPM
BARS = 24
FRAMES = int(round(BARS * 4 * BEAT * SR))  # 2 822 400
TARGET_LUFS = -16.0


def at(beat):
    return int(round(beat * BEAT * SR))


def pad_note(buf, beat, beats, note, amp, pan, detune=0.12):
    n = at(beats) + int(2.0 * SR)
    e = S.env_adsr(n, 1.2, 0.8, 0.8, 2.0, hold=beats * BEAT)
    f = S.midi(note)
    a = S.osc(S.PAD, f * 2 ** (detune / 12), n, 0.1, vib=0.05, vib_rate=0.3)
    b = S.osc(S.PAD, f * 2 ** (-detune / 12), n, 0.6, vib=0.05, vib_rate=0.23)
    buf.add(at(beat), [(x + y) * v * amp * 0.5 for x, y, v in zip(a, b, e)], pan)


def bell(buf, beat, note, amp, pan, tau=1.1):
    f = S.midi(note)
    n = int(tau * 5 * SR)
    out = [0.0] * n
    for h, a, t in ((1.0, 1.0, tau), (2.0, 0.3, tau * 0.5), (2.76, 0.22, tau * 0.3), (5.4, 0.08, tau * 0.12)):
        tone = S.osc(S.SINE, f * h, n)
        env = S.env_exp(n, 0.003, t)
        for k in range(n):
            out[k] += tone[k] * env[k] * a
    buf.add(at(beat), [v * amp for v in out], pan)


def bass(buf, beat, beats, note, amp):
    n = at(beats) + int(0.4 * SR)
    e = S.env_adsr(n, 0.01, 0.4, 0.55, 0.35, hold=beats * BEAT * 0.9)
    buf.add(at(beat), S.mul(S.osc(S.BASS, S.midi(note), n), e, amp), 0.0)


def tick(buf, beat, rng, amp, high=True, pan=0.0):
    n = int(0.06 * SR)
    f = 2400 if high else 1600
    tone = S.mul(S.osc(S.SINE, f, n), S.env_exp(n, 0.0005, 0.009), 0.8)
    nz = S.mul(S.highpass(S.noise(n, rng), 0.85), S.env_exp(n, 0.0003, 0.002), 0.6)
    buf.add(at(beat), [(a + b) * amp for a, b in zip(tone, nz)], pan)


def thump(buf, beat, amp):
    n = int(0.3 * SR)
    out = [0.0] * n
    ph = 0.0
    for k in range(n):
        f = 48 + 60 * math.exp(-k / (0.02 * SR))
        ph += f / SR
        out[k] = math.sin(2 * math.pi * ph) * math.exp(-k / (0.09 * SR)) * amp
    buf.add(at(beat), out, 0.0)


# Chords as MIDI notes (root in the bass), two bars each, and an arpeggio figure per track.
TRACKS = {
    "bgm_menu": dict(
        chords=[(45, [57, 60, 64]), (41, [57, 60, 65]), (48, [55, 60, 64]), (43, [55, 59, 62])],
        arp=[0, 2, 1, 2, 0, 2, 1, 3], arp_oct=12, bell_from=8, tick_every=1.0, thump_every=4.0, seed=101,
        pad_amp=0.16, bell_amp=0.10, bass_amp=0.22, tick_amp=0.05),
    "bgm_1": dict(
        chords=[(38, [57, 60, 62, 65]), (43, [55, 59, 62, 65]), (46, [57, 58, 62, 65]), (48, [55, 60, 64, 67])],
        arp=[0, 1, 2, 3, 2, 1, 0, 2], arp_oct=12, bell_from=4, tick_every=0.5, thump_every=2.0, seed=202,
        pad_amp=0.14, bell_amp=0.085, bass_amp=0.24, tick_amp=0.06),
    "bgm_3": dict(
        chords=[(40, [55, 59, 64]), (36, [55, 59, 64]), (45, [57, 60, 64]), (47, [57, 59, 63])],
        arp=[0, 1, 2, 1], arp_oct=24, bell_from=8, tick_every=2.0, thump_every=8.0, seed=303,
        pad_amp=0.17, bell_amp=0.07, bass_amp=0.2, tick_amp=0.045),
}


def render(name):
    p = TRACKS[name]
    rng = S.rng(p["seed"])
    buf = S.Buffer(frames=FRAMES, wrap=True)
    chords = p["chords"]
    for bar in range(0, BARS, 2):
        root, notes = chords[(bar // 2) % len(chords)]
        beat = bar * 4
        for j, note in enumerate(notes):
            pad_note(buf, beat, 8, note, p["pad_amp"], (-0.45, -0.15, 0.15, 0.45)[j % 4])
        bass(buf, beat, 3, root, p["bass_amp"])
        bass(buf, beat + 4, 3, root, p["bass_amp"] * 0.8)
        bass(buf, beat + 7, 1, root + 7, p["bass_amp"] * 0.6)
        # the music-box figure enters after the opening bars and thins in the last ones
        if p["bell_from"] <= bar < BARS - 2:
            fig = p["arp"]
            step = 8.0 / (len(fig) * 2)
            for k in range(len(fig) * 2):
                if (bar // 2) % 3 == 2 and k % 2:
                    continue
                note = notes[fig[k % len(fig)] % len(notes)] + p["arp_oct"]
                bell(buf, beat + k * step, note, p["bell_amp"] * (1.0 if k % 4 == 0 else 0.7),
                     (-0.3 if k % 2 else 0.3))
    total_beats = BARS * 4
    b = 0.0
    k = 0
    while b < total_beats - 1e-9:
        tick(buf, b, rng, p["tick_amp"] * (1.0 if k % 2 == 0 else 0.7), high=(k % 2 == 0),
             pan=-0.25 if k % 2 == 0 else 0.25)
        b += p["tick_every"]
        k += 1
    b = 0.0
    while b < total_beats - 1e-9:
        thump(buf, b, 0.2)
        b += p["thump_every"]
    return buf


def measure_lufs(wav):
    # measured over the loop played twice, so the meter's gate sees the loop as a listener hears it
    cmd = ["ffmpeg", "-hide_banner", "-nostats", "-stream_loop", "1", "-i", wav, "-af", "ebur128=peak=true",
           "-f", "null", "-"]
    err = subprocess.run(cmd, capture_output=True, text=True).stderr
    lufs = float(err.split("Integrated loudness:")[1].split("I:")[1].split("LUFS")[0])
    peak = float(err.split("True peak:")[1].split("Peak:")[1].split("dBFS")[0])
    return lufs, peak


def make(name):
    buf = render(name)
    buf.scale(0.5 / (buf.peak() or 1.0))
    wav = os.path.join(WORK, name + ".wav")
    buf.write(wav)
    lufs, _ = measure_lufs(wav)
    buf.scale(10 ** ((TARGET_LUFS - lufs) / 20))
    if buf.peak() > 10 ** (-1.5 / 20):
        buf.scale(10 ** (-1.5 / 20) / buf.peak())
    buf.write(wav)
    mp3 = os.path.join(OUT, name + ".mp3")
    # lame writes the LAME/Xing header with encoder delay and padding, which decoders use to trim
    subprocess.run(["lame", "--quiet", "-q", "2", "-b", "192", "--cbr", wav, mp3], check=True)
    return "wrote %s, %.2f LUFS before gain" % (name, lufs)


def main():
    os.makedirs(OUT, exist_ok=True)
    os.makedirs(WORK, exist_ok=True)
    names = sys.argv[1:] or list(TRACKS)
    # each track is rendered on its own, so they render side by side
    with multiprocessing.Pool(min(3, len(names))) as pool:
        for line in pool.map(make, names):
            print(line)


if __name__ == "__main__":
    main()
