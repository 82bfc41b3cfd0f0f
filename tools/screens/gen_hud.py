"""Player HUD, pause menu and inventory panel."""
import svglib as S
from widgets import save, state_set, panel, icon_map, icon_bag, icon_pause, icon_wrench, icon_close, icon_history

GAUGE = (14, 10, 470, 84)
BAR = (80, 22, 300, 24)  # inside the gauge frame
BUTTONS = [("map", 1048), ("inventory", 1124), ("pause", 1200), ("history", 972), ("inventory_editor", 896)]
BTN = 64
INV = (90, 60, 1100, 600)
TILE = (120, 144)


def gauge():
    x0, y0, w, h = GAUGE
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=14, accent=S.GREEN)
    # bolt badge
    d.add(S.circle(42, 42, 26, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    d.add(S.circle(42, 42, 20, fill=S.SLATE0))
    d.add(S.path(S.poly([(46, 24), (32, 45), (41, 45), (37, 60), (52, 38), (43, 38)]), fill="#ffd23c"))
    bx, by, bw, bh = BAR
    d.add(S.rect(bx - 4, by - 4, bw + 8, bh + 8, 6, fill=S.SLATE0))
    d.add(S.rect(bx - 4, by - 4, bw + 8, bh + 8, 6, stroke=S.STEEL2, sw=1.2))
    for k in range(11):
        x = bx + k * bw / 10
        d.add(S.line(x, by + bh + 6, x, by + bh + (12 if k % 5 == 0 else 9), S.STEEL2, 1.2))
    # percentage window
    d.add(S.rect(392, 16, 66, 36, 6, fill=S.SLATE0))
    d.add(S.rect(392, 16, 66, 36, 6, stroke=S.BRASS2, sw=1.2))
    save(d, "hud/power_gauge_frame.svg", "top-left at (%d, %d); bars at (%d, %d) local, %d×%d; `Percentage` in "
         "(394, 18)-(456, 50); `PowerNotice` below the frame at (94, 96)" % (x0, y0, bx, by, bw, bh), "HUD Gauge frame")
    bw, bh = BAR[2], BAR[3]
    d = S.Doc(bw, bh)
    d.add(S.rect(0, 0, bw, bh, 4, fill=d.lin([(0, "#0b1410"), (1, "#16241e")])))
    for k in range(1, 10):
        d.add(S.line(k * bw / 10, 2, k * bw / 10, bh - 2, S.SLATE4, 1, op=0.6))
    save(d, "hud/power_bar_under.svg", "the bar's background, at the bar's rectangle", "HUD power bar (under)")
    d = S.Doc(bw, bh)
    d.add(S.rect(0, 0, bw, bh, 4, fill=d.lin([(0, "#4ff0a6"), (0.45, S.GREEN_LIGHT), (1, "#00452a")])))
    d.add(S.rect(2, 2, bw - 4, 6, 3, fill="#ffffff", op=0.22))
    for k in range(1, 10):
        d.add(S.line(k * bw / 10, 3, k * bw / 10, bh - 3, "#003a22", 1, op=0.5))
    save(d, "hud/power_bar_fill.svg", "the bar's fill, cropped (not stretched) to the value's share", "HUD power bar")
    d = S.Doc(bw, bh)
    d.add(S.rect(0, 0, bw, bh, 4, fill=("#e0a020")) .replace('fill="#e0a020"', 'fill="#e0a020" fill-opacity="0.28"'))
    for k in range(-2, 40):
        x = k * 12
        d.add(S.path(S.poly([(x, bh), (x + 6, bh), (x + 6 + bh, 0), (x + bh, 0)]), fill="#ffcc55", op=0.55))
    d.add(S.rect(0.75, 0.75, bw - 1.5, bh - 1.5, 4, stroke="#ffcc55", sw=1.5))
    save(d, "hud/requirement_bar_fill.svg", "over the power bar, same rectangle, cropped to the value's share "
         "(hatched so the requirement reads without colour)", "HUD requirement bar")
    # reputation plate: a facility badge
    d = S.Doc(170, 60)
    panel(d, 0, 0, 170, 60, r=12, accent=S.GREEN, rivet=False)
    d.add(S.path(S.poly(S.star_pts(32, 30, 17, 7.5, 5)), fill=S.BRASS3, stroke=S.BRASS0, sw=1.2))
    d.add(S.rect(58, 14, 100, 32, 6, fill=S.SLATE0))
    save(d, "hud/reputation_plate.svg", "top-left at (494, 16); `Reputation` text centred in (60, 16)-(156, 44)",
         "HUD Reputation")
    d = S.Doc(420, 96)
    d.add(S.path("M0 0 H420 V72 Q420 96 396 96 H24 Q0 96 0 72 Z", fill=S.SLATE0, op=0.82))
    d.add(S.path("M0 0 H420 V72 Q420 96 396 96 H24 Q0 96 0 72 Z", stroke=S.BRASS1, sw=1.5, op=0.8))
    save(d, "hud/hud_button_backing.svg", "top-left at (942, 0), behind the HUD buttons", "HUD bg_black")


def buttons():
    glyphs = {"map": icon_map, "inventory": icon_bag, "pause": icon_pause, "inventory_editor": icon_wrench,
              "history": icon_history}
    for name, x in BUTTONS:
        g = glyphs[name]
        state_set("hud/btn_%s" % name, BTN, BTN, lambda d, cx, cy, c, st, g=g: g(d, cx, cy, c, 1.05),
                  "HUD %s button" % name, r=12, anchor="top-left at (%d, 14)" % x)


def pause_menu():
    w, h = 420, 440
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=18)
    d.add(S.rect(24, 22, w - 48, 54, 8, fill=d.lin([(0, S.STEEL0), (1, S.SLATE2)])))
    d.add(S.path(S.cog_d(56, 49, 16, 12, 10, hole=6), evenodd=True, fill=S.BRASS2))
    d.add(S.path(S.cog_d(w - 56, 49, 16, 12, 10, hole=6), evenodd=True, fill=S.BRASS2))
    d.add(S.label("PAUSED", w / 2, 61, 24, S.STEEL4, anchor="middle", weight=3.2))
    for k in range(3):
        d.add(S.rect(50, 112 + k * 96, w - 100, 76, 10, fill=S.SLATE0, op=0.55))
    save(d, "hud/pause_menu_panel.svg", "centred on the canvas, top-left at (430, 140); three button wells at "
         "(50, 112+96k) local, 320×76, for menu buttons of ui/menu_button_*", "Pausemenu panel")


def inventory():
    x0, y0, w, h = INV
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=20, accent=S.BRASS2)
    d.add(S.rect(24, 20, w - 48, 46, 8, fill=d.lin([(0, S.STEEL0), (1, S.SLATE2)])))
    d.add(S.label("INVENTORY", 44, 54, 22, S.STEEL4, weight=3))
    # grid well and viewer well
    d.add(S.rect(24, 80, 660, 496, 12, fill=S.SLATE0, op=0.7))
    d.add(S.rect(24, 80, 660, 496, 12, stroke=S.STEEL0, sw=1.5))
    d.add(S.rect(700, 80, 376, 496, 12, fill=d.lin([(0, S.SLATE2), (1, S.SLATE0)])))
    d.add(S.rect(700, 80, 376, 496, 12, stroke=S.BRASS1, sw=1.5))
    save(d, "hud/inventory_panel.svg", "top-left at (%d, %d); grid (ScrollContainer) in (32, 88)-(676, 568) local, "
         "5 tiles of %d×%d a row; viewer in (700, 80)-(1076, 576); close button at (1040, 24)" % ((x0, y0) + TILE),
         "item_manager panel")
    # viewer: stand for the large picture, slots for title, amount, setting line, description
    vw, vh = 376, 496
    d = S.Doc(vw, vh)
    d.add(S.ellipse(vw / 2, 222, 140, 24, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
    d.add(S.ellipse(vw / 2, 218, 124, 16, fill=d.rad([(0, ("#8fd3ff", 0.35)), (1, S.BRASS1)])))
    d.add(S.rect(20, 252, vw - 40, 40, 6, fill=S.SLATE0))
    d.add(S.rect(20, 298, vw - 40, 24, 5, fill=S.SLATE0, op=0.7))
    d.add(S.rect(20, 328, vw - 40, 96, 6, fill=S.SLATE0, op=0.55))
    save(d, "hud/inventory_viewer.svg", "top-left at the panel's (700, 80); item picture's anchor (where the item stands) at "
         "(188, 218) local, the 256 px illustration scaled to 200 px (box (88, 18)-(288, 218)) with its display "
         "offset scaled alike, since a full-size picture with its offset would cover the title; title (30, 256)-(346, 288), amount and setting line (30, 300)-(346, 320), description "
         "(30, 332)-(346, 420); select button below at (78, 432)", "item_manager viewer")
    tw, th = TILE
    for st in ("normal", "hover", "pressed"):
        d = S.Doc(tw, th)
        rim = {"normal": S.STEEL0, "hover": S.GREEN_GLOW, "pressed": S.BRASS3}[st]
        d.add(S.rect(1, 1, tw - 2, th - 2, 10, fill=d.lin([(0, S.SLATE3), (1, S.SLATE1)])))
        d.add(S.rect(1, 1, tw - 2, th - 2, 10, stroke=rim, sw=2 if st == "normal" else 3))
        d.add(S.rect(10, 8, tw - 20, 90, 8, fill=S.SLATE0, op=0.6))
        d.add(S.rect(6, 104, tw - 12, 34, 6, fill=S.SLATE0, op=0.8))
        if st == "hover":
            d.add(S.rect(10, 8, tw - 20, 90, 8, fill=S.GREEN_GLOW, op=0.08))
        save(d, "hud/inventory_tile_%s.svg" % st, "tile top-left; ItemIcon fitted in (14, 12)-(106, 94), ItemName "
             "in (8, 106)-(112, 122), ItemCount in (8, 122)-(112, 136)", "item_base tile (%s)" % st)
    state_set("ui/btn_close", 44, 44, lambda d, cx, cy, c, st: icon_close(d, cx, cy, c, 0.9),
              "close button of panels (inventory, quest panel, gallery viewer, end panel)", r=10, accent=S.RED)
    state_set("hud/btn_select", 220, 56, lambda d, cx, cy, c, st: icon_arrow_in(d, cx - 70, cy, c),
              "item_manager select button", r=12, anchor="top-left at the panel's (778, 512)")


def icon_arrow_in(d, cx, cy, c):
    # Left of the caption, which the layout lays over the middle of the button.
    from widgets import icon_check
    icon_check(d, cx, cy, c, 1.1)


def build():
    gauge()
    buttons()
    pause_menu()
    inventory()


def preview():
    h = "assets/art/hud/"
    L = ["assets/art/machine/machine_room_bg.svg 0 0", h + "hud_button_backing.svg 942 0",
         h + "power_gauge_frame.svg %d %d" % GAUGE[:2]]
    bx, by = GAUGE[0] + BAR[0], GAUGE[1] + BAR[1]
    L += [h + "power_bar_under.svg %d %d" % (bx, by), h + "power_bar_fill.svg %d %d" % (bx, by),
          h + "requirement_bar_fill.svg %d %d" % (bx, by), h + "reputation_plate.svg 494 16"]
    for name, x in BUTTONS:
        L.append(h + "btn_%s_%s.svg %d 14" % (name, "hover" if name == "map" else "normal", x))
    L.append(h + "inventory_panel.svg %d %d" % INV[:2])
    L.append(h + "inventory_viewer.svg %d %d" % (INV[0] + 700, INV[1] + 80))
    for k in range(10):
        st = "hover" if k == 1 else ("pressed" if k == 3 else "normal")
        L.append(h + "inventory_tile_%s.svg %d %d" % (st, INV[0] + 36 + (k % 5) * 128, INV[1] + 92 + (k // 5) * 152))
    L.append("assets/art/ui/btn_close_normal.svg %d %d" % (INV[0] + 1040, INV[1] + 24))
    L.append(h + "btn_select_normal.svg %d %d" % (INV[0] + 778, INV[1] + 512))
    return L
