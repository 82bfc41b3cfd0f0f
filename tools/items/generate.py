#!/usr/bin/env python3
"""Generate every item illustration and icon, and the display offset table.

    python3 tools/items/generate.py            # writes assets/art/items/** and assets/data/item_offsets.json
    python3 tools/items/generate.py --check    # exits 1 if a committed file differs from what it would write

Each item is drawn from its code, category, tier and title (read from assets/data/items.json),
seeded by its code, so a rerun gives identical files. Items with a hand-drawn picture in
tools/items/hand/ (and hand/icons/) are copied from there as they stand.
"""

import hashlib
import json
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from finish import TIER_COLOURS, TIERS, badge, luminous, orbit, shadow, sparkles  # noqa: E402
from placeholder import test_icon, test_illustration  # noqa: E402
from svgpen import Pen  # noqa: E402
import assign  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
HAND = os.path.join(HERE, "hand")

ILL = 256      # illustration viewBox; drawn 1:1 on the machine's platforms
ICON = 64      # icon viewBox
GROUND = 244   # the standing line of an illustration, above its bottom edge

# Display offsets the game's layouts were fitted to; these items are drawn to match them.
FIXED_OFFSETS = {
    "b5g": (8, -6), "r1a": (8, 36), "c4g": (0, -144), "c2f": (0, 112), "m3f": (0, -22),
    "m1d": (0, -40), "c2a": (0, 80),
    "m6a": (0, -64), "m6b": (0, -64), "m6c": (0, -64), "m6d": (0, -64), "m6e": (0, -64), "m6f": (0, -64),
    "m6g": (0, -48),
}
OFFSET_ENTRIES = 164


def seed_of(code):
    return int.from_bytes(hashlib.sha256(code.encode()).digest()[:8], "big")


def draw_item(pen, code, cat, t, plan, rng):
    """Draw the item standing on (0, 0); returns its (width, height)."""
    start = len(pen.els)
    w, h = plan.draw(pen, rng, t)
    item = pen.els[start:]
    del pen.els[start:]
    if t >= 4:
        luminous(pen, rng, t, (-w / 2, -h, w / 2, 0), TIER_COLOURS[t])
    glow_els = pen.els[start:]
    del pen.els[start:]
    pen.els.extend(glow_els + item)
    if t == 5:
        orbit(pen, 0, -h * 0.55, w * 0.62, h * 0.14, TIER_COLOURS[t], rot=rng.uniform(-18, 18))
    sparkles(pen, rng, (-w * 0.55, -h * 1.02, w * 0.55, -h * 0.1), t, TIER_COLOURS[t])
    return w, h


def fit_scale(w, h, max_w, max_h, grow=1.2):
    return min(grow, max_w / w, max_h / h)


def illustration(code, cat, t, plan, standing):
    """Returns (svg text, (dx, dy) display offset)."""
    pen = Pen(prefix="g")
    rng = random.Random(seed_of(code))
    fixed = FIXED_OFFSETS.get(code)
    # measure first, so the item can be scaled and placed before drawing for real
    probe = Pen(prefix="p")
    w, h = draw_item(probe, code, cat, t, plan, random.Random(seed_of(code)))
    max_h = 214 if t < 5 else 196
    if fixed and fixed[1] > 0:
        max_h = min(max_h, (GROUND - fixed[1]) - 24)
    s = fit_scale(w, h, 204, max_h)
    if fixed:
        dx, dy = fixed
        base = GROUND - max(dy, 0)
    elif standing:
        dx, dy = 0, 0
        base = GROUND
    else:
        # drawn centred in the frame (as the gallery and viewer show it); the offset sets it down
        base = round(ILL / 2 + h * s / 2 + 6)
        dx, dy = 0, max(6, GROUND - base)
        base = GROUND - dy
    cx = ILL / 2 - dx
    pen.open(f"translate({cx:.1f} {base:.1f})")
    if dy >= 0:
        shadow(pen, w * s)
    pen.open(f"scale({s:.3f})")
    draw_item(pen, code, cat, t, plan, rng)
    pen.close()
    pen.close()
    badge(pen, ILL - 24, 24, 11, t)
    return pen.svg(ILL), (dx, dy)


def icon(code, cat, t, plan):
    rng = random.Random(seed_of(code))
    probe = Pen(prefix="p")
    w, h = draw_item(probe, code, cat, t, plan, random.Random(seed_of(code)))
    s = fit_scale(w, h, 54, 52, grow=10)
    pen = Pen(prefix="i", k=max(1.0, 0.5 / s), detail=False)
    base = ICON / 2 + h * s / 2 - 1
    pen.open(f"translate({ICON / 2 - 1:.1f} {base:.1f}) scale({s:.3f})")
    draw_item(pen, code, cat, t, plan, rng)
    pen.close()
    badge(pen, ICON - 10, ICON - 10, 6.2, t)
    return pen.svg(ICON)


def load_items():
    with open(os.path.join(ASSETS, "data", "items.json")) as fh:
        return json.load(fh)


def build():
    """Returns {relative path: file text} for everything the generator owns."""
    items = load_items()
    out = {}
    offsets = {}
    plans = assign.plan_all(items)
    standing = assign.standing_codes(items, FIXED_OFFSETS, OFFSET_ENTRIES)
    for code, rec in items.items():
        if code == "":
            out[rec["img"]] = test_illustration()
            out[rec["icon"]] = test_icon()
            continue
        t = TIERS.index(rec["type"])
        cat = rec["category"]
        hand_img = os.path.join(HAND, code + ".svg")
        hand_icon = os.path.join(HAND, "icons", code + ".svg")
        svg, off = illustration(code, cat, t, plans[code], code in standing)
        if os.path.exists(hand_img):
            with open(hand_img) as fh:
                svg = fh.read()
            off = assign.HAND_OFFSETS.get(code, FIXED_OFFSETS.get(code, (0, 0)))
        out[rec["img"]] = svg
        if os.path.exists(hand_icon):
            with open(hand_icon) as fh:
                out[rec["icon"]] = fh.read()
        else:
            out[rec["icon"]] = icon(code, cat, t, plans[code])
        if off != (0, 0):
            offsets[code] = off
    lines = [f'  "{c}": [{x}, {y}]' for c, (x, y) in offsets.items()]
    out["data/item_offsets.json"] = "{\n" + ",\n".join(lines) + "\n}\n"
    return out


def main():
    check = "--check" in sys.argv
    out = build()
    n_off = out["data/item_offsets.json"].count("[")
    differ = []
    for rel, text in out.items():
        path = os.path.join(ASSETS, rel)
        old = None
        if os.path.exists(path):
            with open(path) as fh:
                old = fh.read()
        if old != text:
            differ.append(rel)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as fh:
                    fh.write(text)
    if check:
        for rel in differ:
            print("differs:", rel)
        return 1 if differ else 0
    print(f"{len(out)} files, {len(differ)} written, {n_off} offset entries")
    return 0


if __name__ == "__main__":
    sys.exit(main())
