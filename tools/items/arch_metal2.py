"""More metal subjects: tools, instruments and impossible devices named in the catalogue.
Each draws standing on y=0, centred on x=0, and returns (width, height)."""

import math

from arch_metal import metal
from finish import BRASS, COPPER, IRON, RUST, STEEL, TIER_COLOURS, body_fill, glow, grime, tone
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, reg_pts, smooth_d, star_pts

DARK = "#1e2329"


def brick(p, r, t):
    c = tone("#7d7a72", t)
    w, h = r.uniform(130, 150), r.uniform(60, 76)
    p.poly([(-w / 2, 0), (w / 2 - 20, 0), (w / 2, -14), (w / 2, -h), (-w / 2 + 20, -h), (-w / 2, -h + 14)],
           fill=body_fill(p, c, t))
    p.poly([(-w / 2, -h + 14), (-w / 2 + 20, -h), (w / 2, -h), (w / 2 - 20, -h + 14)], fill=light(c, 0.2))
    p.line(-w / 2, -h + 14, w / 2 - 20, -h + 14, sw=2)
    p.line(w / 2 - 20, -h + 14, w / 2 - 20, 0, sw=2)
    for _ in range(40 if p.detail else 12):
        p.circle(r.uniform(-w / 2 + 6, w / 2 - 26), r.uniform(-h + 18, -4), r.uniform(1, 2.2),
                 fill=r.choice([light(c, 0.4), dark(c, 0.4)]), stroke=None)
    p.path(f"M{f(w / 2 - 4)} {f(-h + 10)} q -6 20 2 40", stroke=dark(c, 0.4), sw=2)
    return w, h


def nail(p, r, t):
    c = tone(IRON, t)
    p.rect(-70, -18, 14, 18, fill=body_fill(p, c, t, True))
    p.rect(-84, -22, 42, 8, fill=body_fill(p, c, t), rx=2)
    p.poly([(-70, -22), (-56, -22), (-56, -100), (-63, -118), (-70, -100)], fill=body_fill(p, c, t, True))
    p.poly([(-56, -18), (60, -18), (80, -11), (60, -4), (-56, -4)], fill=body_fill(p, c, t))
    grime(p, r, (-60, -100, 50, -6), 8)
    return 170, 120


def bolt_cluster(p, r, t):
    c = tone(RUST, t)
    p.poly([(-80, -14), (70, -20), (80, -4), (-70, 2)], fill=body_fill(p, tone(IRON, t), t))
    heads = [(-46, -30), (-14, -36), (18, -32), (48, -28), (-28, -62), (8, -66)]
    for x, y in heads:
        p.rect(x - 7, y, 14, -y - 10, fill=body_fill(p, c, t, True), sw=2)
        p.poly(reg_pts(x, y, 17, 6, rot=0), fill=body_fill(p, light(c, 0.1), t), sw=2.5)
        p.circle(x, y, 5, fill=dark(c, 0.3), sw=1.5)
    pts = blob_pts(r, 0, -44, 70, 30, n=12, j=0.12)
    p.path(smooth_d(pts), fill=c, stroke=OUTLINE, sw=2, op=0.55)
    grime(p, r, (-60, -80, 60, -10), 12, colour="#c0602a", op=0.6)
    for k in (-1, 1):
        p.path(f"M{k * 92} -40 q {k * 8} -8 0 -16 M{k * 100} -36 q {k * 8} -10 0 -22", stroke="#c9ced3", sw=2.5)
    return 200, 90


def wire_tangle(p, r, t):
    c = tone(COPPER, t)
    pts = []
    for i in range(16):
        pts.append((r.uniform(-70, 70), r.uniform(-110, -14)))
    d = smooth_d(pts, closed=False)
    p.path(d, stroke=OUTLINE, sw=7)
    p.path(d, stroke=light(c, 0.15), sw=3.5)
    p.path(d, stroke=light(c, 0.6), sw=1, op=0.7)
    for x, y in (pts[0], pts[-1]):
        p.circle(x, y, 4, fill="#e8c070", sw=1.5)
    return 160, 120


def tin_can(p, r, t):
    c = tone("#a7b0b8", t)
    w, h = 90, 120
    p.path(f"M{-w / 2} 0 L{-w / 2} {-h} L{w / 2} {-h} L{w / 2} {-h * 0.55} Q {w / 2 - 22} {-h * 0.45} {w / 2} {-h * 0.3} L{w / 2} 0 Z",
           fill=body_fill(p, c, t, True))
    p.ellipse(0, -h, w / 2, 10, fill=light(c, 0.25))
    p.ellipse(0, -h, w / 2 - 8, 6, fill=None, stroke=dark(c, 0.3), sw=1.5)
    for y in (-h * 0.2, -h * 0.75):
        p.line(-w / 2, y, w / 2, y, stroke=dark(c, 0.3), sw=2)
    grime(p, r, (-w / 2 + 4, -h + 10, w / 2 - 10, -6), 7)
    return w + 6, h + 10


def washers(p, r, t):
    c = tone(STEEL, t)
    n = r.randint(6, 8)
    p.path(f"M0 {-14 - n * 12} q -30 -40 0 -56 q 30 16 0 56", stroke="#c9b48c", sw=3)
    for i in range(n):
        y = -8 - i * 12
        w = 76 + r.uniform(-8, 8)
        p.ellipse(0, y, w / 2, 10, fill=body_fill(p, c, t))
        p.ellipse(0, y - 2, 12, 4, fill=DARK, stroke=None)
    p.ellipse(0, -n * 12, 40, 14, fill="#111111", stroke=None, op=0.35)
    return 90, n * 12 + 70


def blade(p, r, t):
    c = tone(STEEL, t)
    L = 190
    p.open("rotate(-12)")
    p.rect(-L / 2, -44, L, 26, fill=body_fill(p, c, t))
    d = f"M{-L / 2} -18"
    for i in range(int(L / 8)):
        d += f" l 4 8 l 4 -8"
    p.path(d, fill=light(c, 0.1), sw=1.5)
    p.circle(-L / 2 + 12, -31, 4, fill=DARK, sw=1.5)
    p.path(f"M{L / 2} -44 l -10 12 l 6 4 l -6 10", fill=None, stroke=OUTLINE, sw=2)
    p.close()
    grime(p, r, (-L / 2 + 10, -60, L / 2 - 20, -20), 6)
    return L + 20, 90


def beads(p, r, t, c=None):
    c = c or tone("#8a9096", t)
    for i in range(r.randint(16, 22)):
        row = i % 4
        x = r.uniform(-60 + row * 10, 60 - row * 10)
        y = -12 - row * 15 + r.uniform(-4, 4)
        rr = r.uniform(9, 13)
        p.circle(x, y, rr, fill=p.rad([(0, light(c, 0.5)), (1, dark(c, 0.3))], cx=0.35, cy=0.35, r=0.7), sw=2)
    return 150, 75


def rack(p, r, t):
    c = metal(r, t)
    L = 180
    p.rect(-L / 2, -36, L, 22, fill=body_fill(p, c, t))
    d = f"M{-L / 2} -36"
    for i in range(int(L / 14)):
        d += " l 3 -12 l 8 0 l 3 12"
    p.path(d + f" L{L / 2} -36", fill=body_fill(p, c, t), sw=2)
    p.rect(-L * 0.2, -34, L * 0.4, 6, fill=light(c, 0.6), stroke=None, op=0.8)
    p.rect(-L / 2 + 20, -14, 14, 14, fill=dark(c, 0.3), sw=2)
    p.rect(L / 2 - 34, -14, 14, 14, fill=dark(c, 0.3), sw=2)
    return L, 60


def hinge(p, r, t):
    c = tone(BRASS, t)
    for k, x in ((0, -34), (1, 34)):
        p.open(f"translate({x} 0)")
        p.rect(-30, -110, 28, 100, fill=body_fill(p, c, t, True), rx=3)
        p.rect(2, -110, 28, 100, fill=body_fill(p, c, t, True), rx=3)
        p.rect(-5, -116, 10, 112, fill=body_fill(p, light(c, 0.1), t, True), rx=4)
        for y in (-90, -30):
            p.circle(-16, y, 4, fill=dark(c, 0.4), sw=1.5)
            p.circle(16, y, 4, fill=dark(c, 0.4), sw=1.5)
        p.close()
    grime(p, r, (-60, -100, 60, -20), 6, colour="#3d7a5a")
    return 140, 120


def rings(p, r, t):
    c = tone(IRON, t)
    for i in range(3):
        y = -14 - i * 22
        p.ellipse(0, y, 70, 18, fill=None, stroke=OUTLINE, sw=12)
        p.ellipse(0, y, 70, 18, fill=None, stroke=light(c, 0.15), sw=7)
        p.rect(-4, y + 10, 8, 12, fill="#2a2f36", stroke=None)
    return 160, 80


def relay_box(p, r, t):
    c = tone("#4a3328", t)
    w, h = 130, 90
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t), rx=10)
    p.rect(-w / 2 + 12, -h + 12, w - 24, h - 40, fill=DARK, sw=2, rx=4)
    p.rect(-30, -h + 20, 40, 22, fill=tone(COPPER, t), sw=2, rx=3)
    p.line(14, -h + 30, 40, -h + 22, stroke=light(STEEL, 0.2), sw=3)
    for x in (-40, 40):
        p.rect(x - 10, -22, 20, 14, fill=tone(BRASS, t), sw=2)
        p.circle(x, -15, 4, fill=dark(BRASS, 0.3), sw=1)
    grime(p, r, (-50, -30, 50, -10), 6, colour="#3d7a5a")
    return w, h


def lever(p, r, t):
    c = tone("#3f5a8a", t)
    p.rect(-50, -14, 100, 14, fill=body_fill(p, tone(BRASS, t), t), rx=3)
    p.rect(-4, -110, 8, 96, fill=body_fill(p, STEEL, t, True))
    p.path("M0 -100 L -56 -60 L -62 -40 L -52 -38 L -46 -54 L 0 -86 L 46 -54 L 52 -38 L 62 -40 L 56 -60 Z",
           fill=body_fill(p, c, t))
    p.path("M0 -100 L 0 -140 L -10 -150 M 0 -140 L 10 -150", stroke=OUTLINE, sw=9)
    p.path("M0 -100 L 0 -140 L -10 -150 M 0 -140 L 10 -150", stroke=c, sw=5)
    p.circle(0, -96, 8, fill=tone(BRASS, t))
    return 130, 156


def seals(p, r, t):
    c = tone("#8a9096", t)
    p.path("M-90 -120 Q 0 -60 90 -120", stroke="#b8a070", sw=3)
    for i in range(5):
        tt = (i + 0.5) / 5
        x = -90 + 180 * tt
        y = -120 + 60 * 4 * tt * (1 - tt) * 0.5
        p.line(x, y, x, y + 30, stroke="#b8a070", sw=2)
        p.circle(x, y + 44, 16, fill=body_fill(p, c, t))
        p.path(f"M{x - 6} {y + 40} l 4 6 l 4 -6 l 4 6", stroke=dark(c, 0.4), sw=1.5)
    return 200, 140


def bearing(p, r, t):
    c = metal(r, t)
    R = 64
    cy = -R - 4
    p.circle(0, cy, R, fill=body_fill(p, c, t))
    p.circle(0, cy, R * 0.58, fill=DARK, sw=3)
    for i in range(12):
        a = 2 * math.pi * i / 12
        p.circle(R * 0.79 * math.cos(a), cy + R * 0.79 * math.sin(a), R * 0.15,
                 fill=p.rad([(0, "#ffffff"), (1, light(c, 0.1))], cx=0.35, cy=0.35, r=0.7), sw=1.5)
    p.circle(0, cy, R * 0.4, fill=body_fill(p, c, t), sw=2)
    p.circle(0, cy, R * 0.18, fill=DARK, sw=2)
    return 2 * R, 2 * R + 4


def ujoint(p, r, t):
    c = metal(r, t)
    p.rect(-10, -40, 20, 40, fill=body_fill(p, c, t, True))
    p.path("M-34 -40 L -34 -80 L -22 -80 L -22 -52 L 22 -52 L 22 -80 L 34 -80 L 34 -40 Z", fill=body_fill(p, c, t))
    p.circle(0, -94, 24, fill=p.rad([(0, light(c, 0.6)), (1, dark(c, 0.3))], cx=0.35, cy=0.35, r=0.7))
    p.path("M-34 -148 L -34 -108 L -22 -108 L -22 -136 L 22 -136 L 22 -108 L 34 -108 L 34 -148 Z", fill=body_fill(p, c, t))
    p.rect(-10, -188, 20, 40, fill=body_fill(p, c, t, True))
    return 80, 190


def compass(p, r, t):
    c = tone(BRASS, t)
    R = 58
    cy = -R - 4
    p.open(f"rotate(-8 0 {cy})")
    p.ellipse(0, cy - R * 1.05, R, R * 0.35, fill=body_fill(p, c, t))
    p.close()
    p.circle(0, cy, R, fill=body_fill(p, c, t))
    p.circle(0, cy, R * 0.8, fill="#f1ecda", sw=2)
    for i in range(8):
        a = 2 * math.pi * i / 8
        p.line(R * 0.62 * math.cos(a), cy + R * 0.62 * math.sin(a), R * 0.74 * math.cos(a), cy + R * 0.74 * math.sin(a), sw=2)
    p.poly([(-6, cy), (22, cy - 30), (6, cy)], fill="#b30021", sw=1.5)
    p.poly([(-6, cy), (-22, cy + 30), (6, cy)], fill="#dfe3e6", sw=1.5)
    p.circle(0, cy, 4, fill=OUTLINE, stroke=None)
    p.line(-R * 0.6, cy - R * 0.5, R * 0.1, cy + R * 0.2, stroke="#ffffff", sw=1.5, op=0.7)
    p.line(R * 0.1, cy + R * 0.2, R * 0.5, cy + R * 0.1, stroke="#ffffff", sw=1.5, op=0.7)
    p.rect(-8, cy - R - 10, 16, 12, fill=light(c, 0.1), rx=3)
    return 2 * R, 2 * R + 30


def calliper(p, r, t):
    c = tone(STEEL, t)
    p.rect(-90, -100, 180, 18, fill=body_fill(p, c, t))
    for i in range(30):
        x = -80 + i * 5.5
        p.line(x, -100, x, -100 + (8 if i % 5 == 0 else 4), sw=1)
    p.poly([(-90, -82), (-70, -82), (-70, -20), (-78, 0), (-90, -20)], fill=body_fill(p, c, t, True))
    p.rect(10, -106, 40, 30, fill=body_fill(p, light(c, 0.1), t), rx=3)
    p.poly([(14, -76), (34, -76), (34, -24), (26, -6), (14, -24)], fill=body_fill(p, c, t, True))
    p.circle(30, -112, 6, fill=dark(c, 0.2), sw=2)
    return 190, 120


def level(p, r, t):
    c = tone("#b9c2ca", t)
    L = 190
    p.rect(-L / 2, -40, L, 34, fill=body_fill(p, c, t), rx=3)
    p.rect(-30, -34, 60, 22, fill=DARK, sw=2, rx=4)
    p.rect(-24, -29, 48, 12, fill=p.lin([(0, "#c9f2a0"), (1, "#3e8a40")]), sw=1.5, rx=6)
    p.ellipse(0, -25, 8, 3.5, fill="#ffffff", stroke=None, op=0.9)
    p.line(-9, -31, -9, -15, sw=1.2)
    p.line(9, -31, 9, -15, sw=1.2)
    for x in (-70, 70):
        p.circle(x, -23, 6, fill=dark(c, 0.2), sw=1.5)
    return L, 44


def padlock(p, r, t):
    c = tone(STEEL, t)
    w, h = 100, 90
    p.path(f"M-32 {-h} L -32 {-h - 40} A 32 32 0 0 1 32 {-h - 40} L 32 {-h}", stroke=OUTLINE, sw=20)
    p.path(f"M-32 {-h} L -32 {-h - 40} A 32 32 0 0 1 32 {-h - 40} L 32 {-h}", stroke=light(c, 0.25), sw=13)
    p.rect(-w / 2, -h - 4, w, h + 4, fill=body_fill(p, c, t, True), rx=10)
    for y in (-h + 14, -16):
        p.line(-w / 2 + 8, y, w / 2 - 8, y, stroke=dark(c, 0.25), sw=2)
    return w, h + 76


def stopwatch(p, r, t):
    c = tone("#c9cdd1", t)
    R = 60
    cy = -R - 4
    p.rect(-9, cy - R - 22, 18, 24, fill=body_fill(p, c, t), rx=3)
    p.rect(-16, cy - R - 30, 32, 10, fill=body_fill(p, c, t), rx=4)
    p.circle(0, cy, R, fill=body_fill(p, c, t))
    p.circle(0, cy, R * 0.82, fill="#f5f1e4", sw=2)
    for i in range(60):
        a = 2 * math.pi * i / 60
        if i % 5 == 0 or p.detail:
            l = 0.1 if i % 5 == 0 else 0.05
            p.line(R * (0.74 - l) * math.cos(a), cy + R * (0.74 - l) * math.sin(a), R * 0.74 * math.cos(a),
                   cy + R * 0.74 * math.sin(a), sw=1.5 if i % 5 == 0 else 0.8)
    a = -math.pi / 2 + 2 * math.pi * 11 / 60
    p.line(0, cy, R * 0.66 * math.cos(a), cy + R * 0.66 * math.sin(a), stroke="#b30021", sw=3)
    p.circle(0, cy, 4, fill=OUTLINE, stroke=None)
    return 2 * R, 2 * R + 34


def plumb(p, r, t):
    c = tone(BRASS, t)
    p.rect(-50, -12, 100, 12, fill=body_fill(p, "#4d555d", t), rx=2)
    p.rect(-46, -190, 8, 180, fill=body_fill(p, "#6f7a84", t, True))
    p.rect(-46, -190, 90, 8, fill=body_fill(p, "#6f7a84", t))
    p.line(34, -184, 30 + 8, -90, stroke="#c9b48c", sw=2)
    p.path("M38 -90 C 56 -86 60 -64 40 -30 C 20 -64 24 -86 38 -90 Z", fill=body_fill(p, c, t, True))
    return 110, 192


def clamp(p, r, t):
    c = tone("#3f5a8a", t)
    p.path("M-60 -20 L -60 -150 L 40 -150 L 40 -126 L -36 -126 L -36 -44 L 40 -44 L 40 -20 Z", fill=body_fill(p, c, t))
    p.rect(24, -126, 10, 70, fill=body_fill(p, STEEL, t, True))
    p.rect(10, -66, 38, 12, fill="#3a3a3a", rx=4)
    p.rect(10, -126, 38, 10, fill="#3a3a3a", rx=4)
    p.rect(22, -18, 14, 18, fill=body_fill(p, STEEL, t, True))
    p.rect(-2, -4, 62, 8, fill=body_fill(p, STEEL, t), rx=3)
    for y in range(-112, -70, 8):
        p.line(24, y, 34, y + 4, stroke=dark(STEEL, 0.3), sw=1.2)
    return 130, 150


def chronometer(p, r, t):
    c = tone("#6b3a2a", t)
    w, h = 150, 70
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t), rx=4)
    p.poly([(-w / 2, -h), (w / 2, -h), (w / 2 - 14, -h - 20), (-w / 2 + 14, -h - 20)], fill=light(c, 0.15))
    p.ellipse(0, -h - 10, 48, 12, fill=tone(BRASS, t))
    p.ellipse(0, -h - 11, 40, 9, fill="#f5f1e4", sw=1.5)
    p.line(0, -h - 11, 22, -h - 14, stroke=OUTLINE, sw=2)
    p.line(0, -h - 11, -10, -h - 17, stroke=OUTLINE, sw=2)
    p.rect(-14, -h * 0.55, 28, 14, fill=tone(BRASS, t), sw=2, rx=2)
    if p.detail:
        for k in range(4):
            p.path(f"M{-w / 2 + 10 + k * 36} -14 q 10 -14 20 0", stroke=light(BRASS, 0.2), sw=1.5)
    return w, h + 24


def micrometer(p, r, t):
    c = tone(STEEL, t)
    p.path("M-40 -30 A 60 60 0 0 1 40 -130 L 40 -110 A 44 44 0 0 0 -24 -30 Z", fill=body_fill(p, c, t))
    p.rect(-50, -40, 30, 20, fill=body_fill(p, c, t), rx=2)
    p.rect(30, -140, 20, 40, fill=body_fill(p, c, t))
    p.rect(40, -132, 50, 24, fill=body_fill(p, light(c, 0.1), t, True))
    p.rect(88, -136, 26, 32, fill=body_fill(p, dark(c, 0.1), t, True), rx=4)
    for x in range(44, 88, 5):
        p.line(x, -132, x, -126, sw=1)
    p.rect(-50, -14, 100, 14, fill=body_fill(p, "#4d555d", t), rx=2)
    return 170, 142


def valve_block(p, r, t):
    c = tone("#c9ced3", t)
    w, h = 110, 80
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t), rx=4)
    for x in (-30, 0, 30):
        p.rect(x - 8, -h - 30, 16, 32, fill=body_fill(p, tone(BRASS, t), t, True), rx=3)
        p.circle(x, -h - 32, 9, fill=tone(BRASS, t), sw=2)
    for y in (-56, -28):
        for x in (-36, -12, 12, 36):
            p.circle(x, y, 4, fill=DARK, sw=1)
    p.rect(w / 2, -50, 30, 20, fill=body_fill(p, c, t, True))
    p.rect(-w / 2 - 30, -50, 30, 20, fill=body_fill(p, c, t, True))
    return w + 60, h + 42


def lantern(p, r, t):
    c = tone(STEEL, t)
    w, h = 90, 150
    p.ellipse(0, -70, 28, 46, fill=p.rad([(0, "#fff2c0"), (0.5, "#f0a830", 0.9), (1, "#c06010", 0.5)]), stroke=None)
    p.rect(-w / 2, -16, w, 16, fill=body_fill(p, c, t), rx=3)
    p.poly([(-w / 2 + 6, -h + 20), (w / 2 - 6, -h + 20), (16, -h), (-16, -h)], fill=body_fill(p, c, t))
    for i in range(5):
        x = -w / 2 + 8 + i * (w - 16) / 4
        p.line(x, -16, x, -h + 20, stroke=OUTLINE, sw=4)
        p.line(x, -16, x, -h + 20, stroke=light(c, 0.2), sw=2)
    if p.detail:
        for y in range(-120, -20, 20):
            p.path(f"M{-w / 2 + 8} {y} q {w / 4} 10 {w / 2 - 8} 0 q {w / 4} -10 {w / 2 - 8} 0", stroke=light(c, 0.3), sw=1.2)
    p.circle(0, -h - 10, 10, fill=None, stroke=OUTLINE, sw=4)
    return w, h + 20


def scalpel(p, r, t):
    c = tone("#b9c2ca", t)
    p.open("rotate(-20)")
    p.rect(-80, -44, 110, 16, fill=body_fill(p, c, t), rx=6)
    if p.detail:
        for x in range(-74, 26, 8):
            p.path(f"M{x} -42 q 4 6 0 12", stroke=dark(c, 0.2), sw=1)
    p.path("M30 -44 L 60 -44 Q 96 -40 100 -30 L 30 -28 Z", fill=p.lin([(0, "#ffffff"), (1, light(c, 0.1))]), sw=2.5)
    p.close()
    return 190, 90


def bird(p, r, t):
    c = tone("#3a6a8a", t)
    p.rect(-40, -14, 80, 14, fill=body_fill(p, tone(BRASS, t), t), rx=4)
    p.line(0, -14, 0, -34, sw=4)
    p.path("M-50 -70 C -40 -110 20 -120 40 -96 C 50 -84 50 -64 30 -52 C 10 -40 -30 -40 -50 -70 Z", fill=body_fill(p, c, t))
    p.path("M-50 -70 L -84 -56 L -80 -74 Z", fill=dark(c, 0.2), sw=2.5)
    p.path("M-20 -80 C -10 -110 20 -110 26 -84 C 10 -86 -4 -80 -20 -80 Z", fill=tone("#d9b040", t), sw=2)
    p.poly([(40, -96), (58, -92), (40, -86)], fill="#d9b040", sw=2)
    p.circle(30, -94, 4, fill=OUTLINE, stroke=None)
    p.path("M-70 -58 q -6 10 4 16 q 10 -4 4 -14", stroke=tone(BRASS, t), sw=3)
    return 150, 124


def sphere(p, r, t):
    c = tone("#c9d0d6", t)
    p.ellipse(0, -10, 44, 10, fill=body_fill(p, "#4d555d", t))
    R = 56
    p.circle(0, -R - 12, R, fill=p.rad([(0, "#ffffff"), (0.25, light(c, 0.3)), (0.7, dark(c, 0.2)), (1, dark(c, 0.6))],
                                      cx=0.35, cy=0.3, r=0.75))
    p.ellipse(0, -R * 0.6 - 12, R * 0.7, R * 0.18, fill="#2a2f36", stroke=None, op=0.35)
    return 2 * R, 2 * R + 12


def bulb_lamp(p, r, t, sun=False):
    R = 56
    cy = -R - 40
    if sun:
        glow(p, 0, cy, R * 1.6, R * 1.6, "#fff6c0", 0.9)
    p.rect(-22, -40, 44, 40, fill=body_fill(p, tone(BRASS, t), t, True), rx=3)
    for y in (-30, -18):
        p.line(-22, y, 22, y + 4, stroke=dark(BRASS, 0.3), sw=2)
    p.circle(0, cy, R, fill=p.rad([(0, "#fffbe0", 0.9 if sun else 0.5), (1, "#dfe8ea", 0.35)]), sw=3)
    p.line(-10, -40, -10, cy, stroke="#6b6f73", sw=2)
    p.line(10, -40, 10, cy, stroke="#6b6f73", sw=2)
    d = f"M-10 {cy} " + " ".join(f"q 2.5 {-8 if i % 2 else 8} 5 0" for i in range(4))
    p.path(d, stroke="#ffd040" if (t >= 3 or sun) else "#8a6a3a", sw=3)
    p.ellipse(-R * 0.45, cy - R * 0.4, 10, 18, fill="#ffffff", stroke=None, op=0.5)
    return 2 * R, 2 * R + 40


def sunlit(p, r, t):
    return bulb_lamp(p, r, t, sun=True)


def steelyard(p, r, t):
    c = tone(BRASS, t)
    p.rect(-60, -12, 120, 12, fill=body_fill(p, "#4d555d", t), rx=2)
    p.rect(-4, -170, 8, 160, fill=body_fill(p, "#6f7a84", t, True))
    p.open("rotate(-4 0 -160)")
    p.rect(-40, -164, 140, 10, fill=body_fill(p, c, t))
    for x in range(-30, 100, 12):
        p.line(x, -164, x, -158, sw=1.2)
    p.rect(60, -170, 16, 22, fill=body_fill(p, dark(c, 0.1), t), rx=2)
    p.line(-36, -154, -36, -96, stroke=OUTLINE, sw=2)
    p.path("M-36 -96 q -10 0 -10 10 q 0 10 10 10", stroke=OUTLINE, sw=3)
    p.close()
    p.circle(0, -160, 6, fill=c)
    return 200, 172


def pendulum(p, r, t):
    c = tone("#b07a40", t)
    w, h = 100, 190
    p.rect(-w / 2 - 6, -14, w + 12, 14, fill=body_fill(p, "#5a3a2a", t), rx=2)
    p.rect(-w / 2 - 6, -h, w + 12, 14, fill=body_fill(p, "#5a3a2a", t), rx=2)
    p.rect(-w / 2, -h + 14, w, h - 28, fill=p.lin([(0, "#dfe8ea", 0.25), (1, "#dfe8ea", 0.1)], x2=1, y2=1), sw=3)
    p.circle(0, -h + 24, 6, fill="#b30021" if t < 4 else TIER_COLOURS[t], sw=2)
    p.line(0, -h + 24, 18, -60, stroke=OUTLINE, sw=4)
    p.line(0, -h + 24, 18, -60, stroke=light(c, 0.3), sw=2)
    p.circle(20, -52, 18, fill=p.rad([(0, light(c, 0.6)), (1, dark(c, 0.3))], cx=0.35, cy=0.35, r=0.7))
    if p.detail:
        p.path("M-30 -56 q 10 -16 24 -10", stroke=light(c, 0.5), sw=1.5, op=0.6)
    return w + 12, h


def folding_sphere(p, r, t):
    c = tone("#b9c2ca", t)
    R = 58
    cy = -R - 10
    p.poly([(-R * 1.2, -8), (-R * 0.2, -22), (R * 1.2, -14), (R * 0.2, 0)], fill=light(c, 0.2), sw=2, op=0.7)
    p.circle(0, cy, R, fill=p.rad([(0, light(c, 0.55)), (1, dark(c, 0.35))], cx=0.35, cy=0.35, r=0.75))
    for k in range(3):
        a = k * 60
        p.open(f"rotate({a} 0 {cy})")
        p.ellipse(0, cy, R, R * 0.3, fill=None, stroke=dark(c, 0.45), sw=1.6)
        p.close()
    p.poly([(0, cy - R), (R * 0.5, cy - R * 0.35), (0, cy), (-R * 0.5, cy - R * 0.35)], fill=light(c, 0.4), sw=1.6, op=0.7)
    return 2.4 * R, 2 * R + 10


def magnet(p, r, t):
    c = tone("#2a2a2e", t)
    p.rect(-90, -40, 180, 30, fill=body_fill(p, c, t), rx=3)
    p.rect(-90, -40, 30, 30, fill="#b30021", sw=3, rx=3)
    p.rect(60, -40, 30, 30, fill="#b30021", sw=3, rx=3)
    d = ""
    for k in range(3):
        pts = []
        for i in range(30):
            a = i * 0.4 + k * 2.1
            rr = 20 + i * 2.4
            pts.append((rr * math.cos(a) * 1.1, -25 + rr * math.sin(a) * 0.45))
        d += "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " "
    p.path(d, stroke="#6b7078", sw=2, op=0.9)
    return 210, 80


def clear_ingot(p, r, t, frost=False):
    c = "#dfeef2" if not frost else "#9aa4ac"
    w, h = 150, 52
    p.poly([(-w / 2, 0), (w / 2, 0), (w / 2 - 18, -h), (-w / 2 + 18, -h)], fill=p.lin([(0, c, 0.7), (1, dark(c, 0.2), 0.8)]))
    p.poly([(-w / 2 + 18, -h), (w / 2 - 18, -h), (w / 2 - 32, -h - 18), (-w / 2 + 32, -h - 18)], fill=light(c, 0.3), op=0.9)
    if not frost:
        p.ellipse(r.uniform(-20, 20), -h * 0.45, 30, 12, fill="#b3302a", stroke=None, op=0.5)
        for _ in range(6):
            x = r.uniform(-w / 2 + 20, w / 2 - 20)
            p.path(f"M{f(x)} -6 l 6 -10 l -4 -8 l 6 -10", stroke="#ffffff", sw=1.2, op=0.8)
    else:
        for _ in range(14 if p.detail else 6):
            x, y = r.uniform(-w / 2 + 10, w / 2 - 10), r.uniform(-h - 14, -4)
            p.poly(star_pts(x, y, 6, 1.5, 3), fill="#ffffff", stroke=None, op=0.9)
        for k in range(3):
            p.path(f"M{-40 + k * 40} {-h - 24} q 10 -16 0 -30", stroke="#e8f6ff", sw=3, op=0.6)
    return w, h + 40 if frost else h + 18


def zero_ingot(p, r, t):
    return clear_ingot(p, r, t, frost=True)


def glass_spiral(p, r, t):
    pts = []
    for i in range(60):
        a = i * 0.42
        pts.append((40 * math.cos(a), -20 - i * 2.6 + 14 * math.sin(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    p.path(d, stroke=OUTLINE, sw=16)
    p.path(d, stroke="#dfe8ea", sw=12, op=0.9)
    p.path(d, stroke=p.lin([(0, "#ffffff"), (1, "#8a949c")], x2=1, y2=0), sw=7)
    for x, y in (pts[0], pts[-1]):
        p.circle(x, y, 9, fill="#b3302a", sw=2)
    p.rect(-50, -12, 100, 12, fill=body_fill(p, "#4d555d", t), rx=2)
    return 110, 60 * 2.6 + 30


def lattice(p, r, t):
    c = "#e0e6ea"
    pts = []
    for i in range(120):
        a = 2 * math.pi * i / 120
        pts.append((80 * math.sin(a), -90 + 60 * math.sin(2 * a) * math.cos(a * 3) * 0.8 + 20 * math.cos(a)))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    p.path(d, stroke=OUTLINE, sw=8)
    p.path(d, stroke=c, sw=4)
    for k in range(-3, 4):
        p.line(k * 20, -150, k * 20 + 10, -30, stroke=c, sw=1.5, op=0.6)
    p.circle(0, -90, 9, fill=TIER_COLOURS[t] if t >= 4 else c, sw=2)
    return 180, 170


def feather(p, r, t):
    c = tone(IRON, t)
    p.open("rotate(24 0 -90)")
    p.line(0, -10, 0, -180, stroke=OUTLINE, sw=6)
    p.line(0, -10, 0, -180, stroke=light(c, 0.2), sw=3)
    for i in range(14):
        y = -40 - i * 10
        L = 34 * math.sin(math.pi * (i + 1) / 15) + 8
        for s in (-1, 1):
            p.path(f"M0 {y} q {s * L * 0.6} -4 {s * L} -16", stroke=OUTLINE, sw=4.5)
            p.path(f"M0 {y} q {s * L * 0.6} -4 {s * L} -16", stroke=light(c, 0.15 + 0.02 * i), sw=2.5)
    p.close()
    return 150, 190


def alloy_heart(p, r, t):
    c = "#c9d0d6"
    s = 2.6
    p.open(f"translate(0 -84) scale({s})")
    p.path("M0 30 C -40 10 -36 -28 -12 -28 C -4 -28 0 -20 0 -16 C 0 -20 4 -28 12 -28 C 36 -28 40 10 0 30 Z",
           fill=p.rad([(0, "#ffffff"), (0.5, c), (1, dark(c, 0.5))], cx=0.35, cy=0.3, r=0.75), sw=1.2)
    p.path("M-6 -26 L -8 -42 M 8 -24 L 10 -40", stroke=dark(c, 0.3), sw=2.5)
    p.path("M-20 -6 q 8 8 4 18 M 12 -14 q -4 12 6 20", stroke=TIER_COLOURS[t], sw=1.2)
    p.close()
    for k in (-1, 1):
        p.path(f"M{k * 30} -10 q {k * 20} 6 {k * 44} 8", stroke="#9aa4ac", sw=2.5)
    return 200, 190


def canister_void(p, r, t):
    c = tone("#b9c2ca", t)
    w, h = 84, 150
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t, True), rx=6)
    p.ellipse(0, -h, w / 2, 12, fill="#05060a", sw=3)
    p.ellipse(0, -h + 2, w / 2 - 8, 7, fill=p.rad([(0, "#000000"), (1, "#2a2440")]), stroke=None)
    p.open(f"rotate(-30 {w / 2 + 10} {-h - 20})")
    p.ellipse(w / 2 + 10, -h - 20, w / 2, 12, fill=body_fill(p, c, t))
    p.close()
    for y in (-h * 0.25, -h * 0.7):
        p.rect(-w / 2 - 3, y - 5, w + 6, 10, fill=body_fill(p, dark(c, 0.15), t, True), rx=2)
    return w + 60, h + 44


ARCHETYPES = {
    "brick": brick, "nail": nail, "bolt_cluster": bolt_cluster, "wire_tangle": wire_tangle, "tin_can": tin_can,
    "washers": washers, "blade": blade, "beads": beads, "rack": rack, "hinge": hinge, "rings": rings,
    "relay_box": relay_box, "lever": lever, "seals": seals, "bearing": bearing, "ujoint": ujoint,
    "compass": compass, "calliper": calliper, "level": level, "padlock": padlock, "stopwatch": stopwatch,
    "plumb": plumb, "clamp": clamp, "chronometer": chronometer, "micrometer": micrometer,
    "valve_block": valve_block, "lantern": lantern, "scalpel": scalpel, "bird": bird, "sphere": sphere,
    "bulb_lamp": bulb_lamp, "sunlit": sunlit, "steelyard": steelyard, "pendulum": pendulum,
    "folding_sphere": folding_sphere, "magnet": magnet, "clear_ingot": clear_ingot, "zero_ingot": zero_ingot,
    "glass_spiral": glass_spiral, "lattice": lattice, "feather": feather, "alloy_heart": alloy_heart,
    "canister_void": canister_void,
}


def gimbal(p, r, t, disc=True):
    c = tone(BRASS if not disc else "#c9d0d6", t)
    cy = -96
    p.path(f"M-30 -8 L -8 {cy + 70} L 8 {cy + 70} L 30 -8 Z", fill=body_fill(p, tone(BRASS, t), t))
    p.ellipse(0, -8, 44, 9, fill=body_fill(p, "#4d555d", t))
    for k, (rx, ry, rot) in enumerate(((74, 74, 0), (58, 40, -30), (44, 44, 20))):
        p.open(f"rotate({rot} 0 {cy})")
        p.ellipse(0, cy, rx, ry, fill=None, stroke=OUTLINE, sw=10)
        p.ellipse(0, cy, rx, ry, fill=None, stroke=light(c, 0.1 * k), sw=5.5)
        p.close()
    if disc:
        p.ellipse(0, cy, 30, 9, fill=body_fill(p, c, t), sw=2.5)
        p.line(0, cy - 34, 0, cy + 34, stroke=OUTLINE, sw=4)
    return 160, 176


def empty_gimbal(p, r, t):
    return gimbal(p, r, t, disc=False)


ARCHETYPES.update({"gimbal": gimbal, "empty_gimbal": empty_gimbal})


def governor(p, r, t):
    """A flyball governor: two weighted balls on hinged arms round a turned spindle."""
    c = tone(BRASS, t)
    st = tone("#c9d0d6", t)
    p.rect(-60, -16, 120, 16, fill=body_fill(p, "#4d555d", t), rx=3)
    p.rect(-30, -30, 60, 16, fill=body_fill(p, c, t), sw=2.5, rx=3)
    p.rect(-5, -190, 10, 162, fill=body_fill(p, st, t, True), sw=2.5)
    p.rect(-14, -200, 28, 14, fill=body_fill(p, c, t), sw=2.5, rx=3)
    p.rect(-12, -116, 24, 12, fill=body_fill(p, c, t), sw=2.5, rx=3)
    for sx in (-1, 1):
        bx, by = sx * 66, -110
        p.line(0, -190, bx, by, stroke=OUTLINE, sw=8)
        p.line(0, -190, bx, by, stroke=st, sw=4.5)
        p.line(0, -110, bx * 0.5, -150, stroke=OUTLINE, sw=6)
        p.line(0, -110, bx * 0.5, -150, stroke=st, sw=3)
        p.circle(bx, by, 22, fill=p.rad([(0, light(c, 0.6)), (0.6, c), (1, dark(c, 0.35))], fx=0.35, fy=0.3), sw=3)
        p.circle(bx * 0.5, -150, 4, fill=st, sw=1.5)
    p.circle(0, -190, 5, fill=st, sw=1.5)
    return 180, 210


ARCHETYPES.update({"governor": governor})


def siphon_valve(p, r, t):
    """A heavy brass valve body between two pipes, frosted on its cold side and glowing on its hot
    side, with arrows stamped the wrong way round."""
    c = tone(BRASS, t)
    p.rect(-100, -70, 56, 30, fill=body_fill(p, "#bfe3f0", t), sw=3)
    p.rect(44, -70, 56, 30, fill=body_fill(p, "#e0703a", t), sw=3)
    for k in range(4):
        p.line(-96 + k * 14, -40, -90 + k * 14, -30, stroke="#e8f8ff", sw=2.5)
    for k in range(3):
        p.path(f"M{60 + k * 14} -78 q 6 -10 0 -20", stroke="#ffb060", sw=2.5, op=0.9)
    p.path("M-46 -100 C -60 -60 -60 -30 -40 -12 L 40 -12 C 60 -30 60 -60 46 -100 Z", fill=body_fill(p, c, t))
    p.rect(-60, -16, 120, 16, fill=body_fill(p, "#4d555d", t), rx=3)
    p.rect(-8, -136, 16, 40, fill=body_fill(p, tone(STEEL, t), t, True), sw=2.5)
    p.ellipse(0, -140, 40, 10, fill=body_fill(p, tone(IRON, t), t), sw=3)
    for sx in (-1, 1):
        p.path(f"M{sx * 8} -56 L{sx * 30} -56 M{sx * 8} -56 l {sx * 8} -7 M{sx * 8} -56 l {sx * 8} 7",
               stroke=dark(c, 0.45), sw=3)
    return 210, 150


ARCHETYPES.update({"siphon_valve": siphon_valve})


def escapement(p, r, t):
    """A clock escapement: an escape wheel of black glass with hooked teeth, and its anchor of white
    gold rocking over it; an arrow on the plate points the way it runs, backward."""
    gold = tone("#eee4c8", t)
    glass = "#1c1c24"
    p.rect(-80, -16, 160, 16, fill=body_fill(p, "#3a3f45", t), rx=3)
    p.rect(-6, -120, 12, 106, fill=body_fill(p, gold, t, True), sw=2.5)
    R, cy = 62, -92
    pts = []
    for k in range(15):
        a = 2 * math.pi * k / 15
        pts += [(R * 0.78 * math.cos(a), cy + R * 0.78 * math.sin(a)),
                (R * math.cos(a + 0.12), cy + R * math.sin(a + 0.12)),
                (R * 0.9 * math.cos(a + 0.3), cy + R * 0.9 * math.sin(a + 0.3))]
    p.poly(pts, fill=p.rad([(0, "#4a4a5a"), (0.7, glass), (1, "#08080c")], fx=0.35, fy=0.3), sw=2.5)
    for k in range(5):
        a = 2 * math.pi * k / 5
        p.line(0, cy, R * 0.7 * math.cos(a), cy + R * 0.7 * math.sin(a), stroke="#5a5a6a", sw=5)
    p.circle(0, cy, 10, fill=body_fill(p, gold, t), sw=2)
    # the anchor, pivoted above the wheel
    ay = cy - R - 24
    p.path(f"M-58 {cy - 44} L -44 {cy - 40} L -10 {ay + 8} L 10 {ay + 8} L 44 {cy - 40} L 58 {cy - 44} "
           f"L 48 {cy - 30} L 10 {ay + 22} L -10 {ay + 22} L -48 {cy - 30} Z", fill=body_fill(p, gold, t), sw=2.5)
    p.circle(0, ay + 14, 7, fill=body_fill(p, "#c9a040", t), sw=2)
    p.path("M30 -8 L -30 -8 M -30 -8 l 10 -6 M -30 -8 l 10 6", stroke=light(gold, 0.2), sw=3)
    return 170, -ay + 10


ARCHETYPES.update({"escapement": escapement})
