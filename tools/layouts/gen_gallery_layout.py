#!/usr/bin/env python3
"""Writes assets/layouts/item_gallery.json: the gallery screen's rows of buttons, grid and viewer."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "..")


def button(name, caption, art, size, font_size, count=False):
    w, h = size
    # A tier filter also shows how many of its tier are found, on a second line under its caption.
    cap_h = h - 12 if count else h
    children = [{"type": "Label", "name": "Label", "text": caption, "size": [w, cap_h],
                 "font_size": font_size, "font": "bold", "align": "center", "valign": "center",
                 "mouse_filter": "ignore"}]
    if count:
        children.append({"type": "Label", "name": "Count", "text": "", "position": [0, cap_h - 5],
                         "size": [w, 14], "font_size": 11, "font_color": "#aeb9c2", "align": "center",
                         "valign": "center", "mouse_filter": "ignore"})
    return {
        "type": "TextureButton", "name": name, "size": [w, h], "stretch_mode": "scale",
        "texture_normal": f"art/gallery/{art}_normal.svg",
        "texture_hover": f"art/gallery/{art}_hover.svg",
        "texture_pressed": f"art/gallery/{art}_pressed.svg",
        "texture_disabled": f"art/gallery/{art}_disabled.svg",
        "children": children,
    }


BAR_FILL = [0.0, 0.443, 0.259, 1]


def progress(name, position, width, font_size):
    """A found / total line with a bar under it: Label, Under (the groove) and Bar (the fill)."""
    return {
        "type": "Control", "name": name, "position": position, "size": [width, 24], "mouse_filter": "ignore",
        "children": [
            {"type": "Label", "name": "Label", "text": "", "size": [width, 15], "font_size": font_size,
             "font": "bold", "font_color": "#c9d2d9", "align": "center", "valign": "center",
             "mouse_filter": "ignore"},
            {"type": "TextureRect", "name": "Under", "position": [0, 17], "size": [width, 8],
             "texture": f"art/ui/collection_bar_under_{width}.svg", "mouse_filter": "ignore"},
            {"type": "ProgressBar", "name": "Bar", "position": [2, 19], "size": [width - 4, 4], "min_value": 0,
             "max_value": 1, "value": 0, "fill_color": BAR_FILL, "background_color": [0, 0, 0, 0],
             "mouse_filter": "ignore"},
        ],
    }


filters = [("All", "All"), ("Rough", "Rough"), ("Coarse", "Coarse"), ("One", "1:1"), ("Fine", "Fine"),
           ("Veryfine", "Veryfine"), ("Ultra", "Ultra")]
categories = [("Metal", "Metal"), ("Organic", "Organic"), ("Rodent", "Rodent"), ("Cadaver", "Cadaver"),
              ("All", "All")]

layout = {
    "type": "Control", "name": "item_gallery", "controller": "ItemGallery", "size": [1280, 720],
    "mouse_filter": "ignore",
    "children": [
        {"type": "TextureRect", "name": "Backdrop", "texture": "art/gallery/gallery_bg.svg",
         "size": [1280, 720], "mouse_filter": "ignore"},
        {"type": "HBox", "name": "Categories", "position": [262, 26], "separation": 8,
         "mouse_filter": "ignore",
         "children": [button(n, c, "btn_category", (130, 44), 17) for n, c in categories]},
        {"type": "HBox", "name": "Filters", "position": [56, 136], "separation": 6, "mouse_filter": "ignore",
         "children": [button(n, c, "btn_filter", (87, 40), 15, True) for n, c in filters]},
        # What is found: the whole catalogue under the title, each category under its button.
        progress("Overall", [38, 70], 190, 13),
        {"type": "HBox", "name": "CategoryProgress", "position": [262, 70], "separation": 8,
         "mouse_filter": "ignore",
         "children": [progress(n, [0, 0], 130, 12) for n, _ in categories if n != "All"]},
        {"type": "ScrollContainer", "name": "Grid", "position": [50, 192], "size": [762, 490],
         "wheel_step": 63,
         "children": [{"type": "Grid", "name": "Items", "columns": 6, "separation": 6,
                       "mouse_filter": "pass"}]},
        {"type": "TextureRect", "name": "Viewer", "position": [840, 120], "size": [420, 580],
         "texture": "art/gallery/gallery_viewer.svg", "mouse_filter": "ignore",
         "children": [
             {"type": "TextureRect", "name": "Picture", "position": [90, 71], "size": [240, 240],
              "stretch_mode": "keep_aspect_centered", "mouse_filter": "ignore"},
             {"type": "Label", "name": "Name", "position": [34, 334], "size": [352, 32], "font_size": 22,
              "font": "bold", "align": "center", "valign": "center", "mouse_filter": "ignore"},
             {"type": "TextureRect", "name": "TierMark", "position": [34, 378], "size": [120, 30],
              "mouse_filter": "ignore"},
             {"type": "Label", "name": "Tier", "position": [34, 380], "size": [352, 26], "font_size": 17,
              "font": "bold", "align": "center", "valign": "center", "mouse_filter": "ignore"},
             {"type": "Label", "name": "Desc", "position": [34, 420], "size": [352, 132], "font_size": 14,
              "autowrap": True, "font_color": "#c9d2d9", "mouse_filter": "ignore"},
         ]},
        {"type": "TextureButton", "name": "Close", "position": [1212, 24], "size": [44, 44],
         "texture_normal": "art/ui/btn_close_normal.svg", "texture_hover": "art/ui/btn_close_hover.svg",
         "texture_pressed": "art/ui/btn_close_pressed.svg",
         "texture_disabled": "art/ui/btn_close_disabled.svg"},
        # Where notifications stack: right of the category row, above the viewer.
        {"type": "Control", "name": "notif_place", "groups": ["notif_place"], "position": [946, 72],
         "size": [318, 96], "mouse_filter": "ignore"},
        {"instance": "layouts/item_gallery_tile.json", "name": "Item", "visible": False},
    ],
}

with open(os.path.join(ROOT, "assets", "layouts", "item_gallery.json"), "w") as f:
    json.dump(layout, f, indent=1)
    f.write("\n")
