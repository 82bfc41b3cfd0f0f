"""Which archetype draws which item: chosen from the item's title where a word names one,
otherwise spread over the category's archetypes so that neighbours differ."""

import hashlib
import random

import arch_cadaver
import arch_cadaver2
import arch_metal
import arch_metal2
import arch_organic
import arch_organic2
import arch_rodent
import arch_rodent2

CATEGORY_ARCHETYPES = {
    "metal": {**arch_metal.ARCHETYPES, **arch_metal2.ARCHETYPES},
    "organic": {**arch_organic.ARCHETYPES, **arch_organic2.ARCHETYPES},
    "rodent": {**arch_rodent.ARCHETYPES, **arch_rodent2.ARCHETYPES, "shavings": arch_organic2.shavings,
               "straw": arch_organic2.straw},
    "cadaver": {**arch_cadaver.ARCHETYPES, **arch_cadaver2.ARCHETYPES, "braid": arch_rodent2.braid},
}

# What each item shows, chosen from its title and description: archetype name, or
# (name, {keyword arguments}) for a variant. Items left out are spread over their category.
SUBJECTS = {
    "m1a": "brick", "m1b": "shard", "m1c": "nail", "m1d": "bolt_cluster", "m1e": "wire_tangle",
    "m1f": "tin_can", "m1g": "spring", "m1h": "plate", "m1i": "washers", "m1j": "blade", "m1k": "beads",
    "m2a": "gear", "m2b": "rack", "m2c": "hinge", "m2d": "valve", "m2e": "rings", "m2f": "relay_box",
    "m2g": "lever", "m2h": "gauge", "m2i": "chain", "m2j": "seals", "m2k": "bearing",
    "m3a": "ujoint", "m3b": "compass", "m3c": "calliper", "m3d": ("key", {"butterfly": True}), "m3e": "level", "m3f": "fork",
    "m3g": "padlock", "m3h": "governor", "m3i": "stopwatch", "m3j": "wire_coil", "m3k": "plumb",
    "m4a": "clamp", "m4b": "mechanism", "m4c": "gimbal", "m4d": "chronometer", "m4e": "scope",
    "m4f": "micrometer", "m4g": "valve_block", "m4h": "lantern", "m4i": "scalpel", "m4j": "canister",
    "m4k": "bird", "m4l": "sphere", "m4m": "bulb_lamp", "m4n": "steelyard", "m4o": "orrery",
    "m5a": "pendulum", "m5b": "siphon_valve", "m5c": "folding_sphere", "m5d": "magnet", "m5e": "bell",
    "m5f": "empty_gimbal", "m5g": "clear_ingot", "m5h": "cog_stack", "m5i": "glass_spiral",
    "m6a": "lattice", "m6b": "zero_ingot", "m6c": "escapement", "m6d": "canister_void", "m6e": "feather",
    "m6f": "sunlit", "m6g": "alloy_heart",
    "b1a": ("pod", {"colour": "#cdb98a", "split": True}), "b1b": "fibre_clump", "b1c": "seeds", "b1d": "shavings", "b1e": "membrane", "b1f": "straw",
    "b1g": "knot_strand", "b1h": "bulb", "b1i": "bristles", "b1j": "puffball",
    "b2a": ("pod", {"colour": "#6b9a2f", "gloss": True}), "b2b": "bark_roll", "b2c": "cap_slice", "b2d": "pressed_leaf", "b2e": "pod_cluster",
    "b2f": "resin", "b2g": "moss", "b2h": "vial",
    "b3a": "flower", "b3b": "twin_apple", "b3c": "gourd", "b3d": "spore_card", "b3e": ("pod", {"colour": "#b02a2a", "gloss": True}), "b3f": "vine",
    "b3g": ("tuber", {"candied": True}), "b3h": "swatch", "b3i": "culture_jar", "b3j": "potted",
    "b4a": "big_leaf", "b4b": "bracket_fungus", "b4c": "spool", "b4d": "wedge", "b4e": "reed_pipe",
    "b4f": "honeycomb", "b4g": "algae_flask", "b4h": "rose_vase", "b4i": ("tissue", {"lattice": True}), "b4j": "poppy_head",
    "b4k": "fern",
    "b5a": "orchid", "b5b": "salve_pot", "b5c": "pear", "b5d": ("tuber", {"pulse": True}), "b5e": "pitcher", "b5f": ("vine", {"on_brick": True}),
    "b5g": "bonsai", "b5h": "mushroom_ring", "b5i": "lotus", "b5j": "tube_sprig", "b5k": "tendril_pot",
    "r1a": "dried_mouse", "r1b": "tuft_bag", "r1c": "droppings", "r1d": ("shavings", {"tray_under": True}),
    "r1e": "glass_plates", "r1f": ("straw", {"nest": True}), "r1g": "tail_knot", "r1h": "nub_bag",
    "r1i": "whisker_card", "r1j": "saline_jar",
    "r2a": "ear_tag", "r2b": "tooth_card", "r2c": "skull_stand", "r2d": ("pelt_board", {"colour": "#8a8a88", "static": True}), "r2e": "litter_jar",
    "r2f": "eye_vial", "r2g": "paw_tray",
    "r3b": "mount", "r3c": ("braid", {"lay": "tray"}), "r3d": "nest_ball",
    "r3e": ("live", {"colour": "#7a5a40", "extra": ("two_heads",)}), "r3f": "skeleton_case",
    "r3g": ("specimen_jar", {"colour": "#f2efe8"}),
    "r3h": ("live", {"colour": "#9a9490", "extra": ("barcode",), "base": "scale"}),
    "r3i": ("live", {"colour": "#c8962e", "kind": "mouse", "base": "wheel"}),
    "r4a": ("live", {"colour": "#c9d0d6", "extra": ("coins",), "base": "block"}),
    "r4b": ("live", {"colour": "#8a6a4a", "kind": "vole", "extra": ("mirror_eyes",), "base": "dish"}),
    "r4c": ("live", {"colour": "#8a6a4a", "kind": "mouse", "extra": ("wings",)}),
    "r4d": "crystal_femur", "r4e": "ear_dish",
    "r4f": ("live", {"colour": "#8a8a88", "extra": ("collar",), "base": "maze"}),
    "r4g": ("live", {"colour": "#f4f2ec", "kind": "mouse", "base": "cushion"}),
    "r4h": ("live", {"colour": "#2e2c2c", "extra": ("scrap",), "base": "bars"}),
    "r5a": ("live", {"colour": "#7a5a40", "extra": ("scars",), "base": "bell_jar"}), "r5b": "rat_king",
    "r5c": ("live", {"colour": "#d8eef4", "extra": ("glass",), "base": "block"}),
    "r5d": ("live", {"colour": "#8a8a88", "kind": "mouse", "extra": ("mirror",)}),
    "r5e": ("live", {"colour": "#6a625a", "extra": ("whisper",)}),
    "r5f": ("live", {"colour": "#d8a040", "kind": "hamster", "extra": ("pouch",)}),
    "r5g": "twin_cages", "r5h": "star_pelt",
    "c1a": "phalanges", "c1b": "sample_vial", "c1c": "molar_fragment", "c1d": "envelope", "c1e": "nail_pouch",
    "c1f": "swab_tube", "c1g": "vertebra_single", "c1h": "rib_section", "c1i": "ash_jar",
    "c2a": "foot_bones", "c2b": "dental_chart", "c2c": ("organ_jar", {"kind": "eye"}), "c2d": "fingerprint_card",
    "c2e": "slide_single", "c2f": "jaw", "c2g": "sternum", "c2h": ("braid", {"colour": "#a8a8a4", "lay": "card"}),
    "c3a": "teaching_skull", "c3c": "flesh_hand", "c3d": "slides", "c3e": "vertebrae",
    "c3f": ("organ_jar", {"kind": "larynx"}), "c3g": "pinned_femur", "c3h": "lung_case", "c3i": "skin_panel",
    "c3j": "cranial_plate",
    "c4a": "crystal_brain", "c4b": "pendulum_bone", "c4c": "recording_skull",
    "c4d": ("flesh_hand", {"kind": "fresh"}), "c4e": "forearm", "c4f": ("foot_bones", {"glass": True}),
    "c4g": "spine_column", "c4h": "dream_brain_jar",
    "c5a": "skull_shadows", "c5b": "black_eye", "c5c": "ribcage", "c5d": ("flesh_hand", {"kind": "pen"}),
    "c5e": "heart_case", "c5f": ("sample_vial", {"kind": "blood"}), "c5g": "bell_skull", "c5h": "clock_heart",
    "c5i": "nerve_coil", "c5j": "key_finger", "c5k": ("braid", {"colour": "#2a2624", "spool": True}),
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
    pictures that stand, then a seeded choice, so that the table keeps its size. Items fixed
    at (0, 0) stand too and count among those without an entry."""
    n = len([c for c in items if c]) - entries - sum(1 for xy in fixed.values() if tuple(xy) == (0, 0))
    chosen = [c for c in first if c not in fixed and HAND_OFFSETS.get(c, (0, 0)) == (0, 0)]
    cands = sorted((c for c in items if c and c not in fixed and c not in chosen), key=_seed)
    return set((chosen + cands)[:n])
