"""Facility map seen from above: backdrop, eight location buttons with hover outlines, end panel."""
import json
import math
import os

import svglib as S
from widgets import ROOT, save, panel

LOCATIONS = {  # key: (x, y, w, h)
    "keltra_291": (70, 120, 240, 180),
    "research_team": (340, 120, 320, 180),
    "materials_research_lab": (690, 120, 300, 180),
    "keltra_038": (1020, 120, 190, 380),
    "keltra_212": (70, 330, 240, 170),
    "orvane": (340, 330, 420, 170),
    "testing_zone": (790, 330, 200, 170),
    "hallway": (70, 530, 1140, 80),
}


def plate_text(key):
    """A room's name plate reads the header the visit prompt shows (assets/data/map.json), so the
    map and its question name a room alike."""
    with open(os.path.join(ROOT, "assets", "data", "map.json")) as fh:
        return json.load(fh)["scene_info"][key]["header"]
ANOMALY = ("keltra_291", "keltra_038", "keltra_212")
R = 14


def backdrop():
    d = S.Doc(1280, 720)
    d.add(S.rect(0, 0, 1280, 720, fill=d.rad([(0, "#1d2a30"), (1, "#0c1114")], 0.5, 0.45, 0.75)))
    for x in range(0, 1281, 32):
        d.add(S.line(x, 0, x, 720, "#2b4a52", 1, op=0.35 if x % 160 else 0.7))
    for y in range(0, 721, 32):
        d.add(S.line(0, y, 1280, y, "#2b4a52", 1, op=0.35 if y % 160 else 0.7))
    # outer wall of the facility
    d.add(S.rect(50, 100, 1180, 530, 22, fill=S.SLATE1, op=0.92))
    d.add(S.rect(50, 100, 1180, 530, 22, stroke=S.STEEL2, sw=6))
    d.add(S.rect(58, 108, 1164, 514, 18, stroke=S.SLATE0, sw=2))
    # corridors between the rooms, leading to the hallway
    for x in (190, 500, 840, 1115):
        d.add(S.rect(x - 14, 300, 28, 230, 0, fill=S.SLATE3))
    d.add(S.rect(70, 306, 940, 18, 0, fill=S.SLATE3))
    for x in range(90, 1000, 40):
        d.add(S.line(x, 315, x + 18, 315, "#d7b53a", 2, op=0.5))
    # site plate at the bottom
    d.add(S.rect(440, 648, 400, 50, 10, fill=S.SLATE0, op=0.9))
    d.add(S.rect(440, 648, 400, 50, 10, stroke=S.BRASS2, sw=1.5))
    d.add(S.label("ORVANE RESEARCH SITE", 640, 682, 18, S.STEEL3, anchor="middle", weight=2.4))
    # compass
    cx, cy = 1180, 672
    d.add(S.circle(cx, cy, 28, stroke=S.STEEL1, sw=2))
    d.add(S.path(S.poly([(cx, cy - 24), (cx + 7, cy), (cx, cy + 24), (cx - 7, cy)]), fill=S.STEEL2))
    d.add(S.path(S.poly([(cx, cy - 24), (cx + 7, cy), (cx - 7, cy)]), fill=S.RED))
    save(d, "map/map_bg.svg", "top-left at (0, 0); the world layer the map camera zooms over",
         "facility map backdrop")


def room_floor(d, w, h, key):
    anomaly = key in ANOMALY
    floor = d.lin([(0, "#33434b"), (1, "#222d33")]) if not anomaly else d.lin([(0, "#3d2f33"), (1, "#241b1e")])
    d.add(S.rect(2, 2, w - 4, h - 4, R, fill=floor))
    step = 20
    for x in range(step, w, step):
        d.add(S.line(x, 6, x, h - 6, S.SLATE0, 1, op=0.35))
    for y in range(step, h, step):
        d.add(S.line(6, y, w - 6, y, S.SLATE0, 1, op=0.35))
    d.add(S.rect(2, 2, w - 4, h - 4, R, stroke=S.RED if anomaly else S.STEEL1, sw=4))


def plate(d, w, h, text, anomaly):
    size = 12
    tw = S.text_width(text, size) + 24
    x = (w - tw) / 2
    y = h - 30
    d.add(S.rect(x, y, tw, 22, 5, fill=S.SLATE0, op=0.9))
    d.add(S.rect(x, y, tw, 22, 5, stroke=S.RED if anomaly else S.GREEN, sw=1.5))
    # the letters are outlines; the title says in words what they spell (the map's tests read it)
    d.add("<title>%s</title>" % text)
    d.add(S.label(text, w / 2, y + 17, size, S.STEEL4, anchor="middle", weight=1.8))


def furnish(d, key, w, h):
    if key == "orvane":
        cx, cy = w / 2, h / 2 - 12
        d.add(S.rect(30, 30, 80, 80, 6, fill=S.SLATE0))
        d.add(S.rect(w - 110, 30, 80, 80, 6, fill=S.SLATE0))
        d.add(S.circle(cx, cy, 58, fill=d.lin([(0, S.BRASS3), (1, S.BRASS0)])))
        d.add(S.path(S.cog_d(cx - 12, cy + 4, 34, 27, 14, hole=5), evenodd=True, fill=S.BRASS4))
        d.add(S.path(S.cog_d(cx + 26, cy - 20, 20, 15, 9, hole=4), evenodd=True, fill=S.BRASS2))
        d.add(S.rect(110, 62, cx - 58 - 110, 16, 0, fill=S.STEEL1))
        d.add(S.rect(cx + 58, 62, w - 110 - cx - 58, 16, 0, fill=S.STEEL1))
    elif key == "hallway":
        for x in range(60, w - 40, 140):
            d.add(S.rect(x, 16, 70, 10, 3, fill=S.STEEL2, op=0.8))
        d.add(S.rect(w / 2 - 80, 10, 160, 28, 4, fill="#7a5a34"))
        for k in range(5):
            d.add(S.rect(w / 2 - 70 + k * 30, 14, 22, 18, 2, fill="#efe6cf"))
        d.add(S.line(30, 50, w - 30, 50, "#d7b53a", 2, op=0.3))
    elif key == "research_team":
        for k in range(3):
            x = 40 + k * 95
            d.add(S.rect(x, 40, 70, 40, 5, fill=S.STEEL1))
            d.add(S.rect(x + 10, 46, 30, 18, 2, fill="#1c3a44"))
            d.add(S.circle(x + 35, 100, 13, fill=S.GREEN))
            d.add(S.circle(x + 35, 100, 7, fill="#e9c9a6"))
    elif key == "materials_research_lab":
        for k in range(4):
            d.add(S.rect(24 + k * 68, 26, 54, 22, 3, fill=S.STEEL0))
            for j in range(3):
                d.add(S.circle(34 + k * 68 + j * 17, 37, 6, fill=["#61b7e7", "#67ffb1", "#d571eb"][j], op=0.8))
        d.add(S.rect(40, 80, w - 80, 36, 6, fill=S.STEEL1))
    elif key == "testing_zone":
        d.add(S.rect(20, 20, w - 40, 100, 8, fill=S.SLATE0, op=0.5))
        d.add(S.rect(20, 20, w - 40, 100, 8, stroke="#8fd3ff", sw=2, op=0.6))
        d.add(S.ellipse(w / 2, 70, 36, 22, fill=S.BRASS2))
        d.add(S.circle(w / 2 + 52, 70, 12, fill="#c98a3c"))
    elif key == "keltra_291":
        d.add(S.rect(w / 2 - 30, 30, 60, 100, 8, fill="#3a2a22", stroke=S.BRASS2, sw=3))
        d.add(S.line(w / 2, 34, w / 2, 126, S.BRASS0, 2))
        d.add(S.rect(w / 2 - 50, 20, 100, 120, 10, stroke=S.RED, sw=2, op=0.7))
    elif key == "keltra_038":
        cx, cy = w / 2, h / 2 - 20
        for k in range(9):
            a = k * 2 * math.pi / 9
            d.add(S.circle(cx + 40 * math.sin(a), cy - 40 * math.cos(a), 26, fill="#2f6b3c", op=0.9))
        d.add(S.circle(cx, cy, 30, fill="#3f8a4c"))
        d.add(S.circle(cx, cy, 8, fill="#5a3a22"))
        d.add(S.circle(cx, cy, 80, stroke=S.RED, sw=2, op=0.7))
    elif key == "keltra_212":
        d.add(S.rect(w / 2 - 60, 40, 120, 44, 10, fill=S.STEEL2))
        for k in range(4):
            a = -0.9 + k * 0.6
            x0, y0 = w / 2 - 45 + k * 30, 84
            d.add(S.line(x0, y0, x0 + 20 * math.sin(a), y0 + 30, S.STEEL3, 4))
        d.add(S.circle(w / 2, 62, 10, fill=S.RED))
        d.add(S.rect(w / 2 - 80, 24, 160, 104, 10, stroke=S.RED, sw=2, op=0.7))


def locations():
    for key, (x, y, w, h) in LOCATIONS.items():
        d = S.Doc(w, h)
        room_floor(d, w, h, key)
        furnish(d, key, w, h)
        plate(d, w, h, plate_text(key), key in ANOMALY)
        save(d, "map/%s.svg" % key, "top-left at (%d, %d); centre (%d, %d) is the camera's zoom target"
             % (x, y, x + w / 2, y + h / 2), "map button `%s` (click area = the opaque picture)" % key)
        d = S.Doc(w, h)
        col = S.RED_LIGHT if key in ANOMALY else S.GREEN_GLOW
        d.add(S.rect(3, 3, w - 6, h - 6, R, stroke=col, sw=6))
        d.add(S.rect(8, 8, w - 16, h - 16, R - 4, stroke=col, sw=2, op=0.45))
        d.add(S.rect(3, 3, w - 6, h - 6, R, fill=col, op=0.08))
        save(d, "map/%s_hover.svg" % key, "same place and size as `%s`" % key, "map button `%s` hover outline" % key)


def build():
    backdrop()
    locations()


def preview():
    L = ["assets/art/map/map_bg.svg 0 0"]
    for key, (x, y, w, h) in LOCATIONS.items():
        L.append("assets/art/map/%s.svg %d %d" % (key, x, y))
        if key == "orvane":
            L.append("assets/art/map/%s_hover.svg %d %d" % (key, x, y))
    return L
