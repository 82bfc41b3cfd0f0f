"""Small SVG writer limited to what the game's SVG parser draws.

Only paths, basic shapes, groups with transforms and linear/radial gradients are
emitted: no text, <use>, <style>, filters, masks, clip paths, patterns or markers.
"""

import math
import re

OUTLINE = "#15181c"

_NUM = re.compile(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?")


def _mul(a, b):
    """Compose two affine matrices (a, b, c, d, e, f) as SVG does: a after b."""
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def parse_transform(text):
    m = (1, 0, 0, 1, 0, 0)
    for name, args in re.findall(r"(\w+)\s*\(([^)]*)\)", text or ""):
        v = [float(x) for x in _NUM.findall(args)]
        if name == "translate":
            t = (1, 0, 0, 1, v[0], v[1] if len(v) > 1 else 0)
        elif name == "scale":
            t = (v[0], 0, 0, v[1] if len(v) > 1 else v[0], 0, 0)
        elif name == "rotate":
            a = math.radians(v[0])
            t = (math.cos(a), math.sin(a), -math.sin(a), math.cos(a), 0, 0)
            if len(v) == 3:
                t = _mul(_mul((1, 0, 0, 1, v[1], v[2]), t), (1, 0, 0, 1, -v[1], -v[2]))
        else:
            continue
        m = _mul(m, t)
    return m


def _arc_points(x1, y1, rx, ry, rot, large, sweep, x2, y2, n=16):
    """Points along an elliptical arc given as SVG writes it (end-point form)."""
    rx, ry = abs(rx), abs(ry)
    if rx == 0 or ry == 0 or (x1 == x2 and y1 == y2):
        return [(x1, y1), (x2, y2)]
    phi = math.radians(rot)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    xp, yp = cp * dx + sp * dy, -sp * dx + cp * dy
    lam = (xp / rx) ** 2 + (yp / ry) ** 2
    if lam > 1:
        rx, ry = rx * math.sqrt(lam), ry * math.sqrt(lam)
    num = rx * rx * ry * ry - rx * rx * yp * yp - ry * ry * xp * xp
    den = rx * rx * yp * yp + ry * ry * xp * xp
    co = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        co = -co
    cxp, cyp = co * rx * yp / ry, -co * ry * xp / rx
    cx = cp * cxp - sp * cyp + (x1 + x2) / 2
    cy = sp * cxp + cp * cyp + (y1 + y2) / 2

    def ang(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = ang(1, 0, (xp - cxp) / rx, (yp - cyp) / ry)
    dt = ang((xp - cxp) / rx, (yp - cyp) / ry, (-xp - cxp) / rx, (-yp - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    out = []
    for i in range(n + 1):
        a = t1 + dt * i / n
        ex, ey = rx * math.cos(a), ry * math.sin(a)
        out.append((cp * ex - sp * ey + cx, sp * ex + cp * ey + cy))
    return out


def path_points(d):
    """Every end and control point of a path, absolute; arcs add their radius box around the end."""
    out = []
    x = y = sx = sy = 0.0
    for cmd, args in re.findall(r"([MLCQAZTHVSmlcqazthvs])([^MLCQAZTHVSmlcqazthvs]*)", d):
        v = [float(n) for n in _NUM.findall(args)]
        rel = cmd.islower()
        c = cmd.upper()
        if c == "Z":
            x, y = sx, sy
            continue
        step = {"M": 2, "L": 2, "T": 2, "C": 6, "S": 4, "Q": 4, "A": 7, "H": 1, "V": 1}[c]
        for i in range(0, len(v) - step + 1, step):
            g = v[i:i + step]
            if c == "H":
                x = x + g[0] if rel else g[0]
                out.append((x, y))
                continue
            if c == "V":
                y = y + g[0] if rel else g[0]
                out.append((x, y))
                continue
            if c == "A":
                ex, ey = (x + g[5], y + g[6]) if rel else (g[5], g[6])
                out += _arc_points(x, y, g[0], g[1], g[2], int(g[3]), int(g[4]), ex, ey)
                x, y = ex, ey
                continue
            pts = [(g[k] + (x if rel else 0), g[k + 1] + (y if rel else 0)) for k in range(0, step, 2)]
            out += pts
            x, y = pts[-1]
            if c == "M" and i == 0:
                sx, sy = x, y
    return out


def f(v):
    """Numbers with at most one decimal keep the files small and stable."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    return "0" if s == "-0" else s


def hexrgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgbhex(r, g, b):
    cl = lambda v: max(0, min(255, int(round(v))))
    return f"#{cl(r):02x}{cl(g):02x}{cl(b):02x}"


def mix(a, b, t):
    ra, ga, ba = hexrgb(a)
    rb, gb, bb = hexrgb(b)
    return rgbhex(ra + (rb - ra) * t, ga + (gb - ga) * t, ba + (bb - ba) * t)


def light(c, t):
    return mix(c, "#ffffff", t)


def dark(c, t):
    return mix(c, "#000000", t)


def grey(c, t):
    """Desaturate towards the colour's own luminance."""
    r, g, b = hexrgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    return rgbhex(r + (y - r) * t, g + (y - g) * t, b + (y - b) * t)


class Pen:
    """Collects elements and gradient definitions for one SVG file.

    k scales stroke widths (icons draw bolder lines); detail is False for icons,
    where fine marks only add noise at 64 pixels.
    """

    def __init__(self, prefix="g", k=1.0, detail=True):
        self.prefix = prefix
        self.k = k
        self.detail = detail
        self.defs = []
        self.els = []
        self.n = 0
        self.glow = None  # (colour, extra width, opacity): every shape becomes a soft halo
        # the extent of what is drawn, in the file's own coordinates, for fitting a drawing to its frame
        self.mats = [(1, 0, 0, 1, 0, 0)]
        self.box = None
        self.unmeasured = 0

    def measure(self, pts, pad=0.0):
        if self.unmeasured:
            return
        m = self.mats[-1]
        k = math.sqrt(abs(m[0] * m[3] - m[1] * m[2]))
        for (x, y) in pts:
            X, Y = m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]
            b = (X - pad * k, Y - pad * k, X + pad * k, Y + pad * k)
            if self.box is None:
                self.box = b
            else:
                o = self.box
                self.box = (min(o[0], b[0]), min(o[1], b[1]), max(o[2], b[2]), max(o[3], b[3]))

    def _pad(self, stroke, sw):
        if self.glow:
            return ((sw if stroke else 0) + self.glow[1] / self.k) * self.k / 2
        return sw * self.k / 2 if stroke else 0.0


    # gradients -----------------------------------------------------------
    def _id(self):
        self.n += 1
        return f"{self.prefix}{self.n}"

    def _stops(self, stops):
        out = []
        for st in stops:
            off, col = st[0], st[1]
            op = st[2] if len(st) > 2 else 1.0
            a = f' stop-opacity="{f(op) if op >= 0.1 else f"{op:.2f}"}"' if op < 1 else ""
            out.append(f'<stop offset="{f(off)}" stop-color="{col}"{a}/>')
        return "".join(out)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1):
        if self.glow:
            return self.glow[0]
        gid = self._id()
        self.defs.append(
            f'<linearGradient id="{gid}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        if self.glow:
            return self.glow[0]
        gid = self._id()
        fx = cx if fx is None else fx
        fy = cy if fy is None else fy
        self.defs.append(
            f'<radialGradient id="{gid}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fx="{f(fx)}" fy="{f(fy)}">'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    # elements ------------------------------------------------------------
    def _paint(self, fill, stroke, sw, op, cap, extra=""):
        if self.glow:
            colour, extra_w, gop = self.glow
            fill = colour if fill else None
            stroke, sw, op, cap = colour, (sw if stroke else 0) + extra_w / self.k, gop, True
        a = f' fill="{fill or "none"}"'
        if stroke:
            a += f' stroke="{stroke}" stroke-width="{f(sw * self.k)}" stroke-linejoin="round"'
            if cap:
                a += ' stroke-linecap="round"'
        if op is not None and op < 1:
            a += f' opacity="{op:.2f}"'
        return a + extra

    def path(self, d, fill=None, stroke=OUTLINE, sw=3, op=None, cap=True):
        self.measure(path_points(d), self._pad(stroke, sw))
        self.els.append(f'<path d="{d}"{self._paint(fill, stroke, sw, op, cap)}/>')

    def poly(self, pts, fill=None, stroke=OUTLINE, sw=3, op=None, closed=True):
        d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill, stroke, sw, op)

    def rect(self, x, y, w, h, fill=None, stroke=OUTLINE, sw=3, rx=0, op=None):
        self.measure([(x, y), (x + w, y), (x, y + h), (x + w, y + h)], self._pad(stroke, sw))
        r = f' rx="{f(rx)}"' if rx else ""
        self.els.append(
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r}'
            f"{self._paint(fill, stroke, sw, op, False)}/>")

    def circle(self, cx, cy, r, fill=None, stroke=OUTLINE, sw=3, op=None):
        self.measure(_ring(cx, cy, r, r), self._pad(stroke, sw))
        self.els.append(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{self._paint(fill, stroke, sw, op, False)}/>')

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=OUTLINE, sw=3, op=None):
        self.measure(_ring(cx, cy, rx, ry), self._pad(stroke, sw))
        self.els.append(
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}"'
            f"{self._paint(fill, stroke, sw, op, False)}/>")

    def line(self, x1, y1, x2, y2, stroke=OUTLINE, sw=3, op=None):
        self.measure([(x1, y1), (x2, y2)], self._pad(stroke, sw))
        self.els.append(
            f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{self._paint(None, stroke, sw, op, True)}/>')

    def open(self, transform=None, op=None):
        a = f' transform="{transform}"' if transform else ""
        if op is not None and op < 1:
            a += f' opacity="{op:.2f}"'
        self.els.append(f"<g{a}>")
        self.mats.append(_mul(self.mats[-1], parse_transform(transform)))

    def close(self):
        self.els.append("</g>")
        self.mats.pop()

    def raw(self, s):
        self.els.append(s)

    def svg(self, size):
        d = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n".join(self.els)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
                f'viewBox="0 0 {size} {size}">\n{d}\n{body}\n</svg>\n')


# geometry helpers ---------------------------------------------------------

def _ring(cx, cy, rx, ry, n=16):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def arc_pts(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(a0 + (a1 - a0) * i / n), cy + ry * math.sin(a0 + (a1 - a0) * i / n))
            for i in range(n + 1)]


def star_pts(cx, cy, ro, ri, n, rot=-math.pi / 2):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        a = rot + math.pi * i / n
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def reg_pts(cx, cy, r, n, rot=-math.pi / 2):
    return [(cx + r * math.cos(rot + 2 * math.pi * i / n), cy + r * math.sin(rot + 2 * math.pi * i / n))
            for i in range(n)]


def blob_pts(r, cx, cy, rx, ry, n=10, j=0.18):
    """A closed irregular outline: an ellipse with seeded bumps."""
    out = []
    for i in range(n):
        a = 2 * math.pi * i / n
        m = 1 + r.uniform(-j, j)
        out.append((cx + rx * m * math.cos(a), cy + ry * m * math.sin(a)))
    return out


def smooth_d(pts, closed=True):
    """Catmull-Rom through the points, as cubic Bezier segments."""
    n = len(pts)
    if n < 3:
        return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts)
    d = [f"M{f(pts[0][0])} {f(pts[0][1])}"]
    rng = range(n) if closed else range(n - 1)
    for i in rng:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)
