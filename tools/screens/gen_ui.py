"""Shell pictures: menus, settings controls, prompts, dialogue, loading, opening screens, links."""
import math

import svglib as S
from widgets import save, state_set, panel, button_face, lantern_mark, icon_arrow, STATES

MENU_BTN = (320, 64)
CHOICE = (560, 52)
DIALOGUE = (50, 480, 1180, 220)
DIALOGUE_COMPACT = (380, 128, 520, 220)
NOTIFICATION = (318, 74)
LINKS = ("patreon", "discord", "itch", "x")


def machine_silhouette(d, cx, base, s, col, op):
    """The old clockwork machine as a dark shape for backdrops."""
    d.add(S.path("M%s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Z" % tuple(S.f(v) for v in (
        cx - 260 * s, base, base - 300 * s, cx - 260 * s, base - 380 * s, cx - 180 * s, base - 380 * s,
        cx + 180 * s, cx + 260 * s, base - 380 * s, cx + 260 * s, base - 300 * s, base)), fill=col, op=op))
    big = (cx - 40 * s, base - 220 * s)
    d.add(S.path(S.cog_d(big[0], big[1], 120 * s, 100 * s, 22, hole=20 * s, spokes=6, rim=18 * s,
                         hub=30 * s), evenodd=True, fill=S.BRASS1, op=op * 0.9))
    # the small cog sits at the sum of the pitch radii, its teeth in the big one's gaps
    small = (big[0] + 152.6 * s, big[1] - 81.4 * s)
    ph = S.mesh_phase(big, 110 * s, 22, 0.0, small, 63 * s, 13)
    d.add(S.path(S.cog_d(small[0], small[1], 70 * s, 56 * s, 13, hole=12 * s, phase=ph), evenodd=True,
                 fill=S.BRASS1, op=op * 0.8))


def main_menu():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.rad([(0, "#26343b"), (0.6, S.SLATE1), (1, "#080b0d")], 0.7, 0.45, 0.8)))
    for x in range(0, 1281, 80):
        d.add(S.line(x, 0, x, 720, S.SLATE3, 1, op=0.35))
    machine_silhouette(d, 900, 700, 1.15, S.SLATE0, 0.85)
    d.add(S.rect(0, 640, 1280, 80, fill=d.lin([(0, (S.SLATE0, 0.0)), (1, (S.SLATE0, 0.9))])))
    # title in outlined capitals with a brass rule
    d.add(S.label("ORVANE", 86, 170, 78, S.BRASS3, weight=10, spacing=1.8))
    d.add(S.label("ORVANE", 86, 170, 78, S.BRASS4, weight=3, spacing=1.8, op=0.6))
    d.add(S.rect(86, 196, 420, 4, 2, fill=S.GREEN))
    d.add(S.rect(86, 206, 260, 2, 1, fill=S.BRASS2, op=0.7))
    save(d, "ui/main_menu_bg.svg", "top-left at (0, 0); title at the top left, `Menu` buttons from (86, 260) down, "
         "84 px apart; link bar at the bottom right", "main menu backdrop")

    def glyph(d, cx, cy, c, st):
        for side in (-1, 1):
            x = cx + side * (MENU_BTN[0] / 2 - 22)
            d.add(S.path(S.cog_d(x, cy, 9, 7, 8, hole=3), evenodd=True,
                         fill=S.BRASS3 if st in ("hover", "pressed") else S.STEEL1))
    state_set("ui/menu_button", MENU_BTN[0], MENU_BTN[1], glyph, "main menu and pause menu buttons "
              "(NewGame, LoadGame, Gallery, QuitGame; caption drawn by the game)", r=12, accent=S.BRASS2, chamfer=True)


def generic():
    # 9-slice friendly: corners inside 14 px, plain middle
    state_set("ui/button", 96, 48, None, "generic Button (9-slice, margins 14 px)", r=10)
    d = S.Doc(96, 96)
    panel(d, 0, 0, 96, 96, r=14, rivet=False, shadow=False)
    save(d, "ui/panel.svg", "9-slice, margins 24 px", "generic Panel")


def titled_panel(w, h, title):
    # The settings' frame with its header bar and title: the settings, their controls and the statistics.
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=20)
    d.add(S.rect(24, 20, w - 48, 46, 8, fill=d.lin([(0, S.STEEL0), (1, S.SLATE2)])))
    d.add(S.label(title, 44, 54, 22, S.STEEL4, weight=3))
    return d


def settings():
    w, h = 760, 622
    d = titled_panel(w, h, "SETTINGS")
    for k in range(8):
        d.add(S.rect(32, 88 + k * 62, w - 64, 52, 8, fill=S.SLATE0, op=0.55 if k % 2 else 0.35))
    save(d, "ui/settings_panel.svg", "top-left at (170, 49), the notifications' room to its right; eight rows at (32, 88+62k) local, 696×52 "
         "(label on the left, control from x 380); close button at (692, 24)", "settings panel")
    d = S.Doc(300, 16)
    d.add(S.rect(0, 2, 300, 12, 6, fill=S.SLATE0))
    d.add(S.rect(0.75, 2.75, 298.5, 10.5, 5.25, stroke=S.STEEL0, sw=1.5))
    save(d, "ui/slider_track.svg", "the slider's rectangle, vertically centred", "HSlider track")
    d = S.Doc(300, 16)
    d.add(S.rect(0, 2, 300, 12, 6, fill=d.lin([(0, S.GREEN_LIGHT), (1, S.GREEN)])))
    save(d, "ui/slider_fill.svg", "over the track, cropped to the value's share", "HSlider filled part")
    for st in ("normal", "hover", "pressed", "disabled"):
        d = S.Doc(28, 28)
        rim = {"normal": S.BRASS2, "hover": S.BRASS4, "pressed": S.GREEN_GLOW, "disabled": S.STEEL0}[st]
        d.add(S.circle(14, 15, 12, fill="#000000", op=0.4))
        d.add(S.path(S.cog_d(14, 14, 13, 10.5, 10, hole=0), fill=d.rad([(0, S.STEEL3), (1, S.STEEL0)])))
        d.add(S.circle(14, 14, 5, fill=rim))
        save(d, "ui/slider_grabber_%s.svg" % st, "centred on the value's point", "HSlider grabber (%s)" % st)
    for on in (False, True):
        for st in ("normal", "hover", "disabled"):
            d = S.Doc(32, 32)
            _, _, col = button_face(d, 0, 0, 32, 32, st, 6)
            if on:
                d.add(S.path(S.poly([(8, 15), (13, 21), (24, 9)], False), stroke=S.GREEN_GLOW if st != "disabled"
                             else S.STEEL1, sw=4, join="round", cap="round"))
            save(d, "ui/checkbox_%s_%s.svg" % ("on" if on else "off", st), "control top-left",
                 "checkbox %s (%s)" % ("ticked" if on else "clear", st))
    w, h = 260, 44

    def arrow(d, cx, cy, c, st):
        d.add(S.path(S.poly([(w - 32, cy - 5), (w - 20, cy - 5), (w - 26, cy + 4)]), fill=c))
        d.add(S.line(w - 44, cy - 12, w - 44, cy + 12, c, 1, op=0.4))
    state_set("ui/option_button", w, h, arrow, "OptionButton (text drawn from x 14 to 208)", r=8)
    d = S.Doc(260, 240)
    d.add(S.rect(0, 0, 260, 240, 8, fill=S.SLATE1))
    d.add(S.rect(1, 1, 258, 238, 8, stroke=S.STEEL1, sw=2))
    save(d, "ui/option_popup.svg", "below the OptionButton, same width; 9-slice margins 10 px", "OptionButton list")
    d = S.Doc(252, 36)
    d.add(S.rect(2, 2, 248, 32, 6, fill=S.GREEN, op=0.55))
    save(d, "ui/option_item_hover.svg", "behind the hovered entry of the list", "OptionButton entry hover")


def controls():
    # The settings panel's frame, wider for two columns of key rows, with a status strip under them; it
    # stops short of the notifications' column at x 948, which stays where it is beside the settings.
    w, h = 920, 622
    d = titled_panel(w, h, "CONTROLS")
    for x in (32, 468):
        d.add(S.rect(x, 84, 420, 404, 8, fill=S.SLATE0, op=0.45))
        for k in range(8):
            if k % 2:
                d.add(S.rect(x + 6, 90 + k * 49, 408, 44, 6, fill=S.SLATE2, op=0.35))
    d.add(S.rect(32, 498, w - 64, 40, 8, fill=S.SLATE0, op=0.55))
    d.add(S.rect(32, 498, 6, 40, 3, fill=S.BRASS2, op=0.8))
    save(d, "ui/controls_panel.svg", "top-left at (16, 49), the notifications' room to its right; two column "
         "wells at (32, 84) and (468, 84) local, 420x404, eight rows of 49 px; status strip at (32, 498), 856x40; "
         "close button at (850, 24)",
         "controls section of the settings")

    def keycap(d, cx, cy, c, st):
        # a small key outline at the left end: this button takes a key
        d.add(S.rect(10, cy - 9, 22, 18, 4, stroke=c, sw=1.6, op=0.8))
        d.add(S.line(15, cy + 4, 27, cy + 4, c, 1.4, op=0.8))
    state_set("ui/key_button", 222, 40, keycap, "a controls row's keys (text drawn from x 40)", r=8)


def prompts():
    w, h = 560, 260
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=18, accent=S.BRASS2)
    d.add(S.rect(0, 0, w, 10, 5, fill=S.BRASS2))
    d.add(S.rect(24, 24, w - 48, 140, 8, fill=S.SLATE0, op=0.5))
    save(d, "ui/confirm_box.svg", "centred: top-left at (360, 230); text in (36, 32)-(524, 156); buttons in "
         "(24, 184)-(536, 236) (ui/button_*)", "confirmation box")
    # notifications stack in a narrow column in the room each screen or open panel leaves for it
    w, h = NOTIFICATION
    d = S.Doc(w, h)
    d.add(S.rect(2, 4, w - 4, h - 6, 10, fill="#000000", op=0.4))
    d.add(S.rect(0, 0, w, h - 4, 10, fill=d.lin([(0, S.SLATE3), (1, S.SLATE1)], 0, 0, 1, 0)))
    d.add(S.rect(0, 0, 8, h - 4, 4, fill=S.GREEN))
    d.add(S.rect(1, 1, w - 2, h - 6, 10, stroke=S.STEEL1, sw=1.5))
    d.add(S.circle(32, 33, 17, fill=S.GREEN, op=0.25))
    d.add(S.path(S.cog_d(32, 33, 13, 10, 10, hole=4.5), evenodd=True, fill=S.GREEN_GLOW))
    save(d, "ui/notification_panel.svg", "in the holder's column, at the place the screen declares ((948, 188) on the menu); "
         "title and text in (58, 8)-(282, 66), close button at (284, 6)", "notification panel (notif_holder)")


def dialogue():
    x0, y0, w, h = DIALOGUE
    d = S.Doc(w, h)
    d.add(S.rect(0, 0, w, h, 18, fill=d.lin([(0, ("#1b2228", 0.96)), (1, ("#0e1317", 0.98))])))
    d.add(S.rect(1.5, 1.5, w - 3, h - 3, 17, stroke=S.STEEL1, sw=3))
    d.add(S.rect(8, 8, w - 16, h - 16, 12, stroke=S.BRASS2, sw=1, op=0.5))
    d.add(S.rect(30, -1, 240, 6, 3, fill=S.GREEN))
    save(d, "ui/dialogue_box.svg", "top-left at (%d, %d); speaker name (36, 20)-(500, 50); text (36, 60)-(1080, 200); "
         "next button at (1100, 146)" % (x0, y0), "dialogue box")
    x0, y0, w, h = DIALOGUE_COMPACT
    d = S.Doc(w, h)
    d.add(S.rect(0, 0, w, h, 18, fill=d.lin([(0, ("#1b2228", 0.96)), (1, ("#0e1317", 0.98))])))
    d.add(S.rect(1.5, 1.5, w - 3, h - 3, 17, stroke=S.STEEL1, sw=3))
    d.add(S.rect(8, 8, w - 16, h - 16, 12, stroke=S.BRASS2, sw=1, op=0.5))
    d.add(S.rect(30, -1, 160, 6, 3, fill=S.GREEN))
    save(d, "ui/dialogue_box_compact.svg", "top-left at (%d, %d) for a node placed \"compact\"; text (28, 26)-(492, "
         "176); next button at (452, 152)" % (x0, y0), "dialogue box, compact placement")
    state_set("ui/dialogue_next", 56, 56, lambda d, cx, cy, c, st: icon_arrow(d, cx + 2, cy, c, 0.9),
              "dialogue next button", r=28, anchor="top-left at the box's (1100, 146)")
    state_set("ui/dialogue_choice", CHOICE[0], CHOICE[1], lambda d, cx, cy, c, st: d.add(
        S.path(S.poly([(20, cy - 6), (30, cy), (20, cy + 6)]), fill=S.BRASS3 if st != "disabled" else S.STEEL0)),
        "dialogue choice buttons 1 to 5 (text from x 40)", r=10, accent=S.BRASS2,
        anchor="stacked above the box: top-left at (360, 462 - 60k) for k = 1..5")


def loading():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.rad([(0, "#1f2b31"), (1, "#07090b")])))
    d.add(S.path(S.cog_d(640, 300, 120, 100, 24, hole=24, spokes=6, rim=18, hub=32), evenodd=True, fill=S.BRASS1,
                 op=0.6))
    ph = S.mesh_phase((640, 300), 110, 24, 0.0, (790, 230), 54, 12)
    d.add(S.path(S.cog_d(790, 230, 60, 48, 12, hole=10, phase=ph), evenodd=True, fill=S.BRASS0, op=0.6))
    save(d, "ui/loading_bg.svg", "top-left at (0, 0); bar centred at (340, 520); percentage under it at y 560",
         "loading_screen backdrop")
    for name, fill in (("loading_bar_under", None), ("loading_bar_fill", True)):
        d = S.Doc(600, 28)
        if fill:
            d.add(S.rect(0, 0, 600, 28, 8, fill=d.lin([(0, S.BRASS4), (0.5, S.BRASS2), (1, S.BRASS0)])))
            for k in range(0, 600, 40):
                d.add(S.line(k, 4, k, 24, S.BRASS0, 2, op=0.4))
        else:
            d.add(S.rect(0, 0, 600, 28, 8, fill=S.SLATE0))
            d.add(S.rect(1, 1, 598, 26, 8, stroke=S.STEEL1, sw=2))
        save(d, "ui/%s.svg" % name, "at (340, 520)%s" % (", cropped to the progress" if fill else ""),
             "loading_screen progress bar (%s)" % ("fill" if fill else "under"))
    # The gallery's found / total bars: a groove the game fills in its own green.
    for w in (130, 190):
        d = S.Doc(w, 8)
        d.add(S.rect(0, 0, w, 8, 4, fill=S.SLATE0))
        d.add(S.rect(0.75, 0.75, w - 1.5, 6.5, 3.5, stroke=S.STEEL1, sw=1.5))
        save(d, "ui/collection_bar_under_%d.svg" % w, "under a gallery found / total line",
             "item_gallery collection bar (groove, %d wide)" % w)


def opening():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill="#07090b"))
    d.add(S.rect(240, 120, 800, 480, 16, stroke=S.SLATE3, sw=2))
    d.add(S.rect(240, 120, 800, 6, 3, fill=S.RED))
    d.add(S.path(S.poly([(640, 150), (676, 214), (604, 214)]), stroke="#d7b53a", sw=5, join="round"))
    d.add(S.rect(637, 170, 6, 24, 2, fill="#d7b53a"))
    d.add(S.circle(640, 203, 3.5, fill="#d7b53a"))
    save(d, "ui/disclaimer_bg.svg", "top-left at (0, 0); disclaimer text in (280, 240)-(1000, 520); `Continue` "
         "button at (560, 540)", "disclaimer backdrop")
    d = studio_splash(1.0)
    save(d, "ui/studio_splash.svg", "top-left at (0, 0); the frame the intro video ends on", "studio splash")


def studio_splash(t, glow=1.0, name_alpha=1.0, rule=1.0, **mark):
    """The studio card; t is unused for the still, the intro video animates the arguments (and the
    mark's own, passed on in `mark`)."""
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.rad([(0, "#141c20"), (1, "#050607")], 0.5, 0.42, 0.7)))
    lantern_mark(d, 640, 300, 1.9, glow=glow, body=d.lin([(0, S.BRASS4), (0.5, S.BRASS3), (1, S.BRASS1)]), **mark)
    if name_alpha > 0:
        d.add(S.label("HOLLOW LANTERN WORKS", 640, 520, 34, S.BRASS3, anchor="middle", weight=4.2, op=name_alpha))
    if rule > 0:
        d.add(S.rect(640 - 260 * rule, 546, 520 * rule, 3, 1.5, fill=S.GREEN))
    return d


def end_panel():
    w, h = 640, 420
    d = S.Doc(w, h)
    panel(d, 0, 0, w, h, r=22, accent=S.BRASS3)
    # The heading banner stops short of the right edge, leaving room for the close button beside it.
    d.add(S.rect(24, 22, w - 104, 50, 8, fill=d.lin([(0, S.GREEN_LIGHT), (1, S.GREEN)])))
    for k, x in enumerate((80, w - 136)):
        d.add(S.path(S.cog_d(x, 47, 18, 14, 10, hole=6), evenodd=True, fill=S.BRASS4))
    d.add(S.path(S.poly(S.star_pts(w / 2, 150, 50, 22, 8)), fill=S.BRASS3, stroke=S.BRASS0, sw=2))
    d.add(S.circle(w / 2, 150, 16, fill=S.SLATE0))
    d.add(S.rect(40, 220, w - 80, 170, 10, fill=S.SLATE0, op=0.5))
    save(d, "ui/end_panel.svg", "centred: top-left at (320, 150); heading in (24, 28)-(560, 66), text in "
         "(52, 228)-(588, 382); close button at (574, 25)", "game_end panel")
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill="#000000", op=0.6))
    save(d, "ui/dark_backdrop.svg", "full canvas", "end panel backdrop, pause Overlay tint")


def link_icon(d, key, cx, cy, c, s=1.0):
    if key == "patreon":  # a heart: support us
        d.add(S.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(S.f(v) for v in (
            cx, cy + 12 * s, cx - 20 * s, cy - 2 * s, cx - 10 * s, cy - 18 * s, cx, cy - 7 * s,
            cx + 10 * s, cy - 18 * s, cx + 20 * s, cy - 2 * s, cx, cy + 12 * s)), fill=c))
    elif key == "discord":  # two speech bubbles: talk with us
        d.add(S.rect(cx - 16 * s, cy - 13 * s, 22 * s, 16 * s, 5 * s, fill=c))
        d.add(S.path(S.poly([(cx - 10 * s, cy + 2 * s), (cx - 12 * s, cy + 9 * s), (cx - 4 * s, cy + 2 * s)]), fill=c))
        d.add(S.rect(cx - 2 * s, cy - 4 * s, 18 * s, 14 * s, 5 * s, stroke=c, sw=2.4 * s))
    elif key == "itch":  # a shop awning: our store page
        for k in range(4):
            d.add(S.path("M%s %s H%s V%s A%s %s 0 0 1 %s %s Z" % tuple(S.f(v) for v in (
                cx - 16 * s + k * 8 * s, cy - 12 * s, cx - 8 * s + k * 8 * s, cy - 4 * s, 4 * s, 4 * s,
                cx - 16 * s + k * 8 * s, cy - 4 * s)), fill=c if k % 2 == 0 else S.BRASS3))
        d.add(S.rect(cx - 13 * s, cy - 2 * s, 26 * s, 15 * s, 2 * s, stroke=c, sw=2.4 * s))
        d.add(S.rect(cx - 4 * s, cy + 3 * s, 8 * s, 10 * s, 1 * s, fill=c))
    else:  # a megaphone: our news posts
        d.add(S.path(S.poly([(cx - 14 * s, cy - 5 * s), (cx + 8 * s, cy - 14 * s), (cx + 8 * s, cy + 14 * s),
                             (cx - 14 * s, cy + 5 * s)]), fill=c))
        d.add(S.rect(cx - 18 * s, cy - 5 * s, 6 * s, 10 * s, 2 * s, fill=c))
        d.add(S.line(cx + 13 * s, cy - 6 * s, cx + 17 * s, cy - 9 * s, c, 2 * s))
        d.add(S.line(cx + 13 * s, cy + 6 * s, cx + 17 * s, cy + 9 * s, c, 2 * s))
        d.add(S.line(cx - 9 * s, cy + 6 * s, cx - 6 * s, cy + 14 * s, c, 3 * s))


def links():
    d = S.Doc(300, 76)
    d.add(S.rect(0, 0, 300, 76, 14, fill=S.SLATE0, op=0.85))
    d.add(S.rect(1, 1, 298, 74, 14, stroke=S.BRASS1, sw=1.5))
    save(d, "ui/link_bar.svg", "top-left at (964, 628); buttons at (12 + 72k, 10)", "external_links backing")
    for key in LINKS:
        state_set("ui/link_%s" % key, 56, 56, lambda d, cx, cy, c, st, key=key: link_icon(d, key, cx, cy, c, 1.0),
                  "Links/%s" % key.capitalize(), r=12)


def cursor_and_icon():
    """Sources for the PNG cursor and desktop icon (rasterised by svg_render)."""
    import os
    from widgets import ROOT
    src = os.path.join(ROOT, "tools", "screens", "src")
    os.makedirs(src, exist_ok=True)
    d = S.Doc(32, 32)
    pts = [(2, 2), (2, 25), (8, 19.5), (12.5, 29), (17, 27), (12.8, 18), (21, 18)]
    d.add(S.path(S.poly([(x + 1.2, y + 1.2) for x, y in pts]), fill="#000000", op=0.45))
    d.add(S.path(S.poly(pts), fill=d.lin([(0, S.BRASS4), (1, S.BRASS2)]), stroke=S.SLATE0, sw=1.6, join="round"))
    d.add(S.path(S.poly([(4.5, 7), (4.5, 19), (8, 15.8)]), fill="#ffffff", op=0.45))
    open(os.path.join(src, "cursor.svg"), "w").write(d.text())
    d = S.Doc(256, 256)
    d.add(S.rect(8, 8, 240, 240, 48, fill=d.lin([(0, S.SLATE3), (1, S.SLATE0)])))
    d.add(S.rect(12, 12, 232, 232, 44, stroke=S.BRASS2, sw=6))
    d.add(S.path(S.cog_d(128, 128, 96, 80, 20, hole=0), fill=d.lin([(0, S.BRASS4), (1, S.BRASS0)])))
    d.add(S.circle(128, 128, 64, fill=S.SLATE1))
    d.add(S.path(S.cog_d(128, 128, 44, 34, 10, hole=14), evenodd=True, fill=S.GREEN_LIGHT))
    d.add(S.circle(128, 128, 14, fill=S.SLATE0))
    open(os.path.join(src, "icon.svg"), "w").write(d.text())


TIER_ORDER = ("rough", "coarse", "one", "fine", "veryfine", "ultra")


def tier_marks():
    # Drawn at 18-28 px on item tiles, on the machine's platforms and in tooltips: a dark rim keeps
    # each shape readable on the light tiers' frames and in greyscale.
    # The same shapes and pips as the gallery's tile frames and viewer and the corner mark of every
    # item picture, so a tier has one mark everywhere.
    from gen_areas import tier_mark
    n = 48
    for k, tier in enumerate(TIER_ORDER, start=1):
        d = S.Doc(n, n)
        tier_mark(d, n / 2, n / 2, k - 1, S.TIERS[tier], 2.9)
        save(d, "ui/tier_mark_%d.svg" % k, "square; drawn at icon size beside the tier's colour",
             "tier mark of %s (tiles, gallery viewer, dial, tooltips)" % tier)


def tooltip_panel():
    d = S.Doc(64, 40)
    d.add(S.rect(0, 0, 64, 40, 7, fill=S.SLATE0, op=0.96))
    d.add(S.rect(0.75, 0.75, 62.5, 38.5, 6.5, stroke=S.BRASS1, sw=1.5))
    d.add(S.rect(3, 3, 58, 2, 1, fill=S.STEEL2, op=0.25))
    save(d, "ui/tooltip_panel.svg", "9-slice, margins 10 px; around the text, near the pointer", "tooltips")


def statistics():
    # The settings panel's frame and header; two wells below for the page's two columns of charts.
    w, h = 760, 560
    d = titled_panel(w, h, "STATISTICS")
    for x in (32, 392):
        d.add(S.rect(x, 84, 336, 452, 8, fill=S.SLATE0, op=0.45))
    save(d, "ui/statistics_panel.svg", "top-left at (170, 80), the notifications' room to its right; two column wells at (32, 84) and "
         "(392, 84) local, 336×452; close button at (692, 24)", "statistics page")


def build():
    main_menu()
    generic()
    settings()
    controls()
    statistics()
    prompts()
    dialogue()
    loading()
    opening()
    end_panel()
    links()
    cursor_and_icon()
    tier_marks()
    tooltip_panel()


def preview(which):
    u = "assets/art/ui/"
    if which == "menu":
        L = [u + "main_menu_bg.svg 0 0"]
        for k, st in enumerate(("normal", "hover", "pressed", "disabled")):
            L.append(u + "menu_button_%s.svg 86 %d" % (st, 260 + 84 * k))
        L.append(u + "link_bar.svg 964 628")
        for k, key in enumerate(LINKS):
            L.append(u + "link_%s_%s.svg %d 638" % (key, "hover" if k == 1 else "normal", 976 + 72 * k))
        L.append(u + "notification_panel.svg 948 188")
        return L
    if which == "settings":
        L = [u + "main_menu_bg.svg 0 0", u + "dark_backdrop.svg 0 0", u + "settings_panel.svg 170 80",
             u + "btn_close_normal.svg 862 104"]
        for k in range(3):
            L.append(u + "slider_track.svg 550 %d" % (186 + 62 * k))
            L.append(u + "slider_grabber_normal.svg %d %d" % (670 + 40 * k, 180 + 62 * k))
        L.append(u + "option_button_normal.svg 550 %d" % (176 + 62 * 3))
        L.append(u + "option_button_hover.svg 550 %d" % (176 + 62 * 4))
        L.append(u + "checkbox_on_normal.svg 550 %d" % (186 + 62 * 5))
        L.append(u + "checkbox_off_hover.svg 600 %d" % (186 + 62 * 5))
        L.append(u + "confirm_box.svg 360 230")
        L.append(u + "button_normal.svg 400 414")
        L.append(u + "button_hover.svg 784 414")
        return L
    if which == "dialogue":
        L = ["assets/art/research/research_bg.svg 0 0", u + "dialogue_box.svg %d %d" % DIALOGUE[:2],
             u + "dialogue_next_normal.svg %d %d" % (DIALOGUE[0] + 1100, DIALOGUE[1] + 146)]
        for k in range(1, 6):
            st = ("normal", "hover", "pressed", "disabled", "normal")[k - 1]
            L.append(u + "dialogue_choice_%s.svg 360 %d" % (st, 462 - 60 * k))
        return L
    if which == "loading":
        return [u + "loading_bg.svg 0 0", u + "loading_bar_under.svg 340 520", u + "loading_bar_fill.svg 340 520"]
    if which == "end":
        return ["assets/art/map/map_bg.svg 0 0", u + "dark_backdrop.svg 0 0", u + "end_panel.svg 320 150",
                u + "btn_close_normal.svg 904 170"]
    return [u + "studio_splash.svg 0 0"]
