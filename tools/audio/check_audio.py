#!/usr/bin/env python3
"""Measures every sound: loudness and peaks, and for the music the loop seam as decoded.

Writes tools/audio/measurements.json and prints a Markdown table for the manifest.
The seam check decodes each MP3 with ffmpeg (which honours the LAME gapless header, as mpg123
does), then requires the decoded length to equal the composed loop, the decoded samples to line
up with the source with no offset, and the jump from the last sample to the first to be no larger
than the largest step inside the music.
"""
import array
import json
import os
import re
import subprocess
import sys
import wave

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
AUDIO = os.path.join(ROOT, "assets", "audio")
SRC = os.path.join(ROOT, "build", "audio")


def ebur128(path, loop=False):
    cmd = ["ffmpeg", "-hide_banner", "-nostats"] + (["-stream_loop", "1"] if loop else []) + [
        "-i", path, "-af", "ebur128=peak=true", "-f", "null", "-"]
    err = subprocess.run(cmd, capture_output=True, text=True).stderr
    summary = err.split("Summary:")[1]
    lufs = float(summary.split("I:")[1].split("LUFS")[0])
    lra = float(summary.split("LRA:")[1].split("LU")[0])
    tp = float(summary.split("Peak:")[1].split("dBFS")[0])
    return lufs, lra, tp


def sox_stats(path):
    """Peak and RMS level (dB, over all channels) and length (s) from sox's stats."""
    err = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
    vals = {}
    for line in err.splitlines():
        m = re.match(r"^(\S.*?)\s{2,}(\S+)", line)  # the label, then the first (overall) column
        if m:
            vals[m.group(1).strip()] = m.group(2)
    return float(vals["Pk lev dB"]), float(vals["RMS lev dB"]), float(vals.get("Length s", "0"))


def decode(path):
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-ac", "2", "-ar", "44100", "-"],
                         capture_output=True, check=True).stdout
    a = array.array("h")
    a.frombytes(raw)
    return a


def read_wav(path):
    with wave.open(path) as w:
        a = array.array("h")
        a.frombytes(w.readframes(w.getnframes()))
        return a, w.getnframes()


def seam(mp3, name):
    dec = decode(mp3)
    frames = len(dec) // 2
    res = {"decoded_frames": frames}
    src_path = os.path.join(SRC, name + ".wav")
    if os.path.exists(src_path):
        src, n = read_wav(src_path)
        res["source_frames"] = n
        # best alignment of the first 4096 frames within +-2000 frames
        best, best_off = None, 0
        for off in range(-2000, 2001, 1):
            err = 0
            for i in range(2000, 6096, 4):
                j = i + off
                err += abs(dec[2 * j] - src[2 * i])
            if best is None or err < best:
                best, best_off = err, off
        res["offset_frames"] = best_off
    steps = [abs(dec[2 * i] - dec[2 * (i - 1)]) for i in range(1, frames)]
    steps += [abs(dec[2 * i + 1] - dec[2 * (i - 1) + 1]) for i in range(1, frames)]
    res["max_step_inside"] = max(steps)
    res["seam_step"] = max(abs(dec[0] - dec[2 * (frames - 1)]), abs(dec[1] - dec[2 * (frames - 1) + 1]))
    res["ok"] = (res["seam_step"] <= res["max_step_inside"] and res.get("offset_frames", 0) == 0 and
                 frames == res.get("source_frames", frames))
    return res


def main():
    out = {"bgm": {}, "sfx": {}}
    for f in sorted(os.listdir(os.path.join(AUDIO, "bgm"))):
        p = os.path.join(AUDIO, "bgm", f)
        name = f.rsplit(".", 1)[0]
        lufs, lra, tp = ebur128(p, loop=True)
        pk, rms, length = sox_stats(p)
        sm = seam(p, name)
        # sox counts the encoder's padding; the decoded length is what the game plays
        out["bgm"][name] = dict(file="assets/audio/bgm/" + f, seconds=round(sm["decoded_frames"] / 44100, 3),
                                lufs=lufs, lra=lra, true_peak_dbfs=tp, peak_db=pk, rms_db=rms, seam=sm)
    for f in sorted(os.listdir(os.path.join(AUDIO, "sfx"))):
        if not f.endswith(".wav"):
            continue
        p = os.path.join(AUDIO, "sfx", f)
        pk, rms, length = sox_stats(p)
        with wave.open(p) as w:
            channels = w.getnchannels()
        entry = dict(file="assets/audio/sfx/" + f, seconds=round(length, 3), channels=channels, peak_db=pk, rms_db=rms)
        if length >= 0.4:
            entry["lufs"] = ebur128(p)[0]
        out["sfx"][f.rsplit(".", 1)[0]] = entry
    out["video"] = {}
    vdir = os.path.join(ROOT, "assets", "video")
    for f in sorted(os.listdir(vdir)) if os.path.isdir(vdir) else []:
        p = os.path.join(vdir, f)
        probe = json.loads(subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-show_format", "-of", "json", p],
                                          capture_output=True, text=True, check=True).stdout)
        v = next(s for s in probe["streams"] if s["codec_type"] == "video")
        a = next((s for s in probe["streams"] if s["codec_type"] == "audio"), None)
        num, den = (int(x) for x in v["avg_frame_rate"].split("/"))
        entry = dict(file="assets/video/" + f, seconds=round(float(probe["format"]["duration"]), 3),
                     width=v["width"], height=v["height"], fps=round(num / den, 3), video_codec=v["codec_name"],
                     frames=int(v.get("nb_frames", 0)))
        if a:
            lufs, lra, tp = ebur128(p)
            entry.update(audio_codec=a["codec_name"], sample_rate=int(a["sample_rate"]), channels=a["channels"],
                         lufs=lufs, true_peak_dbfs=tp)
        out["video"][f.rsplit(".", 1)[0]] = entry
    with open(os.path.join(ROOT, "tools", "audio", "measurements.json"), "w") as fh:
        json.dump(out, fh, indent=1)
    bad = [n for n, e in out["bgm"].items() if not e["seam"]["ok"]]
    for n, e in out["bgm"].items():
        print(n, e["seconds"], e["lufs"], e["true_peak_dbfs"], e["seam"])
    if bad:
        print("seam check failed:", bad)
        sys.exit(1)


if __name__ == "__main__":
    main()
