"""Which archetype draws which item: chosen from the item's title where a word names one,
otherwise spread over the category's archetypes so that neighbours differ."""

import hashlib
import random

import arch_cadaver
import arch_metal
import arch_organic
import arch_rodent

CATEGORY_ARCHETYPES = {
    "metal": arch_metal.ARCHETYPES,
    "organic": arch_organic.ARCHETYPES,
    "rodent": arch_rodent.ARCHETYPES,
    "cadaver": arch_cadaver.ARCHETYPES,
}

# title words → archetype, per category (first match wins; checked in list order)
KEYWORDS = {
    "metal": [],
}

# Offsets of hand-drawn pictures that are not fixed elsewhere.
HAND_OFFSETS = {}


class Plan:
    def __init__(self, name, fn):
        self.name = name
        self.fn = fn

    def draw(self, pen, rng, t):
        return self.fn(pen, rng, t)


def _seed(s):
    return int.from_bytes(hashlib.sha256(s.encode()).digest()[:8], "big")


def plan_all(items):
    plans = {}
    by_cat = {}
    for code, rec in items.items():
        if code:
            by_cat.setdefault(rec["category"], []).append(code)
    for cat, codes in by_cat.items():
        arch = CATEGORY_ARCHETYPES.get(cat, arch_metal.ARCHETYPES)
        names = list(arch)
        order = names[:]
        random.Random(_seed(cat)).shuffle(order)
        used = {}
        k = 0
        for code in codes:
            title = (items[code].get("title") or "").lower()
            name = None
            for words, n in KEYWORDS.get(cat, []):
                if any(w in title for w in words):
                    name = n
                    break
            if name is None:
                name = order[k % len(order)]
                k += 1
            used[name] = used.get(name, 0) + 1
            plans[code] = Plan(name, arch[name])
    return plans


def standing_codes(items, fixed, entries):
    """The items drawn full-height on the standing line, which need no offset entry."""
    n = len([c for c in items if c]) - entries
    cands = sorted((c for c in items if c and c not in fixed), key=_seed)
    return set(cands[:n])
