"""Area screens: hallway with its quest board, research team, testing zone, gallery."""
import math

import svglib as S
from people import person
from widgets import save, state_set, panel, icon_check, icon_arrow

BOARD = (430, 170, 420, 300)
QUEST_PANEL = (190, 84, 900, 560)
RESEARCHERS = {"researcher1": (210, 196), "researcher2": (530, 186), "researcher3": (850, 196)}
PERSON = (220, 460)
TEST_PLATFORM = (250, 500, 300, 130)
SUBJECT = (780, 176, 220, 480)
TIER_KEYS = ["rough", "coarse", "one", "fine", "veryfine", "ultra"]
TILE = 120


def corridor(d, wall_top, wall_bot, floor, accent):
    """A room in one-point perspective: back wall, side walls, floor and ceiling."""
    vx0, vy0, vx1, vy1 = 300, 150, 980, 560
    d.add(S.rect(0, 0, 1280, 720, fill=S.SLATE0))
    d.add(S.path(S.poly([(0, 0), (1280, 0), (vx1, vy0), (vx0, vy0)]), fill=d.lin([(0, S.SLATE0), (1, S.SLATE2)])))
    d.add(S.path(S.poly([(0, 720), (1280, 720), (vx1, vy1), (vx0, vy1)]), fill=d.lin([(0, floor), (1, S.SLATE0)],
                                                                                         0, 1, 0, 0)))
    d.add(S.path(S.poly([(0, 0), (vx0, vy0), (vx0, vy1), (0, 720)]), fill=d.lin([(0, wall_bot), (1, wall_top)], 0, 0, 1, 0)))
    d.add(S.path(S.poly([(1280, 0), (vx1, vy0), (vx1, vy1), (1280, 720)]),
                 fill=d.lin([(0, wall_top), (1, wall_bot)], 0, 0, 1, 0)))
    d.add(S.rect(vx0, vy0, vx1 - vx0, vy1 - vy0, fill=d.lin([(0, wall_top), (1, wall_bot)])))
    # stripe along the walls
    d.add(S.path(S.poly([(0, 430), (vx0, 420), (vx0, 428), (0, 450)]), fill=accent, op=0.8))
    d.add(S.path(S.poly([(1280, 430), (vx1, 420), (vx1, 428), (1280, 450)]), fill=accent, op=0.8))
    d.add(S.rect(vx0, 420, vx1 - vx0, 8, fill=accent, op=0.8))
    # floor seams
    for k in range(-5, 6):
        d.add(S.line(640 + k * 57, vy1, 640 + k * 57 * 1280 / 680, 720, S.SLATE0, 1.5, op=0.6))
    for t in (0.2, 0.45, 0.75):
        yy = vy1 + (720 - vy1) * t
        d.add(S.line(vx0 * (1 - t), yy, vx1 + (1280 - vx1) * t, yy, S.SLATE0, 1.2, op=0.5))
    # ceiling lamps
    for t in (0.25, 0.6):
        yy = vy0 * t
        x0 = vx0 * (1 - t) + 0 * t
        d.add(S.rect(420 + (1 - t) * 0, yy + 20, 440, 10, 4, fill="#e8fff4", op=0.5 + 0.3 * t))


def hallway():
    d = S.Doc(1280, 720)
    corridor(d, "#3b4a52", "#27323a", "#2b363d", S.GREEN)
    # doors in the side walls, drawn in the walls' perspective toward the far wall
    def on_wall(x, h):
        """The point at depth x (0 near .. 300 far, left wall) and height h (0 floor .. 1 ceiling)."""
        top, bottom = 150 * x / 300, 720 - 160 * x / 300
        return (x, bottom - h * (bottom - top))

    for side in (1, -1):
        def pt(x, h):
            px, py = on_wall(x, h)
            return (px if side > 0 else 1280 - px, py)

        d.add(S.path(S.poly([pt(40, 0.0), pt(40, 0.62), pt(170, 0.62), pt(170, 0.0)]), fill=S.SLATE1,
                     stroke=S.STEEL1, sw=3, join="round"))
        d.add(S.path(S.poly([pt(58, 0.36), pt(58, 0.56), pt(152, 0.56), pt(152, 0.36)]), fill="#20343a"))
        d.add(S.path(S.poly([pt(140, 0.27), pt(140, 0.33), pt(150, 0.33), pt(150, 0.27)]), fill=S.STEEL2))
    d.add(S.rect(360, 470, 560, 24, 4, fill=S.SLATE1, op=0.6))
    save(d, "hallway/hallway_bg.svg", "top-left at (0, 0)", "hallway backdrop")
    x0, y0, w, h = BOARD
    d = S.Doc(w, h)
    d.add(S.rect(0, 0, w, h, 10, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    d.add(S.rect(14, 14, w - 28, h - 28, 6, fill=d.lin([(0, "#6d5a44"), (1, "#4e3f30")])))
    notes = [(40, 40, -4), (150, 34, 3), (262, 44, -2), (70, 160, 2), (190, 150, -3), (300, 164, 4)]
    for k, (nx, ny, rot) in enumerate(notes):
        col = "#efe6cf" if k % 3 else "#dcefe5"
        d.add(S.rect(nx, ny, 90, 96, 2, fill=col, extra=' transform="rotate(%d %d %d)"' % (rot, nx + 45, ny + 48)))
        for j in range(4):
            d.add(S.line(nx + 12, ny + 30 + j * 14, nx + 76 - (j % 2) * 14, ny + 30 + j * 14, "#8a8474", 2))
        d.add(S.circle(nx + 45, ny + 10, 6, fill=S.RED if k == 2 else S.GREEN))
    S.rivets(d, [(8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)], 3)
    save(d, "hallway/quest_board.svg", "top-left at (%d, %d)" % (x0, y0), "quest_board (TextureButton with click mask)")
    x0, y0, w, h = QUEST_PANEL
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=20, accent=S.GREEN)
    d.add(S.rect(24, 20, w - 48, 46, 8, fill=d.lin([(0, S.STEEL0), (1, S.SLATE2)])))
    d.add(S.label("QUEST BOARD", 44, 54, 22, S.STEEL4, weight=3))
    d.add(S.rect(24, 80, 412, 456, 12, fill=S.SLATE0, op=0.7))
    d.add(S.rect(452, 80, 424, 456, 12, fill=d.lin([(0, S.SLATE2), (1, S.SLATE0)])))
    d.add(S.rect(452, 80, 424, 456, 12, stroke=S.BRASS1, sw=1.5))
    d.add(S.rect(470, 96, 388, 44, 6, fill=S.SLATE0))
    save(d, "hallway/quest_panel.svg", "top-left at (%d, %d); list in (32, 88)-(428, 528) local, entries 396×52; "
         "`Title` in (476, 100)-(852, 136); `Desc` in (472, 150)-(856, 450); `Submit` at (554, 466); `Close` at "
         "(836, 24)" % (x0, y0), "hallway_scene/QuestPanel")
    for st in ("normal", "hover", "pressed", "disabled"):
        d = S.Doc(396, 52)
        rim = {"normal": S.STEEL0, "hover": S.GREEN_GLOW, "pressed": S.BRASS3, "disabled": S.SLATE4}[st]
        fill = {"normal": S.SLATE3, "hover": S.STEEL0, "pressed": S.SLATE2, "disabled": S.SLATE2}[st]
        d.add(S.rect(1, 1, 394, 50, 8, fill=fill, stroke=rim, sw=2))
        d.add(S.rect(12, 12, 28, 28, 4, fill=S.SLATE0))
        if st == "disabled":
            icon_check(d, 26, 26, S.GREEN_LIGHT, 0.8)
        else:
            d.add(S.circle(26, 26, 6, fill=S.BRASS3 if st != "pressed" else S.GREEN_GLOW))
        save(d, "hallway/quest_entry_%s.svg" % st, "entry top-left; text from (52, 8) to (388, 44); disabled = "
             "completed (check mark)", "quest list entry (%s)" % st)
    state_set("hallway/btn_submit", 220, 56, lambda d, cx, cy, c, st: icon_arrow(d, cx, cy, c, 1.0),
              "QuestPanel Submit", r=12, anchor="top-left at the panel's (554, 466); caption drawn by the game")


def research():
    d = S.Doc(1280, 720)
    corridor(d, "#3d4d48", "#26332f", "#2a3733", S.GREEN)
    for k in range(3):
        x = 340 + k * 220
        d.add(S.rect(x, 190, 160, 100, 6, fill="#16262a", stroke=S.STEEL1, sw=3))
        d.add(S.path(S.poly([(x + 12, 270), (x + 40, 230), (x + 70, 250), (x + 100, 210), (x + 148, 226)], False),
                     stroke="#7fe0ff", sw=2.5, op=0.8))
    # a lab bench along the back wall, behind the researchers: top, front with drawers, a few vessels
    d.add(S.path(S.poly([(318, 468), (962, 468), (972, 480), (308, 480)]), fill=S.STEEL2))
    d.add(S.rect(308, 480, 664, 80, fill=d.lin([(0, S.STEEL0), (1, S.SLATE3)])))
    for k in range(6):
        x = 322 + k * 108
        d.add(S.rect(x, 492, 96, 56, 3, stroke=S.SLATE1, sw=1.5, op=0.8))
        d.add(S.rect(x + 36, 500, 24, 4, 2, fill=S.STEEL2, op=0.8))
    for x, h, col in ((356, 34, "#7fe0ff"), (384, 24, S.GREEN_GLOW), (874, 30, "#d571eb"), (902, 40, "#7fe0ff")):
        d.add(S.path("M%d %d V%d L%d 468 H%d L%d %d V%d Z" % (x - 4, 468 - h, 468 - h * 0.55, x - 12, x + 12, x + 4,
                                                             468 - h * 0.55, 468 - h), fill=S.STEEL4, op=0.35))
        d.add(S.path(S.poly([(x - 9, 462), (x + 9, 462), (x + 12, 468), (x - 12, 468)]), fill=col, op=0.6))
    d.add(S.rect(600, 440, 80, 28, 3, fill=S.SLATE2, stroke=S.STEEL1, sw=2))
    d.add(S.rect(610, 447, 40, 14, 2, fill="#16262a"))
    d.add(S.circle(664, 454, 5, fill=S.GREEN_GLOW, op=0.8))
    save(d, "research/research_bg.svg", "top-left at (0, 0); researchers stand at the marked places",
         "research team backdrop")
    looks = {
        "researcher1": dict(skin="#e9c9a6", hair="#3b2a1e", hair_style="short", coat="#eef3f5", coat_dark="#a8b6bd",
                            shirt="#2f5d7a", trousers="#34404a", shoes="#1c1f22", glasses=True, accessory="clipboard"),
        "researcher2": dict(skin="#b9835a", hair="#141414", hair_style="bun", coat="#eef3f5", coat_dark="#a8b6bd",
                            shirt="#7a2f45", trousers="#2a2f36", shoes="#22201e", accessory="tablet"),
        "researcher3": dict(skin="#f1d3b8", hair="#8b8b86", hair_style="receding", coat="#d9e2e6", coat_dark="#93a3ab",
                            shirt="#4a5a3a", trousers="#3b3a34", shoes="#1c1f22", glasses=True, beard=True,
                            accessory="tool"),
    }
    fields = {"researcher1": "energy", "researcher2": "power", "researcher3": "outputs"}
    for name, look in looks.items():
        d = person(PERSON[0], PERSON[1], **look)
        x, y = RESEARCHERS[name]
        save(d, "research/%s.svg" % name, "top-left at (%d, %d); feet at (110, 448) local" % (x, y),
             "buttons/%s (%s requests; outline on hover)" % (name, fields[name]))


def testing():
    d = S.Doc(1280, 720)
    corridor(d, "#c7d0d4", "#8d999f", "#6f7b81", "#8fd3ff")
    d.add(S.rect(380, 180, 520, 180, 8, fill="#10202a", stroke=S.STEEL1, sw=6))
    d.add(S.rect(390, 190, 500, 160, 4, fill=d.lin([(0, "#234652"), (1, "#0f1c22")])))
    d.add(S.line(420, 200, 520, 340, "#ffffff", 6, op=0.07))
    d.add(S.line(470, 200, 570, 340, "#ffffff", 3, op=0.06))
    # the subject's place: a painted floor ring in the floor's perspective, with four alignment ticks
    fx, fy = 890, 643
    d.add(S.ellipse(fx, fy, 118, 24, fill="#d7b53a", op=0.14))
    d.add(S.ellipse(fx, fy, 118, 24, stroke="#d7b53a", sw=4, op=0.75))
    d.add(S.ellipse(fx, fy, 92, 17, stroke="#d7b53a", sw=1.5, op=0.45))
    for dx, dy in ((-132, 0), (132, 0), (0, -29), (0, 29)):
        if dx:
            d.add(S.line(fx + dx - 8 * (dx > 0) + 8 * (dx < 0), fy, fx + dx + 10 * (dx > 0) - 10 * (dx < 0), fy,
                         "#d7b53a", 3, op=0.75))
        else:
            d.add(S.line(fx, fy + dy - 3 * (dy > 0) + 3 * (dy < 0), fx, fy + dy + 4 * (dy > 0) - 4 * (dy < 0),
                         "#d7b53a", 3, op=0.75))
    save(d, "testing/testing_bg.svg", "top-left at (0, 0)", "testing zone backdrop")
    x0, y0, w, h = TEST_PLATFORM
    d = S.Doc(w, h)
    d.add(S.rect(20, 50, w - 40, h - 50, 8, fill=d.lin([(0, S.STEEL1), (1, S.SLATE1)])))
    d.add(S.ellipse(w / 2, 50, w / 2 - 10, 34, fill=d.lin([(0, S.STEEL3), (1, S.STEEL0)])))
    d.add(S.ellipse(w / 2, 46, w / 2 - 30, 22, fill=d.rad([(0, ("#8fd3ff", 0.6)), (1, S.STEEL1)])))
    d.add(S.ellipse(w / 2, 46, w / 2 - 30, 22, stroke="#8fd3ff", sw=2))
    for k in range(5):
        d.add(S.rect(40 + k * 46, 96, 30, 8, 3, fill="#8fd3ff", op=0.6))
    save(d, "testing/test_platform.svg", "top-left at (%d, %d); spawn point (150, 46) local = (%d, %d) canvas, "
         "where the item stands (its picture's point (128, 244))" % (x0, y0, x0 + 150, y0 + 46), "Buttons/Platform (click mask)")
    d = person(SUBJECT[2], SUBJECT[3], skin="#dcb291", hair="#4a3020", hair_style="tied", coat="#c77a3e",
               coat_dark="#8a4f24", shirt="#c77a3e", trousers="#8a4f24", shoes="#2a2a2a", jumpsuit=True)
    save(d, "testing/test_subject.svg", "top-left at (%d, %d); feet at (110, 467) local" % SUBJECT[:2],
         "Buttons/Girl (click mask; wobble while a reaction plays)")


def tier_mark(d, cx, cy, i, col, s=1.0):
    """Tier mark besides colour, the one the item pictures carry in their corner (tools/items): rough a
    square, coarse a disc, 1:1 a diamond, fine a hexagon, very fine a five-point star, ultra an
    eight-point star, each holding one to six dark pips."""
    b = 5.0 * s  # the square's half side; the other shapes are sized from it as on the items

    def ring(r, n):
        return [(cx + r * math.cos(-math.pi / 2 + 2 * math.pi * k / n),
                 cy + r * math.sin(-math.pi / 2 + 2 * math.pi * k / n)) for k in range(n)]

    def star(ro, ri, n, dy=0.0):
        return [(cx + (ro if k % 2 == 0 else ri) * math.cos(-math.pi / 2 + math.pi * k / n),
                 cy + dy + (ro if k % 2 == 0 else ri) * math.sin(-math.pi / 2 + math.pi * k / n)) for k in range(2 * n)]

    shapes = [S.poly([(cx - b, cy - b), (cx + b, cy - b), (cx + b, cy + b), (cx - b, cy + b)]),
              S.poly([(cx, cy - b * 1.2), (cx + b * 1.2, cy + b), (cx - b * 1.2, cy + b)]),
              S.circle_d(cx, cy, b * 1.1),
              S.poly(ring(b * 1.3, 4)),
              S.poly(star(b * 1.45, b * 0.62, 4)),
              S.poly(star(b * 1.45, b * 0.66, 6))]
    d.add(S.path(shapes[i], fill=col, stroke=S.SLATE0, sw=1.2 * s))
    q = b * 0.38
    pips = [[(0, 0)],
            [(-q, 0), (q, 0)],
            [(0, -q), (-q, q * 0.8), (q, q * 0.8)],
            [(-q, -q), (q, -q), (-q, q), (q, q)],
            [(-q, -q), (q, -q), (0, 0), (-q, q), (q, q)],
            [(-q, -q), (q, -q), (-q, 0), (q, 0), (-q, q), (q, q)]]
    for dx, dy in pips[i]:
        d.add(S.circle(cx + dx, cy + dy, b * 0.17, fill=S.SLATE0))


def gallery():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.lin([(0, S.SLATE2), (1, S.SLATE0)])))
    for x in range(0, 1281, 64):
        d.add(S.line(x, 0, x, 720, S.SLATE3, 1, op=0.4))
    d.add(S.rect(0, 96, 1280, 4, fill=S.GREEN, op=0.8))
    d.add(S.label("GALLERY", 40, 62, 30, S.STEEL4, weight=4))
    panel(d, 30, 120, 790, 580, r=18, accent=S.STEEL2)
    save(d, "gallery/gallery_bg.svg", "top-left at (0, 0); tier filter row inside the panel's top, "
         "buttons from (56, 136) 93 apart (87×40 each, seven fit before the panel's edge at 806); grid well "
         "(44, 186)-(806, 686), 6 tiles of 120 a row with 6 px gaps; viewer at (840, 120)", "item_gallery backdrop")
    for i, key in enumerate(TIER_KEYS):
        col = S.TIERS[key]
        d = S.Doc(TILE, TILE)
        d.add(S.rect(1, 1, TILE - 2, TILE - 2, 12, fill=d.rad([(0, S.SLATE3), (1, S.SLATE0)])))
        d.add(S.rect(2.5, 2.5, TILE - 5, TILE - 5, 11, stroke=col, sw=5))
        d.add(S.rect(8, 8, TILE - 16, TILE - 16, 8, stroke=col, sw=1, op=0.45))
        # the tier's mark bottom right and its pips bottom left, in the strip under the picture: the
        # picture's own corner mark sits top right, and a second mark there would overlap it
        tier_mark(d, TILE - 17, TILE - 12, i, col, 1.0)
        for k in range(i + 1):
            d.add(S.rect(12 + k * 11, TILE - 16, 8, 8, 2, fill=col, stroke=S.SLATE0, sw=0.8))
        save(d, "gallery/tile_frame_%s.svg" % key, "tile top-left; Rarity/Icon at x 4 (24 for r4a) inside (4, 4)-"
             "(116, 104); tier shown by colour, a mark bottom right and %d pip%s bottom left" % (i + 1, "s" if i else ""),
             "gallery tile Rarity (%s)" % key)
        d = S.Doc(TILE, 30)
        tier_mark(d, 15, 15, i, col, 1.4)
        for k in range(i + 1):
            d.add(S.rect(32 + k * 13, 10, 9, 9, 2, fill=col, stroke=S.SLATE0, sw=0.8))
        save(d, "gallery/tier_mark_%s.svg" % key, "left of the viewer's tier line", "gallery viewer tier mark")
    for st in ("normal", "hover", "disabled"):
        d = S.Doc(TILE, TILE)
        if st == "hover":
            d.add(S.rect(1, 1, TILE - 2, TILE - 2, 12, fill="#ffffff", op=0.06))
            d.add(S.rect(1.5, 1.5, TILE - 3, TILE - 3, 12, stroke="#ffffff", sw=3, op=0.8))
        elif st == "disabled":
            d.add(S.rect(1.5, 1.5, TILE - 3, TILE - 3, 12, stroke=S.GREEN_GLOW, sw=4))
            for cx, cy in ((10, 10), (TILE - 10, 10), (10, TILE - 10), (TILE - 10, TILE - 10)):
                d.add(S.circle(cx, cy, 5, fill=S.GREEN_GLOW))
        else:
            d.add(S.rect(1, 1, TILE - 2, TILE - 2, 12, fill="#000000", op=0.01))
        save(d, "gallery/tile_select_%s.svg" % st, "over the tile, same rectangle",
             "gallery tile Frame (%s; disabled = the selected tile)" % st)
    d = S.Doc(56, 68)
    d.add(S.path("M14 30 V20 A14 14 0 0 1 42 20 V30 H35 V20 A7 7 0 0 0 21 20 V30 Z",
                 fill=d.lin([(0, S.STEEL4), (1, S.STEEL1)], 0, 0, 1, 0)))
    d.add(S.rect(6, 28, 44, 36, 6, fill=d.lin([(0, S.BRASS4), (1, S.BRASS0)])))
    d.add(S.rect(6, 28, 44, 36, 6, stroke=S.BRASS0, sw=1.5))
    d.add(S.circle(28, 42, 5, fill=S.SLATE0))
    d.add(S.rect(26, 44, 4, 11, 1.5, fill=S.SLATE0))
    save(d, "gallery/lock.svg", "centred on the tile", "gallery tile Lock/Icon")
    # filter (tier) and category buttons: the caption is drawn by the game
    state_set("gallery/btn_filter", 87, 40, None, "gallery tier filter button (caption drawn by the game)", r=8)
    state_set("gallery/btn_category", 130, 44, None, "gallery category button (caption drawn by the game)", r=10,
              accent=S.BRASS2, chamfer=True)
    d = S.Doc(420, 580)
    panel(d, 0, 0, 420, 580, r=18)
    d.add(S.ellipse(210, 300, 160, 26, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    d.add(S.ellipse(210, 296, 144, 18, fill=d.rad([(0, ("#ffffff", 0.25)), (1, S.BRASS1)])))
    d.add(S.rect(24, 330, 372, 40, 6, fill=S.SLATE0))
    d.add(S.rect(24, 378, 372, 30, 6, fill=S.SLATE0, op=0.7))
    d.add(S.rect(24, 416, 372, 140, 6, fill=S.SLATE0, op=0.5))
    save(d, "gallery/gallery_viewer.svg", "top-left at (840, 120); picture anchor (where the item stands) at (210, 296) "
         "local; name (34, 334)-(386, 366); tier line (34, 380)-(386, 406) with its tier mark at its left; "
         "description (34, 420)-(386, 552)", "gallery viewer")


def build():
    hallway()
    research()
    testing()
    gallery()


def preview(which):
    if which == "hallway":
        return ["assets/art/hallway/hallway_bg.svg 0 0", "assets/art/hallway/quest_board.svg %d %d" % BOARD[:2]]
    if which == "quests":
        x, y = QUEST_PANEL[:2]
        L = ["assets/art/hallway/hallway_bg.svg 0 0", "assets/art/hallway/quest_panel.svg %d %d" % (x, y)]
        for k, st in enumerate(("normal", "hover", "pressed", "disabled", "normal")):
            L.append("assets/art/hallway/quest_entry_%s.svg %d %d" % (st, x + 32, y + 88 + k * 58))
        L.append("assets/art/hallway/btn_submit_normal.svg %d %d" % (x + 554, y + 466))
        L.append("assets/art/ui/btn_close_normal.svg %d %d" % (x + 836, y + 24))
        return L
    if which == "research":
        L = ["assets/art/research/research_bg.svg 0 0"]
        for n, (x, y) in RESEARCHERS.items():
            L.append("assets/art/research/%s.svg %d %d" % (n, x, y))
        return L
    if which == "testing":
        return ["assets/art/testing/testing_bg.svg 0 0", "assets/art/testing/test_platform.svg %d %d" % TEST_PLATFORM[:2],
                "assets/art/testing/test_subject.svg %d %d" % SUBJECT[:2]]
    L = ["assets/art/gallery/gallery_bg.svg 0 0", "assets/art/gallery/gallery_viewer.svg 840 120"]
    for i, key in enumerate(TIER_KEYS):
        L.append("assets/art/gallery/btn_filter_%s.svg %d 136" % ("disabled" if i == 2 else "normal", 56 + i * 93))
    for k in range(18):
        key = TIER_KEYS[k % 6]
        x, y = 50 + (k % 6) * 126, 190 + (k // 6) * 126
        L.append("assets/art/gallery/tile_frame_%s.svg %d %d" % (key, x, y))
        if k % 4 == 3:
            L.append("assets/art/gallery/lock.svg %d %d" % (x + 32, y + 26))
        if k == 7:
            L.append("assets/art/gallery/tile_select_disabled.svg %d %d" % (x, y))
    for i, c in enumerate(("normal", "hover", "pressed", "disabled", "normal")):
        L.append("assets/art/gallery/btn_category_%s.svg %d 600" % (c, 60 + i * 150))
    L.append("assets/art/gallery/tier_mark_fine.svg 874 500")
    return L
