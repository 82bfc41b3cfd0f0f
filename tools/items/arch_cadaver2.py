"""More cadaver subjects, one for each kind of remains the catalogue names: small bones, samples in
vials and bags, cards, cases and the stranger specimens of the upper tiers. Clinical, never gory.
Each draws standing on y=0, centred on x=0, and returns (width, height)."""

import math

from arch_cadaver import bone_col, human_skull, long_bone, organ, tissue_col
from finish import BONE, BRASS, GLASS, PAPER, STEEL, TIER_COLOURS, body_fill, jar, tag, tone, tray
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, reg_pts, smooth_d, star_pts

SKIN = "#d8b49c"
WOOD = "#7a5a3c"


def _tinted(c, t, k=0.35):
    return mix(c, TIER_COLOURS[t], k) if t >= 4 else c


def small_bone(p, x, y, L, w, ang, c):
    """A short finger or toe bone: a waisted shaft with knuckle ends."""
    dx, dy = math.cos(ang) * L / 2, math.sin(ang) * L / 2
    long_bone(p, x - dx, y - dy, x + dx, y + dy, w, c)


def base_block(p, w, h, t, colour=WOOD):
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, colour, t), rx=3)
    p.line(-w / 2 + 4, -h + 3, w / 2 - 4, -h + 3, stroke=light(colour, 0.4), sw=1.5, op=0.8)


def phalanges(p, r, t):
    c = bone_col(r, t)
    base_block(p, 170, 14, t, "#4d555d")
    for x in (-70, 70):
        p.rect(x - 3, -96, 6, 84, fill=STEEL, sw=2)
    p.path("M-70 -90 Q 0 -60 70 -90", stroke=OUTLINE, sw=4)
    p.path("M-70 -90 Q 0 -60 70 -90", stroke="#c0c6cc", sw=2)
    for k, (x, L) in enumerate(((-40, 34), (0, 42), (40, 30))):
        y = -76 + abs(x) * 0.12
        small_bone(p, x, y + 20, L, 9, math.pi / 2, c)
        tag(p, x - 10, y + 44, 20, 12, marks=1, string=False)
    return 180, 100


def sample_vial(p, r, t, kind="dust"):
    """A stoppered glass vial on a small rack: bone dust, or dark blood with a mirror surface."""
    w, h = 46, 150
    p.rect(-60, -20, 120, 20, fill=body_fill(p, "#4d555d", t), rx=3)
    p.rect(-w / 2, -h, w, h - 12, fill=light(GLASS, 0.25), sw=3, rx=w / 2, op=0.9)
    if kind == "dust":
        fill = p.lin([(0, "#f6f4ee"), (1, "#cfc9bc")])
        p.path(f"M{-w / 2 + 4} -70 Q -6 -80 4 -72 Q 12 -66 {w / 2 - 4} -74 L{w / 2 - 4} -34 "
               f"Q 0 -14 {-w / 2 + 4} -34 Z", fill=fill, stroke=None)
        for k in range(6):
            p.circle(r.uniform(-14, 14), r.uniform(-66, -40), 1.6, fill="#a8a090", stroke=None)
    else:
        blood = _tinted("#5a0d14", t, 0.15)
        p.path(f"M{-w / 2 + 4} -104 L{w / 2 - 4} -104 L{w / 2 - 4} -34 Q 0 -14 {-w / 2 + 4} -34 Z",
               fill=p.lin([(0, dark(blood, 0.2)), (1, blood)]), stroke=None)
        # the surface reflects a room that is not there: a bright window and a door
        p.ellipse(0, -104, w / 2 - 4, 5, fill=p.lin([(0, "#ffffff"), (1, "#9fb4c0")], x2=1, y2=0), sw=1.5)
        p.rect(-8, -108, 5, 6, fill="#2a3a4a", stroke=None)
    p.rect(-w / 2 + 6, -h + 10, 6, h - 40, fill="#ffffff", stroke=None, op=0.35)
    p.rect(-w / 2 - 3, -h - 16, w + 6, 20, fill=body_fill(p, "#8a6a4a" if kind == "dust" else "#2a2a2a", t), sw=2.5, rx=4)
    p.rect(-w / 2 - 6, -20, w + 12, 8, fill=body_fill(p, STEEL, t), sw=2)
    tag(p, w / 2 + 6, -96, 36, 20)
    return 140, h + 16


def molar_fragment(p, r, t):
    """Half a molar, split down its length: crown, one root and the cut face, with its old filling."""
    c = bone_col(r, t)
    p.open("translate(14 -12) scale(1.45)")
    outline = ("M-40 -76 C -46 -100 -22 -106 -12 -96 C -6 -102 2 -100 4 -94 L 4 -44 L -4 -30 L -8 -14 "
               "C -10 0 -20 2 -24 -14 C -30 -40 -34 -56 -40 -76 Z")
    p.path(outline, fill=body_fill(p, c, t), sw=3)
    # the cut face: dentine with the pulp chamber running down into the root
    p.path("M4 -94 L 4 -44 L -4 -30 L -8 -14 L -14 -14 L -10 -40 L -6 -84 Z", fill=dark(c, 0.1), stroke=None)
    p.path("M-6 -76 C -10 -60 -12 -40 -14 -22", stroke="#b07a6a", sw=3.5)
    p.path("M-36 -90 C -30 -102 -12 -100 -8 -90 C -14 -82 -30 -82 -36 -90 Z", fill="#7d858d", sw=2)
    p.path("M-30 -92 q 8 -5 14 0", stroke="#d8dde0", sw=1.5)
    p.path("M-34 -70 Q -30 -50 -26 -30", stroke=light(c, 0.5), sw=2, op=0.8)
    p.close()
    tray(p, 150, 12, t=t)
    tag(p, 30, -70, 32, 16)
    return 150, 170


def envelope(p, r, t):
    w, h = 150, 100
    col = tone("#d9c9a0", t)
    hair = r.choice(["#6b4a2a", "#5a3a22"])
    # the lock of hair curling out of the open flap
    for k in range(7):
        x = -20 + k * 6
        p.path(f"M{x} {-h + 20} C {x - 6} {-h - 20} {x + 30} {-h - 30} {x + 34 + k * 3} {-h - 8}", stroke=OUTLINE, sw=3.6)
        p.path(f"M{x} {-h + 20} C {x - 6} {-h - 20} {x + 30} {-h - 30} {x + 34 + k * 3} {-h - 8}",
               stroke=light(hair, 0.1 * (k % 3)), sw=2)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, col, t), sw=3, rx=2)
    p.path(f"M{-w / 2} {-h} L 0 {-h * 0.45} L{w / 2} {-h}", fill=dark(col, 0.06), sw=2.5)
    p.path(f"M{-w / 2} 0 L -10 {-h * 0.4} M{w / 2} 0 L 10 {-h * 0.4}", stroke=dark(col, 0.25), sw=2)
    p.rect(-w / 2 + 12, -34, 64, 24, fill=PAPER, sw=1.5)
    for k in range(2):
        p.line(-w / 2 + 18, -27 + k * 9, -w / 2 + 66 - 12 * k, -27 + k * 9, stroke="#6b6f73", sw=1.5)
    p.circle(w / 2 - 24, -22, 9, fill="#b30021", sw=1.5)
    return w, h + 30


def nail_pouch(p, r, t):
    w, h = 110, 130
    p.rect(-w / 2, -h, w, h, fill=light("#dfe8ea", 0.2), sw=3, rx=6, op=0.85)
    p.rect(-w / 2, -h, w, 16, fill="#2f6f8f", sw=2)
    p.line(-w / 2 + 6, -h + 8, w / 2 - 6, -h + 8, stroke="#9fc4d8", sw=2)
    c = tone("#efe4cc", t)
    for k in range(9):
        x, y = r.uniform(-36, 30), r.uniform(-60, -16)
        a = r.uniform(-60, 60)
        p.open(f"rotate({a:.0f} {x:.1f} {y:.1f})")
        p.path(f"M{f(x - 12)} {f(y)} Q {f(x)} {f(y - 10)} {f(x + 12)} {f(y)} Q {f(x)} {f(y - 5)} {f(x - 12)} {f(y)} Z",
               fill=c, sw=1.8)
        p.close()
    p.rect(-w / 2 + 10, -h + 26, 56, 20, fill=PAPER, sw=1.5)
    p.line(-w / 2 + 16, -h + 36, -w / 2 + 58, -h + 36, stroke="#6b6f73", sw=1.5)
    return w, h


def swab_tube(p, r, t):
    p.open("rotate(-12)")
    L = 170
    p.rect(-L / 2, -44, L, 30, fill=light(GLASS, 0.2), sw=3, rx=15, op=0.9)
    p.line(-L / 2 + 20, -29, L / 2 - 40, -29, stroke="#e8e2d0", sw=4)
    p.ellipse(L / 2 - 34, -29, 16, 9, fill="#f8f6f0", sw=2)
    p.rect(-L / 2 - 14, -48, 24, 38, fill=body_fill(p, "#b30021", t), sw=2.5, rx=4)
    p.rect(-L / 2 + 18, -42, 8, 26, fill="#ffffff", stroke=None, op=0.3)
    p.rect(-20, -44, 50, 30, fill=PAPER, sw=1.5, op=0.95)
    for k in range(2):
        p.line(-14, -34 + k * 10, 22 - 10 * k, -34 + k * 10, stroke="#6b6f73", sw=1.5)
    p.close()
    return 200, 80


def vertebra_shape(p, x, y, s, c, crack=False):
    p.open(f"translate({x:.1f} {y:.1f}) scale({s:.3f})")
    # seen from above: round body, arch with its spinous and transverse processes
    p.path("M-34 -40 L -70 -52 L -72 -42 L -30 -24 Z", fill=c, sw=2.5)
    p.path("M34 -40 L 70 -52 L 72 -42 L 30 -24 Z", fill=c, sw=2.5)
    p.path("M-26 -40 C -30 -70 30 -70 26 -40 L 8 -72 L 6 -100 L -6 -100 L -8 -72 Z", fill=c, sw=2.5)
    p.ellipse(0, -52, 12, 10, fill="#2a2420", sw=2)
    p.path("M-40 -20 C -44 10 44 10 40 -20 C 40 -44 -40 -44 -40 -20 Z", fill=c, sw=3)
    p.path("M-30 -24 Q 0 -36 30 -24", stroke=light(c, 0.5), sw=2, op=0.8)
    if crack:
        p.path("M-36 -14 L -18 -20 L -10 -8 L 8 -16 L 20 -4 L 38 -12", stroke="#3a2a20", sw=2.2)
    p.close()


def vertebra_single(p, r, t):
    c = bone_col(r, t)
    base_block(p, 150, 14, t, "#4d555d")
    vertebra_shape(p, 0, -14, 1.15, c, crack=True)
    tag(p, 40, -36, 32, 16)
    return 170, 130


def rib_section(p, r, t):
    c = bone_col(r, t)
    tray(p, 190, 16, t=t)
    d = "M-78 -40 C -40 -110 40 -116 78 -70"
    p.path(d, stroke=OUTLINE, sw=20)
    p.path(d, stroke=c, sw=14)
    p.path("M-74 -46 C -40 -104 40 -110 74 -74", stroke=light(c, 0.5), sw=2, op=0.8)
    for (x, y, a) in ((-78, -40, 58), (78, -70, -35)):
        p.open(f"rotate({a} {x} {y})")
        p.ellipse(x, y, 3.5, 8, fill=dark(c, 0.15), sw=2)
        p.close()
    p.path("M-20 -96 l 30 -4", stroke="#6b6f73", sw=1.4)
    p.path("M-16 -90 l 22 -3", stroke="#6b6f73", sw=1.4)
    return 200, 120


def ash_jar(p, r, t):
    w, h = 140, 110
    ash = tone("#8a8a86", t)
    p.rect(-w / 2, -h + 14, w, h - 14, fill=light(GLASS, 0.2), sw=3, rx=18, op=0.85)
    p.path(f"M{-w / 2 + 5} -56 Q -30 -66 0 -58 Q 30 -50 {w / 2 - 5} -60 L{w / 2 - 5} -22 Q {w / 2 - 5} -5 {w / 2 - 22} -5 "
           f"L{-w / 2 + 22} -5 Q {-w / 2 + 5} -5 {-w / 2 + 5} -22 Z", fill=p.lin([(0, light(ash, 0.2)), (1, dark(ash, 0.2))]),
           stroke=None)
    for _ in range(10):
        p.circle(r.uniform(-50, 50), r.uniform(-52, -12), r.uniform(1.2, 2.4), fill=dark(ash, 0.3), stroke=None)
    p.rect(-w / 2 + 10, -h + 24, 10, h - 40, fill="#ffffff", stroke=None, op=0.3)
    p.rect(-w / 2 - 4, -h, w + 8, 18, fill=body_fill(p, "#3a3f45", t), sw=3, rx=4)
    p.rect(-26, -44, 52, 26, fill=PAPER, sw=1.5)
    p.line(-20, -34, 18, -34, stroke="#6b6f73", sw=1.5)
    p.line(-20, -26, 8, -26, stroke="#6b6f73", sw=1.5)
    return w + 8, h


def foot_bones(p, r, t, glass=False):
    """The bones of a foot seen from above, wired toes up on a rod stand: heel, the cluster of
    ankle bones, and five rays of long bones and toes, the big toe heaviest."""
    c = bone_col(r, t) if not glass else "#d8f0f8"
    base_block(p, 120, 14, t, "#4d555d" if not glass else "#2a2430")
    p.rect(-4, -40, 8, 28, fill=STEEL, sw=2)
    if glass:
        # the shadow it casts is of flesh, not bone
        p.path("M30 -30 C 8 -30 6 -60 12 -90 C 16 -120 10 -150 20 -166 C 40 -180 80 -176 86 -160 "
               "C 92 -130 70 -110 66 -80 C 64 -50 56 -30 30 -30 Z", fill="#6a4040", stroke=None, op=0.45)
    p.open(None, op=0.85 if glass else None)
    p.ellipse(2, -54, 19, 24, fill=c, sw=3)
    for (x, y, rx, ry) in ((-9, -70, 13, 11), (9, -72, 12, 12), (-15, -90, 8, 8), (0, -92, 8, 8), (15, -90, 8, 8)):
        p.ellipse(x, y, rx, ry, fill=c, sw=2.5)
    rays = [(-22, 7, 46, 2), (-9, 4.3, 48, 3), (2, 4, 46, 3), (12, 3.8, 42, 3), (21, 3.6, 36, 3)]
    for k, (x0, w, L, n) in enumerate(rays):
        ang = math.radians(-90 + (k - 2) * 4)
        x, y = x0 * 0.8, -100
        for j in range(n + 1):
            seg = L if j == 0 else L * (0.36 - 0.07 * j) * (1.3 if k == 0 else 1)
            x2, y2 = x + seg * math.cos(ang), y + seg * math.sin(ang)
            p.line(x, y, x2, y2, stroke=OUTLINE, sw=w * 2 + 4)
            p.line(x, y, x2, y2, stroke=c, sw=w * 2)
            p.circle(x2, y2, w + 1, fill=c, sw=1.6)
            x, y = x2 + 3 * math.cos(ang), y2 + 3 * math.sin(ang)
    if glass:
        p.path("M-6 -56 C -12 -90 -8 -120 -14 -150", stroke="#ffffff", sw=2.5, op=0.8)
    p.close()
    return 150, 180


def dental_chart(p, r, t):
    w, h = 170, 120
    p.rect(-w / 2, -h, w, h, fill=tone(PAPER, t), sw=3, rx=3)
    c = bone_col(r, t)
    for row, (cy, sgn) in enumerate(((-h * 0.62, -1), (-h * 0.38, 1))):
        for i in range(14):
            a = math.pi * (0.08 + 0.84 * i / 13)
            x = -62 * math.cos(a)
            y = cy + sgn * 16 * math.sin(a)
            big = 3 <= i <= 10
            p.rect(x - 4, y - (6 if big else 5), 8, 12 if big else 10, fill=c, sw=1.4, rx=2)
    p.path(f"M-20 {-h * 0.88} l 8 6 M 20 {-h * 0.14} l 8 -6", stroke="#b30021", sw=2)
    for k in range(3):
        p.line(-w / 2 + 10, -10 - k * 0.1, -w / 2 + 50, -10, stroke="#6b6f73", sw=1.2)
    p.line(-w / 2 + 8, -h + 12, -w / 2 + 60, -h + 12, stroke="#6b6f73", sw=1.5)
    return w, h


def fingerprint_card(p, r, t):
    w, h = 180, 116
    p.rect(-w / 2, -h, w, h, fill=tone("#f0ecd8", t), sw=3, rx=2)
    p.line(-w / 2 + 10, -h + 14, w / 2 - 10, -h + 14, stroke="#6b6f73", sw=1.5)
    ink = "#2a3040"
    for i in range(10):
        cx = -w / 2 + 22 + (i % 5) * 34
        cy = -h + 46 + (i // 5) * 42
        p.rect(cx - 15, cy - 17, 30, 34, fill=None, stroke="#9aa0a6", sw=1)
        for k in range(4):
            rx, ry = 11 - k * 2.6, 14 - k * 3.2
            a0 = r.uniform(0.2, 1.2)
            pts = [(cx + rx * math.cos(a0 + j * 0.3), cy + ry * math.sin(a0 + j * 0.3)) for j in range(19)]
            p.path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=ink, sw=1.6)
    return w, h


def slide_single(p, r, t):
    p.rect(-80, -18, 160, 18, fill=body_fill(p, "#3a4047", t), rx=3)
    for x in (-50, 50):
        p.path(f"M{x - 10} -18 L{x - 4} -30 L{x + 4} -30 L{x + 10} -18 Z", fill=STEEL, sw=2)
    p.open("translate(0 -30) rotate(-6)")
    p.rect(-90, -30, 180, 30, fill=light(GLASS, 0.25), sw=3, rx=2, op=0.9)
    p.rect(-84, -26, 40, 22, fill="#f2efe6", sw=1.5)
    p.line(-80, -18, -50, -18, stroke="#6b6f73", sw=1.4)
    p.line(-80, -11, -58, -11, stroke="#6b6f73", sw=1.4)
    p.rect(-14, -27, 70, 24, fill=light(GLASS, 0.4), sw=1.5, op=0.7)
    stain = _tinted("#8a4aa0", t, 0.2)
    p.path(smooth_d(blob_pts(r, 20, -15, 26, 8, n=10, j=0.15)), fill=stain, sw=1.5, op=0.85)
    for k in range(4):
        p.path(f"M{2 + k * 10} -18 q 4 4 8 0", stroke=dark(stain, 0.35), sw=1.3)
    p.close()
    return 200, 90


def sternum(p, r, t):
    c = bone_col(r, t)
    p.rect(-70, -14, 140, 14, fill=body_fill(p, WOOD, t), rx=3)
    p.rect(-4, -40, 8, 28, fill=STEEL, sw=2)
    p.open("translate(0 -40)")
    p.path("M-24 -150 C -30 -160 30 -160 24 -150 L 28 -120 C 20 -116 -20 -116 -28 -120 Z", fill=c, sw=3)
    p.path("M-20 -114 C -24 -70 -18 -30 -10 -10 C -6 0 6 0 10 -10 C 18 -30 24 -70 20 -114 Z", fill=c, sw=3)
    p.path("M-4 -6 L 0 14 L 4 -6", fill=c, sw=2)
    for k in range(6):
        y = -140 + k * 22
        for sx in (-1, 1):
            x0 = sx * (24 if k == 0 else 22 - k)
            p.rect(x0 - 4 + sx * 6, y - 4, 10, 8, fill=dark(c, 0.08), sw=2, rx=2)
    p.path("M-14 -108 C -16 -70 -10 -40 -4 -20", stroke=light(c, 0.5), sw=2.5, op=0.8)
    p.close()
    return 140, 200


def teaching_skull(p, r, t):
    c = bone_col(r, t)
    p.rect(-50, -14, 100, 14, fill=body_fill(p, WOOD, t), rx=3)
    p.rect(-16, -22, 32, 10, fill=body_fill(p, STEEL, t), sw=2)
    human_skull(p, 0, -20, 1.45, c, jaw=True)
    s = 1.45
    p.open(f"translate(0 -20) scale({s})")
    # the sawn cranium, lifted on its hinge, and the bones marked out in coloured ink
    p.path("M-44 -78 C -46 -112 46 -112 44 -78", stroke="#3a2a20", sw=2)
    p.path("M-44 -80 C -40 -128 20 -132 40 -106", fill=light(c, 0.05), sw=2.5, op=0.95)
    p.circle(42, -84, 3, fill=STEEL, sw=1.2)
    p.path("M-30 -60 Q -40 -40 -36 -30", stroke="#2f6fbf", sw=2)
    p.path("M30 -60 Q 40 -40 36 -30", stroke="#2f6fbf", sw=2)
    p.path("M-40 -96 Q -10 -120 30 -112", stroke="#c0392b", sw=2)
    p.path("M-28 -10 L 28 -10", stroke="#3a8a4a", sw=2)
    p.line(-22, -6, 22, -6, stroke="#8d98a3", sw=1.5)
    p.close()
    return 140, 200


def flesh_hand(p, r, t, kind="clear"):
    """A whole preserved hand: in clear polymer, in an open dish, or holding a pen."""
    skin = {"clear": "#e9d2c4", "fresh": SKIN, "pen": "#dcc0a8"}[kind]
    skin = _tinted(tone(skin, t), t, 0.2)
    if kind == "fresh":
        p.ellipse(0, -16, 90, 16, fill=light(GLASS, 0.15), sw=3, op=0.9)
        p.path("M-90 -16 L -90 -6 A 90 10 0 0 0 90 -6 L 90 -16", stroke=OUTLINE, sw=3)
        y0 = -22
    elif kind == "clear":
        p.rect(-80, -24, 160, 24, fill=body_fill(p, "#d8e8ee", t), sw=3, rx=4, op=0.8)
        y0 = -24
    else:
        p.rect(-90, -10, 180, 10, fill=tone("#f4f0e4", t), sw=2)
        for k in range(3):
            p.line(-80, -4, 60, -4, stroke="#9aa0a6", sw=0.8)
        y0 = -10
    if kind == "fresh":
        # lying in its dish, fingers to the side
        p.open(f"translate(-64 {y0 - 18}) rotate(82) scale(0.9)")
    else:
        p.open(f"translate(-10 {y0})")
    palm = "M-50 0 C -54 -30 -40 -54 -10 -56 C 20 -58 36 -44 40 -30 L 60 -40 C 70 -44 76 -36 70 -30 L 40 -4 C 30 2 -30 4 -50 0 Z"
    fingers = [(-36, -50, -46, -104), (-16, -56, -20, -118), (4, -56, 6, -114), (22, -50, 30, -100)]
    if kind == "pen":
        fingers = [(-36, -50, -20, -92), (-16, -56, 0, -96), (4, -56, 14, -90), (22, -50, 30, -78)]
    for (x1, y1, x2, y2) in fingers:
        p.line(x1, y1, x2, y2, stroke=OUTLINE, sw=22)
        p.line(x1, y1, x2, y2, stroke=skin, sw=16)
    p.path(palm, fill=skin, sw=3)
    for (x1, y1, x2, y2) in fingers:
        p.ellipse(x2, y2, 6, 5, fill=light(skin, 0.4), stroke=None)
        if kind == "fresh":
            p.ellipse(x2 + (x2 - x1) * 0.02, y2 + 2, 4.5, 5.5, fill="#f4e4dc", sw=1.2)
    if kind == "clear":
        # tendons and vessels seen through the polymer
        for (x1, y1, x2, y2) in fingers:
            p.line(x1 * 0.6, -10, x2, y2 + 6, stroke="#c04a4a", sw=1.4, op=0.8)
            p.line(x1 * 0.6 + 4, -8, x2 + 3, y2 + 10, stroke="#f4f0e4", sw=1.6, op=0.9)
        p.path(palm, fill=p.lin([(0, "#ffffff", 0.35), (1, "#bfe3e8", 0.15)]), stroke=None)
    if kind == "pen":
        p.line(-4, -70, 52, -16, stroke=OUTLINE, sw=9)
        p.line(-4, -70, 52, -16, stroke="#1f3a5a", sw=5)
        p.path("M52 -16 L 60 -6 L 48 -12 Z", fill=BRASS, sw=1.5)
        p.path("M60 4 C 72 -8 84 6 96 -4 C 104 -10 110 2 118 -2", stroke="#1f3a5a", sw=2.2)
    p.close()
    return 200, 140


def pinned_femur(p, r, t):
    c = bone_col(r, t)
    p.rect(-80, -14, 160, 14, fill=body_fill(p, "#4d555d", t), rx=3)
    for x in (-50, 50):
        p.path(f"M{x - 12} -14 L{x - 8} -30 L{x + 8} -30 L{x + 12} -14", fill=body_fill(p, STEEL, t), sw=2)
    long_bone(p, -80, -50, 80, -50, 18, c)
    p.path("M-6 -60 L 4 -52 L -4 -46 L 6 -40", stroke=dark(c, 0.3), sw=1.6)
    p.rect(-60, -58, 120, 8, fill=body_fill(p, "#c0c6cc", t), sw=2, rx=2)
    for x in (-46, -20, 20, 46):
        p.circle(x, -54, 5, fill="#aab3bb", sw=1.8)
        p.line(x - 3, -54, x + 3, -54, stroke=OUTLINE, sw=1.5)
    tag(p, 40, -40, 32, 16)
    return 200, 80


def lung_case(p, r, t):
    w, h = 170, 150
    c = tone("#d8a8a8", t)
    p.rect(-w / 2, -16, w, 16, fill=body_fill(p, "#3a3f45", t), rx=3)
    p.rect(-w / 2 + 6, -h, w - 12, h - 16, fill=light(GLASS, 0.25), sw=3, op=0.5)
    organ(p, "lung", 0, -h * 0.5, 1.7, c)
    for sx in (-1, 1):
        for k in range(5):
            p.circle(sx * r.uniform(16, 40), -h * 0.5 + r.uniform(-30, 30), 3, fill=dark(c, 0.12), stroke=None)
    p.rect(-w / 2 + 6, -h, w - 12, h - 16, fill=p.lin([(0, "#ffffff", 0.25), (1, "#ffffff", 0.04)], x2=1, y2=1),
           sw=3)
    p.rect(-w / 2 + 2, -h - 8, w - 4, 10, fill=body_fill(p, "#3a3f45", t), sw=2.5, rx=2)
    tag(p, w / 2 - 50, -28, 36, 10, marks=1, string=False)
    return w, h + 8


def skin_panel(p, r, t):
    w, h = 150, 150
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, "#5a4030", t), rx=4)
    p.rect(-w / 2 + 14, -h + 14, w - 28, h - 28, fill=tone("#e0bca0", t), sw=2)
    cx, cy = 0, -h / 2
    ink = "#2f4a6a"
    p.circle(cx, cy, 40, fill=None, stroke=ink, sw=2, op=0.8)
    p.poly(star_pts(cx, cy, 44, 8, 4), fill=None, stroke=ink, sw=2)
    p.poly(star_pts(cx, cy, 26, 6, 4, rot=-math.pi / 4), fill=None, stroke=ink, sw=1.5)
    p.path(f"M{cx} {cy - 44} L{cx - 5} {cy - 30} L{cx + 5} {cy - 30} Z", fill="#8a2a2a", stroke=None)
    p.open(f"rotate(28 {cx} {cy})")
    p.path(f"M{cx} {cy - 30} L{cx + 4} {cy} L{cx} {cy + 30} L{cx - 4} {cy} Z", fill="#8a2a2a", sw=1.5)
    p.close()
    p.rect(-w / 2 + 14, -h + 14, w - 28, h - 28, fill=p.lin([(0, "#ffffff", 0.18), (1, "#ffffff", 0.02)], x2=1, y2=1),
           stroke=None)
    return w, h


def cranial_plate(p, r, t):
    c = bone_col(r, t)
    tray(p, 180, 14, t=t)
    p.path("M-76 -24 C -70 -100 70 -100 76 -24 L 60 -20 C 50 -76 -50 -76 -60 -20 Z", fill=body_fill(p, c, t), sw=3)
    p.path("M-76 -24 L -70 -30 L -64 -22 M 76 -24 L 68 -30 L 62 -22", stroke=dark(c, 0.3), sw=1.5)
    p.open("rotate(-8)")
    p.rect(-34, -90, 68, 26, fill=body_fill(p, "#c0c6cc", t), sw=2.5, rx=4)
    for x in (-26, 26):
        for y in (-84, -70):
            p.circle(x, y, 3.2, fill="#7d858d", sw=1.2)
    for k in range(5):
        p.line(-14 + k * 6, -82, -14 + k * 6, -72, stroke="#5d636b", sw=1.4)
    p.close()
    return 190, 100


def crystal_brain(p, r, t):
    c = _tinted("#d8f0ff", t, 0.12)
    p.rect(-44, -16, 88, 16, fill=body_fill(p, "#2a2430", t), rx=3)
    p.path("M-26 -16 L -18 -34 L 18 -34 L 26 -16 Z", fill=body_fill(p, BRASS, t), sw=2.5)
    p.open("translate(0 -36)")
    pts = [(-64, -10), (-70, -50), (-44, -86), (0, -96), (44, -86), (70, -50), (64, -10), (0, 0)]
    p.poly(pts, fill=p.lin([(0, "#ffffff"), (0.5, c), (1, dark(c, 0.25))], x2=1, y2=1), sw=3)
    for a, b in ((0, 3), (1, 3), (2, 7), (3, 7), (4, 7), (5, 3), (3, 6)):
        p.line(*pts[a], *pts[b], stroke=dark(c, 0.25), sw=1.4)
    p.line(0, -96, 0, 0, stroke=dark(c, 0.35), sw=2)
    for k in range(4):
        p.path(f"M{-52 + k * 10} -60 q 10 -10 20 0", stroke=dark(c, 0.3), sw=1.3)
        p.path(f"M{12 + k * 10} -60 q 10 -10 20 0", stroke=dark(c, 0.3), sw=1.3)
    for _ in range(6):
        p.circle(r.uniform(-48, 48), r.uniform(-80, -16), 2.6, fill="#fff6c0", stroke=None)
    p.close()
    return 150, 136


def pendulum_bone(p, r, t):
    c = bone_col(r, t)
    p.rect(-60, -14, 120, 14, fill=body_fill(p, WOOD, t), rx=3)
    p.rect(-50, -176, 8, 164, fill=body_fill(p, "#c0c6cc", t, True), sw=2)
    p.rect(-54, -180, 86, 8, fill=body_fill(p, "#c0c6cc", t), sw=2)
    ang = math.radians(22)
    tx, ty = 26, -176
    bx, by = tx + 110 * math.sin(ang), ty + 110 * math.cos(ang)
    p.line(tx, ty, bx, by, stroke="#e8eef2", sw=1.8)
    p.open(f"rotate({-math.degrees(ang):.1f} {bx:.1f} {by:.1f})")
    small_bone(p, bx, by + 22, 40, 9, math.pi / 2, c)
    p.close()
    p.path(f"M{bx - 30} {by + 56} q 30 12 60 0", stroke="#8a9096", sw=1.5, op=0.8)
    return 150, 190


def recording_skull(p, r, t):
    c = bone_col(r, t)
    p.rect(-90, -22, 180, 22, fill=body_fill(p, WOOD, t), rx=4)
    p.ellipse(0, -24, 76, 12, fill=body_fill(p, "#2a2a2e", t), sw=2.5)
    human_skull(p, -6, -26, 0.95, c, jaw=False)
    p.open("translate(-6 -26) scale(0.95)")
    for k in range(5):
        p.ellipse(0, -96, 34 - k * 6, 8 - k * 1.3, fill=None, stroke=dark(c, 0.35), sw=1.3)
    p.close()
    # tone arm resting its needle on the crown
    p.circle(74, -40, 8, fill=body_fill(p, STEEL, t), sw=2)
    p.path("M74 -40 L 60 -100 L 10 -116", stroke=OUTLINE, sw=6)
    p.path("M74 -40 L 60 -100 L 10 -116", stroke="#c0c6cc", sw=3)
    p.rect(0, -122, 14, 10, fill=body_fill(p, STEEL, t), sw=1.5)
    return 190, 130


def forearm(p, r, t):
    c = tone("#d8dde2", t) if t < 4 else mix("#e8eef2", TIER_COLOURS[t], 0.25)
    p.rect(-90, -14, 180, 14, fill=body_fill(p, "#2f3a40", t), rx=3)
    for x in (-56, 44):
        p.path(f"M{x - 10} -14 L{x - 6} -28 L{x + 6} -28 L{x + 10} -14", fill=body_fill(p, STEEL, t), sw=2)
    fill = c
    long_bone(p, -76, -40, 50, -44, 11, fill)
    long_bone(p, -70, -58, 56, -56, 9, fill)
    for k in range(4):
        p.circle(70 + (k % 2) * 10, -46 - (k // 2) * 12, 6, fill=fill, sw=2)
    for k in range(4):
        small_bone(p, 96, -40 - k * 8, 16, 5, -0.15, fill)
    p.rect(-20, -52, 14, 8, fill=None, stroke="#6b6f73", sw=1.3)
    p.rect(-2, -52, 10, 8, fill=None, stroke="#6b6f73", sw=1.3)
    return 200, 70


def spine_column(p, r, t):
    """A whole spine, skull to tailbone, standing by itself and leaning a little."""
    c = bone_col(r, t)
    n = 18
    p.open("rotate(6)")
    y = 0
    for i in range(n):
        k = i / (n - 1)
        w = 30 + 30 * (1 - k) if i > 2 else 20 + 8 * i
        hh = 13 - 4 * k
        sway = 10 * math.sin(k * math.pi * 1.6)
        p.rect(sway - w / 2, y - hh, w, hh, fill=c, sw=2.2, rx=4)
        if i > 2:
            p.path(f"M{f(sway - w / 2)} {f(y - hh / 2)} l -14 -4 M{f(sway + w / 2)} {f(y - hh / 2)} l 14 -4",
                   stroke=OUTLINE, sw=7)
            p.path(f"M{f(sway - w / 2)} {f(y - hh / 2)} l -14 -4 M{f(sway + w / 2)} {f(y - hh / 2)} l 14 -4",
                   stroke=c, sw=3.5)
        y -= hh + 2
    human_skull(p, 10 * math.sin(1.6 * math.pi), y + 8, 1.0, c, jaw=True)
    p.close()
    return 130, -y + 110


def dream_brain_jar(p, r, t):
    w, h = 130, 180
    c = tissue_col(r, t)

    def inner(q):
        organ(q, "brain", 0, -h * 0.45, 1.6, c)
        # faint pictures on its surface: a door, a stair, a face
        q.rect(-34, -h * 0.5 - 10, 10, 16, fill=None, stroke="#ffffff", sw=1.5, op=0.7)
        q.path(f"M2 {-h * 0.45 + 4} l 8 0 l 0 -6 l 8 0 l 0 -6", stroke="#ffffff", sw=1.5, op=0.7)
        q.circle(28, -h * 0.5, 6, fill=None, stroke="#ffffff", sw=1.5, op=0.7)

    jar(p, w, h, fluid="#d8e8f0", t=t, inner=inner)
    for k in range(3):
        p.path(f"M{20 + k * 12} {-h - 10 - k * 10} q 6 -6 12 0", stroke="#c9d0d6", sw=2)
    return w + 6, h + 40


def skull_shadows(p, r, t):
    c = bone_col(r, t)
    p.rect(-60, -14, 120, 14, fill=body_fill(p, WOOD, t), rx=3)
    # two shadows fall behind it: the skull's own, and a face with open eyes
    p.ellipse(-70, -60, 34, 46, fill="#101418", stroke=None, op=0.55)
    p.ellipse(70, -60, 34, 46, fill="#101418", stroke=None, op=0.55)
    for ex in (58, 82):
        p.ellipse(ex, -70, 6, 4, fill="#e8eef2", stroke=None, op=0.9)
        p.circle(ex, -70, 2, fill="#101418", stroke=None)
    p.path("M62 -40 q 8 5 16 0", stroke="#e8eef2", sw=1.5, op=0.7)
    human_skull(p, 0, -14, 1.1, c, jaw=True)
    return 210, 140


def black_eye(p, r, t):
    p.rect(-44, -14, 88, 14, fill=body_fill(p, "#2a2430", t), rx=3)
    p.path("M-30 -14 L -20 -30 L 20 -30 L 30 -14 Z", fill=body_fill(p, BRASS, t), sw=2.5)
    R = 62
    cy = -30 - R + 6
    p.circle(0, cy, R, fill=p.rad([(0, "#3a3a48"), (0.7, "#101018"), (1, "#050508")], fx=0.35, fy=0.3), sw=3)
    organ(p, "eye", 0, cy, 1.4, "#e8e0d0")
    p.circle(0, cy, R, fill=p.rad([(0, "#000000", 0.0), (0.6, "#000000", 0.35), (1, "#000000", 0.7)]), stroke=None)
    p.ellipse(-24, cy - 30, 16, 9, fill="#ffffff", stroke=None, op=0.35)
    return 2 * R + 4, 2 * R + 30


def ribcage(p, r, t, floating=True):
    c = bone_col(r, t)
    # tied down by a thread, straining upward
    p.path("M0 0 C 6 -20 -6 -30 0 -44", stroke="#c9d0d6", sw=1.6)
    p.circle(0, -2, 4, fill=STEEL, sw=1.5)
    y0 = -44
    p.open(f"translate(0 {y0})")
    p.rect(-6, -150, 12, 140, fill=c, sw=2.5, rx=4)
    for k in range(7):
        y = -140 + k * 18
        wid = 40 + 30 * math.sin(math.pi * (k + 1) / 9)
        for sx in (-1, 1):
            d = f"M{sx * 6} {y} C {sx * (wid + 10)} {y - 10} {sx * (wid + 16)} {y + 30} {sx * (wid * 0.5)} {y + 40}"
            p.path(d, stroke=OUTLINE, sw=9)
            p.path(d, stroke=c, sw=5)
    p.close()
    return 180, 200


def heart_case(p, r, t):
    w, h = 120, 150
    p.rect(-w / 2 - 6, -14, w + 12, 14, fill=body_fill(p, BRASS, t), rx=3)
    p.poly([(-w / 2, -14), (-w / 2, -h + 30), (0, -h), (w / 2, -h + 30), (w / 2, -14)],
           fill=p.lin([(0, "#ffffff", 0.4), (1, "#d8f0ff", 0.2)], x2=1, y2=1), sw=3)
    c = _tinted("#b84050", t, 0.15)
    organ(p, "heart", 0, -70, 1.25, c)
    for k in range(3):
        p.path(f"M{-20 + k * 20} -118 q 5 -8 0 -16", stroke="#ffb060", sw=2, op=0.8)
    for a, b in (((-w / 2, -h + 30), (0, -h + 50)), ((w / 2, -h + 30), (0, -h + 50)), ((0, -h), (0, -h + 50))):
        p.line(*a, *b, stroke="#ffffff", sw=1.5, op=0.6)
    return w + 12, h


def clock_heart(p, r, t):
    p.rect(-66, -14, 132, 14, fill=body_fill(p, WOOD, t), rx=3)
    R = 64
    cy = -14 - R - 4
    p.circle(0, cy, R, fill=body_fill(p, BRASS, t), sw=3)
    p.circle(0, cy, R - 10, fill=tone(PAPER, t), sw=2)
    for k in range(12):
        a = 2 * math.pi * k / 12
        p.line(math.sin(a) * (R - 14), cy - math.cos(a) * (R - 14), math.sin(a) * (R - 22), cy - math.cos(a) * (R - 22),
               stroke=OUTLINE, sw=3 if k % 3 == 0 else 1.5)
    organ(p, "heart", 0, cy + 4, 0.9, _tinted("#a83848", t, 0.15))
    p.line(0, cy, 0, cy - R + 18, stroke=OUTLINE, sw=3)
    p.circle(0, cy - R - 6, 8, fill=body_fill(p, BRASS, t), sw=2)
    return 2 * R + 6, 2 * R + 34


def nerve_coil(p, r, t):
    p.rect(-70, -14, 140, 14, fill=body_fill(p, "#3a3f45", t), rx=3)
    pts = []
    n = 80
    for i in range(n + 1):
        a = 5 * 2 * math.pi * i / n
        pts.append((44 * math.cos(a), -30 - i * 1.6 + 10 * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    p.path(d, stroke=OUTLINE, sw=14)
    p.path(d, stroke=light(GLASS, 0.3), sw=10, op=0.9)
    p.path(d, stroke=_tinted("#f4e8d0", t, 0.2), sw=3.5)
    p.path(d, stroke="#ffffff", sw=1.2, op=0.7)
    for x in (-56, 56):
        p.rect(x - 5, -176, 10, 164, fill=body_fill(p, STEEL, t, True), sw=2)
    return 150, 180


def key_finger(p, r, t):
    c = bone_col(r, t)
    p.circle(-30, -110, 30, fill=None, stroke=OUTLINE, sw=9)
    p.circle(-30, -110, 30, fill=None, stroke=body_fill(p, STEEL, t), sw=5)
    # a brass key beside the bone on the same ring
    p.path("M-4 -96 L 40 -50", stroke=OUTLINE, sw=10)
    p.path("M-4 -96 L 40 -50", stroke=tone(BRASS, t), sw=6)
    p.path("M34 -56 l 10 -10 l 6 6 l -4 4 l 4 4 l -6 6", fill=tone(BRASS, t), sw=2)
    p.open("rotate(-20 -52 -84)")
    p.rect(-58, -88, 12, 10, fill=body_fill(p, STEEL, t), sw=2)
    small_bone(p, -52, -40, 70, 12, math.pi / 2, c)
    p.close()
    p.ellipse(0, -6, 70, 8, fill="#000000", stroke=None, op=0.2)
    return 170, 150


def bell_skull(p, r, t):
    """A thinned skull hung like a bell in a frame, with its striker."""
    c = bone_col(r, t)
    p.rect(-80, -14, 160, 14, fill=body_fill(p, WOOD, t), rx=3)
    for x in (-70, 70):
        p.rect(x - 5, -200, 10, 188, fill=body_fill(p, WOOD, t, True), sw=2.5)
    p.rect(-78, -206, 156, 12, fill=body_fill(p, WOOD, t), sw=2.5, rx=3)
    p.line(0, -194, 0, -176, stroke="#c0c6cc", sw=3)
    human_skull(p, 0, -62, 1.05, c, jaw=False)
    p.circle(0, -180, 6, fill=body_fill(p, BRASS, t), sw=2)
    p.line(40, -16, 60, -80, stroke=OUTLINE, sw=6)
    p.line(40, -16, 60, -80, stroke="#8a6a4a", sw=3)
    p.circle(62, -86, 8, fill=body_fill(p, "#5a4636", t), sw=2)
    for k in range(3):
        p.path(f"M{-60 - k * 8} {-120 + k * 4} q -6 10 0 20", stroke="#c9d0d6", sw=2, op=0.8)
    return 170, 210


ARCHETYPES = {
    "bell_skull": bell_skull,
    "phalanges": phalanges, "sample_vial": sample_vial, "molar_fragment": molar_fragment, "envelope": envelope,
    "nail_pouch": nail_pouch, "swab_tube": swab_tube, "vertebra_single": vertebra_single,
    "rib_section": rib_section, "ash_jar": ash_jar, "foot_bones": foot_bones, "dental_chart": dental_chart,
    "fingerprint_card": fingerprint_card, "slide_single": slide_single, "sternum": sternum,
    "teaching_skull": teaching_skull, "flesh_hand": flesh_hand, "pinned_femur": pinned_femur,
    "lung_case": lung_case, "skin_panel": skin_panel, "cranial_plate": cranial_plate,
    "crystal_brain": crystal_brain, "pendulum_bone": pendulum_bone, "recording_skull": recording_skull,
    "forearm": forearm, "spine_column": spine_column, "dream_brain_jar": dream_brain_jar,
    "skull_shadows": skull_shadows, "black_eye": black_eye, "ribcage": ribcage, "heart_case": heart_case,
    "clock_heart": clock_heart, "nerve_coil": nerve_coil, "key_finger": key_finger,
}
