"""Which archetype draws which item: chosen from the item's title where a word names one,
otherwise spread over the category's archetypes so that neighbours differ."""

import hashlib
import random

import arch_cadaver
import arch_metal
import arch_metal2
import arch_organic
import arch_rodent

CATEGORY_ARCHETYPES = {
    "metal": {**arch_metal.ARCHETYPES, **arch_metal2.ARCHETYPES},
    "organic": arch_organic.ARCHETYPES,
    "rodent": arch_rodent.ARCHETYPES,
    "cadaver": arch_cadaver.ARCHETYPES,
}

# What each item shows, chosen from its title and description: archetype name, or
# (name, {keyword arguments}) for a variant. Items left out are spread over their category.
SUBJECTS = {
    "m1a": "brick", "m1b": "shard", "m1c": "nail", "m1d": "bolt_cluster", "m1e": "wire_tangle",
    "m1f": "tin_can", "m1g": "spring", "m1h": "plate", "m1i": "washers", "m1j": "blade", "m1k": "beads",
    "m2a": "gear", "m2b": "rack", "m2c": "hinge", "m2d": "valve", "m2e": "rings", "m2f": "relay_box",
    "m2g": "lever", "m2h": "gauge", "m2i": "chain", "m2j": "seals", "m2k": "bearing",
    "m3a": "ujoint", "m3b": "compass", "m3c": "calliper", "m3d": "key", "m3e": "level", "m3f": "fork",
    "m3g": "padlock", "m3h": "gimbal", "m3i": "stopwatch", "m3j": "wire_coil", "m3k": "plumb",
    "m4a": "clamp", "m4b": "mechanism", "m4c": "gimbal", "m4d": "chronometer", "m4e": "scope",
    "m4f": "micrometer", "m4g": "valve_block", "m4h": "lantern", "m4i": "scalpel", "m4j": "canister",
    "m4k": "bird", "m4l": "sphere", "m4m": "bulb_lamp", "m4n": "steelyard", "m4o": "orrery",
    "m5a": "pendulum", "m5b": "valve_block", "m5c": "folding_sphere", "m5d": "magnet", "m5e": "bell",
    "m5f": "empty_gimbal", "m5g": "clear_ingot", "m5h": "cog_stack", "m5i": "glass_spiral",
    "m6a": "lattice", "m6b": "zero_ingot", "m6c": "mechanism", "m6d": "canister_void", "m6e": "feather",
    "m6f": "sunlit", "m6g": "alloy_heart",
}

# Offsets of hand-drawn pictures that are not fixed elsewhere.
HAND_OFFSETS = {}


class Plan:
    def __init__(self, name, fn, kw=None):
        self.name = name
        self.fn = fn
        self.kw = kw or {}

    def draw(self, pen, rng, t):
        return self.fn(pen, rng, t, **self.kw)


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
            subject = SUBJECTS.get(code)
            kw = None
            if isinstance(subject, tuple):
                subject, kw = subject
            name = subject
            if name is None:
                name = order[k % len(order)]
                k += 1
            used[name] = used.get(name, 0) + 1
            plans[code] = Plan(name, arch[name], kw)
    return plans


def standing_codes(items, fixed, entries, first=()):
    """The items drawn on the standing line, which need no offset entry: the hand-drawn
    pictures that stand, then a seeded choice, so that the table keeps its size."""
    n = len([c for c in items if c]) - entries
    chosen = [c for c in first if c not in fixed and HAND_OFFSETS.get(c, (0, 0)) == (0, 0)]
    cands = sorted((c for c in items if c and c not in fixed and c not in chosen), key=_seed)
    return set((chosen + cands)[:n])
