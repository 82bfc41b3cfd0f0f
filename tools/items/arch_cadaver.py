"""Cadaver archetypes: clinical remains, never gory (bones, preserved tissue in vessels,
instruments, tagged bags). Each draws standing on y=0, centred on x=0, and returns (width, height)."""

import math

from finish import BONE, FLUID, PAPER, STEEL, TIER_COLOURS, body_fill, grime, jar, tag, tone, tray
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, smooth_d

TISSUE = ["#c9a0a0", "#b89a9a", "#d0b0a8", "#a88a90"]


def bone_col(r, t):
    c = r.choice([BONE, "#ddd0b0", "#efe6d0", "#d6caa8"])
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.35)
    elif t == 3:
        c = mix(c, TIER_COLOURS[t], 0.12)
    return tone(c, t)


def tissue_col(r, t):
    c = r.choice(TISSUE)
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.35)
    return tone(c, t)


def long_bone(p, x1, y1, x2, y2, w, c):
    a = math.atan2(y2 - y1, x2 - x1)
    nx, ny = -math.sin(a) * w / 2, math.cos(a) * w / 2
    p.path(f"M{f(x1 + nx)} {f(y1 + ny)} L{f(x2 + nx)} {f(y2 + ny)} L{f(x2 - nx)} {f(y2 - ny)} L{f(x1 - nx)} {f(y1 - ny)} Z",
           fill=c, sw=3)
    for (x, y) in ((x1, y1), (x2, y2)):
        p.circle(x + nx * 0.9, y + ny * 0.9, w * 0.75, fill=c, sw=3)
        p.circle(x - nx * 0.9, y - ny * 0.9, w * 0.75, fill=c, sw=3)
    p.path(f"M{f(x1 + nx)} {f(y1 + ny)} L{f(x2 + nx)} {f(y2 + ny)} L{f(x2 - nx)} {f(y2 - ny)} L{f(x1 - nx)} {f(y1 - ny)} Z",
           fill=c, stroke=None)
    p.line(x1 + nx * 0.3, y1 + ny * 0.3, x2 + nx * 0.3, y2 + ny * 0.3, stroke=light(c, 0.5), sw=2, op=0.8)


def femur(p, r, t):
    c = bone_col(r, t)
    p.rect(-70, -14, 140, 14, fill=body_fill(p, "#4d555d", t), rx=3)
    for x in (-44, 44):
        p.path(f"M{x - 12} -14 L{x - 8} -30 L{x + 8} -30 L{x + 12} -14", fill=body_fill(p, STEEL, t), sw=2)
    L = r.uniform(160, 190)
    ang = math.radians(r.uniform(-14, 14))
    dx, dy = math.cos(ang) * L / 2, math.sin(ang) * L / 2
    long_bone(p, -dx, -46 - dy, dx, -46 + dy, r.uniform(14, 18), c)
    tag(p, 30, -36, 34, 18)
    return L + 30, 80


def human_skull(p, x, y, s, c, jaw=True):
    p.open(f"translate({x:.1f} {y:.1f}) scale({s:.3f})")
    p.path("M-44 -70 C -50 -120 50 -120 44 -70 C 46 -52 38 -40 30 -34 L 28 -14 L -28 -14 L -30 -34 C -38 -40 -46 -52 -44 -70 Z",
           fill=c, sw=3)
    for sx in (-1, 1):
        p.path(f"M{sx * 6} -62 C {sx * 10} -76 {sx * 34} -76 {sx * 34} -60 C {sx * 34} -48 {sx * 12} -46 {sx * 6} -62 Z",
               fill="#2a2420", sw=2)
    p.path("M0 -44 L -7 -30 L 7 -30 Z", fill="#2a2420", sw=2)
    for k in range(6):
        x0 = -20 + k * 8
        p.rect(x0, -22, 7, 10, fill=light(c, 0.1), sw=1.5, rx=1)
    if jaw:
        p.path("M-28 -12 L -26 0 C -14 8 14 8 26 0 L 28 -12 Z", fill=dark(c, 0.06), sw=3)
    p.path("M-30 -92 Q 0 -104 30 -92", stroke=light(c, 0.5), sw=2, op=0.7)
    p.close()


def skull_ring(p, r, t):
    c = bone_col(r, t)
    p.ellipse(0, -10, 50, 12, fill=body_fill(p, "#4d555d", t))
    p.ellipse(0, -20, 34, 8, fill=None, stroke=STEEL, sw=5)
    human_skull(p, 0, -20, r.uniform(1.35, 1.6), c, jaw=r.random() < 0.6)
    return 130, 180


def ribs(p, r, t):
    c = bone_col(r, t)
    tray(p, 190, 18, t=t)
    n = r.randint(4, 6)
    p.path("M-80 -38 L 80 -38", stroke=OUTLINE, sw=14)
    p.path("M-80 -38 L 80 -38", stroke=c, sw=9)
    for i in range(n):
        x = -60 + i * 120 / (n - 1)
        d = f"M{f(x)} -38 C {f(x - 24)} -70 {f(x + 10)} -110 {f(x + 30)} -112"
        p.path(d, stroke=OUTLINE, sw=12)
        p.path(d, stroke=c, sw=7)
    tag(p, 50, -34, 34, 16, string=False)
    return 200, 120


def hand(p, r, t):
    c = bone_col(r, t)
    w, h = 140, r.uniform(160, 190)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, "#2f3a40", t), rx=4)
    for k in range(5):
        a = math.radians(-150 + k * 28) if k else math.radians(-170)
        bx, by = -12 + k * 8, -50
        L = [52, 70, 78, 72, 58][k]
        if k == 0:
            bx, by, a, L = -24, -46, math.radians(-150), 50
        x2, y2 = bx + L * math.cos(a + (0 if k == 0 else math.radians(60))), by + L * math.sin(a + (0 if k == 0 else math.radians(60)))
        segs = 3
        px, py = bx, by
        for s in range(segs):
            qx, qy = bx + (x2 - bx) * (s + 1) / segs, by + (y2 - by) * (s + 1) / segs
            p.line(px, py, qx, qy, stroke=OUTLINE, sw=10)
            p.line(px, py, qx, qy, stroke=c, sw=6)
            p.circle(qx, qy, 4, fill=c, sw=1.5)
            px, py = qx + (x2 - bx) * 0.04, qy + (y2 - by) * 0.04
    p.ellipse(-4, -38, 26, 16, fill=c, sw=2.5)
    p.rect(-14, -26, 8, 24, fill=c, sw=2)
    p.rect(2, -26, 8, 24, fill=c, sw=2)
    tag(p, w / 2 - 44, -h + 8, 36, 16, string=False, marks=1)
    return w, h


def organ(p, kind, x, y, s, c):
    p.open(f"translate({x:.1f} {y:.1f}) scale({s:.3f})")
    if kind == "heart":
        p.path("M0 30 C -40 10 -36 -28 -12 -28 C -4 -28 0 -20 0 -16 C 0 -20 4 -28 12 -28 C 36 -28 40 10 0 30 Z",
               fill=c, sw=2.5)
        p.path("M-6 -26 L -8 -42 M 8 -24 L 10 -40", stroke=dark(c, 0.2), sw=5)
    elif kind == "brain":
        p.path(smooth_d([(-34, 4), (-36, -18), (-14, -32), (14, -32), (36, -18), (34, 4), (0, 14)]), fill=c, sw=2.5)
        for k in range(4):
            p.path(f"M{-24 + k * 14} -24 q 6 10 0 20", stroke=dark(c, 0.3), sw=1.8)
        p.line(0, -30, 0, 8, stroke=dark(c, 0.3), sw=1.8)
    elif kind == "lung":
        for sx in (-1, 1):
            p.path(f"M{sx * 4} -30 C {sx * 40} -34 {sx * 40} 20 {sx * 10} 26 C {sx * 4} 10 {sx * 4} -10 {sx * 4} -30 Z",
                   fill=c, sw=2.5)
        p.path("M0 -44 L0 -26 M0 -28 L -6 -20 M0 -28 L 6 -20", stroke=dark(c, 0.2), sw=4)
    elif kind == "eye":
        p.circle(0, 0, 20, fill="#f2ede0", sw=2.5)
        p.circle(6, -2, 9, fill="#4a6a7a", sw=1.5)
        p.circle(7, -2, 4, fill="#111111", stroke=None)
        p.path("M-20 4 q -14 6 -22 18", stroke="#c9a0a0", sw=3)
    elif kind == "larynx":
        p.path("M-18 -40 L 18 -40 L 22 -10 C 20 10 12 26 0 30 C -12 26 -20 10 -22 -10 Z", fill=c, sw=2.5)
        p.path("M-20 -34 L 20 -34 M-21 -22 L 21 -22", stroke=dark(c, 0.3), sw=2)
        p.path("M-8 -14 C -4 6 4 6 8 -14", fill=dark(c, 0.35), sw=1.8)
        p.line(-3, -12, -1, 2, stroke="#f4e8e0", sw=1.5)
        p.line(3, -12, 1, 2, stroke="#f4e8e0", sw=1.5)
        p.rect(-8, 28, 16, 16, fill=dark(c, 0.1), sw=2, rx=3)
        for k in range(2):
            p.line(-8, 33 + k * 6, 8, 33 + k * 6, stroke=dark(c, 0.3), sw=1.4)
    else:  # kidney
        p.path(smooth_d([(-10, -30), (18, -26), (24, 0), (16, 26), (-10, 30), (-20, 12), (-6, 0), (-22, -12)]),
               fill=c, sw=2.5)
    p.close()


def organ_jar(p, r, t, kind=None):
    kind = kind or r.choice(["heart", "brain", "lung", "eye", "kidney"])
    c = tissue_col(r, t)
    w, h = r.uniform(100, 124), r.uniform(150, 190)
    fluid = r.choice([FLUID, "#c9c07a", "#b8c9a0", "#d0c890"])
    jar(p, w, h, fluid=fluid, t=t, inner=lambda q: organ(q, kind, 0, -h * 0.42, w / 90, c))
    tag(p, -w / 2 + 6, -h * 0.25, 36, 20, string=False)
    return w + 6, h


def body_bag(p, r, t):
    c = r.choice(["#3f4a46", "#4a4f58", "#5a5a4a", "#3a4450"])
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.35)
    c = tone(c, t)
    w, h = r.uniform(180, 200), r.uniform(60, 80)
    p.path(f"M{f(-w / 2)} {f(-h * 0.2)} C {f(-w / 2)} {f(-h * 1.1)} {f(w * 0.1)} {f(-h * 1.2)} {f(w * 0.2)} {f(-h * 0.9)} "
           f"C {f(w * 0.4)} {f(-h * 1.1)} {f(w / 2)} {f(-h * 0.8)} {f(w / 2)} {f(-h * 0.3)} L{f(w / 2 - 10)} 0 L{f(-w / 2 + 10)} 0 Z",
           fill=body_fill(p, c, t))
    p.path(f"M{f(-w / 2 + 14)} {f(-h * 0.55)} C {f(-w * 0.1)} {f(-h * 0.8)} {f(w * 0.2)} {f(-h * 0.7)} {f(w / 2 - 14)} {f(-h * 0.5)}",
           stroke="#b8bec4", sw=3)
    p.rect(w / 2 - 22, -h * 0.6, 10, 8, fill="#d0d4d8", sw=1.5)
    tag(p, -w / 2 - 4, -h * 0.4, 38, 20, colour="#e9d98a" if t < 4 else PAPER)
    return w + 12, h * 1.2


def toe_tag(p, r, t):
    w, h = r.uniform(90, 110), r.uniform(140, 170)
    col = r.choice([PAPER, "#e9d98a", "#d8e4e8"])
    p.path(f"M{f(-w / 2)} {f(-h + 30)} L{f(-w / 2 + 24)} {f(-h)} L{f(w / 2 - 24)} {f(-h)} L{f(w / 2)} {f(-h + 30)} L{f(w / 2)} 0 L{f(-w / 2)} 0 Z",
           fill=col, sw=3)
    p.circle(0, -h + 18, 8, fill="#3a3f45", sw=2)
    p.circle(0, -h + 18, 11, fill=None, stroke="#b8893a", sw=2.5)
    for k in range(5):
        p.line(-w / 2 + 12, -h + 50 + k * 18, w / 2 - 12 - 16 * (k % 2), -h + 50 + k * 18, stroke="#6b6f73", sw=2)
    p.path(f"M0 {f(-h + 10)} q -20 -30 10 -40 q 20 -8 12 -24", stroke="#7b6a4e", sw=2.5)
    p.rect(-w / 2 + 10, -30, 30, 18, fill=None, stroke="#b30021", sw=2.5)
    return w, h + 64


def instrument_tray(p, r, t):
    tray(p, 190, 18, t=t)
    c = tone(STEEL, t) if t < 4 else mix(STEEL, TIER_COLOURS[t], 0.35)
    k = r.sample(["scalpel", "forceps", "clamp", "probe", "saw"], 3)
    for i, kind in enumerate(k):
        x = -56 + i * 56
        if kind == "scalpel":
            p.rect(x - 5, -90, 10, 60, fill=body_fill(p, c, t, True), rx=3)
            p.path(f"M{x - 5} -90 L{x - 5} -114 Q {x + 10} -104 {x + 5} -90 Z", fill=light(c, 0.3), sw=2)
        elif kind == "forceps":
            p.path(f"M{x - 3} -30 L{x - 14} -112 L{x - 8} -112 L{x + 1} -30 Z", fill=c, sw=2)
            p.path(f"M{x + 3} -30 L{x + 14} -112 L{x + 8} -112 L{x - 1} -30 Z", fill=c, sw=2)
        elif kind == "clamp":
            p.circle(x - 10, -40, 9, fill=None, stroke=OUTLINE, sw=6)
            p.circle(x + 10, -40, 9, fill=None, stroke=OUTLINE, sw=6)
            p.circle(x - 10, -40, 9, fill=None, stroke=c, sw=3)
            p.circle(x + 10, -40, 9, fill=None, stroke=c, sw=3)
            p.path(f"M{x - 4} -48 L{x + 2} -112 M{x + 4} -48 L{x - 2} -112", stroke=OUTLINE, sw=6)
            p.path(f"M{x - 4} -48 L{x + 2} -112 M{x + 4} -48 L{x - 2} -112", stroke=c, sw=3)
        elif kind == "probe":
            p.line(x, -30, x, -112, stroke=OUTLINE, sw=7)
            p.line(x, -30, x, -112, stroke=c, sw=3.5)
            p.circle(x, -114, 5, fill=light(c, 0.3), sw=2)
        else:
            p.rect(x - 14, -112, 28, 50, fill=light(c, 0.1), sw=2)
            for j in range(6):
                p.path(f"M{x - 14} {-108 + j * 8} l -5 4 l 5 4", stroke=OUTLINE, sw=1.5)
            p.rect(x - 6, -62, 12, 32, fill="#5a4636", sw=2, rx=2)
    p.rect(-80, -30, 160, 12, fill="#2f6f8f", stroke=None, op=0.5)
    return 200, 120


def vertebrae(p, r, t):
    c = bone_col(r, t)
    n = r.randint(5, 7)
    p.rect(-44, -14, 88, 14, fill=body_fill(p, "#4d555d", t), rx=3)
    p.rect(-3, -14 - n * 24 - 12, 6, n * 24 + 12, fill=STEEL, sw=2)
    y = -14
    for i in range(n):
        w = 60 - i * 3
        p.rect(-w / 2, y - 18, w, 18, fill=c, sw=2.5, rx=6)
        p.path(f"M{f(-w / 2)} {f(y - 9)} l -16 -6 M{f(w / 2)} {f(y - 9)} l 16 -6", stroke=OUTLINE, sw=6)
        p.path(f"M{f(-w / 2)} {f(y - 9)} l -16 -6 M{f(w / 2)} {f(y - 9)} l 16 -6", stroke=c, sw=3)
        y -= 24
    return 110, -y + 12


def jaw(p, r, t):
    c = bone_col(r, t)
    p.rect(-60, -16, 120, 16, fill=body_fill(p, "#4a3a2e", t), rx=3)
    p.path("M-70 -70 L -60 -30 C -40 -16 40 -16 60 -30 L 70 -70 L 56 -72 L 48 -40 C 30 -30 -30 -30 -48 -40 L -56 -72 Z",
           fill=c, sw=3)
    n = r.randint(8, 12)
    for i in range(n):
        a = math.pi * (0.1 + 0.8 * i / (n - 1))
        x = -48 * math.cos(a)
        y = -40 + 8 * math.sin(a)
        p.rect(x - 4, y - 12, 8, 12, fill=light(c, 0.15) if i % 3 else "#c9b070", sw=1.5, rx=2)
    tag(p, 24, -14, 30, 12, marks=1, string=False)
    return 150, 90


def bottle(p, r, t):
    c = r.choice(["#6b4a2a", "#4a5a3a", "#3a4a5a"])
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.4)
    w, h = r.uniform(70, 90), r.uniform(150, 180)
    p.path(f"M{f(-w / 2)} 0 L{f(-w / 2)} {f(-h * 0.6)} Q {f(-w / 2)} {f(-h * 0.72)} -12 {f(-h * 0.8)} L-12 {f(-h)} "
           f"L12 {f(-h)} L12 {f(-h * 0.8)} Q {f(w / 2)} {f(-h * 0.72)} {f(w / 2)} {f(-h * 0.6)} L{f(w / 2)} 0 Z",
           fill=body_fill(p, c, t, True), op=0.95)
    p.rect(-15, -h - 14, 30, 16, fill="#2a2a2a", sw=2.5, rx=3)
    p.rect(-w / 2 + 8, -h * 0.5, w - 16, h * 0.3, fill=PAPER, sw=2)
    p.path(f"M{f(-10)} {f(-h * 0.42)} l 10 12 l 10 -12", stroke="#b30021", sw=3)
    for k in range(2):
        p.line(-w / 2 + 14, -h * 0.28 - k * 8, w / 2 - 14, -h * 0.28 - k * 8, stroke="#6b6f73", sw=1.5)
    p.rect(-w / 2 + 6, -h * 0.58, 6, h * 0.5, fill="#ffffff", stroke=None, op=0.3)
    return w, h + 14


def pelvis(p, r, t):
    c = bone_col(r, t)
    p.rect(-70, -14, 140, 14, fill=body_fill(p, "#4d555d", t), rx=3)
    p.path("M0 -40 C -20 -30 -30 -20 -40 -22 C -76 -30 -90 -80 -70 -110 C -50 -120 -20 -100 -10 -80 L 10 -80 "
           "C 20 -100 50 -120 70 -110 C 90 -80 76 -30 40 -22 C 30 -20 20 -30 0 -40 Z", fill=c, sw=3)
    p.ellipse(-38, -46, 12, 14, fill="#2a2420", sw=2)
    p.ellipse(38, -46, 12, 14, fill="#2a2420", sw=2)
    p.path("M-10 -80 C -8 -60 8 -60 10 -80", fill=dark(c, 0.1), sw=2)
    return 180, 124


def molar(p, r, t):
    c = bone_col(r, t)
    s = r.uniform(1.2, 1.5)
    p.open(f"scale({s:.3f})")
    p.path("M-30 -70 C -40 -100 -10 -104 0 -92 C 10 -104 40 -100 30 -70 C 28 -56 26 -44 20 -20 "
           "C 16 -2 8 -2 6 -24 L 4 -40 L -4 -40 L -6 -24 C -8 -2 -16 -2 -20 -20 C -26 -44 -28 -56 -30 -70 Z",
           fill=body_fill(p, c, t), sw=3)
    p.path("M-22 -80 Q 0 -72 22 -80", stroke=light(c, 0.5), sw=2)
    p.close()
    tag(p, 22 * s, -50 * s, 30, 16)
    return 90 * s, 104 * s


def slides(p, r, t):
    w, h = r.uniform(150, 170), r.uniform(80, 100)
    p.rect(-w / 2, -h * 0.55, w, h * 0.55, fill=body_fill(p, "#3a4a5a", t), rx=3)
    n = r.randint(5, 7)
    for i in range(n):
        x = -w / 2 + 14 + i * (w - 28) / (n - 1)
        p.rect(x - 5, -h, 10, h * 0.6, fill=light("#dfe8ea", 0.2), sw=2, op=0.9)
        p.rect(x - 4, -h * 0.8, 8, 10, fill=r.choice(TISSUE) if t < 4 else TIER_COLOURS[t], stroke=None)
    p.rect(-w / 2 + 10, -h * 0.4, 50, 16, fill=PAPER, sw=1.5)
    return w, h


def reliquary(p, r, t):
    c = bone_col(r, t)
    w, h = r.uniform(110, 130), r.uniform(150, 180)
    gold = "#c9a040"
    p.path(f"M{f(-w / 2)} 0 L{f(-w / 2)} {f(-h * 0.7)} Q 0 {f(-h * 1.1)} {f(w / 2)} {f(-h * 0.7)} L{f(w / 2)} 0 Z",
           fill=body_fill(p, gold, t))
    p.path(f"M{f(-w / 2 + 12)} -12 L{f(-w / 2 + 12)} {f(-h * 0.68)} Q 0 {f(-h * 0.98)} {f(w / 2 - 12)} {f(-h * 0.68)} L{f(w / 2 - 12)} -12 Z",
           fill="#1f2a30", sw=2)
    long_bone(p, -w * 0.2, -h * 0.25, w * 0.2, -h * 0.6, 10, c)
    p.path(f"M{f(-w / 2 + 12)} -12 L{f(-w / 2 + 12)} {f(-h * 0.68)} Q 0 {f(-h * 0.98)} {f(w / 2 - 12)} {f(-h * 0.68)} L{f(w / 2 - 12)} -12 Z",
           fill=p.lin([(0, "#ffffff", 0.25), (1, "#ffffff", 0.03)], x2=1, y2=1), stroke=None)
    p.circle(0, -h * 0.95, 10, fill=body_fill(p, gold, t))
    return w, h + 10


def gloves(p, r, t):
    """A sealed sample bag holding a tagged lock of hair or nail clippings."""
    c = r.choice(["#6b4a3a", "#3a3030", "#b89a6a", "#8a8a8a"])
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.4)
    w, h = r.uniform(100, 120), r.uniform(130, 160)
    p.rect(-w / 2, -h, w, h, fill=light("#dfe8ea", 0.2), sw=3, rx=4, op=0.85)
    p.rect(-w / 2, -h, w, 14, fill="#2f6f8f", sw=2)
    pts = [(-20, -30), (-10, -h * 0.7), (6, -h * 0.75), (18, -40), (8, -20)]
    p.path(smooth_d(pts), fill=tone(c, t), sw=2)
    for _ in range(6):
        x = r.uniform(-14, 12)
        p.path(f"M{f(x)} -30 q {f(r.uniform(-10, 10))} {f(-h * 0.3)} {f(r.uniform(-8, 8))} {f(-h * 0.55)}",
               stroke=light(c, 0.3), sw=1.4)
    tag(p, w / 2 - 40, -36, 34, 18, string=False)
    return w, h


ARCHETYPES = {
    "femur": femur, "skull_ring": skull_ring, "ribs": ribs, "hand": hand, "organ_jar": organ_jar,
    "body_bag": body_bag, "toe_tag": toe_tag, "instrument_tray": instrument_tray, "vertebrae": vertebrae,
    "jaw": jaw, "bottle": bottle, "pelvis": pelvis, "molar": molar, "slides": slides, "reliquary": reliquary,
    "sample_bag": gloves,
}
