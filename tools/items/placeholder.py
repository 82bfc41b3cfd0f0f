"""The placeholder pictures: a calibration target on a stand, and its icon."""

from svgpen import OUTLINE, Pen


def _target(p, cx, cy, r):
    p.circle(cx, cy, r, fill="#e9e4d2", sw=3)
    p.circle(cx, cy, r * 0.66, fill="#2b3036", sw=2)
    p.circle(cx, cy, r * 0.4, fill="#e9e4d2", sw=2)
    p.circle(cx, cy, r * 0.14, fill="#b30021", sw=2)
    p.line(cx - r * 1.15, cy, cx + r * 1.15, cy, stroke=OUTLINE, sw=2)
    p.line(cx, cy - r * 1.15, cx, cy + r * 1.15, stroke=OUTLINE, sw=2)


def test_illustration():
    p = Pen(prefix="t")
    p.ellipse(128, 242, 70, 8, fill="#000000", stroke=None, op=0.35)
    p.rect(120, 150, 16, 90, fill=p.lin([(0, "#aeb7bf"), (1, "#4d555d")], x2=1, y2=0))
    p.rect(78, 228, 100, 14, fill="#5d636b", rx=4)
    p.rect(48, 36, 160, 120, fill="#3a4047", rx=6)
    for i in range(8):
        for j in range(6):
            if (i + j) % 2 == 0:
                p.rect(56 + i * 18, 44 + j * 18, 18, 18, fill="#cfd6dc", stroke=None)
    _target(p, 128, 96, 34)
    for x, y in ((60, 48), (196, 48), (60, 144), (196, 144)):
        p.circle(x, y, 4, fill="#b8893a", sw=1.5)
    return p.svg(256)


def test_icon():
    p = Pen(prefix="t", k=1.0)
    p.rect(6, 6, 52, 52, fill="#3a4047", rx=6, sw=2.5)
    _target(p, 32, 32, 20)
    return p.svg(64)
