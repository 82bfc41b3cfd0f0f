"""More rodent subjects: living colony animals and the specimens the catalogue names.
Each draws standing on y=0, centred on x=0, and returns (width, height)."""

import math

from arch_rodent import SKIN, fur, mouse, skull
from finish import BONE, GLASS, PAPER, STEEL, TIER_COLOURS, body_fill, jar, tag, tone, tray
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, smooth_d, star_pts


def live(p, r, t, colour=None, kind="rat", extra=(), base="plate"):
    """A living colony animal on a specimen plate, with its ear tag."""
    c = tone(colour, t) if colour else fur(r, t)
    y0 = stand(p, r, t, base)
    sx = {"rat": 1.2, "mouse": 1.0, "vole": 0.85, "hamster": 1.0}[kind]
    s = {"rat": 1.1, "mouse": 1.15, "vole": 1.0, "hamster": 1.3}[kind]
    if "wings" in extra:
        for k, (dx, rot) in enumerate(((-6, -30), (10, -10))):
            p.path(f"M{dx} {y0 - 50} C {dx - 30} {y0 - 110} {dx - 70} {y0 - 100} {dx - 80} {y0 - 70} "
                   f"C {dx - 60} {y0 - 76} {dx - 40} {y0 - 66} {dx} {y0 - 50} Z", fill=dark(SKIN, 0.25 + 0.1 * k), sw=2.5)
    if kind == "hamster":
        p.path(f"M-50 {y0} C -64 {y0 - 70} 40 {y0 - 96} 60 {y0 - 40} C 66 {y0 - 20} 50 {y0} 30 {y0} Z", fill=c, sw=3)
        p.ellipse(40, y0 - 34, 24, 20, fill=light(c, 0.15), sw=2.5)
        p.ellipse(0, y0 - 20, 40, 16, fill=light(c, 0.45), stroke=None)
        p.circle(10, y0 - 74, 12, fill=light(c, 0.1), sw=2.5)
        p.circle(10, y0 - 74, 6, fill=SKIN, stroke=None)
        p.circle(44, y0 - 52, 4, fill="#111111", stroke=None)
        p.circle(64, y0 - 34, 3, fill=SKIN, sw=1.5)
        w, h = 130, 100
    else:
        p.open(f"scale({sx:.2f} 1)")
        heads = 2 if "two_heads" in extra else 1
        eyes = 1
        mouse(p, 0, y0, s / sx * sx, c, r, eyes=eyes)
        p.close()
        if heads == 2:
            # the second head rises from the same neck, looking up and ahead
            p.open(f"translate({24 * s:.1f} {y0 - 36 * s:.1f}) rotate(-40) scale({s * 0.95:.2f})")
            p.path("M-10 6 C -12 -14 10 -22 26 -16 C 36 -12 42 -6 44 0 C 40 6 20 10 -10 6 Z", fill=c, sw=3)
            p.ellipse(8, -18, 8, 10, fill=light(c, 0.15), sw=2)
            p.ellipse(8, -18, 4, 6, fill=SKIN, stroke=None)
            p.circle(24, -8, 3, fill="#1b1b1b", stroke=None)
            p.circle(44, 0, 2.6, fill=SKIN, sw=1.4)
            for k in (-1, 1):
                p.line(42, -1, 54, -1 + 4 * k, stroke="#d8d8d0", sw=1)
            p.close()
        w, h = 180 * s / 1.2, 80 * s
    if "coins" in extra:
        for k in range(3):
            p.ellipse(78 + k * 10, y0 - 4 - k * 6, 8, 4, fill="#d9c070", sw=1.5)
    if "collar" in extra:
        p.rect(12 * s, y0 - 52 * s, 8, 26 * s, fill="#b8893a", sw=2)
        p.circle(16 * s, y0 - 24 * s, 6, fill="#d9b040", sw=1.5)
    if "barcode" in extra:
        for k in range(7):
            p.line(-16 + k * 4, y0 - 40, -16 + k * 4, y0 - 26, stroke="#2a2a2a", sw=1.5 + (k % 2))
    if "glass" in extra:
        p.circle(10, y0 - 34, 10, fill="#fff6c0", stroke=None)
        p.circle(10, y0 - 34, 5, fill="#ffffff", stroke=None)
    if "whisper" in extra:
        for k in range(3):
            p.path(f"M{90 + k * 12} {y0 - 40 - k * 4} q 8 8 0 16", stroke="#c9d0d6", sw=2)
    if "scrap" in extra:
        for k in range(3):
            p.rect(-80 + k * 14, y0 - 10 - (k % 2) * 6, 10, 8, fill="#8a9096", sw=1.5)
    if "mirror_eyes" in extra:
        ex, ey = 36 * s, y0 - 30 * s
        p.circle(ex, ey, 5.5, fill=p.rad([(0, "#ffffff"), (0.5, "#c9d0d6"), (1, "#5d636b")]), sw=1.5)
    if "scars" in extra:
        for k, (x, y) in enumerate(((-20, -40), (4, -46), (28, -36))):
            yy = y0 + y * s / 1.2
            p.line(x - 8, yy + 6, x + 8, yy - 6, stroke="#7a3a3a", sw=2)
            for j in (-1, 0, 1):
                p.line(x + j * 5 - 3, yy - j * 4 - 3, x + j * 5 + 3, yy - j * 4 + 3, stroke="#2a2020", sw=1.3)
    if "mirror" in extra:
        # a hand mirror propped behind the animal, showing only the room
        p.rect(-132, y0 - 120, 54, 110, fill=body_fill(p, "#8a6a4a", t), sw=3, rx=26)
        p.rect(-126, y0 - 114, 42, 98, fill=p.lin([(0, "#e8f0f4"), (0.6, "#9fb4c0"), (1, "#d8e4ea")], x2=1, y2=1),
               sw=2, rx=20)
        p.line(-116, y0 - 98, -100, y0 - 40, stroke="#ffffff", sw=3, op=0.7)
        w, h = 270, max(h, 130)
    if "pouch" in extra:
        # cheeks stuffed with whatever it found: a flask and a sample case poke out
        p.rect(70, y0 - 76, 14, 34, fill=light(GLASS, 0.2), sw=2, rx=3)
        p.rect(68, y0 - 82, 18, 8, fill="#8a6a4a", sw=1.5)
        p.rect(-62, y0 - 46, 30, 20, fill="#5a6a7a", sw=2, rx=3)
    if base == "bell_jar":
        p.path("M-80 -14 L -80 -110 C -80 -170 80 -170 80 -110 L 80 -14 Z",
               fill=p.lin([(0, "#ffffff", 0.28), (1, GLASS, 0.12)], x2=1, y2=0), sw=3)
        p.path("M-64 -30 L -64 -110 C -64 -140 -40 -150 -24 -152", stroke="#ffffff", sw=4, op=0.5)
        p.circle(0, -168, 10, fill=body_fill(p, STEEL, t), sw=2.5)
        h = max(h, 180)
    return w, h - y0


def stand(p, r, t, base):
    """What a living animal is shown on; returns the height it stands at. Parts that belong
    behind the animal (a wheel, gnawed bars) are drawn here too."""
    if base == "plate" or base == "bars" or base == "bell_jar":
        if base == "bars":
            for k in range(7):
                x = -72 + k * 24
                bend = 18 if k in (3, 4) else 0
                sgn = -1 if k == 3 else 1
                p.path(f"M{x} -14 L{x} -60 Q {x + sgn * bend} -80 {x} -100 L{x} -150", stroke=OUTLINE, sw=7)
                p.path(f"M{x} -14 L{x} -60 Q {x + sgn * bend} -80 {x} -100 L{x} -150", stroke="#9aa3ab", sw=3.5)
            p.rect(-84, -156, 168, 10, fill=body_fill(p, "#6b6f73", t), sw=2.5)
        p.path("M-86 -14 L 86 -14 L 78 0 L -78 0 Z", fill=body_fill(p, STEEL, t), sw=3)
        tag(p, 44, -12, 30, 10, marks=1, string=False)
        return -14
    if base == "block":
        p.rect(-70, -34, 140, 34, fill=body_fill(p, "#6b4e36", t), rx=4)
        p.rect(-24, -24, 48, 14, fill="#b8893a", sw=1.5, rx=2)
        return -34
    if base == "scale":
        p.rect(-50, -26, 100, 26, fill=body_fill(p, "#e0e4e8", t), rx=4)
        p.rect(10, -20, 32, 12, fill="#1f2a24", sw=1.5, rx=2)
        p.line(16, -14, 34, -14, stroke="#7aff9a", sw=2)
        p.rect(-6, -40, 12, 16, fill=STEEL, sw=2)
        p.ellipse(0, -44, 90, 10, fill=body_fill(p, STEEL, t), sw=3)
        return -48
    if base == "wheel":
        cy, R = -86, 82
        for sx in (-1, 1):
            p.line(sx * 60, 0, 0, cy, stroke=OUTLINE, sw=7)
            p.line(sx * 60, 0, 0, cy, stroke="#8d98a3", sw=4)
        p.circle(0, cy, R, fill=None, stroke=OUTLINE, sw=9)
        p.circle(0, cy, R, fill=None, stroke="#c0c6cc", sw=5)
        for k in range(12):
            a = 2 * math.pi * k / 12
            p.line(0, cy, R * math.cos(a), cy + R * math.sin(a), stroke="#aab3bb", sw=1.6)
        p.circle(0, cy, 7, fill=body_fill(p, STEEL, t), sw=2)
        p.rect(-70, -8, 140, 8, fill=body_fill(p, "#6b6f73", t), rx=2)
        return -8
    if base == "maze":
        p.rect(-92, -28, 184, 28, fill=body_fill(p, "#c9ced3", t), rx=3)
        for x0, x1, y in ((-84, -20, -22), (0, 84, -22), (-60, 40, -12)):
            p.line(x0, y, x1, y, stroke="#5d636b", sw=2.5)
        for x, y0_, y1_ in ((-20, -22, -12), (40, -12, -4), (-60, -12, -4)):
            p.line(x, y0_, x, y1_, stroke="#5d636b", sw=2.5)
        return -28
    if base == "cushion":
        col = "#7a2030" if t < 4 else mix("#7a2030", TIER_COLOURS[t], 0.3)
        p.path("M-90 -10 C -96 -40 96 -40 90 -10 C 80 2 -80 2 -90 -10 Z", fill=body_fill(p, col, t), sw=3)
        for sx in (-1, 1):
            p.path(f"M{sx * 90} -12 l {sx * 8} 14", stroke="#d9b040", sw=3)
        return -24
    if base == "dish":
        p.ellipse(0, -12, 92, 14, fill=light(GLASS, 0.15), sw=3, op=0.9)
        p.path("M-92 -12 L -92 -4 A 92 10 0 0 0 92 -4 L 92 -12", stroke=OUTLINE, sw=3)
        return -14
    return 0


def dried_mouse(p, r, t):
    c = tone("#b8a890", t)
    p.open("rotate(8)")
    mouse(p, 0, 0, 1.35, c, r, curled=False)
    p.close()
    for k in range(3):
        p.path(f"M{-30 + k * 24} -30 q 6 6 12 0", stroke=dark(c, 0.3), sw=1.5)
    p.line(38, -48, 46, -46, stroke=OUTLINE, sw=2.5)
    return 190, 90


def droppings(p, r, t):
    tray(p, 170, 14, t=t)
    c = tone("#5a4030", t)
    for i in range(22 if p.detail else 12):
        row = i % 3
        x = r.uniform(-56 + row * 12, 56 - row * 12)
        y = -20 - row * 10 + r.uniform(-3, 3)
        p.open(f"rotate({r.uniform(-50, 50):.0f} {x:.1f} {y:.1f})")
        p.ellipse(x, y, 8, 4, fill=light(c, r.uniform(0, 0.2)), sw=1.5)
        p.close()
    p.ellipse(40, -30, 6, 3, fill="#c9a040", sw=1)
    return 170, 56


def glass_plates(p, r, t):
    w, h = 110, 130
    p.rect(-w / 2 - 8, -h - 8, w, h, fill=light(GLASS, 0.1), sw=2.5, op=0.7)
    p.path(f"M-20 -20 C -60 -40 -50 -110 0 -120 C 40 -110 40 -50 20 -20 Z", fill=SKIN, sw=2.5, op=0.8)
    for k in range(5):
        p.path(f"M0 -26 q {-30 + k * 15} -40 {-20 + k * 10} -86", stroke="#b35a6a", sw=1.4)
    p.rect(-w / 2 + 8, -h, w, h, fill=light(GLASS, 0.2), sw=2.5, op=0.45)
    p.rect(-w / 2 + 8, -h, 8, h, fill="#ffffff", stroke=None, op=0.3)
    return w + 20, h + 8


def tail_knot(p, r, t, colour=None):
    from arch_organic2 import knot_strand
    tray(p, 190, 14, t=t)
    p.open("translate(0 -18) scale(0.95)")
    knot_strand(p, r, t, colour=colour or tone(SKIN, t), width=7)
    p.close()
    tag(p, 50, -34, 34, 16)
    return 200, 180


def nub_bag(p, r, t):
    w, h = 90, 120
    p.path(f"M{-w / 2} 0 L{w / 2} 0 L{w / 2 - 6} {-h} L{-w / 2 + 6} {-h} Z", fill=light("#dfe8ea", 0.2), sw=3, op=0.85)
    p.rect(-w / 2 + 2, -h, w - 4, 12, fill="#b30021", sw=2, rx=2)
    p.path("M-14 -40 C -20 -60 10 -70 16 -50 C 20 -36 0 -26 -14 -40 Z", fill=dark(SKIN, 0.1), sw=2.5)
    for k in range(3):
        p.path(f"M{-8 + k * 6} -52 q 3 4 0 8", stroke=dark(SKIN, 0.35), sw=1.2)
    tag(p, w / 2 - 10, -h * 0.6, 34, 18)
    return w + 30, h


def saline_jar(p, r, t, colour="#a8a8a4"):
    w, h = 110, 140
    jar(p, w, h, fluid="#c8dce0", t=t, inner=lambda q: q.path(
        smooth_d(blob_pts(r, 10, -h * 0.38, 30, 22, n=9, j=0.15)), fill=tone(colour, t), sw=2.5))
    tag(p, -w / 2 + 4, -h * 0.3, 34, 18, string=False)
    return w + 6, h


def ear_tag(p, r, t):
    c = tone("#c9ced3", t)
    p.path("M-50 -20 L 30 -20 L 60 -60 L 30 -100 L -50 -100 Z", fill=body_fill(p, c, t), sw=3)
    p.circle(38, -60, 8, fill="#2a2f36", sw=2)
    for k, x in enumerate((-36, -18, 0)):
        p.rect(x, -76, 12, 30, fill=None, stroke=dark(c, 0.4), sw=2.5, rx=2)
    p.path("M38 -60 q 30 -10 40 10", stroke="#8a8f93", sw=2)
    return 150, 104


def tooth_card(p, r, t):
    w, h = 150, 110
    p.rect(-w / 2, -h, w, h, fill=PAPER, sw=3, rx=2)
    c = tone("#e0a040", t)
    for k in range(4):
        x = -48 + k * 32
        p.path(f"M{x - 6} -30 C {x - 6} -60 {x + 10} -80 {x + 14} -86 L {x + 18} -82 C {x + 10} -70 {x + 6} -50 {x + 6} -30 Z",
               fill=c, sw=2)
        p.line(x - 8, -20, x + 8, -20, stroke="#3a3f45", sw=2)
    return w, h


def litter_jar(p, r, t):
    w, h = 120, 150

    def inner(q):
        for k in range(6):
            x = -30 + (k % 3) * 30
            y = -h * 0.3 - (k // 3) * 34
            q.path(smooth_d([(x - 12, y + 6), (x - 12, y - 8), (x, y - 14), (x + 12, y - 6), (x + 10, y + 8)]),
                   fill=SKIN, sw=2)
            q.circle(x + 6, y - 8, 1.8, fill="#6b3a3a", stroke=None)

    jar(p, w, h, fluid="#dfeae6", t=t, inner=inner)
    return w + 6, h


def eye_vial(p, r, t):
    w, h = 60, 150
    p.rect(-w / 2, -h, w, h - 4, fill=light(GLASS, 0.2), sw=3, rx=w / 2, op=0.9)
    p.rect(-w / 2 + 4, -h * 0.6, w - 8, h * 0.6 - 8, fill="#d8e0b0", stroke=None, op=0.7, rx=w / 2 - 4)
    for y in (-40, -70):
        p.circle(0, y, 14, fill="#7aff9a", sw=2)
        p.circle(0, y, 6, fill="#0e2a14", stroke=None)
    p.rect(-w / 2 - 4, -h - 8, w + 8, 14, fill="#8d98a3", sw=2.5, rx=3)
    tag(p, w / 2 - 4, -h * 0.45, 34, 18)
    return w + 40, h + 8


def braid(p, r, t, colour=None, spool=False, ties="#b30021", lay=None):
    c = colour or tone(SKIN, t)
    if spool:
        p.rect(-60, -16, 120, 16, fill=body_fill(p, "#8a6a4a", t), rx=3)
        p.rect(-60, -130, 120, 16, fill=body_fill(p, "#8a6a4a", t), rx=3)
        p.rect(-46, -114, 92, 98, fill=c, sw=3)
        for y in range(-110, -20, 10):
            p.path(f"M-46 {y} q 23 8 46 0 q 23 -8 46 0", stroke=dark(c, 0.4), sw=2)
        p.path("M46 -60 q 40 0 50 50", stroke=OUTLINE, sw=9)
        p.path("M46 -60 q 40 0 50 50", stroke=c, sw=6)
        return 200, 130
    L = 170
    if lay == "tray":
        tray(p, 200, 16, t=t)
        for i in range(14):
            x = -L / 2 + i * L / 14 + 6
            p.ellipse(x, -34 + (5 if i % 2 else -5), 9, 7, fill=light(c, 0.1 * (i % 2)), sw=2)
        for x in (-L / 2 - 6, L / 2 - 2):
            p.rect(x, -46, 10, 24, fill="#aab3bb", sw=1.5, rx=2)
            for k in range(3):
                p.line(x, -42 + k * 7, x + 10, -40 + k * 7, stroke="#5d636b", sw=1.2)
        p.path(f"M{L / 2 + 8} -34 q 14 4 10 -16 q -2 -10 8 -14", stroke=OUTLINE, sw=7)
        p.path(f"M{L / 2 + 8} -34 q 14 4 10 -16 q -2 -10 8 -14", stroke=c, sw=4)
        tag(p, -40, -14, 34, 12, marks=1, string=False)
        return 220, 70
    if lay == "card":
        # kept on the donor's record card
        p.rect(-L / 2 - 20, -120, L + 40, 120, fill=tone(PAPER, t), sw=3, rx=3)
        for k in range(3):
            p.line(-L / 2 - 8, -104 + k * 10, -L / 2 + 60 - 14 * k, -104 + k * 10, stroke="#6b6f73", sw=1.5)
        p.open("translate(0 -14)")
        braid(p, r, t, colour=colour, ties=ties)
        p.close()
        return L + 40, 120
    # a long lock lying in an S on the bench: lobes crossing left and right, a tie and a loose tuft at each end
    pts = [(-L / 2 + L * k / 15, -26 - 34 * math.sin(math.pi * k / 15 * 1.5)) for k in range(16)]
    for sx, tip in ((-1, pts[0]), (1, pts[-1])):
        for j in range(5):
            a = math.pi / 2 + sx * (1.1 + 0.15 * j) - math.pi / 2
            p.path(f"M{f(tip[0])} {f(tip[1])} q {f(sx * 10)} {f(-4 + 3 * j)} {f(sx * 22)} {f(-8 + 5 * j)}", stroke=OUTLINE, sw=3.2)
            p.path(f"M{f(tip[0])} {f(tip[1])} q {f(sx * 10)} {f(-4 + 3 * j)} {f(sx * 22)} {f(-8 + 5 * j)}", stroke=c, sw=1.6)
    for k in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        a = math.degrees(math.atan2(y1 - y0, x1 - x0)) + (32 if k % 2 else -32)
        p.open(f"rotate({a:.0f} {f((x0 + x1) / 2)} {f((y0 + y1) / 2)})")
        p.ellipse((x0 + x1) / 2, (y0 + y1) / 2, 10, 6, fill=light(c, 0.12 * (k % 2)), sw=2)
        p.close()
    for (x, y) in (pts[0], pts[-1]):
        p.rect(x - 5, y - 8, 10, 16, fill=ties, sw=1.5, rx=2)
    return 220, 90


def rat_king(p, r, t):
    c = fur(r, t)
    p.path("M-86 -14 L 86 -14 L 78 0 L -78 0 Z", fill=body_fill(p, STEEL, t), sw=3)
    for k in range(7):
        a = math.pi + math.pi * (k + 0.5) / 7
        x, y = 70 * math.cos(a), -40 + 50 * math.sin(a)
        p.path(f"M0 -40 Q {f(x * 0.5)} {f(y + 10)} {f(x)} {f(y)}", stroke=OUTLINE, sw=5)
        p.path(f"M0 -40 Q {f(x * 0.5)} {f(y + 10)} {f(x)} {f(y)}", stroke=SKIN, sw=2.5)
        p.ellipse(x * 1.15, y * 1.05 - 4, 20, 13, fill=light(c, 0.05 * (k % 3)), sw=2.5)
        p.circle(x * 1.25, y * 1.1 - 8, 2.5, fill="#111111", stroke=None)
        p.ellipse(x * 1.0, y * 1.0 - 14, 6, 7, fill=SKIN, sw=1.5)
    p.circle(0, -40, 12, fill=dark(SKIN, 0.2), sw=2.5)
    return 200, 130


def twin_cages(p, r, t):
    from arch_rodent import cage
    p.open("translate(-52 0) scale(0.62)")
    cage(p, r, t)
    p.close()
    p.open("translate(52 0) scale(-0.62 0.62)")
    cage(p, r, t)
    p.close()
    p.path("M-14 -70 q 14 -14 28 0", stroke=TIER_COLOURS[t], sw=3)
    return 210, 110


def crystal_femur(p, r, t):
    from arch_cadaver import long_bone
    p.rect(-70, -14, 140, 14, fill=body_fill(p, "#4d555d", t), rx=3)
    long_bone(p, -60, -40, 60, -60, 12, "#dff3ff")
    for k in range(5):
        x = -40 + k * 20
        p.line(x, -44 - k * 3, x + 8, -54 - k * 3, stroke="#ffffff", sw=1.5)
    tag(p, 30, -34, 34, 16)
    return 170, 80


def ear_dish(p, r, t):
    w = 170
    p.ellipse(0, -18, w / 2, 18, fill=light(GLASS, 0.1), sw=3, op=0.9)
    c = tone(SKIN, t) if t < 4 else mix(SKIN, TIER_COLOURS[t], 0.3)
    p.path("M-10 -26 C -60 -50 -40 -150 10 -150 C 50 -140 50 -70 20 -26 Z", fill=c, sw=3)
    p.path("M0 -40 C -30 -60 -20 -130 10 -134 C 30 -120 30 -80 14 -44 Z", fill=dark(c, 0.15), stroke=None)
    for k in range(4):
        p.path(f"M4 -40 q {-20 + k * 12} -40 {-6 + k * 8} -90", stroke="#b35a6a", sw=1.3)
    p.path(f"M{-w / 2} -18 L{-w / 2} -6 A {w / 2} 8 0 0 0 {w / 2} -6 L{w / 2} -18", stroke=OUTLINE, sw=3)
    for k in range(3):
        p.path(f"M{60 + k * 10} {-110 + k * 6} q 8 10 0 20", stroke="#c9d0d6", sw=2)
    return w, 150


def star_pelt(p, r, t):
    from arch_rodent import pelt_board
    w, h = pelt_board(p, r, t, colour="#1c1c22")
    for _ in range(12 if p.detail else 6):
        x, y = r.uniform(-26, 26), r.uniform(-h * 0.8, -h * 0.25)
        p.poly(star_pts(x, y, 4, 1.2, 4), fill="#ffffff", stroke=None)
    return w, h


def nest_ball(p, r, t):
    """A round nest woven of report scraps and fur, tight enough to hold water."""
    R = 64
    cy = -R - 16
    p.path("M-40 0 L -30 -22 L 30 -22 L 40 0 Z", fill=body_fill(p, STEEL, t), sw=2.5)
    fur_c = fur(r, t)
    p.circle(0, cy, R, fill=tone("#c9b48c", t), sw=3)
    for _ in range(26 if p.detail else 12):
        a = r.uniform(0, 2 * math.pi)
        d = r.uniform(0, R - 14)
        x, y = d * math.cos(a), cy + d * math.sin(a)
        rot = r.uniform(-80, 80)
        p.open(f"rotate({rot:.0f} {x:.1f} {y:.1f})")
        p.rect(x - 9, y - 5, 18, 10, fill=r.choice([PAPER, "#f4f0e4", "#dcd6c4"]), sw=1.4)
        p.line(x - 6, y - 1, x + 6, y - 1, stroke="#7a7f84", sw=1)
        p.close()
    for _ in range(14 if p.detail else 7):
        a = r.uniform(0, 2 * math.pi)
        x, y = (R - 10) * math.cos(a) * r.uniform(0.3, 1), cy + (R - 10) * math.sin(a) * r.uniform(0.3, 1)
        p.path(f"M{f(x)} {f(y)} q {f(r.uniform(-14, 14))} {f(r.uniform(-10, 10))} {f(r.uniform(-20, 20))} {f(r.uniform(-6, 6))}",
               stroke=fur_c, sw=3)
    p.circle(0, cy, R, fill=p.rad([(0, "#ffffff", 0.0), (0.8, "#000000", 0.08), (1, "#000000", 0.3)]), sw=3)
    p.ellipse(-18, cy - 10, 14, 10, fill="#3a2a1a", sw=2)
    return 2 * R + 4, 2 * R + 16


ARCHETYPES = {
    "nest_ball": nest_ball,
    "live": live, "dried_mouse": dried_mouse, "droppings": droppings, "glass_plates": glass_plates,
    "tail_knot": tail_knot, "nub_bag": nub_bag, "saline_jar": saline_jar, "ear_tag": ear_tag,
    "tooth_card": tooth_card, "litter_jar": litter_jar, "eye_vial": eye_vial, "braid": braid,
    "rat_king": rat_king, "twin_cages": twin_cages, "crystal_femur": crystal_femur, "ear_dish": ear_dish,
    "star_pelt": star_pelt,
}
