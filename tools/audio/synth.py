"""A small additive synthesiser on the standard library: wavetable voices, envelopes, noise, WAV out.

Buffers are circular when `wrap` is set, so a note that rings past the end of a loop sounds again
at its start; that is how the music tracks loop without a seam.
"""
import array
import math
import random
import struct
import wave

SR = 44100
TABLE = 4096


def table(partials):
    """One cycle of a wave made of (harmonic, amplitude) partials, peak-normalised."""
    t = [0.0] * TABLE
    for h, a in partials:
        for i in range(TABLE):
            t[i] += a * math.sin(2 * math.pi * h * i / TABLE)
    peak = max(abs(v) for v in t) or 1.0
    return [v / peak for v in t]


SINE = table([(1, 1.0)])
PAD = table([(1, 1.0), (2, 0.42), (3, 0.22), (4, 0.12), (5, 0.06), (6, 0.03)])
BASS = table([(1, 1.0), (2, 0.35), (3, 0.08)])
REED = table([(1, 1.0), (3, 0.4), (5, 0.2), (7, 0.1)])


class Buffer:
    def __init__(self, seconds=None, frames=None, stereo=True, wrap=False):
        self.n = frames if frames is not None else int(round(seconds * SR))
        self.l = array.array("d", bytes(8 * self.n))
        self.r = array.array("d", bytes(8 * self.n)) if stereo else None
        self.wrap = wrap

    def add(self, start, samples, pan=0.0):
        """Mixes a list of samples in at frame `start`; pan -1 (left) .. 1 (right), constant power."""
        gl = math.cos((pan + 1) * math.pi / 4)
        gr = math.sin((pan + 1) * math.pi / 4)
        if self.r is None:
            gl = 1.0
        n = self.n
        L, R = self.l, self.r
        for k, v in enumerate(samples):
            i = start + k
            if i >= n or i < 0:
                if not self.wrap:
                    if i >= n:
                        break
                    continue
                i %= n
            L[i] += v * gl
            if R is not None:
                R[i] += v * gr

    def peak(self):
        p = max(max(self.l), -min(self.l))
        if self.r is not None:
            p = max(p, max(self.r), -min(self.r))
        return p

    def scale(self, g):
        for ch in (self.l, self.r):
            if ch is None:
                continue
            for i in range(self.n):
                ch[i] *= g

    def write(self, path):
        chans = 1 if self.r is None else 2
        with wave.open(path, "wb") as w:
            w.setnchannels(chans)
            w.setsampwidth(2)
            w.setframerate(SR)
            out = array.array("h", bytes(2 * self.n * chans))
            for i in range(self.n):
                for c, ch in enumerate((self.l, self.r)[:chans]):
                    v = ch[i]
                    v = -1.0 if v < -1.0 else (1.0 if v > 1.0 else v)
                    out[i * chans + c] = int(round(v * 32767))
            if struct.pack("=h", 1) != struct.pack("<h", 1):
                out.byteswap()
            w.writeframes(out.tobytes())


def osc(tab, freq, frames, phase=0.0, vib=0.0, vib_rate=5.0):
    """Samples of a wavetable oscillator (with optional slow vibrato in semitones)."""
    out = [0.0] * frames
    ph = phase * TABLE
    inc = freq * TABLE / SR
    if vib:
        for k in range(frames):
            out[k] = tab[int(ph) & (TABLE - 1)]
            ph += inc * (1 + vib * 0.0578 * math.sin(2 * math.pi * vib_rate * k / SR))
    else:
        for k in range(frames):
            out[k] = tab[int(ph) & (TABLE - 1)]
            ph += inc
    return out


def env_adsr(frames, a, d, s, r, hold=None):
    """Attack/decay/sustain/release in seconds; the note is held for `hold` seconds then released."""
    out = [0.0] * frames
    A, D, R = max(1, int(a * SR)), max(1, int(d * SR)), max(1, int(r * SR))
    H = int((hold if hold is not None else frames / SR - r) * SR)
    for k in range(frames):
        if k < A:
            v = k / A
        elif k < A + D:
            v = 1 - (1 - s) * (k - A) / D
        else:
            v = s
        if k >= H:
            rel = (k - H) / R
            v *= max(0.0, 1 - rel)
            v = v * v if rel < 1 else 0.0
        out[k] = v
    return out


def env_exp(frames, attack, tau):
    """A quick attack then an exponential decay with time constant tau (s)."""
    A = max(1, int(attack * SR))
    return [(k / A) if k < A else math.exp(-(k - A) / (tau * SR)) for k in range(frames)]


def mul(a, b, g=1.0):
    return [x * y * g for x, y in zip(a, b)]


def noise(frames, rng, colour=0.0):
    """White noise, or smoothed (one-pole low-pass with coefficient `colour`)."""
    out = [0.0] * frames
    y = 0.0
    for k in range(frames):
        x = rng.uniform(-1, 1)
        y = colour * y + (1 - colour) * x
        out[k] = y
    if colour:
        peak = max(abs(v) for v in out) or 1.0
        out = [v / peak for v in out]
    return out


def highpass(x, c=0.95):
    out = [0.0] * len(x)
    py = px = 0.0
    for k, v in enumerate(x):
        py = c * (py + v - px)
        px = v
        out[k] = py
    return out


def fade(x, fin=0.0, fout=0.0):
    n = len(x)
    a, b = int(fin * SR), int(fout * SR)
    for k in range(min(a, n)):
        x[k] *= 0.5 - 0.5 * math.cos(math.pi * k / a)
    for k in range(min(b, n)):
        x[n - 1 - k] *= 0.5 - 0.5 * math.cos(math.pi * k / b)
    return x


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12.0)


def rng(seed):
    return random.Random(seed)
