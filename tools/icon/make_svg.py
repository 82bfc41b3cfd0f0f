#!/usr/bin/env python3
"""Draws the game's scalable icon (dist/io.github.orvane.Orvane.svg): the brass cog around the green
one on a dark slate tile, the same picture as assets/art/ui/icon_*.png."""
import math
import pathlib


def cog(cx, cy, teeth, outer, inner, top_share=0.42, base_share=0.58):
    """A closed path of a cog with `teeth` trapezoid teeth between radii inner and outer."""
    step = 2 * math.pi / teeth
    points = []
    for i in range(teeth):
        a = i * step - math.pi / 2
        for angle, radius in (
            (a - step * base_share / 2, inner),
            (a - step * top_share / 2, outer),
            (a + step * top_share / 2, outer),
            (a + step * base_share / 2, inner),
        ):
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return "M" + " L".join(f"{x:.2f},{y:.2f}" for x, y in points) + " Z"


def main():
    c = 128
    svg = f"""<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e3c98a"/>
      <stop offset="1" stop-color="#8a6a2c"/>
    </linearGradient>
    <linearGradient id="slate" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#2a3338"/>
      <stop offset="1" stop-color="#161c1f"/>
    </linearGradient>
  </defs>
  <rect x="8" y="8" width="240" height="240" rx="40" fill="url(#slate)" stroke="url(#brass)" stroke-width="6"/>
  <path d="{cog(c, c, 20, 104, 88)}" fill="url(#brass)"/>
  <circle cx="{c}" cy="{c}" r="64" fill="#1b2226"/>
  <path d="{cog(c, c, 10, 50, 38, 0.36, 0.5)}" fill="#007142"/>
  <circle cx="{c}" cy="{c}" r="13" fill="#1b2226"/>
</svg>
"""
    out = pathlib.Path(__file__).resolve().parents[2] / "dist" / "io.github.orvane.Orvane.svg"
    out.write_text(svg)


if __name__ == "__main__":
    main()
