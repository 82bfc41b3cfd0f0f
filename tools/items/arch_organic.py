"""Organic archetypes: grown forms (plant matter, fungi, resins, grown tissue).
Each draws standing on y=0, centred on x=0, and returns its (width, height)."""

import math

from finish import GLASS, TIER_COLOURS, body_fill, grime, jar, tone
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, smooth_d

GREENS = ["#5f8a3c", "#7a9a46", "#4e7a55", "#8aa05a", "#6b8f2f"]
BROWNS = ["#7a5a3a", "#8c6a44", "#6b4e36", "#9a7a52"]
FUNGI = ["#c9b48c", "#a86b4c", "#8f6fa3", "#d8c9a8", "#b3563e"]
AMBER = ["#c98a2e", "#d9a441", "#b8702a"]


def hue(r, t, pool):
    c = r.choice(pool)
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.3)
    elif t == 3:
        c = mix(c, TIER_COLOURS[t], 0.12)
    return tone(c, t)


def leaf(p, x, y, ang, L, W, c, vein=True):
    ca, sa = math.cos(ang), math.sin(ang)
    tip = (x + ca * L, y + sa * L)
    nx, ny = -sa * W, ca * W
    mx, my = x + ca * L * 0.45, y + sa * L * 0.45
    d = (f"M{f(x)} {f(y)} Q {f(mx + nx)} {f(my + ny)} {f(tip[0])} {f(tip[1])} "
         f"Q {f(mx - nx)} {f(my - ny)} {f(x)} {f(y)} Z")
    p.path(d, fill=c, sw=2.5)
    if vein:
        p.line(x, y, x + ca * L * 0.85, y + sa * L * 0.85, stroke=dark(c, 0.35), sw=1.5)


def sprig(p, r, t):
    c = hue(r, t, GREENS)
    h = r.uniform(150, 200)
    bend = r.uniform(-30, 30)
    p.path(f"M0 0 Q {f(bend)} {f(-h * 0.5)} {f(bend * 0.3)} {f(-h)}", stroke=OUTLINE, sw=7)
    p.path(f"M0 0 Q {f(bend)} {f(-h * 0.5)} {f(bend * 0.3)} {f(-h)}", stroke=dark(c, 0.25), sw=3.5)
    n = r.randint(4, 6) + t // 2
    for i in range(n):
        tt = 0.2 + 0.75 * i / n
        x = bend * 2 * tt * (1 - tt) + bend * 0.3 * tt * tt
        y = -h * tt
        side = 1 if i % 2 else -1
        leaf(p, x, y, -math.pi / 2 + side * r.uniform(0.6, 1.1), r.uniform(38, 58) * (1.1 - tt * 0.4), 14,
             light(c, 0.1 * (i % 2)))
    if t <= 1:
        grime(p, r, (-40, -h, 40, -20), 5, colour="#6b5a2a", op=0.5)
    return 130, h + 10


def mushroom(p, r, t):
    c = hue(r, t, FUNGI)
    n = r.choice([1, 1, 2, 3])
    W = 0
    H = 0
    for k in range(n):
        s = 1 - 0.3 * k
        x = [0, 50, -46][k]
        sh = r.uniform(60, 100) * s
        cw = r.uniform(70, 110) * s
        ch = cw * r.uniform(0.45, 0.7)
        p.path(f"M{f(x - 10 * s)} 0 Q {f(x - 14 * s)} {f(-sh * 0.5)} {f(x - 8 * s)} {f(-sh)} L{f(x + 8 * s)} {f(-sh)} "
               f"Q {f(x + 14 * s)} {f(-sh * 0.5)} {f(x + 10 * s)} 0 Z", fill=light("#e8dcc0", 0.1 * t), sw=2.5)
        cap = f"M{f(x - cw / 2)} {f(-sh)} C {f(x - cw / 2)} {f(-sh - ch * 1.3)} {f(x + cw / 2)} {f(-sh - ch * 1.3)} {f(x + cw / 2)} {f(-sh)} Z"
        p.path(cap, fill=body_fill(p, c, t))
        if t >= 1:
            for _ in range(r.randint(2, 5)):
                p.circle(x + r.uniform(-cw * 0.3, cw * 0.3), -sh - r.uniform(ch * 0.2, ch * 0.7), r.uniform(3, 7) * s,
                         fill=light(c, 0.55), stroke=None)
        W = max(W, abs(x) * 2 + cw)
        H = max(H, sh + ch)
    return W, H


def pod(p, r, t, colour=None, split=False, gloss=False):
    c = hue(r, t, GREENS + BROWNS)
    if colour:
        c = hue(r, t, [colour])
    w, h = r.uniform(70, 100), r.uniform(130, 180)
    p.path(f"M0 0 C {f(-w)} {f(-h * 0.2)} {f(-w * 0.5)} {f(-h)} 0 {f(-h)} C {f(w * 0.5)} {f(-h)} {f(w)} {f(-h * 0.2)} 0 0 Z",
           fill=body_fill(p, c, t, True))
    for i in range(r.randint(2, 4)):
        k = 0.25 + 0.2 * i
        p.path(f"M0 {f(-4)} Q {f(-w * k)} {f(-h * 0.5)} 0 {f(-h + 6)}", stroke=dark(c, 0.3), sw=1.6)
        p.path(f"M0 {f(-4)} Q {f(w * k)} {f(-h * 0.5)} 0 {f(-h + 6)}", stroke=dark(c, 0.3), sw=1.6)
    if (r.random() < 0.5 or t >= 3) and not split:
        p.path(f"M-6 {f(-h * 0.55)} Q 0 {f(-h * 0.35)} 6 {f(-h * 0.55)} Q 0 {f(-h * 0.75)} -6 {f(-h * 0.55)} Z",
               fill=light(c, 0.6) if t < 4 else TIER_COLOURS[t], sw=2)
    if split:
        # split open down one side, empty and dark inside, with a crumb fallen beside it
        p.path(f"M{f(w * 0.1)} {f(-h * 0.1)} C {f(w * 0.75)} {f(-h * 0.3)} {f(w * 0.6)} {f(-h * 0.8)} {f(w * 0.06)} {f(-h * 0.93)} "
               f"C {f(w * 0.3)} {f(-h * 0.7)} {f(w * 0.36)} {f(-h * 0.35)} {f(w * 0.1)} {f(-h * 0.1)} Z", fill="#1e1710", sw=2.5)
        for k in range(3):
            p.ellipse(w * 0.6 + k * 9, -3 - (k % 2) * 3, 4, 2.5, fill=dark(c, 0.1), sw=1.2)
    if gloss:
        p.path(f"M{f(-w * 0.3)} {f(-h * 0.3)} Q {f(-w * 0.36)} {f(-h * 0.7)} {f(-w * 0.08)} {f(-h * 0.9)}",
               stroke="#ffffff", sw=6, op=0.55)
        p.path(f"M{f(-w * 0.28)} {f(-h * 0.22)} l 0 6", stroke="#ffffff", sw=4, op=0.5)
    p.path(f"M0 {f(-h)} q 6 -14 -2 -22", stroke=OUTLINE, sw=4)
    return w * 1.4, h + 22


def tuber(p, r, t, candied=False, pulse=False):
    c = hue(r, t, BROWNS) if not candied else "#5a2a0a"
    w, h = r.uniform(120, 160), r.uniform(70, 100)
    pts = blob_pts(r, 0, -h / 2, w / 2, h / 2, n=11 if candied else 9, j=0.2 if candied else 0.14)
    pts = [(x, min(y, -2)) for x, y in pts]
    p.path(smooth_d(pts), fill=body_fill(p, c, t))
    if candied:
        # boiled in sugar: glassy, with drips set hard at the foot and bright glints
        for k in range(4):
            x = r.uniform(-w * 0.35, w * 0.35)
            p.path(f"M{f(x - 5)} -6 q 5 10 10 0", fill=light(c, 0.25), sw=1.5)
        for k in range(5):
            x, y = r.uniform(-w * 0.3, w * 0.3), r.uniform(-h * 0.8, -h * 0.3)
            p.path(f"M{f(x)} {f(y)} q 8 -6 16 -2", stroke="#ffd9a0", sw=3, op=0.7)
        p.path(f"M{f(-w * 0.32)} {f(-h * 0.45)} Q {f(-w * 0.2)} {f(-h * 0.85)} {f(w * 0.1)} {f(-h * 0.86)}",
               stroke="#ffffff", sw=5, op=0.45)
        p.path(f"M{f(-w * 0.2)} {f(-h * 0.5)} q 10 -14 30 -10 q -6 14 -30 10", stroke=dark(c, 0.4), sw=2)
        return w, h + 10
    if pulse:
        for k in range(4):
            x = -w * 0.3 + k * w * 0.2
            p.path(f"M{f(x)} {f(-h * 0.15)} q {f(r.uniform(-10, 10))} {f(-h * 0.3)} {f(r.uniform(-6, 6))} {f(-h * 0.6)}",
                   stroke="#a83848", sw=2, op=0.8)
        for k in range(2):
            p.path(f"M{f(w * 0.55 + k * 10)} {f(-h * 0.7)} q 8 {f(h * 0.2)} 0 {f(h * 0.4)}", stroke="#e8a0a8", sw=2.5)
    for _ in range(r.randint(4, 8)):
        x, y = r.uniform(-w * 0.35, w * 0.35), r.uniform(-h * 0.8, -h * 0.2)
        p.ellipse(x, y, 4, 2.5, fill=dark(c, 0.4), stroke=None)
    for k in range(r.randint(1, 3)):
        x = r.uniform(-w * 0.3, w * 0.3)
        p.path(f"M{f(x)} {f(-h * 0.9)} q {f(r.uniform(-20, 20))} -30 {f(r.uniform(-10, 10))} -55", stroke=OUTLINE, sw=5)
        p.path(f"M{f(x)} {f(-h * 0.9)} q {f(r.uniform(-20, 20))} -30 {f(r.uniform(-10, 10))} -55",
               stroke=light("#c9d99a", 0.1), sw=2.5)
    for k in range(r.randint(2, 4)):
        x = r.uniform(-w * 0.4, w * 0.4)
        p.path(f"M{f(x)} -3 q {f(r.uniform(-14, 14))} 4 {f(r.uniform(-24, 24))} 2", stroke=dark(c, 0.3), sw=1.6)
    return w, h + 60


def resin(p, r, t):
    c = hue(r, t, AMBER)
    w, h = r.uniform(100, 140), r.uniform(90, 140)
    pts = blob_pts(r, 0, -h / 2, w / 2, h / 2, n=8, j=0.12)
    pts = [(x, min(y, -2)) for x, y in pts]
    p.path(smooth_d(pts), fill=p.rad([(0, light(c, 0.5), 0.95), (0.7, c, 0.9), (1, dark(c, 0.4), 0.95)],
                                     cx=0.4, cy=0.35, r=0.7))
    kind = r.randint(0, 2)
    if kind == 0:
        p.ellipse(0, -h * 0.5, 14, 8, fill=dark(c, 0.6), sw=1.5, op=0.8)
        for s in (-1, 1):
            p.ellipse(s * 10, -h * 0.5 - 8, 10, 5, fill=light("#ffffff", 0), stroke=dark(c, 0.5), sw=1, op=0.5)
    elif kind == 1:
        p.path(f"M{f(-w * 0.2)} {f(-h * 0.3)} q 20 -30 40 -10 q -10 -20 10 -40", stroke=dark(c, 0.5), sw=3, op=0.8)
    else:
        for _ in range(4):
            p.circle(r.uniform(-w * 0.25, w * 0.25), r.uniform(-h * 0.8, -h * 0.2), r.uniform(3, 6),
                     fill="#ffffff", stroke=None, op=0.45)
    p.ellipse(-w * 0.18, -h * 0.72, w * 0.12, h * 0.07, fill="#ffffff", stroke=None, op=0.5)
    return w, h


def moss(p, r, t):
    c = hue(r, t, GREENS)
    w = r.uniform(130, 170)
    p.path(f"M{f(-w / 2)} 0 L{f(w / 2)} 0 L{f(w / 2 - 10)} -26 L{f(-w / 2 + 10)} -26 Z", fill=body_fill(p, "#6b6f73", t))
    for i in range(r.randint(9, 14)):
        x = r.uniform(-w / 2 + 14, w / 2 - 14)
        rr = r.uniform(14, 26)
        p.circle(x, -26 - rr * 0.5, rr, fill=light(c, r.uniform(-0.1, 0.25)) if i % 2 else c, sw=2)
    if t >= 1:
        for _ in range(r.randint(4, 8)):
            x = r.uniform(-w / 2 + 14, w / 2 - 14)
            hh = r.uniform(20, 40)
            p.line(x, -40, x, -40 - hh, stroke=dark(c, 0.3), sw=2)
            p.circle(x, -40 - hh, 3.5, fill=light(c, 0.5) if t < 4 else TIER_COLOURS[t], sw=1.2)
    return w, 100


def gourd(p, r, t):
    c = hue(r, t, ["#c98a2e", "#8aa05a", "#a85a3a", "#d2b04c"])
    R1, R2 = r.uniform(46, 60), r.uniform(28, 40)
    p.circle(0, -R1, R1, fill=body_fill(p, c, t, True))
    p.circle(r.uniform(-6, 6), -2 * R1 - R2 * 0.7, R2, fill=body_fill(p, c, t, True))
    for k in (-0.5, 0, 0.5):
        p.path(f"M{f(k * R1)} {f(-4)} Q {f(k * R1 * 1.4)} {f(-R1)} {f(k * R1)} {f(-2 * R1 + 6)}", stroke=dark(c, 0.3), sw=1.6)
    top = -2 * R1 - R2 * 1.6
    p.path(f"M0 {f(top + 4)} q 4 -16 14 -20", stroke=OUTLINE, sw=5)
    leaf(p, 6, top - 8, -0.3, 34, 10, hue(r, t, GREENS))
    return 2 * R1 + 20, -top + 24


def flower(p, r, t):
    c = hue(r, t, ["#c45a6a", "#d9a441", "#8f6fa3", "#e0e0d0", "#5a7ac4"])
    h = r.uniform(140, 190)
    p.path(f"M0 0 Q {f(r.uniform(-20, 20))} {f(-h / 2)} 0 {f(-h)}", stroke=OUTLINE, sw=6)
    p.path(f"M0 0 Q {f(r.uniform(-20, 20))} {f(-h / 2)} 0 {f(-h)}", stroke="#5f8a3c", sw=3)
    leaf(p, 0, -h * 0.35, -2.4, 40, 12, "#5f8a3c")
    n = r.randint(5, 8) + t
    R = r.uniform(26, 36)
    for i in range(n):
        a = 2 * math.pi * i / n
        p.ellipse(R * 0.6 * math.cos(a), -h + R * 0.6 * math.sin(a), R * 0.55, R * 0.28,
                  fill=light(c, 0.1 * (i % 2)), sw=2)
    p.circle(0, -h, R * 0.35, fill=dark("#d9a441", 0.1 if t < 4 else -0.0), sw=2)
    return 2 * R + 40, h + R


def vine(p, r, t, on_brick=False):
    c = hue(r, t, GREENS)
    h = r.uniform(150, 190)
    if on_brick:
        # laid on a brick, its leaves copy the brick: red, with mortar lines
        brick = tone("#a8503a", t)
        p.rect(-80, -44, 160, 44, fill=body_fill(p, brick, t), rx=2)
        for k in range(3):
            p.line(-80 + 40 * k + 20, -44, -80 + 40 * k + 20, -22, stroke=dark(brick, 0.3), sw=2)
        p.line(-80, -22, 80, -22, stroke=dark(brick, 0.3), sw=2)
        pts = []
        for i in range(44):
            a = i * 0.32
            rr = 62 - i * 1.1
            pts.append((rr * math.cos(a), -62 + rr * 0.38 * math.sin(a)))
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
        p.path(d, stroke=OUTLINE, sw=8)
        p.path(d, stroke=dark(c, 0.15), sw=4.5)
        for i in range(2, 44, 5):
            x, y = pts[i]
            lc = brick if i % 2 else light(c, 0.1)
            leaf(p, x, y, r.uniform(-3, 0), r.uniform(22, 30), 10, lc)
        return 170, 110
    pts = []
    for i in range(40):
        a = i * 0.55
        pts.append((math.sin(a) * (20 + i * 0.6), -i * h / 40))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    p.path(d, stroke=OUTLINE, sw=8)
    p.path(d, stroke=dark(c, 0.15), sw=4.5)
    for i in range(3, 40, 6):
        x, y = pts[i]
        leaf(p, x, y, r.uniform(-3, 0), r.uniform(24, 36), 10, light(c, 0.1))
    p.path(f"M{f(pts[-1][0])} {f(pts[-1][1])} q 10 -12 0 -20 q -8 -6 -2 -12", stroke=OUTLINE, sw=3)
    return 110, h + 20


def coral(p, r, t):
    c = hue(r, t, ["#d97a5a", "#c9b48c", "#8f6fa3", "#d9c46a"])
    segs = []

    def branch(x, y, ang, L, depth):
        x2, y2 = x + math.cos(ang) * L, y + math.sin(ang) * L
        segs.append((x, y, x2, y2, 4 + depth * 3))
        if depth > 0:
            for da in (-0.5, 0.45):
                branch(x2, y2, ang + da + r.uniform(-0.2, 0.2), L * r.uniform(0.6, 0.8), depth - 1)

    branch(0, 0, -math.pi / 2, r.uniform(50, 70), 3)
    for x, y, x2, y2, w in segs:
        p.line(x, y, x2, y2, stroke=OUTLINE, sw=w + 4)
    for x, y, x2, y2, w in segs:
        p.line(x, y, x2, y2, stroke=c, sw=w)
    for x, y, x2, y2, w in segs:
        if w <= 4:
            p.circle(x2, y2, 5, fill=light(c, 0.4), sw=1.5)
    ys = [min(s[1], s[3]) for s in segs]
    xs = [abs(s[2]) for s in segs] + [abs(s[0]) for s in segs]
    return 2 * max(xs) + 12, -min(ys) + 8


def puffball(p, r, t):
    c = hue(r, t, FUNGI)
    R = r.uniform(50, 66)
    p.path(f"M{f(-R)} {f(-R)} C {f(-R)} {f(-R * 2.2)} {f(R)} {f(-R * 2.2)} {f(R)} {f(-R)} "
           f"C {f(R)} {f(-R * 0.2)} {f(R * 0.4)} 0 0 0 C {f(-R * 0.4)} 0 {f(-R)} {f(-R * 0.2)} {f(-R)} {f(-R)} Z",
           fill=body_fill(p, light(c, 0.15), t))
    p.circle(0, -R * 1.75, R * 0.16, fill=dark(c, 0.5), sw=2)
    for k in range(r.randint(3, 6)):
        a = -math.pi / 2 + r.uniform(-0.9, 0.9)
        d = R * r.uniform(1.9, 2.6)
        p.circle(d * math.cos(a) * 0.6, -R * 0.4 + d * math.sin(a), r.uniform(3, 7),
                 fill=light(c, 0.4) if t < 4 else TIER_COLOURS[t], stroke=None, op=0.7)
    for _ in range(r.randint(5, 10)):
        p.circle(r.uniform(-R * 0.6, R * 0.6), r.uniform(-R * 1.5, -R * 0.5), r.uniform(2, 4), fill=dark(c, 0.2), stroke=None)
    return 2 * R, R * 2.6


def bark(p, r, t):
    c = hue(r, t, BROWNS)
    w, h = r.uniform(90, 120), r.uniform(130, 180)
    p.path(f"M{f(-w / 2)} 0 L{f(-w / 2 + 10)} {f(-h)} Q 0 {f(-h - 14)} {f(w / 2 - 10)} {f(-h)} L{f(w / 2)} 0 Z",
           fill=body_fill(p, c, t, True))
    for i in range(5):
        x = -w / 2 + 14 + i * (w - 28) / 4
        p.path(f"M{f(x)} -6 q {f(r.uniform(-8, 8))} {f(-h * 0.4)} {f(r.uniform(-6, 6))} {f(-h * 0.9)}",
               stroke=dark(c, 0.45), sw=2.2)
    p.ellipse(r.uniform(-10, 10), -h * 0.5, 12, 18, fill=dark(c, 0.3), sw=2)
    if r.random() < 0.6:
        p.ellipse(w / 2 - 6, -h * 0.3, 16, 8, fill=hue(r, t, FUNGI), sw=2)
    return w + 30, h + 14


def bulb(p, r, t):
    c = hue(r, t, ["#d8c9a8", "#c98a9a", "#a8b87a", "#e0d0b0"])
    R = r.uniform(44, 58)
    p.path(f"M0 {f(-2 * R - 30)} C {f(R * 0.2)} {f(-2 * R)} {f(R * 1.3)} {f(-R * 1.6)} {f(R)} {f(-R * 0.5)} "
           f"C {f(R * 0.8)} 0 {f(-R * 0.8)} 0 {f(-R)} {f(-R * 0.5)} C {f(-R * 1.3)} {f(-R * 1.6)} {f(-R * 0.2)} {f(-2 * R)} 0 {f(-2 * R - 30)} Z",
           fill=body_fill(p, c, t, True))
    for k in (-0.4, 0.4):
        p.path(f"M0 {f(-2 * R - 20)} Q {f(k * R * 2)} {f(-R)} 0 -4", stroke=dark(c, 0.25), sw=1.6)
    for k in range(5):
        x = -R * 0.5 + k * R * 0.25
        p.path(f"M{f(x)} -6 q {f(r.uniform(-6, 6))} 10 {f(r.uniform(-10, 10))} 14", stroke="#8a7a5a", sw=2)
    for k in range(r.randint(1, 3)):
        p.path(f"M{f(k * 6 - 6)} {f(-2 * R - 28)} q {f(r.uniform(-24, 24))} -30 {f(r.uniform(-14, 14))} -50",
               stroke=OUTLINE, sw=6)
        p.path(f"M{f(k * 6 - 6)} {f(-2 * R - 28)} q {f(r.uniform(-24, 24))} -30 {f(r.uniform(-14, 14))} -50",
               stroke="#7a9a46", sw=3)
    return 2.4 * R, 2 * R + 80


def pitcher(p, r, t):
    c = hue(r, t, ["#8a5a6a", "#6b8f2f", "#a8704a"])
    w, h = r.uniform(60, 80), r.uniform(130, 170)
    p.path(f"M{f(-w * 0.3)} 0 C {f(-w)} {f(-h * 0.3)} {f(-w * 0.6)} {f(-h * 0.8)} {f(-w * 0.45)} {f(-h)} "
           f"L{f(w * 0.45)} {f(-h)} C {f(w * 0.6)} {f(-h * 0.8)} {f(w)} {f(-h * 0.3)} {f(w * 0.3)} 0 Z",
           fill=body_fill(p, c, t, True))
    p.ellipse(0, -h, w * 0.45, 10, fill=dark(c, 0.55), sw=2.5)
    p.path(f"M{f(-w * 0.45)} {f(-h)} Q {f(-w * 0.2)} {f(-h - 50)} {f(w * 0.5)} {f(-h - 30)} Q {f(w * 0.1)} {f(-h - 20)} {f(w * 0.1)} {f(-h)} Z",
           fill=light(c, 0.15), sw=2.5)
    for k in range(4):
        p.path(f"M{f(-w * 0.6 + k * w * 0.4)} {f(-h * 0.2)} q 4 {f(-h * 0.3)} 0 {f(-h * 0.6)}", stroke=light(c, 0.35), sw=1.5)
    return w * 2, h + 50


def vial(p, r, t):
    c = hue(r, t, GREENS + AMBER + ["#8f6fa3"])
    w, h = r.uniform(44, 60), r.uniform(130, 170)
    p.path(f"M{f(-w / 2)} {f(-h * 0.75)} L{f(-w / 2)} {f(-w / 2)} A {f(w / 2)} {f(w / 2)} 0 0 0 {f(w / 2)} {f(-w / 2)} L{f(w / 2)} {f(-h * 0.75)} Z",
           fill=light(GLASS, 0.2), sw=3, op=0.9)
    lvl = r.uniform(0.3, 0.6)
    p.path(f"M{f(-w / 2 + 4)} {f(-h * lvl)} L{f(-w / 2 + 4)} {f(-w / 2)} A {f(w / 2 - 4)} {f(w / 2 - 4)} 0 0 0 {f(w / 2 - 4)} {f(-w / 2)} L{f(w / 2 - 4)} {f(-h * lvl)} Z",
           fill=body_fill(p, c, t), stroke=None)
    p.rect(-w / 2 - 4, -h * 0.75 - 6, w + 8, 10, fill="#8d98a3", sw=2.5, rx=3)
    p.rect(-w * 0.35, -h, w * 0.7, h * 0.25 - 4, fill="#a8704a", sw=2.5, rx=4)
    p.rect(-w / 2 + 6, -h * 0.7, 6, h * 0.45, fill="#ffffff", stroke=None, op=0.4)
    if r.random() < 0.6:
        leaf(p, 0, -h * lvl - 4, -1.3, 26, 8, light(c, 0.2))
    p.path(f"M{f(w / 2)} {f(-h * 0.5)} L{f(w / 2 + 22)} {f(-h * 0.55)} L{f(w / 2 + 22)} {f(-h * 0.35)} L{f(w / 2)} {f(-h * 0.32)} Z",
           fill="#e9e4d2", sw=2)
    return w + 50, h


def dish(p, r, t):
    c = hue(r, t, ["#c9b48c", "#8aa05a", "#8f6fa3", "#d9c46a", "#b3563e"])
    w = r.uniform(150, 190)
    p.ellipse(0, -22, w / 2, 22, fill=light(GLASS, 0.1), sw=3, op=0.9)
    p.ellipse(0, -26, w / 2 - 8, 16, fill="#e8e2cc", stroke=None)
    for _ in range(r.randint(4, 8) + t):
        x, y = r.uniform(-w * 0.35, w * 0.35), r.uniform(-34, -18)
        rr = r.uniform(6, 16)
        p.ellipse(x, y, rr, rr * 0.5, fill=light(c, r.uniform(-0.1, 0.3)), sw=1.5)
    p.path(f"M{f(-w / 2)} -22 L{f(-w / 2)} -8 A {f(w / 2)} 10 0 0 0 {f(w / 2)} -8 L{f(w / 2)} -22", stroke=OUTLINE, sw=3)
    p.ellipse(-w * 0.25, -34, w * 0.12, 4, fill="#ffffff", stroke=None, op=0.5)
    return w, 50


def seeds(p, r, t):
    c = hue(r, t, BROWNS + AMBER)
    w = 150
    for i in range(r.randint(14, 20)):
        row = i % 4
        x = r.uniform(-w / 2 + 20 + row * 8, w / 2 - 20 - row * 8)
        y = -12 - row * 16 + r.uniform(-4, 4)
        a = r.uniform(-60, 60)
        p.open(f"rotate({a:.1f} {x:.1f} {y:.1f})")
        p.ellipse(x, y, 13, 8, fill=light(c, r.uniform(-0.15, 0.2)), sw=2)
        p.line(x - 8, y, x + 8, y, stroke=dark(c, 0.35), sw=1.2)
        p.close()
    return w, 80


def cactus(p, r, t):
    c = hue(r, t, ["#4e7a55", "#6b8f4f", "#5a8a6a"])
    h = r.uniform(130, 170)
    w = r.uniform(44, 56)
    p.rect(-34, -26, 68, 26, fill=body_fill(p, "#a8704a", t), rx=3)
    p.rect(-w / 2, -h, w, h - 24, fill=body_fill(p, c, t, True), rx=w / 2)
    for s in (-1, 1):
        if r.random() < 0.8:
            y = -h * r.uniform(0.45, 0.65)
            p.path(f"M{f(s * w / 2)} {f(y)} L{f(s * (w / 2 + 22))} {f(y)} L{f(s * (w / 2 + 22))} {f(y - 40)}",
                   stroke=OUTLINE, sw=24)
            p.path(f"M{f(s * w / 2)} {f(y)} L{f(s * (w / 2 + 22))} {f(y)} L{f(s * (w / 2 + 22))} {f(y - 40)}",
                   stroke=c, sw=17)
    for k in range(-1, 2):
        p.line(k * w * 0.22, -h + 10, k * w * 0.22, -30, stroke=dark(c, 0.3), sw=1.6)
    if t >= 2:
        p.circle(0, -h, 9, fill="#d9607a" if t < 4 else TIER_COLOURS[t], sw=2)
    return w + 70, h + 8


def tissue(p, r, t, lattice=False):
    """Grown tissue on a lattice frame."""
    c = hue(r, t, ["#c98a8a", "#d8a8a0", "#b88a9a"])
    if lattice:
        # pale cartilage grown over a fine mesh, standing in a shallow nutrient bath
        cart = hue(r, t, ["#e8e0d4"])
        p.rect(-80, -30, 160, 30, fill=p.lin([(0, "#d8ecf0", 0.6), (1, "#9fc4d0", 0.8)]), sw=3, rx=4)
        p.rect(-74, -24, 148, 8, fill="#f0d8a8", stroke=None, op=0.6)
        p.rect(-56, -150, 112, 124, fill=None, stroke="#8d98a3", sw=4, rx=3)
        for k in range(6):
            x = -48 + k * 19.2
            p.line(x, -146, x, -30, stroke="#aab3bb", sw=1)
            y = -142 + k * 20
            p.line(-52, y, 52, y, stroke="#aab3bb", sw=1)
        for i in range(5):
            for j in range(5):
                cx, cy = -40 + i * 20, -130 + j * 22
                p.rect(cx - 7, cy - 8, 14, 16, fill=None, stroke=OUTLINE, sw=6, rx=6)
                p.rect(cx - 7, cy - 8, 14, 16, fill=None, stroke=cart, sw=3.5, rx=6)
        return 170, 156
    w, h = r.uniform(110, 140), r.uniform(110, 150)
    p.rect(-w / 2, -h, w, h, fill=None, stroke="#8d98a3", sw=5, rx=4)
    pts = blob_pts(r, 0, -h / 2, w * 0.4, h * 0.38, n=10, j=0.15)
    p.path(smooth_d(pts), fill=body_fill(p, c, t))
    for _ in range(4):
        x, y = r.uniform(-w * 0.3, w * 0.3), r.uniform(-h * 0.8, -h * 0.2)
        p.path(f"M{f(x)} {f(y)} q 10 -8 22 -2", stroke=dark(c, 0.3), sw=1.8)
    for x in (-w / 2, w / 2):
        p.line(x, -h * 0.5, x * 0.75, -h * 0.5, stroke="#8d98a3", sw=2)
    return w + 6, h + 4


ARCHETYPES = {
    "sprig": sprig, "mushroom": mushroom, "pod": pod, "tuber": tuber, "resin": resin, "moss": moss,
    "gourd": gourd, "flower": flower, "vine": vine, "coral": coral, "puffball": puffball, "bark": bark,
    "bulb": bulb, "pitcher": pitcher, "vial": vial, "dish": dish, "seeds": seeds, "cactus": cactus,
    "tissue": tissue,
}
