"""More organic subjects named in the catalogue. Each draws standing on y=0, centred on x=0,
and returns (width, height)."""

import math

from arch_organic import hue, leaf
from finish import GLASS, PAPER, TIER_COLOURS, body_fill, jar, tone
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, reg_pts, smooth_d, star_pts

CLAY = "#a8603a"


def _strands(p, r, n, box, colours, sw=2.2):
    x0, y0, x1, y1 = box
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        p.path(f"M{f(x)} {f(y)} q {f(r.uniform(-30, 30))} {f(r.uniform(-20, 20))} {f(r.uniform(-40, 40))} {f(r.uniform(-10, 10))}",
               stroke=r.choice(colours), sw=sw)


def fibre_clump(p, r, t):
    c = tone("#8a6a44", t)
    pts = blob_pts(r, 0, -40, 75, 38, n=12, j=0.2)
    p.path(smooth_d([(x, min(y, -2)) for x, y in pts]), fill=c, sw=3)
    _strands(p, r, 30 if p.detail else 12, (-60, -70, 60, -10), [light(c, 0.3), dark(c, 0.3), "#b89a6a"])
    for k in (-1, 1):
        p.path(f"M{k * 70} -30 q {k * 20} -6 {k * 26} 8", stroke=light(c, 0.2), sw=2)
    return 170, 84


def shavings(p, r, t, tray_under=False):
    c = tone("#e0c48a", t)
    if tray_under:
        from finish import tray
        tray(p, 180, 16, t=t)
    y0 = -16 if tray_under else 0
    for i in range(r.randint(6, 8)):
        x = r.uniform(-60, 60)
        y = y0 - r.uniform(14, 40)
        R = r.uniform(14, 22)
        p.path(f"M{f(x - R)} {f(y)} A {f(R)} {f(R)} 0 1 1 {f(x)} {f(y + R)} A {f(R * 0.6)} {f(R * 0.6)} 0 1 1 {f(x + R * 0.3)} {f(y - R * 0.2)}",
               fill=None, stroke=OUTLINE, sw=8)
        p.path(f"M{f(x - R)} {f(y)} A {f(R)} {f(R)} 0 1 1 {f(x)} {f(y + R)} A {f(R * 0.6)} {f(R * 0.6)} 0 1 1 {f(x + R * 0.3)} {f(y - R * 0.2)}",
               fill=None, stroke=light(c, r.uniform(0, 0.3)), sw=5)
    return 190, 70 - y0


def membrane(p, r, t):
    w, h = 120, 150
    c = "#e8e0c8"
    p.path(f"M{-w / 2} 0 C {-w / 2 - 10} {-h * 0.5} {-w * 0.3} {-h} 0 {-h} C {w * 0.3} {-h} {w / 2 + 10} {-h * 0.5} {w / 2} 0 Z",
           fill=c, stroke=OUTLINE, sw=3, op=0.55)
    for k in range(6):
        x = -w * 0.35 + k * w * 0.14
        p.path(f"M{f(x)} -4 q {f(r.uniform(-14, 14))} {f(-h * 0.5)} {f(r.uniform(-8, 8))} {f(-h * 0.9)}",
               stroke=mix("#b35a6a", TIER_COLOURS[t], 0.2), sw=1.6, op=0.9)
    p.path(f"M{-w * 0.3} {-h * 0.7} q 10 -20 30 -22", stroke="#ffffff", sw=3, op=0.6)
    return w + 20, h


def straw(p, r, t, nest=False):
    c = tone("#d9b85a", t)
    w = 160
    if nest:
        # bedding pressed into a cup: a ring of bent straws round a dark hollow
        p.ellipse(0, -34, 80, 34, fill=dark(c, 0.25), sw=3)
        p.ellipse(0, -44, 50, 16, fill="#4a3a20", sw=2.5)
        for i in range(40 if p.detail else 20):
            a0 = r.uniform(0, 2 * math.pi)
            a1 = a0 + r.uniform(0.5, 1.1)
            rr = r.uniform(52, 76)
            pts = [(rr * math.cos(a0 + (a1 - a0) * k / 6), -34 + rr * 0.42 * math.sin(a0 + (a1 - a0) * k / 6))
                   for k in range(7)]
            p.path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), stroke=r.choice([c, light(c, 0.2), dark(c, 0.15)]),
                   sw=3.2)
        for k in range(5):
            p.circle(r.uniform(-60, 60), r.uniform(-30, -8), 2.5, fill="#7a8a9a", stroke=None, op=0.6)
        return w + 10, 80
    for i in range(26 if p.detail else 14):
        a = r.uniform(-0.35, 0.35)
        L = r.uniform(110, 150)
        x = r.uniform(-20, 20)
        p.line(x - math.sin(a) * L / 2, -20 - math.cos(a) * L / 2 + 60, x + math.sin(a) * L / 2 * 1.2, -84 - L * 0.3,
               stroke=r.choice([c, light(c, 0.2), dark(c, 0.2)]), sw=4)
    p.rect(-40, -80, 80, 14, fill="#8a6a44", sw=2.5, rx=3)
    p.line(-40, -73, 40, -73, stroke="#5a3a2a", sw=1.5)
    p.ellipse(0, -24, 30, 12, fill="#6b6a4a", stroke=None, op=0.45)
    return w, 200


def knot_strand(p, r, t, colour=None, width=6):
    c = colour or tone("#7a6a44", t)
    d = ("M-80 -20 C -40 -10 -20 -40 0 -70 C 14 -94 40 -90 36 -66 C 32 -44 0 -48 6 -74 "
         "C 12 -100 40 -120 60 -150 C 70 -164 80 -170 90 -168")
    p.path(d, stroke=OUTLINE, sw=width + 4)
    p.path(d, stroke=c, sw=width)
    p.path(d, stroke=light(c, 0.35), sw=1.2)
    p.circle(18, -72, 12, fill=dark(c, 0.1), sw=2.5)
    return 190, 175


def bristles(p, r, t):
    c = tone("#b89a6a", t)
    p.ellipse(0, -60, 34, 50, fill=body_fill(p, c, t), sw=3)
    for i in range(36 if p.detail else 16):
        a = r.uniform(0, 2 * math.pi)
        x, y = 30 * math.cos(a), -60 + 46 * math.sin(a)
        p.line(x, y, x * 1.5, -60 + (y + 60) * 1.4, stroke=dark(c, 0.25), sw=1.8)
    p.rect(-3, -12, 6, 14, fill="#6b5a3a", stroke=None)
    for i in range(12):
        x = r.uniform(-70, 70)
        a = r.uniform(-1, 1)
        p.line(x, -4, x + 12 * math.cos(a), -4 - 12 * abs(math.sin(a)) - 2, stroke=c, sw=1.8)
    return 150, 124


def bark_roll(p, r, t):
    c = tone("#e8e0d0", t)
    w, h = 150, 60
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t), rx=8)
    p.ellipse(w / 2, -h / 2, 12, h / 2, fill=light(c, 0.1), sw=3)
    p.path(f"M{w / 2} {-h / 2} m -6 0 a 6 {h / 4} 0 1 1 6 {h / 4}", stroke="#6b4e36", sw=2)
    for k in range(7):
        x = -w / 2 + 12 + k * 18
        p.line(x, -h + 10 + (k % 3) * 8, x + 10, -h + 10 + (k % 3) * 8, stroke="#3a3030", sw=3)
    p.path(f"M{-w / 2} {-h} L {-w / 2 - 30} {-h - 40} L {-w / 2 + 40} {-h - 36} L {-w / 2 + 20} {-h} Z", fill=light(c, 0.05), sw=2.5)
    for k in range(3):
        p.path(f"M{-w / 2 - 18 + k * 14} {-h - 30 + k * 3} l 10 -2", stroke="#3a3030", sw=2.5)
    return w + 40, h + 40


def cap_slice(p, r, t):
    c = tone("#c9a070", t)
    p.rect(-80, -22, 160, 22, fill=body_fill(p, "#e9dcae", t), rx=4)
    p.path("M-74 -22 A 74 74 0 0 1 74 -22 Z", fill=light(c, 0.2), sw=3)
    p.path("M-56 -22 A 56 56 0 0 1 56 -22 Z", fill=dark(c, 0.1), sw=2)
    for i in range(17):
        a = math.pi + math.pi * i / 16
        p.line(10 * math.cos(a), -22 + 10 * math.sin(a), 54 * math.cos(a + 0.15), -22 + 54 * math.sin(a + 0.15),
               stroke=dark(c, 0.45), sw=1.4)
    p.rect(-10, -22, 20, 10, fill=light(c, 0.4), sw=1.5)
    return 170, 98


def pressed_leaf(p, r, t):
    w, h = 130, 160
    p.rect(-w / 2, -h, w, h, fill=PAPER, sw=3, rx=2)
    c = tone("#8a5a30", t)
    p.path(f"M0 -16 C -70 -50 -50 -130 0 {-h + 10} C 50 -130 70 -50 0 -16 Z", fill=c, sw=2.5)
    p.line(0, -12, 0, -h + 14, stroke=dark(c, 0.4), sw=2)
    for k in range(5):
        y = -40 - k * 20
        p.line(0, y, -30 + k * 3, y - 16, stroke=dark(c, 0.4), sw=1.4)
        p.line(0, y, 30 - k * 3, y - 16, stroke=dark(c, 0.4), sw=1.4)
    p.rect(-w / 2 + 8, -20, 30, 10, fill="#c9c0a0", stroke=None)
    return w, h


def pod_cluster(p, r, t):
    c = hue(r, t, ["#a88a5a", "#8a7a4a"])
    p.path("M0 0 Q -6 -70 10 -150", stroke=OUTLINE, sw=6)
    p.path("M0 0 Q -6 -70 10 -150", stroke="#7a6a44", sw=3)
    for i in range(7):
        y = -50 - i * 14
        s = 1 if i % 2 else -1
        x = s * r.uniform(16, 26)
        p.line(2, y, x, y + 6, stroke=OUTLINE, sw=2)
        p.ellipse(x + s * 8, y + 12, 10, 16, fill=light(c, 0.1 * (i % 3)), sw=2.5)
    return 90, 160


def twin_apple(p, r, t):
    for s, c in ((-1, "#c0402a"), (1, "#8a7a3a")):
        p.circle(s * 26, -54, 50, fill=body_fill(p, tone(c, t), t, True))
    p.path("M0 -96 Q 0 -60 0 -14", stroke=dark("#8a3a2a", 0.3), sw=2)
    for _ in range(5):
        p.circle(r.uniform(30, 60), r.uniform(-80, -30), r.uniform(3, 6), fill="#5a4a2a", stroke=None, op=0.7)
    p.path("M0 -100 q 4 -18 -4 -26", stroke=OUTLINE, sw=5)
    leaf(p, 2, -116, -0.5, 32, 10, "#5f8a3c")
    p.ellipse(-44, -80, 8, 12, fill="#ffffff", stroke=None, op=0.4)
    return 160, 130


def spore_card(p, r, t):
    w, h = 140, 140
    p.rect(-w / 2, -h, w, h, fill="#f4f1e6", sw=3, rx=2)
    cy = -h / 2
    for i in range(60 if p.detail else 24):
        a = 2 * math.pi * i / (60 if p.detail else 24)
        L = r.uniform(30, 56)
        p.line(0, cy, L * math.cos(a), cy + L * math.sin(a), stroke="#6b4a2a", sw=1.6, op=0.8)
    p.circle(0, cy, 14, fill="#5a3a22", stroke=None)
    p.rect(-w / 2 + 6, -16, 40, 10, fill="#d8d0b0", stroke=None)
    return w, h


def swatch(p, r, t):
    from finish import tray
    tray(p, 170, 16, t=t)
    c = tone("#8a5a3a", t)
    p.poly([(-60, -20), (56, -24), (64, -70), (-52, -74)], fill=body_fill(p, c, t), sw=3)
    for _ in range(26 if p.detail else 10):
        p.circle(r.uniform(-50, 54), r.uniform(-68, -28), 1.5, fill=dark(c, 0.35), stroke=None)
    p.path("M-40 -60 q 30 -6 80 -4", stroke=light(c, 0.3), sw=2)
    return 180, 80


def culture_jar(p, r, t):
    w, h = 110, 150

    def inner(q):
        q.rect(-w / 2 + 6, -h * 0.72, w - 12, 16, fill="#efe6c8", stroke=OUTLINE, sw=2, rx=6)
        for _ in range(6):
            q.circle(r.uniform(-w / 3, w / 3), r.uniform(-h * 0.6, -16), r.uniform(3, 6), fill="#ffffff", stroke=None, op=0.5)

    jar(p, w, h, fluid="#d8d4b8", lid="#a8704a", t=t, inner=inner)
    return w + 6, h


def potted(p, r, t):
    c = "#5f8a3c"
    p.path("M-46 -70 L 46 -70 L 36 0 L -36 0 Z", fill=body_fill(p, tone(CLAY, t), t, True))
    p.rect(-52, -82, 104, 16, fill=body_fill(p, light(CLAY, 0.1), t), rx=3)
    p.ellipse(0, -82, 44, 6, fill="#3a2a22", stroke=None)
    p.path("M0 -82 Q -4 -120 4 -150", stroke=OUTLINE, sw=6)
    p.path("M0 -82 Q -4 -120 4 -150", stroke=c, sw=3)
    for s in (-1, 1):
        p.ellipse(4 + s * 26, -156, 24, 14, fill=light(c, 0.15), sw=2.5)
    return 110, 172


def big_leaf(p, r, t):
    c = tone("#3f7a3a", t)
    p.path("M0 0 C -100 -40 -80 -170 0 -200 C 80 -170 100 -40 0 0 Z", fill=body_fill(p, c, t))
    glowc = "#b9ffcf" if t < 4 else light(TIER_COLOURS[t], 0.4)
    p.line(0, -4, 0, -190, stroke=OUTLINE, sw=6)
    p.line(0, -4, 0, -190, stroke=glowc, sw=3)
    for k in range(6):
        y = -30 - k * 26
        for s in (-1, 1):
            d = f"M0 {y} q {s * 30} -6 {s * (56 - k * 6)} -30"
            p.path(d, stroke=OUTLINE, sw=4.5)
            p.path(d, stroke=glowc, sw=2)
    return 180, 200


def bracket_fungus(p, r, t):
    p.rect(-70, -60, 60, 60, fill=body_fill(p, "#6b4e36", t, True), rx=6)
    p.ellipse(-40, -60, 30, 8, fill="#a88a60", sw=2.5)
    for k, (y, w) in enumerate(((-40, 120), (-76, 96))):
        p.path(f"M-16 {y} C 20 {y - 30} {w} {y - 20} {w - 10} {y + 4} C {w - 40} {y + 16} 20 {y + 14} -16 {y + 6} Z",
               fill=p.lin([(0, "#ffffff"), (0.4, "#b9c7d4"), (1, "#6a7a8a")]), sw=3)
        p.path(f"M0 {y - 6} q 40 -14 {w - 30} -8", stroke="#ffffff", sw=2, op=0.8)
    return 190, 100


def spool(p, r, t):
    c = tone("#f2eee0", t)
    p.rect(-50, -16, 100, 16, fill=body_fill(p, "#8a6a4a", t), rx=3)
    p.rect(-50, -150, 100, 16, fill=body_fill(p, "#8a6a4a", t), rx=3)
    p.rect(-38, -134, 76, 118, fill=body_fill(p, c, t, True))
    for y in range(-130, -20, 6):
        p.line(-38, y, 38, y + 3, stroke=dark(c, 0.15), sw=1.2)
    p.path("M38 -80 q 30 10 40 40", stroke=c, sw=2)
    p.ellipse(86, -30, 14, 20, fill=light(c, 0.05), sw=2.5)
    return 200, 150


def wedge(p, r, t):
    p.poly([(-90, 0), (90, 0), (0, -150)], fill=body_fill(p, tone("#a89a88", t), t))
    for k in range(6):
        R = 30 + k * 24
        p.path(f"M{f(-R * 0.6)} {f(-150 + R)} Q 0 {f(-150 + R * 1.15)} {f(R * 0.6)} {f(-150 + R)}",
               stroke=["#8a4a2a", "#e9dcc0"][k % 2], sw=4)
    return 180, 150


def reed_pipe(p, r, t):
    c = tone("#c9b070", t)
    p.open("rotate(-30)")
    p.rect(-90, -40, 180, 24, fill=body_fill(p, c, t), rx=10)
    for x in (-60, 20):
        p.line(x, -40, x, -16, stroke=dark(c, 0.35), sw=3)
    for x in (-30, -10, 10, 40, 60):
        p.circle(x, -28, 5, fill="#3a2a1a", stroke=None)
    p.close()
    for k in range(3):
        p.path(f"M{70 + k * 10} {-120 - k * 8} q 10 -8 0 -16", stroke="#9fd3c7", sw=2)
    return 200, 140


def honeycomb(p, r, t):
    c = tone("#e8b84a", t)
    p.rect(-80, -110, 160, 110, fill=body_fill(p, dark(c, 0.1), t), rx=8)
    for row in range(5):
        for col in range(7):
            x = -66 + col * 22 + (11 if row % 2 else 0)
            y = -94 + row * 20
            if x > 72:
                continue
            p.poly(reg_pts(x, y, 11, 6, rot=0), fill=light(c, 0.2 if (row + col) % 3 else 0.4), sw=1.6)
    return 160, 110


def algae_flask(p, r, t):
    R = 56
    cy = -R - 4
    p.rect(-14, cy - R - 44, 28, 50, fill=light(GLASS, 0.2), sw=3, op=0.9)
    p.circle(0, cy, R, fill=light(GLASS, 0.2), sw=3, op=0.85)
    glow_c = "#4fb7ff" if t < 4 else TIER_COLOURS[t]
    p.circle(0, cy, R - 6, fill=p.rad([(0, light(glow_c, 0.6), 0.95), (1, dark("#1a5a8a", 0.1), 0.9)]), stroke=None)
    for _ in range(14 if p.detail else 6):
        p.circle(r.uniform(-R * 0.6, R * 0.6), cy + r.uniform(-R * 0.5, R * 0.6), r.uniform(2, 4), fill="#e0f6ff", stroke=None)
    p.rect(-17, cy - R - 52, 34, 12, fill="#a8704a", sw=2.5, rx=3)
    return 2 * R, 2 * R + 56


def poppy_head(p, r, t):
    c = tone("#8a9a7a", t)
    k = 1.45
    p.path("M0 0 Q 8 -40 0 -70", stroke=OUTLINE, sw=8)
    p.path("M0 0 Q 8 -40 0 -70", stroke=dark(c, 0.1), sw=5)
    p.open(f"translate(0 {-70 + 120 * k:.1f}) scale({k})")
    p.path("M-36 -140 C -44 -180 44 -180 36 -140 C 30 -118 -30 -118 -36 -140 Z", fill=body_fill(p, c, t), sw=3)
    p.poly(star_pts(0, -172, 30, 12, 8, rot=0), fill=light(c, 0.2), sw=2.5)
    p.circle(0, -172, 8, fill=dark(c, 0.2), sw=2)
    for k2 in (-1, 0, 1):
        p.path(f"M{k2 * 18} -126 q {k2 * 4} -20 0 -40", stroke=dark(c, 0.3), sw=1.5)
    for k2 in range(3):
        p.path(f"M{40 + k2 * 12} {-170 - k2 * 10} q 10 -6 4 -16", stroke="#c9b8e0", sw=2, op=0.8)
    p.close()
    return 150, 70 + 60 * k


def fern(p, r, t):
    c = tone("#1e3a2a", t)
    d = "M0 0 C 10 -60 -10 -120 20 -190"
    p.path(d, stroke=OUTLINE, sw=7)
    p.path(d, stroke=dark(c, 0.1), sw=4)
    for i in range(14):
        tt = (i + 1) / 15
        x = 10 * math.sin(tt * 3) + tt * 20 - 4
        y = -190 * tt
        L = 60 * math.sin(math.pi * (1 - tt * 0.85)) + 8
        for s in (-1, 1):
            leaf(p, x, y, -math.pi / 2 + s * 1.2, L, 7, light(c, 0.05 * (i % 2)), vein=False)
    return 150, 196


def orchid(p, r, t):
    c = "#f2eee8"
    p.path("M0 0 Q -20 -80 10 -140", stroke=OUTLINE, sw=6)
    p.path("M0 0 Q -20 -80 10 -140", stroke="#5f8a3c", sw=3)
    for s in (-1, 1):
        leaf(p, -4, -8, -math.pi / 2 + s * 1.1, 60, 16, "#4e7a55")
    cy = -150
    for a in range(5):
        ang = -math.pi / 2 + 2 * math.pi * a / 5
        p.ellipse(10 + 30 * math.cos(ang), cy + 30 * math.sin(ang), 24, 15, fill=c, sw=2.5)
        p.path(f"M{f(10 + 20 * math.cos(ang))} {f(cy + 20 * math.sin(ang))} q 6 -6 12 0 q 6 6 12 0",
               stroke="#8a8a90", sw=1.6)
    p.circle(10, cy, 12, fill="#c9a0c9" if t < 4 else TIER_COLOURS[t], sw=2)
    return 130, 186


def salve_pot(p, r, t):
    c = tone(CLAY, t)
    p.path("M-56 -70 L 56 -70 Q 64 -30 50 0 L -50 0 Q -64 -30 -56 -70 Z", fill=body_fill(p, c, t, True))
    p.ellipse(0, -70, 56, 14, fill=light(c, 0.1))
    p.ellipse(0, -72, 46, 10, fill=p.rad([(0, "#ffd67a"), (1, "#c9801a")]), sw=2)
    p.path("M-20 -74 q 20 -10 40 0", stroke="#fff0c0", sw=2.5)
    p.open("rotate(-18 60 -96)")
    p.ellipse(60, -96, 52, 12, fill=body_fill(p, light(c, 0.05), t))
    p.close()
    return 180, 116


def pear(p, r, t):
    c = tone("#d9b040", t)
    p.path("M0 -150 C 26 -150 24 -110 40 -80 C 62 -42 48 0 0 0 C -48 0 -62 -42 -40 -80 C -24 -110 -26 -150 0 -150 Z",
           fill=body_fill(p, c, t, True))
    p.path("M0 -150 q 2 -20 12 -26", stroke=OUTLINE, sw=5)
    leaf(p, 10, -170, -0.4, 36, 10, "#5f8a3c")
    p.path("M30 -60 C 46 -60 50 -40 40 -30 C 34 -40 28 -46 30 -60 Z", fill="#f4ecc0", sw=2)
    p.ellipse(-22, -90, 8, 16, fill="#ffffff", stroke=None, op=0.45)
    return 110, 176


def bonsai(p, r, t):
    c = tone("#2f6a8a", t)
    p.path("M-60 -30 L 60 -30 L 50 0 L -50 0 Z", fill=body_fill(p, c, t, True))
    p.rect(-66, -36, 132, 8, fill=light(c, 0.1), rx=3)
    p.ellipse(0, -36, 56, 5, fill="#3a2a22", stroke=None)
    trunk = "M0 -36 C -10 -70 20 -90 0 -120 C -8 -134 10 -146 6 -160"
    p.path(trunk, stroke=OUTLINE, sw=12)
    p.path(trunk, stroke="#6b4e36", sw=8)
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.42
        x, y = 6 + 36 * math.cos(a), -160 + 24 * math.sin(a)
        p.path(f"M6 -160 Q {f(x * 0.6)} {f(y - 20)} {f(x)} {f(y - 26)}", stroke="#6b4e36", sw=3)
    for k in range(4):
        x = -50 + k * 30
        p.ellipse(x, -52, 20, 10, fill=hue(r, t, ["#5f8a3c"]), sw=2)
    return 140, 196


def mushroom_ring(p, r, t):
    p.ellipse(0, -14, 90, 18, fill=body_fill(p, "#5a4030", t), sw=3)
    c = tone("#e8dcc0", t)
    n = 7
    for i in range(n):
        a = math.pi * (0.05 + 0.9 * i / (n - 1))
        x = -70 * math.cos(a)
        y = -18 - 8 * math.sin(a)
        s = 0.6 + 0.5 * ((i * 37) % 7) / 7
        p.rect(x - 4 * s, y - 30 * s, 8 * s, 30 * s, fill=light(c, 0.2), sw=2)
        p.path(f"M{f(x - 20 * s)} {f(y - 30 * s)} C {f(x - 20 * s)} {f(y - 56 * s)} {f(x + 20 * s)} {f(y - 56 * s)} {f(x + 20 * s)} {f(y - 30 * s)} Z",
               fill=body_fill(p, c, t), sw=2.5)
    for k in range(3):
        p.path(f"M{-20 + k * 20} -70 q 6 -10 0 -20", stroke="#c9b8e0", sw=2)
    return 190, 96


def lotus(p, r, t):
    c = tone("#f0a0b8", t)
    p.ellipse(0, -12, 80, 14, fill="#3f7a5a", sw=3)
    for k, (a, L) in enumerate(((-2.6, 70), (-0.55, 70), (-2.1, 80), (-1.05, 80), (-1.57, 86))):
        leaf(p, 0, -24, a, L, 26, light(c, 0.08 * k), vein=False)
    p.ellipse(0, -30, 20, 8, fill="#f0d060", sw=2)
    return 170, 110


def tube_sprig(p, r, t):
    w, h = 50, 190
    p.rect(-w / 2, -h, w, h - 6, fill=light(GLASS, 0.2), sw=3, rx=w / 2, op=0.9)
    p.rect(-w / 2 - 4, -h - 8, w + 8, 14, fill="#a8704a", sw=2.5, rx=3)
    c = tone("#4e7a3a", t)
    p.path(f"M0 -14 Q -4 {-h / 2} 2 {-h + 14}", stroke=OUTLINE, sw=5)
    p.path(f"M0 -14 Q -4 {-h / 2} 2 {-h + 14}", stroke=c, sw=2.5)
    for i in range(5):
        y = -40 - i * 28
        s = 1 if i % 2 else -1
        leaf(p, 0, y, -math.pi / 2 + s * 0.9, 22, 8, c)
        for k in range(3):
            p.line(s * 8, y - 6 - k * 4, s * 12, y - 8 - k * 4, stroke="#e0e6ea", sw=1.2)
    p.rect(-36, -10, 72, 10, fill="#4d555d", sw=2, rx=2)
    return 80, h + 8


def tendril_pot(p, r, t):
    p.path("M-40 -60 L 40 -60 L 32 0 L -32 0 Z", fill=body_fill(p, tone("#3a3a3a", t), t, True))
    p.ellipse(0, -60, 40, 7, fill="#121212", sw=2)
    c = tone("#6b9a3a", t)
    d = "M0 -60 C 0 -110 30 -140 80 -150 C 96 -152 100 -140 92 -134"
    p.path(d, stroke=OUTLINE, sw=8)
    p.path(d, stroke=c, sw=4.5)
    for x, y, a in ((14, -110, -2.4), (40, -140, -2.0), (66, -150, -1.2)):
        leaf(p, x, y, a, 26, 9, light(c, 0.1))
    return 180, 160


ARCHETYPES = {
    "fibre_clump": fibre_clump, "shavings": shavings, "membrane": membrane, "straw": straw,
    "knot_strand": knot_strand, "bristles": bristles, "bark_roll": bark_roll, "cap_slice": cap_slice,
    "pressed_leaf": pressed_leaf, "pod_cluster": pod_cluster, "twin_apple": twin_apple, "spore_card": spore_card,
    "swatch": swatch, "culture_jar": culture_jar, "potted": potted, "big_leaf": big_leaf,
    "bracket_fungus": bracket_fungus, "spool": spool, "wedge": wedge, "reed_pipe": reed_pipe,
    "honeycomb": honeycomb, "algae_flask": algae_flask, "poppy_head": poppy_head, "fern": fern,
    "orchid": orchid, "salve_pot": salve_pot, "pear": pear, "bonsai": bonsai, "mushroom_ring": mushroom_ring,
    "lotus": lotus, "tube_sprig": tube_sprig, "tendril_pot": tendril_pot,
}


def rose_vase(p, r, t):
    """A cut rose standing in a glass of clear water, one petal fallen beside it."""
    red = tone("#c0283a", t)
    green = tone("#4f7a34", t)
    w, h = 56, 96
    d = "M0 -40 Q 8 -110 -4 -190"
    p.path(d, stroke=OUTLINE, sw=7)
    p.path(d, stroke=green, sw=4)
    for (y, a) in ((-120, -2.4), (-150, -0.7)):
        from arch_organic import leaf
        leaf(p, 2, y, a, 34, 11, green)
    p.rect(-w / 2, -h, w, h, fill=p.lin([(0, "#ffffff", 0.35), (1, "#bfe3e8", 0.3)], x2=1, y2=0), sw=3, rx=6)
    p.rect(-w / 2 + 4, -h * 0.7, w - 8, h * 0.7 - 4, fill="#cfeaf0", stroke=None, op=0.5, rx=4)
    p.line(-w / 2 + 8, -h + 8, -w / 2 + 8, -10, stroke="#ffffff", sw=3, op=0.6)
    cx, cy = -4, -200
    for k, (rx, ry, dy) in enumerate(((30, 22, 4), (22, 18, -2), (14, 12, -8))):
        p.ellipse(cx, cy + dy, rx, ry, fill=light(red, 0.08 * k), sw=2.5)
    p.path(f"M{cx - 8} {cy - 8} q 8 -10 16 0 q -8 6 -16 0", stroke=dark(red, 0.35), sw=2)
    p.path("M40 -4 q 12 -12 24 -2 q -10 8 -24 2 Z", fill=red, sw=2)
    return 140, 230


ARCHETYPES["rose_vase"] = rose_vase
