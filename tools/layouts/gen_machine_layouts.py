"""Writes the machine screen's layouts: the screen, its dashboard, doors, tutorial layer (the player HUD is
the shared one). Positions follow the machine room's art (tools/screens/gen_machine.py)."""
import json
import math
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")
M = "art/machine/"
TEXT = "#e6edf2"
DIM = "#9fb0bd"

DIAL = (627, 600)
ANGLES = [-96.0, -52.0, 0.0, 58.0, 96.0]
LABEL_R = 164
KEYS = ["rough", "coarse", "one", "fine", "very_fine"]
TITLES = ["ROUGH", "COARSE", "1:1", "FINE", "VERY FINE"]
TIER_COLOURS = ["#ffffff", "#67ffb1", "#61b7e7", "#d571eb", "#fcf000"]


def write(name, doc):
    path = os.path.join(ROOT, "assets", "layouts", name)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def button(name, art, pos, size, caption=None, font=14, **extra):
    b = {"type": "TextureButton", "name": name, "position": list(pos), "size": list(size)}
    for st in ("normal", "hover", "pressed", "disabled"):
        b["texture_" + st] = "%s_%s.svg" % (art, st)
    b.update(extra)
    if caption:
        b["children"] = [{"type": "Label", "name": "Caption", "position": [0, 0], "size": list(size),
                          "text": caption, "font": "bold", "font_size": font, "font_color": TEXT,
                          "align": "center", "valign": "center", "mouse_filter": "ignore"}]
    return b


def picture(name, tex, pos, size=None, **extra):
    p = {"type": "TextureRect", "name": name, "position": list(pos), "texture": tex, "mouse_filter": "ignore"}
    if size:
        p["size"] = list(size)
    p.update(extra)
    return p


def sound(name, file=None):
    return {"type": "AudioStreamPlayer", "name": name, "bus": "SFX",
            "stream": "audio/sfx/%s.wav" % (file or name)}


def dashboard():
    labels = []
    for i, a in enumerate(ANGLES):
        r = math.radians(a)
        cx, cy = DIAL[0] + LABEL_R * math.sin(r), DIAL[1] - LABEL_R * math.cos(r)
        labels.append({"type": "Control", "name": str(i), "position": [round(cx - 52), round(cy - 18)],
                       "size": [104, 36], "children": [
                           picture("highlight", M + "setting_highlight.svg", (-6, -6), (116, 48), z=1,
                                   visible=False),
                           picture(KEYS[i], M + "setting_mark_%d.svg" % i, (32, 39), (40, 12)),
                           picture("plate", M + "setting_label.svg", (0, 0), (104, 36)),
                           {"type": "Label", "name": "text", "position": [8, 6], "size": [88, 24],
                            "text": TITLES[i], "font": "bold", "font_size": 13 if i == 4 else 15,
                            "font_color": TIER_COLOURS[i], "align": "center", "valign": "center",
                            "mouse_filter": "ignore"}]})
    info = picture("setting_info", M + "setting_info_panel.svg", (427, 178), (400, 170), z=5)
    info["children"] = [
        {"type": "Label", "name": "setting", "position": [22, 16], "size": [356, 30], "text": "",
         "font": "bold", "font_size": 18, "font_color": "#ffffff", "align": "center", "valign": "center",
         "mouse_filter": "ignore"},
        {"type": "RichTextLabel", "name": "label", "position": [22, 64], "size": [356, 90], "text": "",
         "font_size": 15, "font_color": TEXT, "autowrap": True, "mouse_filter": "ignore"}]
    add_power = button("AddPower", M + "add_power", (145, 566), (120, 120))
    add_power["children"] = [
        {"type": "ScrollContainer", "name": "Slot", "position": [0, 0], "size": [120, 120], "mouse_filter": "ignore",
         "children": [{"type": "Control", "name": "Inner", "position": [0, 0], "size": [120, 120],
                       "mouse_filter": "ignore",
                       "children": [picture("Cover", M + "add_power_cover.svg", (0, 0), (120, 120))]}]},
        {"type": "Label", "name": "Caption", "position": [-20, 124], "size": [160, 20], "text": "POWER SLOT",
         "font": "bold", "font_size": 12, "font_color": DIM, "align": "center", "mouse_filter": "ignore"}]
    doc = {"type": "Node2D", "name": "dashboard", "controller": "Dashboard", "children": [
        picture("DialFace", M + "dial_face.svg", (DIAL[0] - 112, DIAL[1] - 112), (224, 224)),
        {"type": "Node2D", "name": "labels", "children": labels},
        {"type": "Node2D", "name": "PointerPivot", "position": list(DIAL), "rotation": -122.4, "children": [
            dict(button("pointer", M + "dial_pointer", (-24, -126), (48, 150)),
                 texture_normal=M + "dial_pointer.svg", texture_hover=M + "dial_pointer.svg",
                 texture_pressed=M + "dial_pointer.svg", texture_disabled=M + "dial_pointer.svg",
                 texture_click_mask=M + "dial_pointer.svg")]},
        add_power,
        button("Confirm", M + "confirm", (1010, 580), (180, 64), visible=False),
        button("Cancel", M + "cancel", (1010, 580), (180, 64), visible=False),
        info,
        sound("sfx", "sfx_dial_click")]}
    write("dashboard.json", doc)


def doors():
    def platform(name, art, x, extra):
        p = button(name, M + art, (x, 165), (294, 340))
        for st in ("normal", "hover", "pressed", "disabled"):
            p["texture_" + st] = M + art + ".svg"
        p["texture_click_mask"] = M + art + ".svg"
        p["children"] = [{"type": "Node2D", "name": "item_spawnpoint", "position": [147, 296]}, extra]
        return p

    def door(name, art, x):
        d = button(name, M + art, (x, 165), (296, 340), groups=["door"])
        for st in ("normal", "hover", "pressed", "disabled"):
            d["texture_" + st] = M + art + ".svg"
        d["texture_click_mask"] = M + art + ".svg"
        d["outline_color"] = "#61e7a8"
        d["outline_width"] = 3
        return d

    doc = {"type": "Node2D", "name": "Doors", "controller": "Doors", "children": [
        platform("IntakePlatform", "intake_platform", 58,
                 button("get_item", "art/ui/button", (12, 40), (104, 44), "TAKE BACK", 13, visible=False)),
        platform("OutputPlatform", "output_platform", 902,
                 button("item_button", "art/ui/button", (178, 40), (104, 44), "COLLECT", 13, visible=False)),
        door("IntakeDoor", "intake_door", 58),
        door("OutputDoor", "output_door", 901)]}
    write("doors.json", doc)


def tutorial():
    # Where the arrow's tip points for each step that has one, and whether it points up (at the HUD).
    # The steps on the dial and the power slot (t3 to t5) place their dialogue box in the upper middle
    # ("box": "compact" in the tutorial script), so the arrow can rest on the dial's hub and the slot.
    targets = {"t2": (205, 250, False), "t3": (627, 580, False), "t5": (205, 584, False),
               "t6": (1049, 250, False), "t7": (1232, 84, True), "t8": (300, 98, True), "t9": (579, 80, True),
               "t11": (1080, 84, True), "t12": (1156, 84, True)}
    anims = {}
    for key, (x, y, up) in targets.items():
        # The arrow is 56 x 80 and centred on its node; the tip is 40 below (or above) the centre.
        cy = y + 44 if up else y - 44
        bob = -10 if up else 10
        anims[key] = {"length": 1.0, "loop": True, "tracks": [
            {"path": ".", "property": "rotation", "interpolation": "discrete",
             "keys": [{"time": 0, "value": 180 if up else 0}]},
            {"path": ".", "property": "visible", "interpolation": "discrete", "keys": [{"time": 0, "value": True}]},
            {"path": ".", "property": "position", "keys": [
                {"time": 0, "value": [x, cy - bob], "trans": "sine", "ease": "in_out"},
                {"time": 0.5, "value": [x, cy], "trans": "sine", "ease": "in_out"},
                {"time": 1.0, "value": [x, cy - bob]}]}]}
    doc = {"type": "Control", "name": "tutorial_scene", "controller": "TutorialScene", "size": [1280, 720],
           "mouse_filter": "ignore", "children": [
               {"type": "Sprite", "name": "Arrow", "position": [205, 200], "texture": M + "tutorial_arrow.svg",
                "visible": False, "children": [{"type": "AnimationPlayer", "name": "Anim", "animations": anims}]},
               button("Skip", "art/ui/button", (720, 24), (130, 44), "SKIP TUTORIAL", 12)]}
    write("tutorial_scene.json", doc)


def screen():
    cogs = {"type": "Node2D", "name": "Cogs", "children": [
        {"type": "Sprite", "name": "cog_large", "position": [590, 275], "texture": M + "cog_large.svg"},
        {"type": "Sprite", "name": "cog_medium", "position": [682, 183], "texture": M + "cog_medium.svg"},
        {"type": "Sprite", "name": "cog_small", "position": [683, 340], "texture": M + "cog_small.svg"},
        {"type": "AnimationPlayer", "name": "Anim", "animations": {"start": {"length": 4.0, "loop": True, "tracks": [
            {"path": "cog_large", "property": "rotation", "keys": [{"time": 0, "value": 0}, {"time": 4, "value": 360}]},
            {"path": "cog_medium", "property": "rotation",
             "keys": [{"time": 0, "value": 0}, {"time": 4, "value": -540}]},
            {"path": "cog_small", "property": "rotation",
             "keys": [{"time": 0, "value": 0}, {"time": 4, "value": -810}]}]}}}]}
    doc = {"type": "Control", "name": "orvane", "controller": "Orvane", "size": [1280, 720],
           "mouse_filter": "ignore", "children": [
               picture("Background", M + "machine_room_bg.svg", (0, 0), (1280, 720)),
               cogs,
               {"instance": "layouts/doors.json", "name": "Doors"},
               {"instance": "layouts/dashboard.json", "name": "dashboard"},
               {"type": "Timer", "name": "RefineTimer", "one_shot": True, "wait_time": 5},
               {"type": "AudioStreamPlayer", "name": "cogs", "bus": "SFX", "loop": True},
               sound("done"), sound("close_l"), sound("close_r"), sound("open_l"), sound("open_r"),
               {"instance": "layouts/player_hud.json", "name": "player_hud", "z": 10},
               {"instance": "layouts/tutorial_scene.json", "name": "tutorial_scene", "z": 11}]}
    write("orvane.json", doc)


if __name__ == "__main__":
    dashboard()
    doors()
    tutorial()
    screen()
