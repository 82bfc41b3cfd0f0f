"""Metal archetypes: machined and cast forms. Each draws standing on y=0, centred on x=0,
and returns its (width, height)."""

import math

from finish import BRASS, COPPER, IRON, RUST, STEEL, TIER_COLOURS, body_fill, grime, rim, tone
from svgpen import OUTLINE, dark, f, light, mix, reg_pts, smooth_d

METALS = [STEEL, IRON, BRASS, COPPER, "#a7b0b8", "#6f7a70", "#9c8f7a"]


def metal(r, t):
    base = r.choice(METALS)
    if t >= 4:
        base = mix(base, TIER_COLOURS[t], 0.35)
    elif t == 3:
        base = mix(base, TIER_COLOURS[t], 0.15)
    return tone(base, t)


def gear(p, r, t, c=None):
    c = c or metal(r, t)
    R = r.uniform(70, 92)
    n = r.randint(8, 14) + t
    cy = -R - 2
    pts = []
    for i in range(n * 4):
        a = 2 * math.pi * i / (n * 4)
        rr = R if (i % 4) in (1, 2) else R * 0.83
        pts.append((R * 0 + rr * math.cos(a), cy + rr * math.sin(a)))
    p.poly(pts, fill=body_fill(p, c, t), sw=3)
    hub = R * r.uniform(0.22, 0.32)
    if t >= 1:
        spokes = r.choice([4, 5, 6])
        ri, ro = hub * 1.5, R * 0.65
        for k in range(spokes):
            a0 = 2 * math.pi * k / spokes + 0.25
            a1 = a0 + 2 * math.pi / spokes - 0.5
            win = [(ri * math.cos(a0), cy + ri * math.sin(a0))]
            win += [(ro * math.cos(a0 + (a1 - a0) * j / 6), cy + ro * math.sin(a0 + (a1 - a0) * j / 6)) for j in range(7)]
            win += [(ri * math.cos(a1), cy + ri * math.sin(a1))]
            p.poly(win, fill="#1e2329", sw=2)
    p.circle(0, cy, hub, fill=body_fill(p, light(c, 0.1) if t < 3 else BRASS, t), sw=3)
    p.circle(0, cy, hub * 0.4, fill="#1e2329", sw=2)
    if t <= 1:
        grime(p, r, (-R * 0.6, cy - R * 0.6, R * 0.6, cy + R * 0.6), 8 - 3 * t)
    if t >= 3:
        p.circle(0, cy, R * 0.72, fill=None, stroke=light(c, 0.5), sw=2)
    return 2 * R, 2 * R + 2


def bolt(p, r, t):
    c = metal(r, t)
    hw = r.uniform(34, 46)
    sh = r.uniform(110, 160)
    sw_ = hw * 0.55
    p.rect(-sw_ / 2, -sh, sw_, sh, fill=body_fill(p, c, t, True), sw=3)
    step = 9 if t < 3 else 7
    y = -sh + 10
    while y < -4:
        p.line(-sw_ / 2, y, sw_ / 2, y - 4, stroke=dark(c, 0.45), sw=2)
        y += step
    hh = hw * 0.55
    p.poly([(-hw, -sh), (-hw * 0.8, -sh - hh), (hw * 0.8, -sh - hh), (hw, -sh)], fill=body_fill(p, c, t, True))
    p.line(-hw * 0.27, -sh - hh, -hw * 0.27, -sh, stroke=dark(c, 0.3), sw=2)
    p.line(hw * 0.27, -sh - hh, hw * 0.27, -sh, stroke=dark(c, 0.3), sw=2)
    if t <= 1:
        grime(p, r, (-sw_ / 2, -sh, sw_ / 2, 0), 6)
    return 2 * hw, sh + hh


def ingot(p, r, t):
    c = metal(r, t)
    n = r.choice([1, 1, 2, 3])
    w = r.uniform(110, 150)
    h = r.uniform(28, 40)
    y = 0
    for i in range(n):
        dx = r.uniform(-10, 10) if i else 0
        top = 16
        p.poly([(dx - w / 2, y), (dx + w / 2, y), (dx + w / 2 - 16, y - h), (dx - w / 2 + 16, y - h)],
               fill=body_fill(p, c, t))
        p.poly([(dx - w / 2 + 16, y - h), (dx + w / 2 - 16, y - h), (dx + w / 2 - 28, y - h - top),
                (dx - w / 2 + 28, y - h - top)], fill=light(c, 0.25))
        if t >= 2:
            p.rect(dx - 12, y - h * 0.7, 24, h * 0.4, fill=dark(c, 0.25), sw=1.5, rx=3)
        if t <= 1:
            grime(p, r, (dx - w / 2 + 10, y - h, dx + w / 2 - 10, y), 4)
        y -= h + top * 0.2
        w *= 0.85
    return 150, -y + 16


def plate(p, r, t):
    c = metal(r, t)
    w, h = r.uniform(120, 170), r.uniform(120, 170)
    pts = [(-w / 2, 0), (w / 2, 0), (w / 2 - r.uniform(0, 20), -h * r.uniform(0.6, 0.8)),
           (w * r.uniform(0.1, 0.3), -h), (-w * r.uniform(0.1, 0.3), -h * r.uniform(0.85, 1)),
           (-w / 2 + r.uniform(0, 15), -h * r.uniform(0.4, 0.6))]
    p.poly(pts, fill=body_fill(p, c, t))
    p.path(f"M{f(-w / 2 + 8)} {f(-h * 0.3)} Q 0 {f(-h * 0.45)} {f(w / 2 - 10)} {f(-h * 0.35)}",
           stroke=dark(c, 0.35), sw=2)
    for i in range(r.randint(3, 6)):
        x = -w / 2 + 18 + (w - 36) * i / 5
        p.circle(x, -12, 4, fill=dark(c, 0.3), sw=1.5)
    if t <= 1:
        grime(p, r, (-w / 2 + 10, -h * 0.8, w / 2 - 10, -10), 10 - 3 * t)
    return w, h


def pipe(p, r, t):
    c = metal(r, t)
    d = r.uniform(34, 46)
    L = r.uniform(80, 120)
    x0 = -L / 2
    p.path(f"M{f(x0)} {f(-d)} L{f(x0)} 0 L{f(x0 + d)} 0 L{f(x0 + d)} {f(-d)} Z", fill=body_fill(p, c, t, True))
    p.path(f"M{f(x0)} {f(-d)} Q {f(x0)} {f(-d - L)} {f(x0 + L)} {f(-d - L)} L{f(x0 + L)} {f(-L)} "
           f"Q {f(x0 + d)} {f(-L)} {f(x0 + d)} {f(-d)} Z", fill=body_fill(p, c, t))
    p.rect(x0 - 6, -10, d + 12, 10, fill=light(c, 0.1), sw=2.5, rx=2)
    p.rect(x0 + L - 2, -d - L - 6, 12, d + 12, fill=light(c, 0.1), sw=2.5, rx=2)
    if t <= 1:
        grime(p, r, (x0, -L, x0 + L, -10), 7)
    return L + 24, L + d + 6


def spring(p, r, t):
    c = metal(r, t)
    n = r.randint(5, 9)
    w = r.uniform(60, 90)
    h = r.uniform(120, 180)
    pitch = h / n
    d = ""
    for i in range(n):
        y = -i * pitch - 4
        d += f"M{f(-w / 2)} {f(y)} C {f(-w / 2)} {f(y + 12)} {f(w / 2)} {f(y - pitch * 0.5 + 12)} {f(w / 2)} {f(y - pitch * 0.5)} "
        d += f"C {f(w / 2)} {f(y - pitch * 0.5 - 12)} {f(-w / 2)} {f(y - pitch - 12)} {f(-w / 2)} {f(y - pitch)} "
    p.path(d, stroke=OUTLINE, sw=9)
    p.path(d, stroke=light(c, 0.2), sw=5)
    if t >= 2:
        p.path(d, stroke=light(c, 0.6), sw=1.5, op=0.8)
    p.rect(-w / 2 - 6, -6, w + 12, 6, fill=dark(c, 0.2), sw=2)
    return w + 12, h + 8


def key(p, r, t, butterfly=False):
    c = metal(r, t)
    h = r.uniform(150, 200)
    bow = r.uniform(30, 42)
    cy = -h + bow
    if butterfly:
        # a winding key lying on its side on a felt pad, its bow a butterfly with open wings
        c = tone(BRASS, t)
        p.rect(-100, -18, 200, 18, fill=body_fill(p, "#2f4a3a", t), rx=4)
        p.open("translate(0 -66) rotate(-12)")
        p.rect(-20, -7, 100, 14, fill=body_fill(p, c, t), sw=3)
        p.rect(74, -18, 22, 36, fill=body_fill(p, c, t), sw=3, rx=2)
        p.rect(80, -10, 10, 20, fill="#1e2329", sw=2)
        for sy, k in ((-1, 1.0), (1, 0.7)):
            p.path(f"M-24 0 C -30 {sy * 40 * k} -70 {sy * 56 * k} -82 {sy * 34 * k} C -88 {sy * 18 * k} -60 {sy * 6 * k} -24 0 Z",
                   fill=body_fill(p, c, t), sw=3)
            p.path(f"M-30 {sy * 6 * k} C -50 {sy * 30 * k} -64 {sy * 36 * k} -70 {sy * 28 * k}", stroke=dark(c, 0.35), sw=2)
            p.circle(-60, sy * 32 * k, 6 * k, fill="#1e2329", sw=1.5)
        p.ellipse(-26, 0, 9, 12, fill=body_fill(p, c, t), sw=2.5)
        p.line(-36, -10, -46, -26, stroke=OUTLINE, sw=2)
        p.line(-36, 10, -46, 26, stroke=OUTLINE, sw=2)
        p.close()
        return 200, 110
    p.rect(-7, cy + bow * 0.6, 14, h - bow * 1.6 - 30, fill=body_fill(p, c, t, True), sw=3)
    wings = r.choice([2, 3])
    if wings == 2:
        p.path(f"M0 {f(cy)} m{f(-bow)} 0 a{f(bow)} {f(bow * 0.7)} 0 1 0 {f(2 * bow)} 0 a{f(bow)} {f(bow * 0.7)} 0 1 0 {f(-2 * bow)} 0 Z",
               fill=body_fill(p, c, t))
        p.ellipse(-bow * 0.45, cy, bow * 0.3, bow * 0.3, fill="#1e2329", sw=2)
        p.ellipse(bow * 0.45, cy, bow * 0.3, bow * 0.3, fill="#1e2329", sw=2)
    else:
        for k in range(3):
            a = -math.pi / 2 + 2 * math.pi * k / 3
            p.circle(bow * 0.55 * math.cos(a), cy + bow * 0.55 * math.sin(a), bow * 0.45, fill=body_fill(p, c, t))
        p.circle(0, cy, bow * 0.3, fill=light(c, 0.2))
    p.rect(-16, -34, 32, 34, fill=body_fill(p, c, t), sw=3, rx=2)
    p.rect(-8, -26, 16, 18, fill="#1e2329", sw=2)
    if t <= 1:
        grime(p, r, (-7, cy, 7, -30), 4)
    return 2 * bow + 10, h + bow * 0.2


def gauge(p, r, t):
    c = metal(r, t)
    R = r.uniform(52, 68)
    stand = r.uniform(30, 60)
    cy = -stand - R
    p.rect(-8, cy + R - 4, 16, stand + 4, fill=body_fill(p, c, t, True))
    p.rect(-R * 0.7, -10, R * 1.4, 10, fill=body_fill(p, c, t), rx=3)
    p.circle(0, cy, R, fill=body_fill(p, c, t))
    face = ["#d9d3c0", "#e3dfcf", "#f1ecda", "#f5f1e4", "#fffbe6", "#fff7f0"][t]
    p.circle(0, cy, R * 0.8, fill=face, sw=2)
    n = 10 + 2 * t
    for i in range(n + 1):
        a = math.radians(150 + 240 * i / n)
        r1, r2 = R * 0.62, R * (0.74 if i % 2 else 0.7)
        p.line(r1 * math.cos(a), cy + r1 * math.sin(a), r2 * math.cos(a), cy + r2 * math.sin(a), sw=1.6)
    a = math.radians(r.uniform(170, 370))
    p.line(0, cy, R * 0.6 * math.cos(a), cy + R * 0.6 * math.sin(a), stroke="#b30021", sw=3)
    p.circle(0, cy, 4, fill=OUTLINE, stroke=None)
    if t <= 1:
        grime(p, r, (-R * 0.7, cy - R * 0.7, R * 0.7, cy + R * 0.7), 4, op=0.3)
    return 2 * R, stand + 2 * R


def valve(p, r, t):
    c = metal(r, t)
    R = r.uniform(55, 75)
    stem = r.uniform(40, 70)
    cy = -stem - R
    p.rect(-10, cy, 20, stem + R, fill=body_fill(p, dark(c, 0.1), t, True))
    p.rect(-26, -18, 52, 18, fill=body_fill(p, c, t), rx=3)
    p.circle(0, cy, R, fill=None, stroke=OUTLINE, sw=14)
    p.circle(0, cy, R, fill=None, stroke=light(c, 0.1), sw=9)
    k = r.choice([3, 4, 5, 6])
    for i in range(k):
        a = 2 * math.pi * i / k + 0.3
        p.line(0, cy, R * math.cos(a), cy + R * math.sin(a), stroke=OUTLINE, sw=10)
        p.line(0, cy, R * math.cos(a), cy + R * math.sin(a), stroke=light(c, 0.1), sw=5)
    p.circle(0, cy, 14, fill=body_fill(p, BRASS if t >= 2 else c, t))
    if t <= 1:
        grime(p, r, (-R * 0.8, cy - R * 0.8, R * 0.8, cy + R * 0.8), 5)
    return 2 * R + 14, stem + 2 * R + 7


def chain(p, r, t):
    c = metal(r, t)
    n = r.randint(4, 6)
    lw, lh = 30, 52
    pts = []
    for i in range(n):
        a = math.pi * (0.15 + 0.7 * i / (n - 1))
        pts.append((-80 * math.cos(a), -10 - 120 * math.sin(a) * 0.9))
    for i, (x, y) in enumerate(pts):
        vertical = i % 2 == 0
        rx, ry = (lw / 2, lh / 2) if vertical else (lh / 2, lw / 2 * 0.6)
        p.ellipse(x, y, rx, ry, fill=None, stroke=OUTLINE, sw=11)
        p.ellipse(x, y, rx, ry, fill=None, stroke=light(c, 0.15), sw=6)
    if t <= 1:
        grime(p, r, (-70, -110, 70, -20), 5)
    return 200, 150


def shard(p, r, t):
    c = metal(r, t)
    n = r.randint(3, 5)
    for i in range(n):
        x = (i - (n - 1) / 2) * 26 + r.uniform(-6, 6)
        h = r.uniform(80, 170) * (1 - abs(i - (n - 1) / 2) * 0.2)
        w = r.uniform(24, 34)
        lean = r.uniform(-20, 20)
        pts = [(x - w / 2, 0), (x + w / 2, 0), (x + w / 2 + lean * 0.4, -h * 0.75), (x + lean, -h),
               (x - w / 2 + lean * 0.4, -h * 0.8)]
        p.poly(pts, fill=body_fill(p, c, t, True))
        p.line(x, -2, x + lean, -h, stroke=light(c, 0.45), sw=1.5, op=0.8)
    return n * 26 + 40, 170


def orrery(p, r, t):
    c = metal(r, t)
    R = r.uniform(46, 60)
    cy = -R - 60
    p.rect(-6, cy, 12, -cy - 10, fill=body_fill(p, BRASS, t, True))
    p.ellipse(0, -8, 42, 10, fill=body_fill(p, BRASS, t))
    p.circle(0, cy, R, fill=p.rad([(0, light(c, 0.6)), (0.7, c), (1, dark(c, 0.4))], cx=0.35, cy=0.35, r=0.7))
    for k in range(r.randint(1, 3)):
        rot = r.uniform(-40, 40)
        p.open(f"rotate({rot:.1f} 0 {cy:.1f})")
        p.ellipse(0, cy, R * (1.45 + 0.2 * k), R * (0.35 + 0.1 * k), fill=None, stroke=OUTLINE, sw=7)
        p.ellipse(0, cy, R * (1.45 + 0.2 * k), R * (0.35 + 0.1 * k), fill=None, stroke=BRASS, sw=3.5)
        p.circle(R * (1.45 + 0.2 * k), cy, 7, fill=light(c, 0.3))
        p.close()
    return R * 3.4, R * 2 + 60 + R * 0.3


def canister(p, r, t):
    c = metal(r, t)
    w = r.uniform(70, 100)
    h = r.uniform(120, 180)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, c, t, True), rx=6)
    p.ellipse(0, -h, w / 2, w * 0.13, fill=light(c, 0.2))
    for yy in (-h * 0.2, -h * 0.8):
        p.rect(-w / 2 - 3, yy - 6, w + 6, 12, fill=body_fill(p, dark(c, 0.15), t, True), rx=2)
    if r.random() < 0.6:
        p.rect(-w * 0.22, -h * 0.65, w * 0.44, h * 0.3, fill=p.lin([(0, "#c9f2d9"), (1, "#3e7a60")]), sw=2, rx=4)
    if t <= 1:
        grime(p, r, (-w / 2, -h, w / 2, 0), 8)
    return w + 6, h + w * 0.13


def bell(p, r, t):
    c = metal(r, t)
    w = r.uniform(100, 140)
    h = r.uniform(100, 130)
    top = -h - 18
    p.path(f"M{f(-w / 2)} -8 C {f(-w * 0.35)} {f(-h * 0.4)} {f(-w * 0.3)} {f(top)} 0 {f(top)} "
           f"C {f(w * 0.3)} {f(top)} {f(w * 0.35)} {f(-h * 0.4)} {f(w / 2)} -8 Z", fill=body_fill(p, c, t, True))
    p.ellipse(0, -8, w / 2 + 4, 8, fill=dark(c, 0.3))
    p.circle(0, -4, 9, fill=dark(c, 0.1))
    p.rect(-8, top - 16, 16, 18, fill=body_fill(p, c, t), rx=6)
    if t >= 2:
        p.line(-w * 0.42, -h * 0.3, w * 0.42, -h * 0.3, stroke=light(c, 0.4), sw=2)
    if t <= 1:
        grime(p, r, (-w * 0.35, -h, w * 0.35, -12), 6)
    return w + 8, h + 34


def fork(p, r, t):
    c = metal(r, t)
    h = r.uniform(150, 200)
    gap = r.uniform(14, 22)
    arm = h * 0.55
    base_y = -h + arm
    p.rect(-7, base_y, 14, h - arm - 18, fill=body_fill(p, c, t, True))
    p.path(f"M{f(-gap - 10)} {f(-h)} L{f(-gap - 10)} {f(base_y)} Q 0 {f(base_y + 40)} {f(gap + 10)} {f(base_y)} "
           f"L{f(gap + 10)} {f(-h)} L{f(gap)} {f(-h)} L{f(gap)} {f(base_y)} Q 0 {f(base_y + 22)} {f(-gap)} {f(base_y)} "
           f"L{f(-gap)} {f(-h)} Z", fill=body_fill(p, c, t, True))
    p.rect(-36, -18, 72, 18, fill=body_fill(p, dark(c, 0.2), t), rx=4)
    if t >= 3:
        for s in (1, -1):
            p.path(f"M{f(s * (gap + 18))} {f(-h * 0.9)} q {f(s * 10)} 15 0 30", stroke=light(c, 0.5), sw=2)
    return 2 * gap + 40, h


def nut(p, r, t):
    c = metal(r, t)
    R = r.uniform(60, 80)
    cy = -R * 0.87
    pts = reg_pts(0, cy, R, 6, rot=0)
    p.poly(pts, fill=body_fill(p, c, t))
    p.circle(0, cy, R * 0.45, fill="#1e2329", sw=3)
    p.circle(0, cy, R * 0.45, fill=None, stroke=dark(c, 0.4), sw=6, op=0.8)
    p.circle(0, cy, R * 0.62, fill=None, stroke=light(c, 0.3), sw=1.5)
    if t <= 1:
        grime(p, r, (-R * 0.7, cy - R * 0.6, R * 0.7, cy + R * 0.6), 7)
    return 2 * R, 2 * R * 0.87


def scope(p, r, t):
    c = metal(r, t)
    L = r.uniform(120, 160)
    ang = math.radians(r.uniform(-30, -15))
    cx, cy = 0, -90
    dx, dy = math.cos(ang) * L / 2, math.sin(ang) * L / 2
    for s in (-1, 1):
        p.line(0, cy, s * 40, 0, sw=6)
        p.line(0, cy, s * 40, 0, stroke=light(c, 0.1), sw=3)
    p.line(0, cy, 0, 0, sw=6)
    p.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=OUTLINE, sw=30)
    p.line(cx - dx, cy - dy, cx + dx, cy + dy, stroke=body_fill(p, BRASS if t >= 2 else c, t), sw=24)
    p.line(cx + dx * 0.6, cy + dy * 0.6, cx + dx, cy + dy, stroke=OUTLINE, sw=38)
    p.line(cx + dx * 0.6, cy + dy * 0.6, cx + dx, cy + dy, stroke=light(c, 0.1), sw=32)
    p.circle(cx + dx, cy + dy, 14, fill=p.rad([(0, "#e6fbff"), (1, "#3b6f8a")]), sw=2)
    return L + 30, 90 + abs(dy) + 20


def mechanism(p, r, t):
    c = metal(r, t)
    w, h = r.uniform(110, 150), r.uniform(90, 130)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, dark(c, 0.1), t), rx=5)
    p.rect(-w / 2 + 10, -h + 10, w - 20, h - 20, fill="#1e2329", sw=2, rx=3)
    for i in range(r.randint(2, 3)):
        R = r.uniform(16, 28)
        x = r.uniform(-w / 2 + 10 + R, w / 2 - 10 - R)
        y = r.uniform(-h + 10 + R, -10 - R)
        n = 8
        pts = []
        for j in range(n * 2):
            a = math.pi * j / n
            rr = R if j % 2 else R * 0.78
            pts.append((x + rr * math.cos(a), y + rr * math.sin(a)))
        p.poly(pts, fill=body_fill(p, BRASS if i % 2 == 0 else c, t), sw=2)
        p.circle(x, y, R * 0.25, fill=OUTLINE, stroke=None)
    for x in (-w / 2 + 6, w / 2 - 6):
        for y in (-h + 6, -6):
            p.circle(x, y, 3, fill=light(c, 0.3), sw=1)
    return w, h


def cog_stack(p, r, t):
    c = metal(r, t)
    y = 0
    for k in range(r.randint(3, 4)):
        w = r.uniform(70, 130)
        h = r.uniform(16, 24)
        p.rect(-w / 2, y - h, w, h, fill=body_fill(p, mix(c, BRASS, 0.5 * (k % 2)), t, True), rx=3)
        for j in range(int(w // 12)):
            x = -w / 2 + 6 + j * 12
            p.line(x, y - h, x, y, stroke=dark(c, 0.4), sw=1.5)
        y -= h + 2
    p.rect(-6, y - 30, 12, 30, fill=body_fill(p, c, t, True))
    return 130, -y + 30


def wire_coil(p, r, t):
    c = mix(COPPER, metal(r, t), 0.3)
    w = r.uniform(80, 110)
    h = r.uniform(90, 130)
    p.rect(-w / 2 - 10, -h, w + 20, 12, fill=body_fill(p, IRON, t), rx=2)
    p.rect(-w / 2 - 10, -12, w + 20, 12, fill=body_fill(p, IRON, t), rx=2)
    p.rect(-w / 2, -h + 12, w, h - 24, fill=body_fill(p, c, t, True))
    for y in range(int(-h + 16), -12, 6):
        p.line(-w / 2, y, w / 2, y + 3, stroke=dark(c, 0.35), sw=1.5)
    p.path(f"M{f(w / 2)} {f(-h * 0.5)} q 30 -10 22 -40 q -6 -20 10 -30", stroke=OUTLINE, sw=5)
    p.path(f"M{f(w / 2)} {f(-h * 0.5)} q 30 -10 22 -40 q -6 -20 10 -30", stroke=light(c, 0.2), sw=2.5)
    if t <= 1:
        grime(p, r, (-w / 2, -h + 12, w / 2, -12), 5, colour="#3d6b50")
    return w + 60, h + 30


def lump(p, r, t):
    """Raw ore or slag."""
    c = metal(r, t)
    from svgpen import blob_pts
    w, h = r.uniform(120, 170), r.uniform(70, 110)
    pts = blob_pts(r, 0, -h / 2, w / 2, h / 2, n=11, j=0.2)
    pts = [(x, min(y, 0)) for x, y in pts]
    p.path(smooth_d(pts), fill=body_fill(p, c, t))
    for _ in range(r.randint(3, 6)):
        x, y = r.uniform(-w * 0.3, w * 0.3), r.uniform(-h * 0.8, -h * 0.2)
        p.ellipse(x, y, r.uniform(5, 12), r.uniform(4, 8), fill=light(c, 0.35), stroke=dark(c, 0.3), sw=1.5)
    if t <= 1:
        grime(p, r, (-w * 0.4, -h * 0.8, w * 0.4, -8), 8, colour=RUST)
    return w * 1.15, h * 1.15


ARCHETYPES = {
    "gear": gear, "bolt": bolt, "ingot": ingot, "plate": plate, "pipe": pipe, "spring": spring, "key": key,
    "gauge": gauge, "valve": valve, "chain": chain, "shard": shard, "orrery": orrery, "canister": canister,
    "bell": bell, "fork": fork, "nut": nut, "scope": scope, "mechanism": mechanism, "cog_stack": cog_stack,
    "wire_coil": wire_coil, "lump": lump,
}
