"""Standing people seen from the front: the three researchers and the test subject."""
import svglib as S


def _limb(d, x, y, w, h, fill):
    d.add(S.rect(x, y, w, h, w / 2, fill=fill))


def person(w, h, skin, hair, hair_style, coat, coat_dark, shirt, trousers, shoes, glasses=False,
           accessory=None, badge=S.GREEN, jumpsuit=False, beard=False):
    d = S.Doc(w, h)
    cx = w / 2
    sc = h / 460.0
    y = lambda v: v * sc  # noqa: E731
    # shadow on the floor
    d.add(S.ellipse(cx, y(448), 70 * sc, 9 * sc, fill="#000000", op=0.35))
    # legs and shoes
    leg = d.lin([(0, trousers), (1, S.SLATE0)], 0, 0, 1, 0) if not jumpsuit else d.lin([(0, coat), (1, coat_dark)], 0, 0, 1, 0)
    _limb(d, cx - 30 * sc, y(300), 26 * sc, y(140), leg)
    _limb(d, cx + 4 * sc, y(300), 26 * sc, y(140), leg)
    for sx in (-18, 18):
        d.add(S.ellipse(cx + sx * sc, y(442), 20 * sc, 9 * sc, fill=shoes))
    # arms behind the coat's sleeves
    sleeve = d.lin([(0, coat), (1, coat_dark)])
    for side in (-1, 1):
        ax = cx + side * 56 * sc - 13 * sc
        _limb(d, ax, y(156), 26 * sc, y(150), sleeve)
        d.add(S.ellipse(ax + 13 * sc, y(310), 12 * sc, 14 * sc, fill=skin))
    # torso
    if jumpsuit:
        body = ("M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(S.f(v) for v in (
            cx - 50 * sc, y(160), cx, y(142), cx + 50 * sc, y(160), cx + 44 * sc, y(310), cx, y(318),
            cx - 44 * sc, y(310), cx - 52 * sc, y(230), cx - 50 * sc, y(160))))
        d.add(S.path(body, fill=d.lin([(0, coat), (1, coat_dark)], 0, 0, 1, 1)))
        d.add(S.line(cx, y(160), cx, y(300), coat_dark, 2.2 * sc))
        d.add(S.rect(cx - 40 * sc, y(250), 80 * sc, 8 * sc, 3 * sc, fill=coat_dark))
        d.add(S.rect(cx + 14 * sc, y(180), 22 * sc, 16 * sc, 2 * sc, fill="#eeeeee", op=0.85))
        d.add(S.line(cx + 17 * sc, y(186), cx + 33 * sc, y(186), "#333333", 1.2 * sc))
        d.add(S.line(cx + 17 * sc, y(190), cx + 28 * sc, y(190), "#333333", 1.2 * sc))
    else:
        d.add(S.path(S.poly([(cx - 34 * sc, y(160)), (cx + 34 * sc, y(160)), (cx + 30 * sc, y(300)),
                             (cx - 30 * sc, y(300))]), fill=shirt))
        left = S.poly([(cx - 54 * sc, y(160)), (cx - 10 * sc, y(150)), (cx - 4 * sc, y(240)), (cx - 6 * sc, y(338)),
                       (cx - 58 * sc, y(338))])
        right = S.poly([(cx + 54 * sc, y(160)), (cx + 10 * sc, y(150)), (cx + 4 * sc, y(240)), (cx + 6 * sc, y(338)),
                        (cx + 58 * sc, y(338))])
        for p, g in ((left, d.lin([(0, coat), (1, coat_dark)], 0, 0, 1, 0)),
                     (right, d.lin([(0, coat_dark), (1, coat)], 0, 0, 1, 0))):
            d.add(S.path(p, fill=g))
        for side in (-1, 1):
            d.add(S.path(S.poly([(cx + side * 10 * sc, y(150)), (cx + side * 30 * sc, y(162)),
                                 (cx + side * 8 * sc, y(215))]), fill=coat_dark, op=0.8))
            d.add(S.rect(cx + side * 34 * sc - 9 * sc, y(270), 18 * sc, 20 * sc, 2 * sc, stroke=coat_dark,
                         sw=1.5 * sc))
        # badge on a lanyard
        d.add(S.path("M%s %s L%s %s L%s %s" % tuple(S.f(v) for v in (
            cx - 12 * sc, y(152), cx - 24 * sc, y(206), cx - 12 * sc, y(152))), stroke=badge, sw=2 * sc))
        d.add(S.rect(cx - 34 * sc, y(204), 20 * sc, 26 * sc, 3 * sc, fill="#f4f7f8", stroke=badge, sw=2 * sc))
        d.add(S.rect(cx - 31 * sc, y(207), 14 * sc, 7 * sc, 1 * sc, fill=badge))
    # neck and head
    d.add(S.rect(cx - 10 * sc, y(118), 20 * sc, y(36), 6 * sc, fill=skin))
    d.add(S.ellipse(cx, y(90), 34 * sc, 40 * sc, fill=skin))
    d.add(S.ellipse(cx, y(90), 34 * sc, 40 * sc, fill=d.lin([(0, ("#ffffff", 0.0)), (1, ("#000000", 0.18))], 0, 0, 1, 0)))
    for side in (-1, 1):
        d.add(S.ellipse(cx + side * 34 * sc, y(92), 6 * sc, 9 * sc, fill=skin))
    # hair
    if hair_style == "short":
        d.add(S.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(S.f(v) for v in (
            cx - 36 * sc, y(88), cx - 38 * sc, y(42), cx, y(44), cx + 38 * sc, y(42), cx + 36 * sc, y(88),
            cx + 20 * sc, y(62), cx - 36 * sc, y(88))), fill=hair))
    elif hair_style == "bun":
        d.add(S.circle(cx, y(40), 18 * sc, fill=hair))
        d.add(S.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(S.f(v) for v in (
            cx - 37 * sc, y(96), cx - 40 * sc, y(48), cx, y(48), cx + 40 * sc, y(48), cx + 37 * sc, y(96),
            cx + 24 * sc, y(64), cx - 37 * sc, y(96))), fill=hair))
    elif hair_style == "tied":
        d.add(S.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(S.f(v) for v in (
            cx - 36 * sc, y(100), cx - 40 * sc, y(46), cx, y(48), cx + 40 * sc, y(46), cx + 36 * sc, y(100),
            cx + 10 * sc, y(62), cx - 36 * sc, y(100))), fill=hair))
        d.add(S.path("M%s %s Q%s %s %s %s" % tuple(S.f(v) for v in (
            cx + 30 * sc, y(70), cx + 56 * sc, y(110), cx + 40 * sc, y(150))), stroke=hair, sw=12 * sc, cap="round"))
    elif hair_style == "receding":
        for side in (-1, 1):
            d.add(S.path("M%s %s Q%s %s %s %s L%s %s Z" % tuple(S.f(v) for v in (
                cx + side * 35 * sc, y(96), cx + side * 38 * sc, y(58), cx + side * 18 * sc, y(56),
                cx + side * 30 * sc, y(84))), fill=hair))
    # face
    for side in (-1, 1):
        d.add(S.ellipse(cx + side * 13 * sc, y(90), 3.6 * sc, 4.2 * sc, fill="#1f2326"))
        d.add(S.line(cx + side * 19 * sc, y(79), cx + side * 7 * sc, y(80), hair if hair_style != "receding" else
                     "#5a5a5a", 2.2 * sc))
    d.add(S.path("M%s %s Q%s %s %s %s" % tuple(S.f(v) for v in (cx - 4 * sc, y(96), cx, y(104), cx + 3 * sc, y(103))),
                 stroke="#000000", sw=1.4 * sc, op=0.35))
    d.add(S.path("M%s %s Q%s %s %s %s" % tuple(S.f(v) for v in (cx - 9 * sc, y(112), cx, y(115), cx + 9 * sc, y(112))),
                 stroke="#6b3b32", sw=2 * sc, cap="round"))
    if beard:
        d.add(S.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(S.f(v) for v in (
            cx - 32 * sc, y(98), cx - 26 * sc, y(136), cx, y(134), cx + 26 * sc, y(136), cx + 32 * sc, y(98),
            cx, y(122), cx - 32 * sc, y(98))), fill=hair, op=0.95))
    if glasses:
        for side in (-1, 1):
            d.add(S.circle(cx + side * 13 * sc, y(90), 9 * sc, stroke="#20262a", sw=2.2 * sc))
        d.add(S.line(cx - 4 * sc, y(89), cx + 4 * sc, y(89), "#20262a", 2 * sc))
    # what they hold
    hx, hy = cx + 56 * sc, y(300)
    if accessory == "clipboard":
        d.add(S.rect(hx - 22 * sc, hy - 44 * sc, 40 * sc, 54 * sc, 3 * sc, fill="#8a6a44"))
        d.add(S.rect(hx - 18 * sc, hy - 38 * sc, 32 * sc, 44 * sc, 1 * sc, fill="#f2f2ee"))
        for k in range(4):
            d.add(S.line(hx - 14 * sc, hy - 30 * sc + k * 9 * sc, hx + 10 * sc, hy - 30 * sc + k * 9 * sc,
                         "#8a949a", 1.4 * sc))
        d.add(S.rect(hx - 8 * sc, hy - 48 * sc, 16 * sc, 8 * sc, 2 * sc, fill=S.STEEL2))
        d.add(S.ellipse(hx, hy, 12 * sc, 14 * sc, fill=skin))
    elif accessory == "tablet":
        hx = cx - 56 * sc
        d.add(S.rect(hx - 20 * sc, hy - 52 * sc, 40 * sc, 58 * sc, 5 * sc, fill="#1b1f22"))
        d.add(S.rect(hx - 16 * sc, hy - 48 * sc, 32 * sc, 48 * sc, 2 * sc, fill="#1f6a8a"))
        d.add(S.path(S.poly([(hx - 12 * sc, hy - 10 * sc), (hx - 4 * sc, hy - 24 * sc), (hx + 4 * sc, hy - 16 * sc),
                             (hx + 12 * sc, hy - 36 * sc)], False), stroke="#7fe0ff", sw=1.8 * sc))
        d.add(S.ellipse(hx, hy, 12 * sc, 14 * sc, fill=skin))
    elif accessory == "tool":
        d.add(S.line(hx, hy + 4 * sc, hx, hy + 66 * sc, S.STEEL3, 6 * sc))
        d.add(S.path(S.circle_d(hx, hy + 72 * sc, 10 * sc) + " " + S.circle_d(hx, hy + 72 * sc, 4 * sc),
                     evenodd=True, fill=S.STEEL3))
        d.add(S.ellipse(hx, hy, 12 * sc, 14 * sc, fill=skin))
    return d
