#!/usr/bin/env python3
"""Generate every item illustration and icon, and the display offset table.

    python3 tools/items/generate.py            # writes assets/art/items/** and assets/data/item_offsets.json
    python3 tools/items/generate.py --check    # exits 1 if a committed file differs from what it would write

(`make item-art` and `make item-art-check` run the same; `make item-sheets` renders contact sheets.)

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

from finish import BRASS, TIER_COLOURS, TIERS, badge, body_fill, luminous, orbit, shadow, sparkles  # noqa: E402
from placeholder import test_icon, test_illustration  # noqa: E402
from svgpen import Pen, dark  # noqa: E402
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
    "m1d": (0, -40), "c2a": (0, 80), "m1a": (0, 0),
    "m6a": (0, -64), "m6b": (0, -64), "m6c": (0, -64), "m6d": (0, -64), "m6e": (0, -64), "m6f": (0, -64),
    "m6g": (0, -48),
}
OFFSET_ENTRIES = 164


def seed_of(code):
    return int.from_bytes(hashlib.sha256(code.encode()).digest()[:8], "big")


def draw_item(pen, t, plan, seed, scale=1.0, hovers=False):
    """Draw the item standing on (0, 0); returns its (width, height).

    Very fine and ultra items get a halo hugging their outline (the same drawing again, as light),
    and ultra items an orbit; illustrations (pen.detail) stand fine and very fine items on a plinth.
    """
    def take(start):
        out = pen.els[start:]
        del pen.els[start:]
        return out

    start = len(pen.els)
    before = pen.box
    pen.box = None
    rng = random.Random(seed)
    flip = rng.random() < 0.5
    flip_t = "scale(-1 1)" if flip else None
    pen.open(flip_t)
    w, h = plan.draw(pen, rng, t)
    pen.close()
    item = take(start)
    item_box = pen.box
    pen.box = before
    lift = 0
    if pen.detail and 3 <= t <= 4 and not hovers:
        lift = plinth(pen, w, t)
    if item_box:
        # the item is set on its plinth below; its measured extent moves up with it
        pen.measure([(item_box[0], item_box[1] - lift), (item_box[2], item_box[3] - lift)])
    base = take(start)
    colour = TIER_COLOURS[t]
    if t >= 4:
        pen.unmeasured += 1  # the soft glow behind may reach the frame; the halo round the outline may not
        luminous(pen, rng, t, (-w / 2, -h - lift, w / 2, -lift), colour)
        pen.unmeasured -= 1
        passes = [(16, 0.3)] if t == 4 else [(22, 0.16), (9, 0.4)]
        if not pen.detail:
            passes = [(e * 0.5, op) for e, op in passes]  # a thinner halo at icon size
        for extra, op in passes:
            pen.glow = (colour, extra / max(scale, 0.05), op)
            pen.open(f"translate(0 {-lift:.1f})" + (" scale(-1 1)" if flip else ""))
            again = random.Random(seed)
            again.random()
            plan.draw(pen, again, t)
            pen.close()
            pen.glow = None
    under = take(start)
    pen.els.extend(under + base)
    pen.open(f"translate(0 {-lift:.1f})" if lift else None)
    pen.els.extend(item)
    pen.close()
    h += lift
    if t == 5:
        orbit(pen, 0, -h * 0.55, w * 0.62, h * 0.14, colour, rot=rng.uniform(-18, 18))
    sparkles(pen, rng, (-w * 0.55, -h * 1.02, w * 0.55, -h * 0.1), t, colour)
    return w, h


def plinth(pen, w, t):
    """A display plinth under fine and very fine items; returns its height."""
    pw = min(max(w * 0.8, 90), 190)
    ph = 16 if t == 3 else 20
    top = BRASS if t == 4 else "#6f7a84"
    pen.rect(-pw / 2, -ph, pw, ph, fill=body_fill(pen, "#3a4047" if t == 3 else "#2a2430", 2), rx=3)
    pen.rect(-pw / 2 - 4, -ph - 6, pw + 8, 7, fill=body_fill(pen, top, 3), rx=2)
    if t == 4:
        pen.line(-pw / 2 + 8, -ph / 2 - 2, pw / 2 - 8, -ph / 2 - 2, stroke=dark(BRASS, 0.1), sw=2)
    return ph + 6


def fit_scale(w, h, max_w, max_h, grow=1.2):
    return min(grow, max_w / w, max_h / h)


def measured(t, plan, code, detail=True, hovers=False, k=1.0):
    """The extent of an item's drawing around its standing point: (x0, y0, x1, y1), up negative."""
    probe = Pen(prefix="p", detail=detail, k=k)
    w, h = draw_item(probe, t, plan, seed_of(code), hovers=hovers)
    return probe.box or (-w / 2, -h, w / 2, 0)


def illustration(code, cat, t, plan, standing):
    """Returns (svg text, (dx, dy) display offset)."""
    pen = Pen(prefix="g")
    fixed = FIXED_OFFSETS.get(code)
    hovers = bool(fixed) and fixed[1] < 0
    # measure first, so the item can be scaled and placed before drawing for real
    x0, y0, x1, y1 = measured(t, plan, code, hovers=hovers)
    below = max(0.0, y1)
    max_h = 214 if t < 5 else 196
    if fixed and fixed[1] > 0:
        max_h = min(max_h, (GROUND - fixed[1]) - 24)
    s = fit_scale(x1 - x0, -y0 + below, 204, max_h)
    # whatever reaches below the standing line (an orbit, a hanging tag) must stay inside the frame
    floor = ILL - 3 - below * s
    if fixed:
        dx, dy = fixed
        base = min(GROUND - max(dy, 0), floor)
    elif standing:
        dx, dy = 0, 0
        base = min(GROUND, floor)
    else:
        # drawn centred in the frame (as the gallery and viewer show it); the offset sets it down
        base = round(ILL / 2 + 6 - (y0 + y1) / 2 * s)
        dx, dy = 0, max(6, GROUND - base)
        base = GROUND - dy
    cx = ILL / 2 - dx - (x0 + x1) / 2 * s
    pen.open(f"translate({cx:.1f} {base:.1f})")
    if dy >= 0:
        shadow(pen, (x1 - x0) * s, x=(x0 + x1) / 2 * s)
    pen.open(f"scale({s:.3f})")
    draw_item(pen, t, plan, seed_of(code), s, hovers=hovers)
    pen.close()
    pen.close()
    badge(pen, ILL - 24, 24, 11, t)
    return pen.svg(ILL), (dx, dy)


def icon(code, cat, t, plan):
    # strokes are drawn bolder when an icon is small, so measure again at the stroke weight used
    k = 1.0
    for _ in range(2):
        x0, y0, x1, y1 = measured(t, plan, code, detail=False, k=k)
        s = fit_scale(x1 - x0, y1 - y0, 54, 52, grow=10)
        k = max(1.0, 0.5 / s)
    pen = Pen(prefix="i", k=k, detail=False)
    ox = ICON / 2 - 1 - (x0 + x1) / 2 * s
    oy = ICON / 2 - 1 - (y0 + y1) / 2 * s
    pen.open(f"translate({ox:.1f} {oy:.1f}) scale({s:.3f})")
    draw_item(pen, t, plan, seed_of(code), s)
    pen.close()
    # No corner mark on icons: the tile that shows an icon draws the tier's mark itself.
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
    hand = sorted(n[:-4] for n in os.listdir(HAND) if n.endswith(".svg")) if os.path.isdir(HAND) else []
    standing = assign.standing_codes(items, FIXED_OFFSETS, OFFSET_ENTRIES, first=hand)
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
    out["art/items/MANIFEST.md"] = manifest(items, plans, hand, offsets)
    return out


def manifest(items, plans, hand, offsets):
    """The list of every item picture, written with the pictures so that it cannot drift from them."""
    head = f"""# Item pictures

Written by `python3 tools/items/generate.py` (or `make item-art`) together with the pictures; do not
edit by hand. `make item-art-check` fails when a committed picture differs from what the generator
writes, and `make item-sheets` renders the contact sheets to `docs/item_sheets/`.

| picture | size | anchor | used by |
| --- | --- | --- | --- |
| `art/items/<code>.svg` (`img`) | {ILL}×{ILL} viewBox, drawn at 256 px and up to 360 px | bottom centre: the item stands on y = {GROUND} at x = {ILL // 2}, then moves by its display offset (`data/item_offsets.json`; positive y moves down) | machine platforms (mirrored on the output), inventory viewer, gallery, testing zone, inventory editor |
| `art/items/icons/<code>.svg` (`icon`) | {ICON}×{ICON} viewBox, drawn at 48–96 px | centre | inventory tiles, gallery tiles |
| `art/items/test.svg`, `art/items/icons/testicon.svg` | as above | as above | the placeholder entry with the empty code |

Every picture keeps to paths, basic shapes and linear/radial gradients. The tier shows in the
finish and, on illustrations, in the tier mark in the corner (rough: square, coarse: triangle, 1:1: disc,
fine: diamond, very fine: four-point star, ultra: six-point star, with one to six pips). Icons carry no
mark of their own: the item tile draws the same mark beside them. Items with a negative display
offset hover above their platform and stand on no plinth.

| code | title | category | tier | drawn as | offset |
| --- | --- | --- | --- | --- | --- |
"""
    rows = []
    for code, rec in items.items():
        if code == "":
            continue
        drawn = "hand-drawn" if code in hand else plans[code].name.replace("_", " ")
        off = offsets.get(code, (0, 0))
        title = rec["title"].replace("|", "\\|")
        rows.append(f"| {code} | {title} | {rec['category']} | {rec['type']} | {drawn} | ({off[0]}, {off[1]}) |")
    return head + "\n".join(rows) + "\n"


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
