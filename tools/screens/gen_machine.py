"""Machine room: backdrop, platforms, doors, cogs, dial, dashboard controls."""
import math

import svglib as S
from widgets import save, state_set, button_face, icon_check, icon_close, panel

CX = 627  # the machine's centre line, midway between the two platforms
WIN = (CX, 252, 150)  # the cog window: centre and radius
DIAL = (CX, 600)
DIAL_R = 100
SETTING_ANGLES = [-96.0, -52.0, 0.0, 58.0, 96.0]
REST_ANGLE = -122.4
SETTING_TIERS = ["rough", "coarse", "one", "fine", "veryfine"]
LABEL_RADIUS = 164
LABEL_W, LABEL_H = 104, 36
INTAKE = (58, 165, 294, 340)
OUTPUT = (902, 165, 294, 340)
DOOR_W, DOOR_H = 296, 340
COGS = [  # name, centre on canvas, outer radius, teeth, turn direction
    ("cog_large", (590, 275), 84, 18, 1),
    ("cog_medium", (682, 183), 56, 12, -1),
    ("cog_small", (683, 340), 38, 8, -1),
]
ADD_POWER = (145, 566, 120, 120)
CONFIRM = (1010, 580, 180, 64)
INFO = (427, 178, 400, 170)


def label_centre(i):
    a = math.radians(SETTING_ANGLES[i])
    return DIAL[0] + LABEL_RADIUS * math.sin(a), DIAL[1] - LABEL_RADIUS * math.cos(a)


def tier_pips(d, cx, cy, n, color, r=2.6, gap=7.5):
    x0 = cx - (n - 1) * gap / 2
    for k in range(n):
        d.add(S.circle(x0 + k * gap, cy, r, fill=color, stroke=S.SLATE0, sw=0.8))


def backdrop():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.lin([(0, S.SLATE1), (0.55, S.SLATE2), (1, S.SLATE0)])))
    # wall panels
    for x in range(0, 1281, 128):
        d.add(S.line(x, 110, x, 560, S.SLATE0, 3))
        d.add(S.line(x + 2, 110, x + 2, 560, S.SLATE4, 1, op=0.5))
    d.add(S.rect(0, 128, 1280, 6, fill=S.GREEN, op=0.8))
    # ceiling with pipes and lamps
    d.add(S.rect(0, 0, 1280, 112, fill=d.lin([(0, S.SLATE0), (1, S.SLATE2)])))
    for y, r in ((34, 9), (62, 6)):
        d.add(S.rect(0, y - r, 1280, 2 * r, fill=d.lin([(0, S.STEEL2), (0.5, S.STEEL0), (1, S.SLATE1)])))
        for x in range(40, 1280, 210):
            d.add(S.rect(x, y - r - 3, 14, 2 * r + 6, 2, fill=S.BRASS1))
    for x in (200, 1054):
        d.add(S.path(S.poly([(x - 60, 112), (x + 60, 112), (x + 40, 100), (x - 40, 100)]), fill=S.STEEL1))
        d.add(S.path(S.poly([(x - 60, 112), (x + 60, 112), (x + 150, 300), (x - 150, 300)]),
                     fill=d.lin([(0, ("#e8fff4", 0.10)), (1, ("#e8fff4", 0))])))
    # floor
    d.add(S.rect(0, 540, 1280, 180, fill=d.lin([(0, S.SLATE3), (0.1, S.SLATE2), (1, S.SLATE0)])))
    d.add(S.line(0, 540, 1280, 540, S.STEEL1, 2))
    for i in range(-20, 21):
        x0 = CX + i * 70
        d.add(S.line(x0, 542, CX + i * 150, 720, S.SLATE0, 2, op=0.7))
    for y in (575, 620, 675):
        d.add(S.line(0, y, 1280, y, S.SLATE0, 1.5, op=0.7))
    # door tracks and chamber frames
    for (x, y, w, h), side in ((INTAKE, -1), (OUTPUT, 1)):
        d.add(S.rect(x - 10, y - 10, w + 20, h + 20, 6, fill=d.lin([(0, S.STEEL1), (1, S.SLATE3)])))
        d.add(S.rect(x - 3, y - 3, w + 6, h + 6, 3, fill=S.SLATE0))
        rail_x0, rail_x1 = (0, x + w + 10) if side < 0 else (x - 10, 1280)
        for ry in (y - 16, y + h + 10):
            d.add(S.rect(rail_x0, ry, rail_x1 - rail_x0, 6, 2, fill=S.STEEL2))
            d.add(S.rect(rail_x0, ry + 4, rail_x1 - rail_x0, 2, 0, fill=S.SLATE0, op=0.6))
        # hazard sill
        sx, sy = x - 10, y + h + 20
        d.add(S.rect(sx, sy, w + 20, 14, 2, fill="#d7b53a"))
        for k in range(0, w + 20, 22):
            d.add(S.path(S.poly([(sx + k, sy + 14), (sx + k + 11, sy), (sx + k + 20, sy), (sx + k + 9, sy + 14)]),
                         fill=S.SLATE0))
    # door housings where the open doors rest
    d.add(S.rect(0, 150, 60, 370, 0, fill=d.lin([(0, S.SLATE0), (1, S.STEEL0)], 0, 0, 1, 0)))
    d.add(S.rect(1196, 150, 84, 370, 0, fill=d.lin([(0, S.STEEL0), (1, S.SLATE0)], 0, 0, 1, 0)))
    # the machine body
    mx0, mx1 = 370, 884
    body = "M%d 560 V170 Q%d 96 %d 96 H%d Q%d 96 %d 170 V560 Z" % (mx0, mx0, mx0 + 80, mx1 - 80, mx1, mx1)
    d.add(S.path(body, fill=d.lin([(0, S.STEEL1), (0.35, S.SLATE4), (1, S.SLATE1)])))
    d.add(S.path(body, stroke=S.BRASS2, sw=3))
    for x in (398, 856):
        d.add(S.rect(x - 8, 130, 16, 420, 4, fill=d.lin([(0, S.BRASS3), (1, S.BRASS1)], 0, 0, 1, 0)))
    S.rivets(d, [(398, 140 + k * 40) for k in range(11)] + [(856, 140 + k * 40) for k in range(11)], 2.8)
    # pipes into the chambers
    for y in (210, 420):
        d.add(S.rect(352, y - 10, 30, 20, 0, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
        d.add(S.rect(874, y - 10, 30, 20, 0, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    # cog window: bezel, back plate, arbor pins
    wx, wy, wr = WIN
    d.add(S.circle(wx, wy, wr + 16, fill=d.lin([(0, S.BRASS4), (0.5, S.BRASS2), (1, S.BRASS0)])))
    d.add(S.circle(wx, wy, wr + 4, fill=S.BRASS0))
    d.add(S.circle(wx, wy, wr, fill=d.rad([(0, S.SLATE3), (0.8, S.SLATE1), (1, S.SLATE0)])))
    for k in range(12):
        a = k * math.pi / 6
        d.add(S.line(wx + (wr - 10) * math.sin(a), wy - (wr - 10) * math.cos(a), wx + (wr - 26) * math.sin(a),
                     wy - (wr - 26) * math.cos(a), S.STEEL0, 2))
    for k in range(24):
        a = k * math.pi / 12
        S.rivets(d, [(wx + (wr + 10) * math.sin(a), wy - (wr + 10) * math.cos(a))], 2.2)
    for _, (cx, cy), r, _, _ in COGS:
        d.add(S.circle(cx, cy, 10, fill=S.SLATE0))
    # status lamps on the machine
    for i, col in enumerate((S.GREEN_LIGHT, "#d7b53a", S.RED)):
        d.add(S.circle(452 + i * 22, 120, 6, fill=col, stroke=S.SLATE0, sw=2))
    # console under the dial
    cons = "M400 712 L430 448 Q%d 420 %d 420 Q%d 420 824 448 L854 712 Z" % (CX - 60, CX, CX + 60)
    d.add(S.path(cons, fill=d.lin([(0, S.STEEL0), (1, S.SLATE1)])))
    d.add(S.path(cons, stroke=S.STEEL2, sw=2))
    # housings for the add-power slot and the confirm button
    x, y, w, h = ADD_POWER
    d.add(S.rect(x - 14, y - 14, w + 28, h + 28, 12, fill=d.lin([(0, S.STEEL1), (1, S.SLATE1)])))
    d.add(S.rect(x - 4, y - 4, w + 8, h + 8, 8, fill=S.SLATE0))
    x, y, w, h = CONFIRM
    d.add(S.rect(x - 14, y - 14, w + 28, h + 28, 12, fill=d.lin([(0, S.STEEL1), (1, S.SLATE1)])))
    d.add(S.rect(x - 4, y - 4, w + 8, h + 8, 8, fill=S.SLATE0))
    save(d, "machine/machine_room_bg.svg", "top-left at (0, 0)", "machine screen backdrop")


def platform(name, intake):
    x0, y0, w, h = INTAKE if intake else OUTPUT
    d = S.Doc(w, h)
    d.add(S.rect(0, 0, w, h, 4, fill=d.lin([(0, S.SLATE1), (0.7, S.SLATE3), (1, S.SLATE2)])))
    for k in range(1, 6):
        x = k * w / 6
        d.add(S.line(x, 10, x, h - 70, S.SLATE0, 2))
    lamp = S.GREEN_GLOW if intake else "#8fd3ff"
    d.add(S.rect(18, 14, w - 36, 10, 5, fill=lamp, op=0.8))
    d.add(S.rect(10, 10, w - 20, 40, 6, fill=d.lin([(0, (lamp, 0.25)), (1, (lamp, 0))])))
    # floor and the pad an item stands on
    d.add(S.path("M0 %d L%d %d L%d %d L%d %d Z" % (h - 70, 28, h - 96, w - 28, h - 96, w, h - 70),
                 fill=S.SLATE4))
    d.add(S.rect(0, h - 70, w, 70, 0, fill=d.lin([(0, S.STEEL0), (1, S.SLATE1)])))
    d.add(S.ellipse(w / 2, h - 44, 112, 22, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    d.add(S.ellipse(w / 2, h - 47, 96, 15, fill=d.rad([(0, (lamp, 0.7)), (1, S.BRASS1)])))
    d.add(S.ellipse(w / 2, h - 47, 96, 15, stroke=S.BRASS4, sw=1.5))
    # arrow showing which way items move
    ax = w / 2
    pts = [(ax - 16, 36), (ax + 10, 36), (ax + 10, 28), (ax + 26, 42), (ax + 10, 56), (ax + 10, 48), (ax - 16, 48)]
    d.add(S.path(S.poly(pts), fill=lamp, op=0.6))
    save(d, "machine/%s.svg" % name, "top-left at (%d, %d); item_spawnpoint at (%d, %d) local = (%d, %d) canvas, "
         "where the item stands (its picture's point (128, 244))" % (x0, y0, w / 2, h - 44, x0 + w / 2, y0 + h - 44),
         "%s (TextureButton with click mask)" % ("IntakePlatform" if intake else "OutputPlatform"))


def door(name, intake):
    d = S.Doc(DOOR_W, DOOR_H)
    w, h = DOOR_W, DOOR_H
    d.add(S.rect(0, 0, w, h, 5, fill=d.lin([(0, S.STEEL2), (0.5, S.STEEL1), (1, S.STEEL0)], 0, 0, 1, 0)))
    for k in range(5):
        y = 30 + k * 60
        d.add(S.rect(24, y, w - 48, 44, 4, fill=d.lin([(0, S.STEEL1), (1, S.SLATE4)])))
        d.add(S.line(26, y + 1.5, w - 26, y + 1.5, S.STEEL3, 1.2, op=0.6))
    # leading edge: hazard stripes where the door meets the machine
    ex = w - 28 if intake else 0
    d.add(S.rect(ex, 0, 28, h, 0, fill="#d7b53a"))
    for k in range(-2, 16):
        y = k * 26
        d.add(S.path(S.poly([(ex, y + 13), (ex + 28, y), (ex + 28, y + 13), (ex, y + 26)]), fill=S.SLATE1))
    d.add(S.line(ex if not intake else ex, 0, ex, h, S.SLATE0, 2))
    # view slit and handle
    sx = 70 if intake else 100
    d.add(S.rect(sx, 130, 126, 30, 8, fill=S.SLATE0))
    d.add(S.rect(sx + 4, 134, 118, 22, 6, fill=d.lin([(0, "#2c5a4a"), (1, "#0e211b")])))
    d.add(S.line(sx + 12, 138, sx + 40, 138, "#9fe8c8", 2, op=0.5))
    hx = w - 62 if intake else 34
    d.add(S.rect(hx, 188, 28, 90, 8, fill=d.lin([(0, S.BRASS4), (1, S.BRASS1)], 0, 0, 1, 0)))
    d.add(S.rect(hx + 8, 200, 12, 66, 5, fill=S.BRASS0))
    S.rivets(d, [(12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12), (w / 2, 12), (w / 2, h - 12)], 3.4)
    d.add(S.rect(1, 1, w - 2, h - 2, 5, stroke=S.SLATE0, sw=2))
    pos = "x -236 open, 58 closed" if intake else "x 1196 open, 901 closed"
    save(d, "machine/%s.svg" % name, "top-left; %s, y 165" % pos,
         "%s (TextureButton with click mask, group door)" % ("IntakeDoor" if intake else "OutputDoor"))


def cog(name, r_out, teeth):
    size = 2 * r_out + 4
    c = size / 2
    d = S.Doc(size, size)
    root = r_out - 11
    spokes = 5 if teeth >= 12 else 0
    dd = S.cog_d(c, c, r_out, root, teeth, hole=6, spokes=spokes, rim=14, hub=20 if spokes else 0)
    d.add(S.path(dd, evenodd=True, fill=d.rad([(0, S.BRASS4), (0.55, S.BRASS2), (1, S.BRASS0)], 0.38, 0.32, 0.8)))
    d.add(S.path(dd, evenodd=True, stroke=S.BRASS0, sw=1.4))
    d.add(S.circle(c, c, root - 4, stroke=S.BRASS4, sw=1, op=0.5))
    if not spokes:
        for k in range(6):
            a = k * math.pi / 3
            d.add(S.circle(c + root * 0.55 * math.sin(a), c - root * 0.55 * math.cos(a), root * 0.14, fill=S.BRASS0))
    d.add(S.circle(c, c, 14, fill=d.rad([(0, S.STEEL3), (1, S.STEEL0)])))
    d.add(S.circle(c, c, 6, fill=S.SLATE0))
    return d, size


def cogs():
    base_teeth = COGS[0][3]
    for name, (cx, cy), r, teeth, sign in COGS:
        d, size = cog(name, r, teeth)
        speed = sign * base_teeth / teeth
        save(d, "machine/%s.svg" % name, "pivot at centre (%d, %d); centre on canvas (%d, %d); %d teeth; turn rate "
             "%s x the large cog's, %s" % (size / 2, size / 2, cx, cy, teeth, S.f(abs(speed)),
                                             "clockwise" if sign > 0 else "counter-clockwise"),
             "Cogs, animation \"start\"")


def dial():
    size = 2 * DIAL_R + 24
    c = size / 2
    d = S.Doc(size, size)
    d.add(S.circle(c, c, DIAL_R + 10, fill=d.lin([(0, S.BRASS4), (0.5, S.BRASS2), (1, S.BRASS0)])))
    d.add(S.circle(c, c, DIAL_R, fill=d.rad([(0, S.SLATE3), (1, S.SLATE0)], 0.45, 0.4, 0.7)))
    for k in range(-130, 131, 5):
        a = math.radians(k)
        r0 = DIAL_R - (14 if k % 25 == 0 else 8)
        d.add(S.line(c + r0 * math.sin(a), c - r0 * math.cos(a), c + (DIAL_R - 4) * math.sin(a),
                     c - (DIAL_R - 4) * math.cos(a), S.STEEL2, 1.4 if k % 25 else 2))
    # rest mark
    a = math.radians(REST_ANGLE)
    d.add(S.circle(c + (DIAL_R - 22) * math.sin(a), c - (DIAL_R - 22) * math.cos(a), 5, fill=S.STEEL1))
    # each setting: a coloured wedge and as many pips as its position
    for i, ang in enumerate(SETTING_ANGLES):
        a = math.radians(ang)
        col = S.TIERS[SETTING_TIERS[i]]
        r1, r2 = DIAL_R - 4, DIAL_R - 30
        w = math.radians(5)
        pts = [(c + r1 * math.sin(a - w), c - r1 * math.cos(a - w)), (c + r1 * math.sin(a + w), c - r1 * math.cos(a + w)),
               (c + r2 * math.sin(a), c - r2 * math.cos(a))]
        d.add(S.path(S.poly(pts), fill=col, stroke=S.SLATE0, sw=1))
        pr = DIAL_R - 44
        px, py = c + pr * math.sin(a), c - pr * math.cos(a)
        tier_pips(d, px, py, i + 1, col, r=2.3, gap=6) if i < 3 else tier_pips(d, px, py, i + 1, col, r=2.0, gap=5)
    d.add(S.circle(c, c, 30, fill=d.lin([(0, S.STEEL2), (1, S.SLATE2)])))
    d.add(S.circle(c, c, 30, stroke=S.BRASS2, sw=2))
    save(d, "machine/dial_face.svg", "centre (%d, %d) on the dial's centre, canvas (%d, %d)" % (c, c, DIAL[0], DIAL[1]),
         "dashboard dial face (under the pointer)")


def pointer():
    w, h = 48, 150
    px, py = 24, 126
    d = S.Doc(w, h)
    needle = S.poly([(px, 4), (px + 9, 40), (px + 7, py - 8), (px - 7, py - 8), (px - 9, 40)])
    d.add(S.path(needle, fill=d.lin([(0, S.STEEL4), (0.5, S.STEEL2), (1, S.STEEL0)], 0, 0, 1, 0)))
    d.add(S.path(needle, stroke=S.SLATE0, sw=1.5))
    d.add(S.path(S.poly([(px, 6), (px + 5, 26), (px - 5, 26)]), fill=S.RED_LIGHT))
    d.add(S.circle(px, py, 21, fill=d.rad([(0, S.BRASS4), (0.6, S.BRASS2), (1, S.BRASS0)], 0.4, 0.35, 0.7)))
    d.add(S.circle(px, py, 21, stroke=S.BRASS0, sw=2))
    for k in range(6):
        a = k * math.pi / 3
        d.add(S.line(px + 12 * math.sin(a), py - 12 * math.cos(a), px + 18 * math.sin(a), py - 18 * math.cos(a),
                     S.BRASS0, 3))
    d.add(S.circle(px, py, 6, fill=S.SLATE0))
    save(d, "machine/dial_pointer.svg", "pivot (%d, %d) local, placed on the dial's centre (%d, %d); points up at "
         "rotation 0 (rest -122.4, settings -96 -52 0 58 96 degrees, clockwise positive)" % (px, py, DIAL[0], DIAL[1]),
         "dashboard pointer (TextureButton with click mask)")


def labels():
    for st in ("label", "highlight"):
        w, h = (LABEL_W, LABEL_H) if st == "label" else (LABEL_W + 12, LABEL_H + 12)
        d = S.Doc(w, h)
        if st == "label":
            d.add(S.rect(0, 0, w, h, 8, fill=d.lin([(0, S.STEEL0), (1, S.SLATE1)])))
            d.add(S.rect(1, 1, w - 2, h - 2, 7, stroke=S.STEEL2, sw=1.5))
            d.add(S.rect(5, 5, w - 10, h - 10, 5, fill=S.SLATE0, op=0.6))
            anchor = "centred on the label's point; label text drawn by the game inside (8, 6)-(96, 30)"
            use = "dashboard labels/0..4 plate"
        else:
            d.add(S.rect(1, 1, w - 2, h - 2, 12, fill=d.rad([(0, (S.GREEN_GLOW, 0.0)), (0.7, (S.GREEN_GLOW, 0.12)),
                                                             (1, (S.GREEN_GLOW, 0.35))])))
            d.add(S.rect(3, 3, w - 6, h - 6, 10, stroke=S.GREEN_GLOW, sw=3))
            anchor = "centred on the label's point (6 px larger than the plate on each side)"
            use = "dashboard labels/0..4 highlight"
        save(d, "machine/setting_%s.svg" % st, anchor, use)
    # one tier mark per setting, to stand beside the label's text
    for i, t in enumerate(SETTING_TIERS):
        d = S.Doc(40, 12)
        tier_pips(d, 20, 6, i + 1, S.TIERS[t], r=2.6, gap=7)
        save(d, "machine/setting_mark_%d.svg" % i, "centred 3 px under label %d's plate" % i,
             "dashboard label %d tier mark (%d pips)" % (i, i + 1))


def controls():
    def bolt(d, cx, cy, col, st):
        pts = [(cx + 6, cy - 30), (cx - 14, cy + 4), (cx - 1, cy + 4), (cx - 7, cy + 30), (cx + 14, cy - 6),
               (cx + 1, cy - 6)]
        d.add(S.circle(cx, cy, 38, fill=S.SLATE0, op=0.6))
        d.add(S.circle(cx, cy, 38, stroke=S.BRASS2 if st != "disabled" else S.STEEL0, sw=3))
        d.add(S.path(S.poly(pts), fill="#ffd23c" if st != "disabled" else S.STEEL1, stroke=S.SLATE0, sw=1.5))
    w, h = ADD_POWER[2], ADD_POWER[3]
    state_set("machine/add_power", w, h, bolt, "AddPower", r=14, accent=S.BRASS2,
              anchor="top-left at (%d, %d)" % ADD_POWER[:2])
    d = S.Doc(w, h)
    d.add(S.rect(0, 0, w, h, 12, fill=d.lin([(0, S.STEEL2), (1, S.STEEL0)])))
    d.add(S.rect(10, 10, w - 20, h - 20, 8, fill="#d7b53a"))
    for k in range(-6, 8):
        x = 10 + k * 18
        d.add(S.path(S.poly([(max(10, x), 10 if x >= 10 else 10 + (10 - x)), (min(w - 10, x + 9), 10), (x + 9 + h, h - 10),
                             (x + h, h - 10)]), fill=S.SLATE1))
    d.add(S.rect(10, 10, w - 20, h - 20, 8, stroke=S.SLATE0, sw=8))
    d.add(S.rect(w / 2 - 20, h - 24, 40, 10, 4, fill=S.STEEL3))
    S.rivets(d, [(8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)], 3)
    save(d, "machine/add_power_cover.svg", "top-left at AddPower's (0, 0); slides to y -230 and back (keep it in a "
         "clipping parent of AddPower's size so it leaves the slot from view)", "AddPower/Cover")

    def check(d, cx, cy, col, st):
        icon_check(d, cx, cy, col, 1.5)
    def cross(d, cx, cy, col, st):
        icon_close(d, cx, cy, col, 1.4)
    x, y, w, h = CONFIRM
    state_set("machine/confirm", w, h, check, "dashboard Confirm", r=12, accent=S.GREEN,
              anchor="top-left at (%d, %d); caption, if any, drawn by the game" % (x, y))
    state_set("machine/cancel", w, h, cross, "dashboard Cancel", r=12, accent=S.RED,
              anchor="top-left at (%d, %d), the same place as Confirm (never shown together)" % (x, y))
    for p in ("confirm", "cancel"):
        pass
    x, y, w, h = INFO
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=12, accent=S.GREEN)
    d.add(S.rect(16, 14, w - 32, 34, 6, fill=S.GREEN, op=0.85))
    d.add(S.line(20, 56, w - 20, 56, S.BRASS2, 1.5, op=0.7))
    save(d, "machine/setting_info_panel.svg", "top-left at (%d, %d); title `setting` in (22, 16)-(378, 46), body "
         "`label` in (22, 62)-(378, 156)" % (x, y), "dashboard setting_info")


def colour_tint_buttons():
    """Confirm and Cancel read by colour and by glyph: recolour their faces after the shared face."""
    import os
    from widgets import ROOT
    for name, top, bot in (("confirm", "#0a8a55", "#004528"), ("cancel", "#c8193a", "#5e0012")):
        for st in ("normal", "hover"):
            p = os.path.join(ROOT, "assets/art/machine/%s_%s.svg" % (name, st))
            txt = open(p).read()
            a, b = (S.STEEL0, S.SLATE2) if st == "normal" else (S.STEEL1, S.SLATE3)
            txt = txt.replace('stop-color="%s"/><stop offset="1" stop-color="%s"' % (a, b),
                              'stop-color="%s"/><stop offset="1" stop-color="%s"' % (top, bot), 1)
            open(p, "w").write(txt)


def build():
    backdrop()
    platform("intake_platform", True)
    platform("output_platform", False)
    door("intake_door", True)
    door("output_door", False)
    cogs()
    dial()
    pointer()
    labels()
    controls()
    colour_tint_buttons()


def preview(state="closed"):
    """Placement of the machine room's pictures, for the preview composer."""
    m = "assets/art/machine/"
    L = [m + "machine_room_bg.svg 0 0", m + "intake_platform.svg 58 165", m + "output_platform.svg 902 165"]
    for name, (cx, cy), r, _, _ in COGS:
        L.append("%s%s.svg %d %d 10 %d %d" % (m, name, cx, cy, r + 2, r + 2))
    L.append("%sdial_face.svg %d %d" % (m, DIAL[0] - DIAL_R - 12, DIAL[1] - DIAL_R - 12))
    for i in range(5):
        x, y = label_centre(i)
        L.append("%ssetting_label.svg %d %d" % (m, x - LABEL_W / 2, y - LABEL_H / 2))
        L.append("%ssetting_mark_%d.svg %d %d" % (m, i, x - 20, y + LABEL_H / 2 + 3))
        if i == 2:
            L.append("%ssetting_highlight.svg %d %d" % (m, x - LABEL_W / 2 - 6, y - LABEL_H / 2 - 6))
    L.append("%sdial_pointer.svg %d %d 0 24 126" % (m, DIAL[0], DIAL[1]))
    L.append("%sadd_power_normal.svg %d %d" % ((m,) + ADD_POWER[:2]))
    L.append("%sconfirm_normal.svg %d %d" % ((m,) + CONFIRM[:2]))
    if state == "closed":
        L += [m + "intake_door.svg 58 165", m + "output_door.svg 901 165"]
    else:
        L += [m + "intake_door.svg -236 165", m + "output_door.svg 1196 165", m + "setting_info_panel.svg %d %d" % INFO[:2]]
    return L
