#!/usr/bin/env python3
"""Writes every screen picture under assets/art/ (items excepted) and the art table of the manifest."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import widgets  # noqa: E402
import gen_machine  # noqa: E402
import gen_hud  # noqa: E402
import gen_map  # noqa: E402
import gen_areas  # noqa: E402
import gen_ui  # noqa: E402


def main():
    gen_machine.build()
    gen_hud.build()
    gen_map.build()
    gen_areas.build()
    gen_ui.build()
    out = os.path.join(widgets.ROOT, "tools", "screens", "art_table.md")
    with open(out, "w") as fh:
        fh.write("| file | size (px) | anchor / placement | used by |\n|---|---|---|---|\n")
        for rel, w, h, anchor, use in widgets.ASSETS:
            fh.write("| `%s` | %d×%d | %s | %s |\n" % (rel, w, h, anchor, use))
    print("%d pictures" % len(widgets.ASSETS))


if __name__ == "__main__":
    main()
