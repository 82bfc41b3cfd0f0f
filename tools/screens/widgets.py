"""Shared pieces of the house look: panels, buttons in four states, icons, the registry."""
import os

from svglib import *  # noqa: F401,F403  (palette and shape helpers)
import svglib as S

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = []  # (relpath, w, h, anchor, use)
STATES = ("normal", "hover", "pressed", "disabled")


def save(doc, rel, anchor, use):
    full = os.path.join(ROOT, "assets", "art", rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as fh:
        fh.write(doc.text())
    ASSETS.append(("assets/art/" + rel, doc.w, doc.h, anchor, use))


def panel(doc, x, y, w, h, r=14, accent=S.BRASS2, inner=None, rivet=True, shadow=True):
    """A steel-framed slate panel with a thin accent line and corner rivets."""
    if shadow:
        doc.add(S.rect(x + 3, y + 5, w - 6, h - 6, r, fill="#000000", op=0.35))
    doc.add(S.rect(x, y, w, h, r, fill=doc.lin([(0, S.STEEL2), (0.5, S.STEEL0), (1, S.SLATE3)])))
    doc.add(S.rect(x + 1.5, y + 1.5, w - 3, h - 3, r - 1, stroke=S.STEEL3, sw=1, op=0.5))
    b = 7
    doc.add(S.rect(x + b, y + b, w - 2 * b, h - 2 * b, max(2, r - b),
                   fill=inner or doc.lin([(0, S.SLATE3), (1, S.SLATE1)])))
    doc.add(S.rect(x + b + 4, y + b + 4, w - 2 * b - 8, h - 2 * b - 8, max(2, r - b - 3), stroke=accent, sw=1.2,
                   op=0.55))
    if rivet and w > 60 and h > 60:
        S.rivets(doc, [(x + 11, y + 11), (x + w - 11, y + 11), (x + 11, y + h - 11), (x + w - 11, y + h - 11)], 2.6)


def button_face(doc, x, y, w, h, state, r=10, accent=S.GREEN, chamfer=False):
    """The body of a push button in one of the four states; returns (dx, dy, glyph colour)."""
    dy = 2 if state == "pressed" else 0
    if state == "disabled":
        top, bot, rim, glyph = S.SLATE4, S.SLATE2, S.STEEL0, S.STEEL1
    elif state == "pressed":
        top, bot, rim, glyph = S.SLATE1, S.SLATE3, accent, S.STEEL4
    elif state == "hover":
        top, bot, rim, glyph = S.STEEL1, S.SLATE3, S.GREEN_GLOW if accent == S.GREEN else S.BRASS4, "#ffffff"
    else:
        top, bot, rim, glyph = S.STEEL0, S.SLATE2, S.STEEL2, S.STEEL4
    if state != "pressed":
        doc.add(S.rect(x + 1, y + 3, w - 2, h - 3, r, fill="#000000", op=0.4))
    hh = h - 3
    body_y = y + dy
    if chamfer:
        c = r
        doc.add(S.path(S.poly(S.chamfer_pts(x, body_y, w, hh, c)), fill=doc.lin([(0, top), (1, bot)])))
        doc.add(S.path(S.poly(S.chamfer_pts(x + 1.5, body_y + 1.5, w - 3, hh - 3, c - 1)), stroke=rim, sw=2))
    else:
        doc.add(S.rect(x, body_y, w, hh, r, fill=doc.lin([(0, top), (1, bot)])))
        doc.add(S.rect(x + 1.5, body_y + 1.5, w - 3, hh - 3, r - 1, stroke=rim, sw=2))
    if state not in ("pressed", "disabled"):
        doc.add(S.rect(x + 5, body_y + 3, w - 10, max(2, hh * 0.32), max(1, r - 4), fill="#ffffff", op=0.09))
    if state == "hover":
        doc.add(S.rect(x + 4, body_y + 4, w - 8, hh - 8, max(1, r - 3), stroke=rim, sw=1, op=0.45))
    return 0, dy, glyph


def state_set(rel_stem, w, h, draw_glyph, use, r=10, accent=S.GREEN, anchor="top-left", chamfer=False):
    """Writes <stem>_normal/_hover/_pressed/_disabled.svg with the same glyph on each."""
    for st in STATES:
        d = S.Doc(w, h)
        _, dy, col = button_face(d, 0, 0, w, h, st, r, accent, chamfer)
        if draw_glyph:
            draw_glyph(d, w / 2, (h - 3) / 2 + dy, col, st)
        save(d, "%s_%s.svg" % (rel_stem, st), anchor, use + " (%s)" % st)


# ---------------------------------------------------------------- icons (centred at cx, cy)
def icon_map(d, cx, cy, c, s=1.0):
    p = [(-16, -11), (-6, -15), (6, -11), (16, -15), (16, 11), (6, 15), (-6, 11), (-16, 15)]
    d.add(S.path(S.poly([(cx + x * s, cy + y * s) for x, y in p]), stroke=c, sw=2.4 * s, join="round"))
    d.add(S.line(cx - 6 * s, cy - 15 * s, cx - 6 * s, cy + 11 * s, c, 2 * s))
    d.add(S.line(cx + 6 * s, cy - 11 * s, cx + 6 * s, cy + 15 * s, c, 2 * s))
    d.add(S.circle(cx + 11 * s, cy - 3 * s, 2.6 * s, fill=S.GREEN_GLOW))


def icon_bag(d, cx, cy, c, s=1.0):
    d.add(S.rect(cx - 15 * s, cy - 8 * s, 30 * s, 22 * s, 4 * s, stroke=c, sw=2.4 * s))
    d.add(S.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s" % (
        S.f(cx - 7 * s), S.f(cy - 8 * s), S.f(cy - 11 * s), S.f(7 * s), S.f(6 * s), S.f(cx + 7 * s),
        S.f(cy - 11 * s), S.f(cy - 8 * s)), stroke=c, sw=2.4 * s))
    d.add(S.rect(cx - 15 * s, cy - 1 * s, 30 * s, 4 * s, 0, fill=c, op=0.6))
    d.add(S.rect(cx - 3 * s, cy - 3 * s, 6 * s, 8 * s, 1.5 * s, fill=S.BRASS3))


def icon_pause(d, cx, cy, c, s=1.0):
    d.add(S.rect(cx - 10 * s, cy - 12 * s, 7 * s, 24 * s, 2 * s, fill=c))
    d.add(S.rect(cx + 3 * s, cy - 12 * s, 7 * s, 24 * s, 2 * s, fill=c))


def icon_wrench(d, cx, cy, c, s=1.0):
    d.add(S.line(cx - 11 * s, cy + 11 * s, cx + 5 * s, cy - 5 * s, c, 5 * s))
    d.add(S.path(S.circle_d(cx + 8 * s, cy - 8 * s, 8 * s) + " " + S.poly(
        [(cx + 8 * s, cy - 16.5 * s), (cx + 16.5 * s, cy - 8 * s), (cx + 10 * s, cy - 6 * s),
         (cx + 6 * s, cy - 10 * s)]), evenodd=True, fill=c))
    d.add(S.rect(cx - 6 * s, cy - 16 * s, 10 * s, 6 * s, 1.5 * s, fill=S.BRASS3))
    d.add(S.rect(cx - 16 * s, cy - 16 * s, 9 * s, 6 * s, 1.5 * s, fill=S.BRASS3))


def icon_history(d, cx, cy, c, s=1.0):
    # A stack of notes with a clock face: what came, and when.
    d.add(S.rect(cx - 15 * s, cy - 13 * s, 20 * s, 24 * s, 3 * s, stroke=c, sw=2.2 * s))
    for k in range(3):
        y = cy - 6 * s + k * 6 * s
        d.add(S.line(cx - 10 * s, y, cx, y, c, 2 * s))
    d.add(S.circle(cx + 8 * s, cy + 6 * s, 9 * s, fill=S.SLATE1, stroke=c, sw=2.2 * s))
    d.add(S.line(cx + 8 * s, cy + 6 * s, cx + 8 * s, cy + 1 * s, S.BRASS3, 2 * s))
    d.add(S.line(cx + 8 * s, cy + 6 * s, cx + 12 * s, cy + 8 * s, S.BRASS3, 2 * s))


def icon_close(d, cx, cy, c, s=1.0):
    d.add(S.line(cx - 8 * s, cy - 8 * s, cx + 8 * s, cy + 8 * s, c, 3.4 * s))
    d.add(S.line(cx + 8 * s, cy - 8 * s, cx - 8 * s, cy + 8 * s, c, 3.4 * s))


def icon_check(d, cx, cy, c, s=1.0):
    d.add(S.path(S.poly([(cx - 10 * s, cy), (cx - 3 * s, cy + 7 * s), (cx + 11 * s, cy - 8 * s)], False),
                 stroke=c, sw=4 * s, join="round", cap="round"))


def icon_arrow(d, cx, cy, c, s=1.0):
    d.add(S.path(S.poly([(cx - 7 * s, cy - 10 * s), (cx + 8 * s, cy), (cx - 7 * s, cy + 10 * s)]), fill=c))


def icon_gear(d, cx, cy, c, r=12.0):
    d.add(S.path(S.cog_d(cx, cy, r, r * 0.76, 8, hole=r * 0.34), evenodd=True, fill=c))


def lantern_mark(d, cx, cy, s, glow=1.0, body=S.BRASS3, dark=S.SLATE1, cog_phase=0.0, flame=1.0, reveal=1.0):
    """The studio's mark: a hollow lantern whose flame is a cog's empty centre.

    The intro video animates it: `cog_phase` turns the cog (radians), `flame` grows the flame from
    nothing (0..1) and `reveal` fades the metal in (0..1); the defaults draw the still mark.
    """
    op = None if reveal >= 1.0 else max(0.0, reveal)
    if glow > 0:
        d.add(S.circle(cx, cy + 8 * s, 78 * s, fill=d.rad([(0, (S.BRASS4, 0.55 * glow)), (0.45, (S.BRASS3, 0.18 * glow)),
                                                           (1, (S.BRASS2, 0))])))
    # hanging ring and cap
    d.add(S.circle(cx, cy - 62 * s, 9 * s, stroke=body, sw=4 * s, op=op))
    d.add(S.path(S.poly([(cx - 30 * s, cy - 38 * s), (cx - 18 * s, cy - 52 * s), (cx + 18 * s, cy - 52 * s),
                         (cx + 30 * s, cy - 38 * s)]), fill=body, op=op))
    # frame with hollow glass
    outer = S.poly([(cx - 34 * s, cy - 36 * s), (cx + 34 * s, cy - 36 * s), (cx + 40 * s, cy + 34 * s),
                    (cx - 40 * s, cy + 34 * s)])
    inner = S.poly([(cx - 24 * s, cy - 27 * s), (cx + 24 * s, cy - 27 * s), (cx + 29 * s, cy + 26 * s),
                    (cx - 29 * s, cy + 26 * s)])
    d.add(S.path(outer + " " + inner, evenodd=True, fill=body, op=op))
    d.add(S.path(inner, fill=dark, op=0.9 if op is None else 0.9 * op))
    # a cog ring inside with the flame in its hollow
    d.add(S.path(S.cog_d(cx, cy, 20 * s, 15 * s, 10, hole=9.5 * s, phase=cog_phase), evenodd=True, fill=body, op=op))
    if flame > 0:
        k = s * flame
        d.add(S.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(S.f(v) for v in (
            cx, cy - 8 * k, cx + 6 * k, cy - 2 * k, cx + 5 * k, cy + 6 * k, cx, cy + 7 * k,
            cx - 5 * k, cy + 6 * k, cx - 6 * k, cy - 2 * k, cx, cy - 8 * k)), fill=S.BRASS4))
    # base
    d.add(S.rect(cx - 46 * s, cy + 34 * s, 92 * s, 10 * s, 3 * s, fill=body, op=op))
    d.add(S.rect(cx - 36 * s, cy + 44 * s, 72 * s, 6 * s, 2 * s, fill=S.BRASS1, op=op))
