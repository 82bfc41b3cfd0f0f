"""Rodent archetypes: small animal specimens from the colonies, shown clinically
(jars, trays, tags, cases). Each draws standing on y=0, centred on x=0, and returns (width, height)."""

import math

from finish import BONE, FLUID, PAPER, STEEL, TIER_COLOURS, body_fill, jar, tag, tone, tray
from svgpen import OUTLINE, blob_pts, dark, f, light, mix, smooth_d

FURS = ["#9a8f86", "#7d6f62", "#b9aea2", "#6b6660", "#c8beb2", "#8a7560"]
SKIN = "#d9a8a0"


def fur(r, t):
    c = r.choice(FURS)
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.35)
    elif t == 3:
        c = mix(c, TIER_COLOURS[t], 0.15)
    return tone(c, t)


def mouse(p, x, y, s, c, r, curled=False, eyes=1, tails=1, face=1):
    """A mouse in side view standing on (x, y); face is 1 (facing right) or -1."""
    p.open(f"translate({x:.1f} {y:.1f}) scale({s * face:.3f} {s:.3f})")
    for k in range(tails):
        dy = -8 - 10 * k
        p.path(f"M-34 {dy} C -70 {dy + 6} -80 {dy - 30} -60 {dy - 40}", stroke=OUTLINE, sw=5)
        p.path(f"M-34 {dy} C -70 {dy + 6} -80 {dy - 30} -60 {dy - 40}", stroke=SKIN, sw=2.5)
    if curled:
        p.path(smooth_d([(-36, -10), (-30, -44), (4, -56), (34, -40), (40, -14), (10, -2)]), fill=c, sw=3)
    else:
        p.path("M-40 -6 C -44 -40 -10 -52 14 -44 C 30 -40 40 -34 52 -22 C 58 -16 56 -10 48 -8 "
               "C 30 -4 0 -2 -40 -6 Z", fill=c, sw=3)
    p.ellipse(18, -46, 11, 13, fill=light(c, 0.15), sw=2.5)
    p.ellipse(18, -46, 6, 8, fill=SKIN, stroke=None)
    for k in range(eyes):
        p.circle(36 - 7 * k, -30 - 5 * k, 3.4, fill="#1b1b1b" if eyes == 1 else TIER_COLOURS[4], stroke=None)
    p.circle(55, -15, 3, fill=SKIN, sw=1.5)
    for k in (-1, 1):
        p.line(52, -16, 66, -16 + 5 * k, stroke="#d8d8d0", sw=1)
    if not curled:
        for fx in (-24, 26):
            p.ellipse(fx, -4, 7, 4, fill=SKIN, sw=1.6)
    p.close()


def specimen_jar(p, r, t, colour=None):
    c = tone(colour, t) if colour else fur(r, t)
    w, h = r.uniform(96, 120), r.uniform(140, 180)
    fluid = r.choice([FLUID, "#a8c9b0", "#c9c07a", "#9ab8c0"])
    jar(p, w, h, fluid=fluid, t=t,
        inner=lambda q: mouse(q, 0, -h * 0.32, w / 150, c, r, curled=True, eyes=1 + (t >= 4), face=r.choice([1, -1])))
    tag(p, w * 0.2, -h * 0.38, 34, 20)
    return w + 6, h


def skull(p, x, y, s, c, teeth=True):
    p.open(f"translate({x:.1f} {y:.1f}) scale({s:.3f})")
    p.path("M-50 -10 C -56 -40 -20 -58 10 -52 C 36 -46 56 -30 64 -14 L 60 -4 C 40 -2 20 0 -10 0 C -30 0 -46 -2 -50 -10 Z",
           fill=c, sw=3)
    p.ellipse(4, -30, 13, 10, fill="#2a2420", sw=2)
    p.path("M-20 -4 Q -10 -14 8 -8", stroke=dark(c, 0.35), sw=2)
    if teeth:
        p.path("M58 -6 C 64 4 62 16 54 22 L 50 20 C 56 12 56 2 52 -4 Z", fill="#e8c070", sw=2)
    p.path("M-30 -2 C -10 6 20 8 40 2", stroke=dark(c, 0.3), sw=2)
    p.close()


def skull_stand(p, r, t):
    c = light(BONE, 0.05) if t < 3 else mix(BONE, TIER_COLOURS[t], 0.3 if t >= 4 else 0.12)
    c = tone(c, t)
    p.rect(-50, -16, 100, 16, fill=body_fill(p, "#5a4636", t), rx=3)
    p.rect(-4, -40, 8, 26, fill=STEEL, sw=2)
    skull(p, -6, -40, r.uniform(1.1, 1.35), c)
    tag(p, 22, -14, 30, 12, marks=1, string=False)
    return 170, 120


def tail_tray(p, r, t):
    c = fur(r, t)
    tray(p, 170, 16, t=t)
    pts = []
    n = 48
    turns = r.uniform(1.4, 2.1)
    for i in range(n):
        a = turns * 2 * math.pi * i / n
        rr = 40 * (1 - i / n * 0.85)
        pts.append((rr * math.cos(a), -34 + rr * math.sin(a) * 0.35))
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    p.path(d, stroke=OUTLINE, sw=9)
    p.path(d, stroke=light(SKIN, 0.05) if t < 4 else mix(SKIN, TIER_COLOURS[t], 0.4), sw=6)
    if p.detail:
        for x, y in pts[::4]:
            p.line(x - 2, y - 2, x + 2, y + 2, stroke=dark(SKIN, 0.3), sw=1)
    tag(p, 52, -40, 36, 20)
    return 180, 60


def paw(p, x, y, s, c):
    p.open(f"translate({x:.1f} {y:.1f}) scale({s:.3f})")
    p.ellipse(0, 0, 16, 20, fill=c, sw=2.5)
    for k in range(4):
        a = -2.3 + k * 0.5
        fx, fy = 22 * math.cos(a), 22 * math.sin(a)
        p.path(f"M{f(fx * 0.4)} {f(fy * 0.4)} L{f(fx * 1.3)} {f(fy * 1.3)}", stroke=OUTLINE, sw=8)
        p.path(f"M{f(fx * 0.4)} {f(fy * 0.4)} L{f(fx * 1.3)} {f(fy * 1.3)}", stroke=c, sw=5)
        p.circle(fx * 1.35, fy * 1.35, 3, fill=dark(c, 0.3), stroke=None)
    p.close()


def paw_tray(p, r, t):
    c = SKIN if t < 4 else mix(SKIN, TIER_COLOURS[t], 0.4)
    tray(p, 160, 16, t=t)
    n = r.choice([1, 2, 2, 3])
    for k in range(n):
        paw(p, (k - (n - 1) / 2) * 44, -34, 1.0, tone(c, t))
    p.rect(-70, -70, 8, 40, fill=None, stroke="#8d98a3", sw=2)
    tag(p, 40, -78, 34, 18)
    return 170, 80


def tuft_bag(p, r, t):
    c = fur(r, t)
    w, h = r.uniform(90, 110), r.uniform(120, 150)
    p.path(f"M{f(-w / 2)} 0 L{f(w / 2)} 0 L{f(w / 2 - 6)} {f(-h)} L{f(-w / 2 + 6)} {f(-h)} Z",
           fill=light("#dfe8ea", 0.2), sw=3, op=0.85)
    p.rect(-w / 2 + 2, -h, w - 4, 12, fill="#b30021" if t < 4 else TIER_COLOURS[t], sw=2, rx=2)
    pts = blob_pts(r, 0, -h * 0.42, w * 0.33, h * 0.28, n=14, j=0.3)
    p.path(smooth_d(pts), fill=c, sw=2.5)
    for _ in range(10):
        x, y = r.uniform(-w * 0.25, w * 0.25), r.uniform(-h * 0.6, -h * 0.25)
        p.line(x, y, x + r.uniform(-8, 8), y - r.uniform(6, 14), stroke=light(c, 0.35), sw=1.4)
    tag(p, -w * 0.3, -h * 0.95 + 16, 36, 18, string=False)
    return w, h


def incisors(p, r, t):
    c = "#e8b860" if t < 4 else mix("#e8b860", TIER_COLOURS[t], 0.4)
    w, h = r.uniform(50, 64), r.uniform(140, 170)
    p.rect(-w / 2, -h, w, h, fill=light("#dfe8ea", 0.1), sw=3, rx=8, op=0.9)
    p.rect(-w / 2 - 4, -h - 10, w + 8, 14, fill="#a8704a", sw=2.5, rx=3)
    for s in (-1, 1):
        p.path(f"M{f(s * 6)} -12 C {f(s * 20)} {f(-h * 0.4)} {f(s * 14)} {f(-h * 0.7)} {f(s * 2)} {f(-h * 0.8)} "
               f"L{f(s * 10)} {f(-h * 0.78)} C {f(s * 24)} {f(-h * 0.6)} {f(s * 26)} {f(-h * 0.35)} {f(s * 14)} -10 Z",
               fill=tone(c, t), sw=2.2)
    tag(p, w / 2 - 6, -h * 0.5, 32, 18)
    return w + 40, h + 10


def skeleton_case(p, r, t):
    w, h = r.uniform(150, 180), r.uniform(90, 110)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, "#4a3a2e", t), rx=4)
    p.rect(-w / 2 + 8, -h + 8, w - 16, h - 16, fill="#1f2a30", sw=2)
    bone = tone(BONE, t) if t < 4 else mix(BONE, TIER_COLOURS[t], 0.4)
    cy = -h / 2
    p.path(f"M-50 {f(cy)} C -20 {f(cy - 14)} 20 {f(cy - 14)} 44 {f(cy + 2)}", stroke=bone, sw=3)
    for k in range(8):
        x = -34 + k * 8
        p.path(f"M{x} {f(cy - 9)} q 4 12 -2 22", stroke=bone, sw=2)
    skull(p, 50, cy + 8, 0.3, bone, teeth=True)
    for x in (-40, 20):
        p.line(x, cy, x - 6, cy + 22, stroke=bone, sw=2.5)
        p.line(x + 4, cy, x + 10, cy + 22, stroke=bone, sw=2.5)
    p.path(f"M-50 {f(cy)} q -20 4 -24 20", stroke=bone, sw=2)
    p.rect(-w / 2 + 8, -h + 8, w - 16, h - 16, fill=p.lin([(0, "#ffffff", 0.18), (1, "#ffffff", 0.02)], x2=1, y2=1),
           stroke=None)
    tag(p, w / 2 - 50, -18, 36, 14, marks=1, string=False)
    return w, h


def embryo_flask(p, r, t):
    R = r.uniform(48, 58)
    cy = -R - 4
    p.circle(0, cy, R, fill=light("#dfe8ea", 0.1), sw=3, op=0.85)
    fl = r.choice(["#c9d08a", "#b0d0c0", "#d0b0a0"])
    p.circle(0, cy, R - 6, fill=p.rad([(0, light(fl, 0.3), 0.8), (1, dark(fl, 0.2), 0.9)]), stroke=None)
    c = SKIN if t < 4 else mix(SKIN, TIER_COLOURS[t], 0.45)
    p.path(smooth_d([(-18, cy + 10), (-22, cy - 14), (0, cy - 24), (20, cy - 12), (18, cy + 10), (0, cy + 18)]),
           fill=tone(c, t), sw=2.5)
    p.circle(10, cy - 10, 3, fill="#3a2a2a", stroke=None)
    p.path(f"M-16 {f(cy + 10)} q -6 10 4 14", stroke=OUTLINE, sw=2)
    p.rect(-12, cy - R - 40, 24, 44, fill=light("#dfe8ea", 0.1), sw=3, op=0.9)
    p.rect(-15, cy - R - 50, 30, 14, fill="#8a6a4a", sw=2.5, rx=3)
    p.ellipse(-R * 0.4, cy - R * 0.4, 8, 14, fill="#ffffff", stroke=None, op=0.4)
    return 2 * R, 2 * R + 54


def altered(p, r, t):
    c = fur(r, t)
    p.rect(-60, -14, 120, 14, fill=body_fill(p, "#5a4636", t), rx=3)
    mouse(p, 0, -14, r.uniform(1.1, 1.3), c, r, eyes=1 + (t >= 3) + (t >= 5), tails=1 + (t >= 2) + (t >= 4),
          face=r.choice([1, -1]))
    tag(p, 28, -12, 30, 12, marks=1, string=False)
    return 170, 90


def cage(p, r, t):
    w, h = r.uniform(130, 160), r.uniform(110, 140)
    c = fur(r, t)
    p.rect(-w / 2 - 6, -12, w + 12, 12, fill=body_fill(p, "#6b6f73", t), rx=2)
    mouse(p, r.uniform(-10, 10), -12, 0.75, c, r, face=r.choice([1, -1]))
    p.path(f"M{f(-w / 2)} -12 L{f(-w / 2)} {f(-h * 0.7)} Q 0 {f(-h * 1.15)} {f(w / 2)} {f(-h * 0.7)} L{f(w / 2)} -12",
           stroke=OUTLINE, sw=5)
    n = 9
    for i in range(n + 1):
        x = -w / 2 + w * i / n
        top = -h * 0.7 - (h * 0.3) * (1 - (2 * i / n - 1) ** 2)
        p.line(x, -12, x, top, stroke="#aab3bb", sw=2)
    p.line(-w / 2, -h * 0.4, w / 2, -h * 0.4, stroke="#aab3bb", sw=2)
    p.circle(0, -h * 0.95 - 10, 8, fill=None, stroke=OUTLINE, sw=4)
    tag(p, w / 2 - 10, -h * 0.55, 32, 18)
    return w + 30, h + 20


def whisker_card(p, r, t):
    w, h = r.uniform(110, 140), r.uniform(130, 160)
    p.rect(-w / 2, -h, w, h, fill=PAPER, sw=3, rx=3)
    n = r.randint(6, 10)
    col = "#f4f4ee" if t < 4 else TIER_COLOURS[t]
    for i in range(n):
        a = -math.pi / 2 + (i - n / 2) * 0.1
        p.path(f"M0 {f(-h * 0.25)} q {f(40 * math.cos(a) + 8)} {f(-50)} {f(80 * math.cos(a))} {f(-h * 0.5)}",
               stroke="#3a3f45", sw=2.6)
        p.path(f"M0 {f(-h * 0.25)} q {f(40 * math.cos(a) + 8)} {f(-50)} {f(80 * math.cos(a))} {f(-h * 0.5)}",
               stroke=col, sw=1.2)
    p.rect(-12, -h * 0.3, 24, 10, fill="#b30021", sw=1.5)
    for k in range(3):
        p.line(-w / 2 + 12, -16 - 8 * k, w / 2 - 30, -16 - 8 * k, stroke="#8a8f93", sw=1.5)
    return w, h


def pelt_board(p, r, t, colour=None, static=False):
    c = tone(colour, t) if colour else fur(r, t)
    w, h = r.uniform(130, 160), r.uniform(140, 170)
    p.rect(-w / 2, -h, w, h, fill=body_fill(p, "#8a6a4a", t), rx=4)
    pts = [(0, -h + 16), (22, -h + 40), (40, -h * 0.55), (30, -28), (0, -18), (-30, -28), (-40, -h * 0.55), (-22, -h + 40)]
    p.path(smooth_d(pts), fill=c, sw=2.5)
    for x, y in ((0, -h + 18), (40, -h * 0.55), (-40, -h * 0.55), (0, -20)):
        p.line(x, y, x, y - 8, stroke="#c0c6cc", sw=2.2)
        p.circle(x, y - 9, 3, fill="#b30021", stroke=None)
    for _ in range(8):
        x, y = r.uniform(-24, 24), r.uniform(-h * 0.8, -h * 0.3)
        p.line(x, y, x + r.uniform(-4, 4), y - 8, stroke=light(c, 0.3), sw=1.2)
    if static:
        # the fur stands on end and crackles
        for k in range(7):
            a = -math.pi / 2 + (k - 3) * 0.4
            x0, y0 = 30 * math.cos(a), -h * 0.5 + 40 * math.sin(a)
            x1, y1 = x0 + 22 * math.cos(a), y0 + 22 * math.sin(a)
            p.path(f"M{f(x0)} {f(y0)} L{f((x0 + x1) / 2 + 4)} {f((y0 + y1) / 2)} L{f((x0 + x1) / 2 - 3)} {f((y0 + y1) / 2 - 2)} "
                   f"L{f(x1)} {f(y1)}", stroke="#bfe8ff", sw=2)
    tag(p, w / 2 - 44, -h + 8, 36, 16, string=False, marks=1)
    return w, h


def organ_dish(p, r, t):
    w = r.uniform(150, 180)
    p.ellipse(0, -18, w / 2, 18, fill=light("#dfe8ea", 0.1), sw=3, op=0.9)
    c = mix(SKIN, "#a86b6b", r.uniform(0, 0.5))
    if t >= 4:
        c = mix(c, TIER_COLOURS[t], 0.4)
    pts = blob_pts(r, 0, -30, 34, 20, n=9, j=0.2)
    p.path(smooth_d(pts), fill=body_fill(p, tone(c, t), t), sw=2.5)
    p.path("M-16 -30 q 14 -10 30 0", stroke=dark(c, 0.3), sw=1.6)
    p.path(f"M{f(-w / 2)} -18 L{f(-w / 2)} -6 A {f(w / 2)} 8 0 0 0 {f(w / 2)} -6 L{f(w / 2)} -18", stroke=OUTLINE, sw=3)
    p.line(34, -52, 70, -80, stroke="#aab3bb", sw=3)
    tag(p, -w / 2 + 4, -62, 34, 16, string=False)
    return w, 90


def mount(p, r, t):
    c = fur(r, t)
    p.rect(-56, -30, 112, 30, fill=body_fill(p, "#6b4e36", t), rx=4)
    p.rect(-46, -36, 92, 8, fill=body_fill(p, "#8a6a4a", t), rx=2)
    mouse(p, 0, -36, r.uniform(1.05, 1.25), c, r, face=r.choice([1, -1]))
    p.rect(-20, -22, 40, 12, fill="#b8893a", sw=1.5, rx=2)
    return 180, 110


def nest(p, r, t):
    c = fur(r, t)
    w = r.uniform(150, 180)
    p.ellipse(0, -22, w / 2, 26, fill="#c9b48c", sw=3)
    for _ in range(18 if p.detail else 8):
        x, y = r.uniform(-w * 0.42, w * 0.42), r.uniform(-40, -8)
        p.line(x, y, x + r.uniform(-20, 20), y + r.uniform(-6, 6), stroke=r.choice(["#e9e4d2", "#a89070", "#8a7a5a"]), sw=2.4)
    mouse(p, 0, -26, 0.8, c, r, curled=True, face=r.choice([1, -1]))
    return w, 80


ARCHETYPES = {
    "specimen_jar": specimen_jar, "skull_stand": skull_stand, "tail_tray": tail_tray, "paw_tray": paw_tray,
    "tuft_bag": tuft_bag, "incisors": incisors, "skeleton_case": skeleton_case, "embryo_flask": embryo_flask,
    "altered": altered, "cage": cage, "whisker_card": whisker_card, "pelt_board": pelt_board,
    "organ_dish": organ_dish, "mount": mount, "nest": nest,
}
