"""Shared finishes: tier colours and marks, glows, wear, shadows and glass."""

import math

from svgpen import OUTLINE, dark, grey, light, mix, reg_pts, star_pts

TIERS = ["rough", "coarse", "1:1", "fine", "veryfine", "ultra"]
TIER_COLOURS = ["#ffffff", "#67ffb1", "#61b7e7", "#d571eb", "#fcf000", "#e53b37"]

BRASS = "#b8893a"
STEEL = "#8d98a3"
IRON = "#5d636b"
COPPER = "#b0643a"
RUST = "#8a4a22"
BONE = "#e6dcc2"
GLASS = "#bfe3e8"
FLUID = "#b9c77a"
PAPER = "#e9e4d2"


def tone(base, t):
    """Rough items are drab and grimy, high tiers clean and bright."""
    drab = [0.55, 0.35, 0.15, 0.0, 0.0, 0.0][t]
    c = grey(base, drab)
    if t <= 1:
        c = dark(c, 0.12 - 0.06 * t)
    if t >= 4:
        c = light(c, 0.06)
    return c


def body_fill(p, base, t, horizontal=False):
    """A fill whose shading grows richer with the tier."""
    x2, y2 = (1, 0) if horizontal else (0, 1)
    if t == 0:
        return p.lin([(0, light(base, 0.08)), (1, dark(base, 0.2))], x2=x2, y2=y2)
    if t == 1:
        return p.lin([(0, light(base, 0.2)), (1, dark(base, 0.25))], x2=x2, y2=y2)
    if t == 2:
        return p.lin([(0, light(base, 0.35)), (0.45, base), (1, dark(base, 0.35))], x2=x2, y2=y2)
    return p.lin([(0, light(base, 0.55)), (0.3, light(base, 0.1)), (0.55, dark(base, 0.2)),
                  (0.8, light(base, 0.25)), (1, dark(base, 0.4))], x2=x2, y2=y2)


def shadow(p, w, y=0, x=0):
    p.ellipse(x, y - 2, w * 0.5, max(4, w * 0.07), fill="#000000", stroke=None, op=0.35)


def glow(p, cx, cy, rx, ry, colour, strength=0.6):
    g = p.rad([(0, light(colour, 0.5), strength), (0.45, colour, strength * 0.45), (1, colour, 0)])
    p.ellipse(cx, cy, rx, ry, fill=g, stroke=None)


def sparkle(p, x, y, s, colour):
    p.poly(star_pts(x, y, s, s * 0.22, 4), fill=light(colour, 0.55), stroke=None)
    p.circle(x, y, s * 0.2, fill="#ffffff", stroke=None)


def sparkles(p, r, box, t, colour):
    """Sparks around luminous items; their number grows with the tier."""
    if t < 4 or not p.detail:
        n = 0 if t < 4 else 2
    else:
        n = 3 if t == 4 else 5
    x0, y0, x1, y1 = box
    for _ in range(n):
        sparkle(p, r.uniform(x0, x1), r.uniform(y0, y1), r.uniform(6, 11), colour)


def grime(p, r, box, n, colour=RUST, op=0.45):
    """Worn patches and scratches for rough and coarse finishes."""
    if not p.detail:
        n = max(0, n // 2)
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        p.ellipse(x, y, r.uniform(3, 9), r.uniform(2, 6), fill=colour, stroke=None, op=op)
    for _ in range(n // 2):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        a = r.uniform(0, math.pi)
        l = r.uniform(6, 16)
        p.line(x, y, x + l * math.cos(a), y + l * math.sin(a), stroke=light(colour, 0.5), sw=1.2, op=0.6)


def rim(p, d, colour, op=0.7, sw=2):
    """A light line along an edge, the polish of fine work."""
    p.path(d, fill=None, stroke=light(colour, 0.6), sw=sw, op=op)


def orbit(p, cx, cy, rx, ry, colour, rot=0.0):
    p.open(f"rotate({rot:.1f} {cx:.1f} {cy:.1f})")
    p.ellipse(cx, cy, rx, ry, fill=None, stroke=light(colour, 0.3), sw=2.5, op=0.85)
    p.close()


def luminous(p, r, t, box, colour):
    """Glow behind very fine and ultra items: call before drawing the item."""
    if t < 4:
        return
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    s = 0.75 if t == 4 else 0.95
    glow(p, cx, cy, (x1 - x0) * 0.72, (y1 - y0) * 0.72, colour, s)


def badge(p, x, y, s, t):
    """The tier's own mark: a shape per tier holding one to six pips, the same shapes the screens' tier
    marks use (tools/screens/gen_areas.py)."""
    col = TIER_COLOURS[t]
    sw = max(1.2, s * 0.09)
    if t == 0:
        pts = [(x - s, y - s), (x + s, y - s), (x + s, y + s), (x - s, y + s)]
        p.poly(pts, fill=col, stroke=OUTLINE, sw=sw)
    elif t == 1:
        p.poly([(x, y - s * 1.2), (x + s * 1.2, y + s), (x - s * 1.2, y + s)], fill=col, stroke=OUTLINE, sw=sw)
    elif t == 2:
        p.circle(x, y, s * 1.1, fill=col, stroke=OUTLINE, sw=sw)
    elif t == 3:
        p.poly(reg_pts(x, y, s * 1.3, 4), fill=col, stroke=OUTLINE, sw=sw)
    elif t == 4:
        p.poly(star_pts(x, y, s * 1.45, s * 0.62, 4), fill=col, stroke=OUTLINE, sw=sw)
    else:
        p.poly(star_pts(x, y, s * 1.45, s * 0.66, 6), fill=col, stroke=OUTLINE, sw=sw)
    pr = s * 0.17
    q = s * 0.38
    layouts = [
        [(0, 0)],
        [(-q, 0), (q, 0)],
        [(0, -q), (-q, q * 0.8), (q, q * 0.8)],
        [(-q, -q), (q, -q), (-q, q), (q, q)],
        [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)],
        [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)],
    ]
    for dx, dy in layouts[t]:
        p.circle(x + dx, y + dy, pr, fill=OUTLINE, stroke=None)


def tag(p, x, y, w, h, colour=PAPER, string=True, marks=2):
    """A specimen tag with a punched hole and ruled lines in place of writing."""
    p.rect(x, y, w, h, fill=colour, stroke=OUTLINE, sw=2, rx=2)
    p.circle(x + w * 0.16, y + h / 2, min(w, h) * 0.12, fill="#3a3f45", stroke=None)
    for i in range(marks):
        yy = y + h * (0.35 + 0.3 * i)
        p.line(x + w * 0.32, yy, x + w * (0.85 - 0.15 * (i % 2)), yy, stroke="#6b6f73", sw=1.5)
    if string:
        p.path(f"M{x + w * 0.16:.1f} {y + h / 2:.1f} q -14 -10 -22 -2", stroke="#7b6a4e", sw=1.5)


def jar(p, w, h, fluid=FLUID, lid=STEEL, t=2, inner=None, r=None):
    """A specimen jar standing on y=0; inner(p) draws the contents."""
    x0 = -w / 2
    lh = h * 0.12
    body_top = -h + lh
    p.rect(x0, body_top, w, h - lh, fill=p.lin([(0, light(GLASS, 0.2), 0.55), (1, GLASS, 0.4)]),
           stroke=OUTLINE, sw=3, rx=w * 0.12)
    fl = body_top + (h - lh) * 0.18
    p.rect(x0 + 4, fl, w - 8, -fl - 4, fill=p.lin([(0, light(fluid, 0.15), 0.75), (1, dark(fluid, 0.25), 0.85)]),
           stroke=None, rx=w * 0.1)
    if inner:
        inner(p)
    p.rect(x0 + w * 0.1, body_top + 8, w * 0.09, (h - lh) * 0.7, fill="#ffffff", stroke=None, op=0.35)
    p.rect(x0 - 3, -h, w + 6, lh + 2, fill=body_fill(p, lid, t), stroke=OUTLINE, sw=3, rx=3)
    if t >= 3:
        p.line(x0, -h + lh * 0.5, x0 + w, -h + lh * 0.5, stroke=light(BRASS, 0.3), sw=2)
    return w + 6, h


def tray(p, w, h=16, colour=STEEL, t=2):
    """A shallow steel tray seen from the front, standing on y=0."""
    p.path(f"M{-w / 2:.1f} {-h:.1f} L{w / 2:.1f} {-h:.1f} L{w / 2 - h * 0.8:.1f} 0 L{-w / 2 + h * 0.8:.1f} 0 Z",
           fill=body_fill(p, colour, t), stroke=OUTLINE, sw=3)
    p.line(-w / 2 + 4, -h + 3, w / 2 - 4, -h + 3, stroke=light(colour, 0.5), sw=1.5, op=0.8)
    return w, h


def mix_tier(base, t):
    return mix(base, TIER_COLOURS[t], 0.25 if t >= 3 else 0.0)
