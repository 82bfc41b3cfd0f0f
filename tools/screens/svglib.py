"""Small helpers for writing SVG in the subset the game's parser draws.

Only paths, basic shapes and linear/radial gradients: no text, <use>, <style>, filters,
masks, clip paths, patterns or markers. Words are drawn with the stroke font below.
"""
import math

# House palette: slate and steel, brass, facility green, alarm red.
SLATE0 = "#12181d"
SLATE1 = "#1b2228"
SLATE2 = "#232c33"
SLATE3 = "#2e3940"
SLATE4 = "#3c4952"
STEEL0 = "#4d5b64"
STEEL1 = "#6b7a84"
STEEL2 = "#8d9ca5"
STEEL3 = "#b9c5cc"
STEEL4 = "#dfe6ea"
BRASS0 = "#5e4519"
BRASS1 = "#8a6a2a"
BRASS2 = "#b08d3c"
BRASS3 = "#d9b55a"
BRASS4 = "#f1d98e"
GREEN = "#007142"
GREEN_LIGHT = "#1fa36a"
GREEN_GLOW = "#5fe0a4"
RED = "#b30021"
RED_LIGHT = "#e0334f"
TIERS = {
    "rough": "#ffffff",
    "coarse": "#67ffb1",
    "one": "#61b7e7",
    "fine": "#d571eb",
    "veryfine": "#fcf000",
    "ultra": "#e53b37",
}


def f(v):
    """Compact number text."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0").rstrip(".")


class Doc:
    """One SVG picture: gradients in defs, shapes in body, ids unique within the file."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self.n = 0

    def uid(self, stem):
        self.n += 1
        return "%s%d" % (stem, self.n)

    def lin(self, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
        gid = self.uid("l")
        s = "".join(_stop(o, c) for o, c in stops)
        if units == "objectBoundingBox":  # the parser reads box fractions reliably only as percentages
            x1, y1, x2, y2 = (_pc(v) for v in (x1, y1, x2, y2))
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, units, f(x1), f(y1), f(x2), f(y2), s))
        return "url(#%s)" % gid

    def rad(self, stops, cx=0.5, cy=0.5, r=0.5, units="objectBoundingBox"):
        gid = self.uid("r")
        s = "".join(_stop(o, c) for o, c in stops)
        if units == "objectBoundingBox":
            cx, cy, r = (_pc(v) for v in (cx, cy, r))
        self.defs.append('<radialGradient id="%s" gradientUnits="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, units, f(cx), f(cy), f(r), s))
        return "url(#%s)" % gid

    def add(self, s):
        self.body.append(s)

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                "<defs>%s</defs>\n%s\n</svg>\n" % (self.w, self.h, self.w, self.h, "".join(self.defs),
                                                  "\n".join(self.body)))


def _pc(v):
    return "%s%%" % f(v * 100)


def _stop(o, c):
    if isinstance(c, tuple):
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c[0], f(c[1]))
    return '<stop offset="%s" stop-color="%s"/>' % (f(o), c)


def attrs(fill=None, stroke=None, sw=None, op=None, extra=""):
    a = ' fill="%s"' % (fill if fill else "none")
    if stroke:
        a += ' stroke="%s" stroke-width="%s"' % (stroke, f(sw if sw is not None else 1))
    if op is not None:
        a += ' opacity="%s"' % f(op)
    return a + extra


def rect(x, y, w, h, r=0, **kw):
    rr = ' rx="%s" ry="%s"' % (f(r), f(r)) if r else ""
    return '<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (f(x), f(y), f(w), f(h), rr, attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def line(x1, y1, x2, y2, stroke, sw=1, op=None, cap="round"):
    o = ' opacity="%s"' % f(op) if op is not None else ""
    return ('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"%s/>'
            % (f(x1), f(y1), f(x2), f(y2), stroke, f(sw), cap, o))


def path(d, evenodd=False, join=None, cap=None, **kw):
    extra = kw.pop("extra", "")
    if evenodd:
        extra += ' fill-rule="evenodd"'
    if join:
        extra += ' stroke-linejoin="%s"' % join
    if cap:
        extra += ' stroke-linecap="%s"' % cap
    return '<path d="%s"%s/>' % (d, attrs(extra=extra, **kw))


def poly(points, close=True):
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + (" Z" if close else "")


def rrect_d(x, y, w, h, r):
    """Rounded rectangle as path data (so it can be combined with holes)."""
    r = min(r, w / 2, h / 2)
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


def chamfer_pts(x, y, w, h, c):
    return [(x + c, y), (x + w - c, y), (x + w, y + c), (x + w, y + h - c), (x + w - c, y + h), (x + c, y + h),
            (x, y + h - c), (x, y + c)]


def circle_d(cx, cy, r, ccw=False):
    s = 0 if ccw else 1
    return "M%s %s A%s %s 0 1 %d %s %s A%s %s 0 1 %d %s %s Z" % (
        f(cx - r), f(cy), f(r), f(r), s, f(cx + r), f(cy), f(r), f(r), s, f(cx - r), f(cy))


def cog_d(cx, cy, r_out, r_root, teeth, hole=0.0, spokes=0, rim=0.0, hub=0.0, phase=0.0):
    """A cog outline with trapezoid teeth; optional hole or spoked web (use evenodd)."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * step
        for frac, rr in ((0.0, r_root), (0.18, r_out), (0.47, r_out), (0.65, r_root)):
            t = a + frac * step
            pts.append((cx + rr * math.sin(t), cy - rr * math.cos(t)))
    d = poly(pts)
    if spokes and rim:
        # cut-outs between spokes, leaving a rim and a hub
        inner = r_root - rim
        for k in range(spokes):
            a0 = k * 2 * math.pi / spokes + 0.28
            a1 = (k + 1) * 2 * math.pi / spokes - 0.28
            seg = []
            n = 10
            for j in range(n + 1):
                t = a0 + (a1 - a0) * j / n
                seg.append((cx + inner * math.sin(t), cy - inner * math.cos(t)))
            b0 = a0 + 0.35 * (hub / inner) * 2
            b1 = a1 - 0.35 * (hub / inner) * 2
            for j in range(n, -1, -1):
                t = b0 + (b1 - b0) * j / n
                seg.append((cx + hub * math.sin(t), cy - hub * math.cos(t)))
            d += " " + poly(seg)
    if hole:
        d += " " + circle_d(cx, cy, hole)
    return d


def mesh_phase(c1, r1, n1, ph1, c2, r2, n2):
    """The phase for a second cog (centre c2, pitch radius r2, n2 teeth) so that one of its gaps
    takes the tooth of the first cog (c1, r1, n1 teeth, phase ph1) where the two meet."""
    theta = math.atan2(c2[0] - c1[0], -(c2[1] - c1[1]))  # cog_d's angles: 0 up, clockwise
    step1, step2 = 2 * math.pi / n1, 2 * math.pi / n2
    k = round((theta - ph1) / step1 - 0.325)
    arc = (ph1 + (k + 0.325) * step1 - theta) * r1  # the first cog's tooth, off the line of centres
    gap = theta + math.pi - arc / r2  # the matching gap on the second, turning the other way
    return (gap - 0.825 * step2) % step2


def star_pts(cx, cy, r1, r2, n, phase=0.0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = phase + i * math.pi / n
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return pts


def rivets(doc, pts, r=3.2):
    for x, y in pts:
        doc.add(circle(x, y, r, fill=doc.rad([(0, STEEL4), (0.6, STEEL2), (1, STEEL0)], 0.35, 0.35, 0.7)))


# ---------------------------------------------------------------- stroke font
# Glyphs on a 4 x 6 grid, y down; each glyph a list of polylines.
_O = [[(1, 0), (3, 0), (4, 1), (4, 5), (3, 6), (1, 6), (0, 5), (0, 1), (1, 0)]]
_P = [[(0, 6), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3)]]
GLYPHS = {
    "A": [[(0, 6), (0, 2), (2, 0), (4, 2), (4, 6)], [(0, 4), (4, 4)]],
    "B": [[(0, 3), (0, 0), (3, 0), (4, 1), (4, 2), (3, 3), (0, 3), (0, 6), (3, 6), (4, 5), (4, 4), (3, 3)]],
    "C": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5)]],
    "D": [[(0, 0), (0, 6), (2, 6), (4, 4), (4, 2), (2, 0), (0, 0)]],
    "E": [[(4, 0), (0, 0), (0, 6), (4, 6)], [(0, 3), (3, 3)]],
    "F": [[(4, 0), (0, 0), (0, 6)], [(0, 3), (3, 3)]],
    "G": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 3), (2, 3)]],
    "H": [[(0, 0), (0, 6)], [(4, 0), (4, 6)], [(0, 3), (4, 3)]],
    "I": [[(1, 0), (3, 0)], [(2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "J": [[(4, 0), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "K": [[(0, 0), (0, 6)], [(4, 0), (0, 4)], [(1, 3), (4, 6)]],
    "L": [[(0, 0), (0, 6), (4, 6)]],
    "M": [[(0, 6), (0, 0), (2, 3), (4, 0), (4, 6)]],
    "N": [[(0, 6), (0, 0), (4, 6), (4, 0)]],
    "O": _O,
    "P": _P,
    "Q": _O + [[(2, 4), (4, 6)]],
    "R": _P + [[(2, 3), (4, 6)]],
    "S": [[(4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)]],
    "T": [[(0, 0), (4, 0)], [(2, 0), (2, 6)]],
    "U": [[(0, 0), (0, 5), (1, 6), (3, 6), (4, 5), (4, 0)]],
    "V": [[(0, 0), (2, 6), (4, 0)]],
    "W": [[(0, 0), (1, 6), (2, 3), (3, 6), (4, 0)]],
    "X": [[(0, 0), (4, 6)], [(4, 0), (0, 6)]],
    "Y": [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]],
    "Z": [[(0, 0), (4, 0), (0, 6), (4, 6)]],
    "0": _O + [[(4, 1), (0, 5)]],
    "1": [[(1, 1), (2, 0), (2, 6)], [(1, 6), (3, 6)]],
    "2": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (0, 6), (4, 6)]],
    "3": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (4, 4), (4, 5), (3, 6), (1, 6), (0, 5)], [(1, 3), (3, 3)]],
    "4": [[(3, 6), (3, 0), (0, 4), (4, 4)]],
    "5": [[(4, 0), (0, 0), (0, 3), (3, 3), (4, 4), (4, 5), (3, 6), (0, 6)]],
    "6": [[(3, 0), (1, 0), (0, 1), (0, 5), (1, 6), (3, 6), (4, 5), (4, 4), (3, 3), (0, 3)]],
    "7": [[(0, 0), (4, 0), (1, 6)]],
    "8": [[(1, 3), (0, 2), (0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (3, 3), (1, 3), (0, 4), (0, 5), (1, 6), (3, 6),
           (4, 5), (4, 4), (3, 3)]],
    "9": [[(1, 6), (3, 6), (4, 5), (4, 1), (3, 0), (1, 0), (0, 1), (0, 2), (1, 3), (4, 3)]],
    ":": [[(1, 1.6), (1, 1.7)], [(1, 4.4), (1, 4.5)]],
    ".": [[(1, 5.9), (1, 6)]],
    "-": [[(0.5, 3), (3.5, 3)]],
    "!": [[(1, 0), (1, 4)], [(1, 5.9), (1, 6)]],
    "?": [[(0, 1), (1, 0), (3, 0), (4, 1), (4, 2), (2, 3.5), (2, 4.2)], [(2, 5.9), (2, 6)]],
    " ": [],
}
_NARROW = {":": 2, ".": 2, "!": 2, " ": 3}


def text_width(s, size, spacing=1.6):
    u = size / 6.0
    w = 0.0
    for ch in s:
        w += (_NARROW.get(ch, 4) + spacing) * u
    return w - spacing * u


def text_d(s, x, y, size, anchor="start", spacing=1.6):
    """Path data for a line of capitals; y is the baseline, size the cap height."""
    u = size / 6.0
    w = text_width(s, size, spacing)
    if anchor == "middle":
        x -= w / 2
    elif anchor == "end":
        x -= w
    d = []
    for ch in s.upper():
        for stroke in GLYPHS.get(ch, []):
            d.append(poly([(x + px * u, y - size + py * u) for px, py in stroke], close=False))
        x += (_NARROW.get(ch, 4) + spacing) * u
    return " ".join(d)


def label(s, x, y, size, color, anchor="start", weight=None, op=None, spacing=1.6):
    sw = weight if weight is not None else max(1.0, size * 0.14)
    return path(text_d(s, x, y, size, anchor, spacing), stroke=color, sw=sw, join="round", cap="round", op=op)
