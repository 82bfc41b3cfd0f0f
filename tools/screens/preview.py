#!/usr/bin/env python3
"""Composes every screen from its pictures as the layouts place them, for looking at.

    python3 tools/screens/preview.py [SCALE]     # writes build/previews/*.png (SCALE 1 = 1280x720)

Needs build/tools/compose (tools/screens/build.sh builds it). Items are stood on their anchors with
their display offsets, so the previews also show how the item pictures sit on the platforms.
"""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_areas  # noqa: E402
import gen_hud  # noqa: E402
import gen_machine  # noqa: E402
import gen_map  # noqa: E402
import gen_ui  # noqa: E402
from widgets import ROOT  # noqa: E402

OUT = os.path.join(ROOT, "build", "previews")
COMPOSE = os.path.join(ROOT, "build", "tools", "compose")

with open(os.path.join(ROOT, "assets", "data", "item_offsets.json")) as fh:
    OFFSETS = json.load(fh)


def item(code, x, y, icon=False, box=0):
    """An item standing on (x, y) (its picture's point (128, 244)) moved by its display offset; an
    icon centred in a box."""
    if icon:
        return "assets/art/items/icons/%s.svg %d %d" % (code, x + (box - 64) // 2, y + (box - 64) // 2)
    ox, oy = OFFSETS.get(code, (0, 0))
    return "assets/art/items/%s.svg %d %d" % (code, x - 128 + ox, y - 244 + oy)


def screens():
    s = {
        "machine_closed": gen_machine.preview("closed"),
        "machine_open": gen_machine.preview("open") + [item("m3f", 205, 461), item("m4a", 1049, 461)],
        "machine_open_tall": gen_machine.preview("open") + [item("c4g", 205, 461), item("m6a", 1049, 461)],
        "hud_inventory": gen_hud.preview(),
        "map": gen_map.preview(),
        "hallway": gen_areas.preview("hallway"),
        "quests": gen_areas.preview("quests"),
        "research": gen_areas.preview("research"),
        "testing": gen_areas.preview("testing") + [item("b3a", 400, 546)],
        "gallery": gen_areas.preview("gallery"),
    }
    # the HUD alone over the machine room, then with the pause menu open over it
    panel_parts = ("inventory_panel", "inventory_viewer", "inventory_tile", "btn_select", "btn_close")
    hud_only = [ln for ln in gen_hud.preview() if not any(p in ln for p in panel_parts)]
    s["hud"] = gen_machine.preview("closed") + hud_only[1:] + ["assets/art/hud/btn_inventory_editor_normal.svg 972 14"]
    s["pause"] = s["hud"] + ["assets/art/ui/dark_backdrop.svg 0 0", "assets/art/hud/pause_menu_panel.svg 430 140"]
    for k, st in enumerate(("normal", "hover", "normal")):
        s["pause"].append("assets/art/ui/menu_button_%s.svg %d %d" % (st, 430 + 50, 140 + 112 + 96 * k))
    for key in ("menu", "settings", "dialogue", "loading", "end", "splash"):
        s[key] = gen_ui.preview(key)
    # the inventory with icons in its first tiles and an illustration in its viewer
    inv = gen_hud.INV
    codes = ["m1a", "m3f", "b3a", "r3a", "c3b", "m6a", "m2c", "b1a", "r1a", "c2f"]
    for k, code in enumerate(codes):
        s["hud_inventory"].append(item(code, inv[0] + 36 + (k % 5) * 128 + 14, inv[1] + 92 + (k // 5) * 152 + 12,
                                       icon=True, box=92))
    s["hud_inventory"].append(item("m3f", inv[0] + 700 + 188, inv[1] + 80 + 218))
    # the gallery with icons in its unlocked tiles and an illustration in its viewer
    tiers = ["m1a", "m2c", "m3f", "m4a", "m5a", "m6a", "b1a", "b2a", "b3a", "b4a", "b5g", "m6b",
             "r1a", "r2a", "r3a", "c1a", "c2f", "m6c"]
    for k, code in enumerate(tiers):
        if k % 4 != 3:
            s["gallery"].insert(-6, item(code, 50 + (k % 6) * 126 + 4, 190 + (k // 6) * 126 + 4, icon=True, box=100))
    s["gallery"].append(item("b3a", 840 + 210, 120 + 296))
    return s


def main():
    scale = sys.argv[1] if len(sys.argv) > 1 else "1"
    os.makedirs(OUT, exist_ok=True)
    for name, lines in screens().items():
        lst = os.path.join(OUT, name + ".txt")
        with open(lst, "w") as fh:
            fh.write("\n".join(lines) + "\n")
        subprocess.run([COMPOSE, os.path.join(OUT, name + ".png"), scale, lst], check=True, cwd=ROOT)
    print("wrote", len(screens()), "previews to", os.path.relpath(OUT, ROOT))


if __name__ == "__main__":
    main()
