#!/usr/bin/env python3
"""Draws the game's pictures into data/pictures/: item icons, loading and hint pictures,
portraits, the prize wheel's pictures and the interface skins. Low-poly and flat, in the palette
of the art direction, the light from the top left. Standard library only; run it from anywhere:

    python3 tools/make_pictures.py
"""
import json
import math
import os
import random
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "data", "pictures")


def hexc(h, a=1.0):
    h = h.lstrip("#")
    return (int(h[0:2], 16) / 255, int(h[2:4], 16) / 255, int(h[4:6], 16) / 255, a)


def shade(c, k):
    return (min(1, c[0] * k), min(1, c[1] * k), min(1, c[2] * k), c[3])


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(4))


SAND, WET = hexc("#E8D5A3"), hexc("#CDB784")
GRASS, GRASS_DARK, APPLE = hexc("#6A9A3A"), hexc("#4E7A2A"), hexc("#C7372F")
LEAF, LEAF_LIGHT = hexc("#3F7D3A"), hexc("#5C9B45")
BARK, BARK_DARK = hexc("#8B5A2B"), hexc("#6B4423")
ROCK, ROCK_DARK = hexc("#8A8580"), hexc("#6E6A66")
METAL = hexc("#A7ADB3")
SHALLOW, DEEP, FOAM = hexc("#3FA7B5"), hexc("#1B4F72"), hexc("#F4F1E8")
HORIZON, ZENITH = hexc("#F3D9B1"), hexc("#7FB3D5")
FIRE, FIRE_TIP = hexc("#F28C28"), hexc("#FFD166")
OUTLINE = hexc("#2A2118")


class Canvas:
    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, c, cover=1.0):
        if x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        a = c[3] * cover
        if a <= 0:
            return
        p = self.px[y * self.w + x]
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (c[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def gradient(self, top, bottom, y0=0, y1=None):
        y1 = self.h if y1 is None else y1
        for y in range(max(0, y0), min(self.h, y1)):
            t = (y - y0) / max(1, y1 - y0 - 1)
            c = mix(top, bottom, t)
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def polygon(self, pts, c):
        """Fills a polygon with anti-aliased edges (four sub-rows per pixel row)."""
        ys = [p[1] for p in pts]
        y0, y1 = max(0, int(math.floor(min(ys)))), min(self.h - 1, int(math.ceil(max(ys))))
        n = len(pts)
        for y in range(y0, y1 + 1):
            cover = {}
            for s in range(4):
                sy = y + (s + 0.5) / 4
                xs = []
                for i in range(n):
                    (ax, ay), (bx, by) = pts[i], pts[(i + 1) % n]
                    if (ay <= sy < by) or (by <= sy < ay):
                        xs.append(ax + (sy - ay) * (bx - ax) / (by - ay))
                xs.sort()
                for k in range(0, len(xs) - 1, 2):
                    xa, xb = xs[k], xs[k + 1]
                    ia, ib = int(math.floor(xa)), int(math.floor(xb))
                    for x in range(max(0, ia), min(self.w - 1, ib) + 1):
                        left, right = max(xa, x), min(xb, x + 1)
                        if right > left:
                            cover[x] = cover.get(x, 0) + (right - left) / 4
            for x, cv in cover.items():
                self.blend(x, y, c, min(1.0, cv))

    def circle(self, cx, cy, r, c, sides=None):
        sides = sides or max(12, int(r * 1.5))
        self.polygon([(cx + math.cos(2 * math.pi * i / sides) * r, cy + math.sin(2 * math.pi * i / sides) * r)
                      for i in range(sides)], c)

    def rect(self, x0, y0, x1, y1, c):
        self.polygon([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], c)

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw += bytes(max(0, min(255, int(round(v * 255)))) for v in p)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def faceted(cv, pts, base, light=(-0.6, -0.8)):
    """A convex shape cut into triangles from its centre, each shaded by how it faces the light."""
    cx = sum(p[0] for p in pts) / len(pts)
    cy = sum(p[1] for p in pts) / len(pts)
    for i in range(len(pts)):
        a, b = pts[i], pts[(i + 1) % len(pts)]
        mx, my = (a[0] + b[0]) / 2 - cx, (a[1] + b[1]) / 2 - cy
        d = math.hypot(mx, my) or 1
        k = 0.86 + 0.22 * (-(mx * light[0] + my * light[1]) / d * -1)
        cv.polygon([(cx, cy), a, b], shade(base, k))


# ---- item icons ----------------------------------------------------------------------------

def outline_and_shadow(icon):
    """Puts a 3 px dark outline and a soft drop shadow under what is drawn on `icon`."""
    w, h = icon.w, icon.h
    alpha = [p[3] for p in icon.px]
    out = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            best = 0.0
            for dy in range(-3, 4):
                yy = y + dy
                if yy < 0 or yy >= h:
                    continue
                row = yy * w
                for dx in range(-3, 4):
                    xx = x + dx
                    if 0 <= xx < w and dx * dx + dy * dy <= 10:
                        best = max(best, alpha[row + xx])
            sx, sy = x - 5, y - 6
            sh = alpha[sy * w + sx] if 0 <= sx < w and 0 <= sy < h else 0
            if sh > 0:
                out.blend(x, y, (0, 0, 0, 0.28), sh)
            if best > 0:
                out.blend(x, y, OUTLINE, best)
    for i, p in enumerate(icon.px):
        if p[3] > 0:
            out.blend(i % w, i // w, p, 1.0)
    return out


def bag(cv, body, size):
    s = size
    cv.polygon([(64 - 30 * s, 48), (64 + 30 * s, 48), (64 + 36 * s, 112), (64 - 36 * s, 112)], body)
    cv.polygon([(64 - 30 * s, 48), (64 + 30 * s, 48), (64 + 26 * s, 70), (64 - 26 * s, 70)], shade(body, 0.8))
    cv.rect(64 - 8, 68, 64 + 8, 80, hexc("#E5C04A"))
    cv.polygon([(50, 48), (54, 26), (74, 26), (78, 48), (72, 48), (70, 32), (58, 32), (56, 48)], shade(body, 0.7))


def hide(cv, c):
    pts = [(24, 40), (40, 22), (64, 30), (88, 22), (104, 40), (98, 64), (108, 90), (86, 108), (64, 98),
           (42, 108), (20, 90), (30, 64)]
    cv.polygon(pts, c)
    cv.polygon([(44, 44), (84, 44), (88, 84), (40, 84)], shade(c, 1.08))


def draw_item(name):
    cv = Canvas(128, 128)
    if name == "Apple":
        faceted(cv, [(64 + math.cos(a) * 40, 70 + math.sin(a) * 38) for a in [i * math.pi / 5 for i in range(10)]], APPLE)
        cv.rect(62, 20, 67, 38, BARK_DARK)
        cv.polygon([(67, 30), (92, 18), (84, 36)], LEAF_LIGHT)
    elif name == "Coconut":
        faceted(cv, [(64 + math.cos(a) * 42, 66 + math.sin(a) * 40) for a in [i * math.pi / 6 for i in range(12)]], hexc("#6B4A2B"))
        for dx in (-10, 0, 10):
            cv.circle(64 + dx, 46 + abs(dx) * 0.3, 4, hexc("#3A2816"))
    elif name == "Fiber":
        for i, dx in enumerate((-24, -12, 0, 12, 24)):
            c = LEAF_LIGHT if i % 2 else GRASS
            cv.polygon([(64 + dx * 0.3 - 3, 112), (64 + dx * 0.3 + 3, 112), (64 + dx + 4, 22), (64 + dx - 1, 24)], c)
        cv.rect(40, 80, 88, 90, hexc("#D9C799"))
    elif name == "Leather":
        hide(cv, hexc("#9A6A3C"))
    elif name == "Rawhide":
        hide(cv, hexc("#D9A48A"))
    elif name == "Metal":
        faceted(cv, [(28, 84), (44, 52), (100, 52), (108, 84)], METAL)
        cv.polygon([(28, 84), (108, 84), (104, 96), (32, 96)], shade(METAL, 0.7))
    elif name == "Screw":
        cv.polygon([(58, 44), (70, 44), (68, 108), (64, 116), (60, 108)], METAL)
        for y in range(52, 106, 9):
            cv.polygon([(56, y), (72, y + 3), (72, y + 6), (56, y + 3)], shade(METAL, 0.72))
        faceted(cv, [(40, 44), (48, 24), (80, 24), (88, 44)], METAL)
        cv.rect(62, 26, 66, 42, shade(METAL, 0.55))
    elif name == "Rope":
        for r, c in ((42, hexc("#C9A66B")), (32, hexc("#A8844C")), (22, hexc("#C9A66B")), (12, hexc("#A8844C"))):
            cv.circle(64, 66, r, c)
        cv.polygon([(100, 70), (110, 104), (102, 106), (92, 72)], hexc("#C9A66B"))
    elif name == "Stone":
        faceted(cv, [(22, 84), (34, 52), (60, 36), (92, 42), (108, 72), (96, 100), (50, 104)], ROCK)
    elif name == "Thickclothes":
        c = hexc("#4F6D8F")
        cv.polygon([(40, 24), (52, 20), (64, 30), (76, 20), (88, 24), (112, 48), (98, 62), (90, 54), (90, 110),
                    (38, 110), (38, 54), (30, 62), (16, 48)], c)
        cv.polygon([(52, 20), (64, 30), (76, 20), (70, 38), (58, 38)], shade(c, 0.75))
    elif name == "Wood":
        for y, x0 in ((40, 20), (72, 28)):
            cv.rect(x0, y, x0 + 80, y + 26, BARK)
            cv.rect(x0, y, x0 + 80, y + 6, shade(BARK, 1.15))
            cv.circle(x0 + 80, y + 13, 13, hexc("#D9B27A"))
            cv.circle(x0 + 80, y + 13, 6, hexc("#B8874E"))
    elif name == "WoodBoard":
        for i in range(3):
            y = 32 + i * 22
            cv.polygon([(18, y + 8), (100, y), (110, y + 14), (28, y + 22)], shade(hexc("#B8874E"), 1 - i * 0.08))
    elif name in ("Meat", "CookedMeat"):
        c = hexc("#C95A52") if name == "Meat" else hexc("#8A4A24")
        cv.rect(78, 30, 88, 62, hexc("#F4F1E8"))
        cv.circle(80, 28, 8, hexc("#F4F1E8"))
        cv.circle(90, 30, 8, hexc("#F4F1E8"))
        faceted(cv, [(64 + math.cos(a) * 40, 80 + math.sin(a) * 30) for a in [i * math.pi / 6 for i in range(12)]], c)
        if name == "CookedMeat":
            for x in (48, 64, 80):
                cv.polygon([(x - 10, 70), (x + 6, 90), (x + 2, 94), (x - 14, 74)], hexc("#5A2E14"))
    elif name == "Bread":
        c = hexc("#D9A050")
        faceted(cv, [(20, 86), (28, 56), (50, 42), (80, 42), (102, 56), (108, 86)], c)
        for x in (44, 64, 84):
            cv.polygon([(x - 8, 52), (x + 4, 48), (x + 8, 52), (x - 4, 58)], hexc("#F2E6C9"))
    elif name in ("Axe", "PickAxe"):
        cv.polygon([(30, 112), (40, 116), (92, 24), (82, 20)], BARK)
        if name == "Axe":
            faceted(cv, [(74, 20), (104, 22), (112, 46), (94, 58), (78, 40)], ROCK)
        else:
            cv.polygon([(40, 30), (64, 18), (112, 26), (114, 34), (84, 32), (60, 40)], METAL)
            cv.polygon([(40, 30), (60, 40), (30, 52)], shade(METAL, 0.8))
    elif name == "Knife":
        cv.polygon([(24, 112), (36, 116), (54, 84), (44, 78)], BARK_DARK)
        cv.polygon([(44, 78), (56, 86), (108, 18), (96, 20)], METAL)
        cv.polygon([(44, 78), (96, 20), (100, 22), (52, 82)], shade(METAL, 1.2))
    elif name == "Bow":
        pts = []
        for i in range(13):
            a = -1.1 + 2.2 * i / 12
            pts.append((34 + math.cos(a) * 60, 64 + math.sin(a) * 54))
        for i in range(12, -1, -1):
            a = -1.1 + 2.2 * i / 12
            pts.append((34 + math.cos(a) * 52, 64 + math.sin(a) * 48))
        cv.polygon(pts, BARK)
        cv.polygon([(61, 18), (63, 18), (63, 110), (61, 110)], hexc("#F2E6C9"))
    elif name == "Pouch":
        bag(cv, hexc("#A8844C"), 0.7)
    elif name == "SmallBackpack":
        bag(cv, hexc("#6A9A3A"), 0.8)
    elif name == "Backpack":
        bag(cv, hexc("#4F6D8F"), 0.95)
    elif name == "LargeBackpack":
        bag(cv, hexc("#8E3B2F"), 1.1)
    else:
        faceted(cv, [(32, 32), (96, 32), (96, 96), (32, 96)], SAND)
    return outline_and_shadow(cv)


# ---- recipe pictures -----------------------------------------------------------------------

# The crafting panel's recipes whose product is an item of the backpack, by that item's name.
RECIPE_ITEMS = {"Axe": "Axe", "PickAxe": "PickAxe", "Knife": "Knife", "Bow": "Bow", "Rope": "Rope",
                "WoodBoard": "WoodBoard", "ThickClothes": "Thickclothes"}


def draw_structure(name):
    """The picture of a recipe that builds something at the camp or puts on an outfit."""
    cv = Canvas(128, 128)
    if name == "Campfire":
        for i in range(7):
            a = math.pi * (0.15 + 0.7 * i / 6)
            cv.circle(64 + math.cos(a) * 40, 92 + math.sin(a) * 10, 10, ROCK if i % 2 else ROCK_DARK)
        cv.polygon([(30, 100), (38, 92), (98, 108), (90, 116)], BARK)
        cv.polygon([(98, 100), (90, 92), (30, 108), (38, 116)], BARK_DARK)
        cv.polygon([(40, 96), (50, 52), (60, 74), (66, 26), (78, 68), (86, 50), (90, 96)], FIRE)
        cv.polygon([(52, 96), (60, 72), (66, 50), (74, 76), (78, 96)], FIRE_TIP)
    elif name == "StorageBox":
        faceted(cv, [(20, 50), (108, 50), (108, 110), (20, 110)], BARK)
        cv.polygon([(16, 34), (112, 34), (108, 54), (20, 54)], shade(BARK, 1.15))
        for x in (20, 100):
            cv.rect(x, 50, x + 8, 110, BARK_DARK)
        cv.rect(56, 50, 72, 66, METAL)
    elif name == "Shelter":
        cv.polygon([(12, 104), (64, 24), (116, 104)], hexc("#9A6A3C"))
        cv.polygon([(64, 24), (116, 104), (92, 104)], shade(hexc("#9A6A3C"), 0.8))
        cv.polygon([(48, 104), (64, 64), (80, 104)], hexc("#3A2816"))
        for x0, x1 in ((8, 56), (72, 120)):
            cv.polygon([(x0, 20 if x0 > 60 else 104), (x0 + 6, 20 if x0 > 60 else 104), (x1, 104 if x0 > 60 else 20),
                        (x1 - 6, 104 if x0 > 60 else 20)], BARK_DARK)
    elif name == "TanningRack":
        for x in (26, 96):
            cv.polygon([(x, 112), (x + 8, 112), (x + 10, 20), (x + 2, 20)], BARK)
        cv.rect(22, 24, 110, 32, BARK_DARK)
        cv.polygon([(36, 34), (92, 34), (98, 70), (88, 96), (64, 90), (40, 96), (30, 70)], hexc("#D9A48A"))
        for x in (40, 64, 88):
            cv.rect(x - 1, 30, x + 1, 38, hexc("#C9A66B"))
    elif name == "Boat":
        cv.polygon([(10, 76), (118, 76), (100, 104), (28, 104)], BARK)
        cv.polygon([(10, 76), (118, 76), (114, 84), (14, 84)], shade(BARK, 1.2))
        cv.rect(62, 12, 67, 78, BARK_DARK)
        cv.polygon([(68, 16), (108, 66), (68, 66)], FOAM)
        cv.polygon([(60, 22), (60, 66), (28, 66)], shade(FOAM, 0.88))
    elif name == "Clothes":
        c = hexc("#6A9A3A")
        cv.polygon([(40, 24), (52, 20), (64, 30), (76, 20), (88, 24), (112, 48), (98, 62), (90, 54), (90, 110),
                    (38, 110), (38, 54), (30, 62), (16, 48)], c)
        cv.polygon([(52, 20), (64, 30), (76, 20), (70, 38), (58, 38)], shade(c, 0.75))
        cv.rect(38, 76, 90, 84, hexc("#9A6A3C"))
        cv.rect(60, 74, 68, 86, hexc("#E5C04A"))
    else:
        return None
    return outline_and_shadow(cv)


def recipe_picture(name, icons):
    """The product of a recipe: the item's own icon, or a drawing of what the recipe builds."""
    if name in RECIPE_ITEMS:
        return icons.get(RECIPE_ITEMS[name])
    return draw_structure(name)


# ---- scenes --------------------------------------------------------------------------------

def palm(cv, x, y, h, rng):
    lean = rng.uniform(-0.25, 0.25)
    top = (x + lean * h, y - h)
    cv.polygon([(x - 5, y), (x + 5, y), (top[0] + 3, top[1]), (top[0] - 3, top[1])], BARK)
    for k in range(7):
        a = -math.pi / 2 + (k - 3) * 0.5
        tip = (top[0] + math.cos(a) * h * 0.45, top[1] + math.sin(a) * h * 0.2 + h * 0.12)
        mid = (top[0] + math.cos(a) * h * 0.25, top[1] - h * 0.06)
        cv.polygon([top, mid, tip, (mid[0], mid[1] + 8)], LEAF if k % 2 else LEAF_LIGHT)


def tree(cv, x, y, h, dark=1.0):
    cv.rect(x - 4, y - h * 0.3, x + 4, y, shade(BARK, dark))
    for k, (w, c) in enumerate(((0.42, LEAF), (0.34, LEAF_LIGHT), (0.26, LEAF))):
        base = y - h * (0.22 + 0.24 * k)
        cv.polygon([(x - h * w, base), (x, base - h * 0.42), (x + h * w * 0.1, base)], shade(c, 0.85 * dark))
        cv.polygon([(x + h * w * 0.1, base), (x, base - h * 0.42), (x + h * w, base)], shade(c, 1.05 * dark))


def mountain(cv, x, base, w, h, c, rng):
    peak = (x + rng.uniform(-0.1, 0.1) * w, base - h)
    left, right = (x - w / 2, base), (x + w / 2, base)
    ridge = (x + w * 0.2, base - h * 0.45)
    cv.polygon([left, peak, ridge, (x, base)], shade(c, 1.1))
    cv.polygon([(x, base), peak, ridge, right], shade(c, 0.82))


def scene(kind):
    W, H = 1280, 720
    rng = random.Random(kind)
    cv = Canvas(W, H)
    night = kind == 4
    horizon = 430
    if night:
        cv.gradient(hexc("#0E1A33"), hexc("#2B3A5C"), 0, horizon)
        for _ in range(140):
            cv.blend(rng.randrange(W), rng.randrange(horizon - 60), (1, 1, 0.9, 1), rng.uniform(0.3, 1))
        cv.circle(1040, 120, 34, hexc("#F4F1E8"))
    else:
        top = ZENITH if kind != 1 else hexc("#E8A27A")
        cv.gradient(top, HORIZON if kind != 1 else hexc("#F7D9A0"), 0, horizon)
        sun = (300, 250) if kind == 1 else (980, 140)
        for r, a in ((120, 0.08), (80, 0.15), (46, 1.0)):
            cv.circle(sun[0], sun[1], r, (1, 0.95, 0.8, a))
        for _ in range(4):
            cx, cy = rng.randrange(W), rng.randrange(60, 260)
            for k in range(4):
                cv.circle(cx + k * 34, cy + (k % 2) * 8, 30 - abs(k - 1.5) * 6, (1, 1, 1, 0.65))
    sea_top = DEEP if not night else hexc("#0B2236")
    cv.gradient(shade(sea_top, 1.1), shade(SHALLOW if not night else hexc("#1B3F55"), 0.9), horizon, H)
    if kind == 3:
        for i, x in enumerate(range(-100, W + 200, 260)):
            mountain(cv, x, 560, 520, rng.uniform(260, 380), ROCK if i % 2 else ROCK_DARK, rng)
    island = [(-20, 600), (160, 470), (420, 440), (760, 452), (1080, 470), (1300, 560), (1300, 720), (-20, 720)]
    cv.polygon(island, WET if not night else shade(WET, 0.45))
    cv.polygon([(p[0], p[1] + 22) for p in island], SAND if not night else shade(SAND, 0.4))
    cv.polygon([(-20, 640), (200, 520), (520, 500), (900, 515), (1300, 600), (1300, 720), (-20, 720)],
               GRASS if not night else shade(GRASS, 0.35))
    for k in range(14):
        x = rng.randrange(-40, W)
        cv.polygon([(x, 720), (x + 80, 600 + rng.randrange(40)), (x + 180, 720)], GRASS_DARK if not night else shade(GRASS_DARK, 0.35))
    for i in range(18):
        x = rng.randrange(0, W)
        y = rng.randrange(470, 560)
        if kind == 2:
            tree(cv, x, y + 60, rng.uniform(140, 240))
        elif kind == 3:
            faceted(cv, [(x + math.cos(a) * 40, y + 60 + math.sin(a) * 26) for a in [j * math.pi / 4 for j in range(8)]], ROCK)
        elif i % 2 == 0:
            palm(cv, x, y + 40, rng.uniform(120, 200), rng)
    if kind == 2:
        for i in range(10):
            tree(cv, rng.randrange(W), rng.randrange(640, 720), rng.uniform(240, 320), 0.9)
    if night:
        cx, cy = 640, 640
        for r, a in ((220, 0.07), (140, 0.12), (80, 0.2)):
            cv.circle(cx, cy - 20, r, (0.95, 0.55, 0.16, a))
        for k in range(4):
            a = k * math.pi / 4 + 0.3
            cv.polygon([(cx - math.cos(a) * 60, cy + 10), (cx + math.cos(a) * 60, cy - 4), (cx + math.cos(a) * 60, cy + 6)], BARK_DARK)
        cv.polygon([(cx - 34, cy), (cx - 6, cy - 90), (cx + 6, cy - 40), (cx + 20, cy - 110), (cx + 36, cy)], FIRE)
        cv.polygon([(cx - 16, cy), (cx, cy - 54), (cx + 18, cy)], FIRE_TIP)
        cv.polygon([(860, 640), (960, 520), (1060, 640)], shade(hexc("#A8844C"), 0.6))
        cv.polygon([(960, 520), (1060, 640), (1000, 640)], shade(hexc("#A8844C"), 0.4))
    return cv


def hint(name, icon):
    cv = Canvas(256, 256)
    cv.gradient(ZENITH, HORIZON, 0, 150)
    cv.gradient(GRASS, GRASS_DARK, 150, 256)
    rng = random.Random(name)
    if name in ("Wood", "WoodBoard", "Axe"):
        tree(cv, 128, 230, 200)
    elif name in ("Coconut", "Rope", "Fiber"):
        palm(cv, 128, 236, 190, rng)
    elif name in ("Stone", "Metal", "Screw", "PickAxe"):
        faceted(cv, [(50, 220), (70, 150), (130, 120), (190, 140), (214, 210), (130, 236)], ROCK)
    elif name == "Apple":
        faceted(cv, [(128 + math.cos(a) * 84, 170 + math.sin(a) * 60) for a in [i * math.pi / 6 for i in range(12)]], GRASS_DARK)
        for x, y in ((96, 150), (150, 140), (170, 186), (110, 196), (132, 170)):
            cv.circle(x, y, 11, APPLE)
    else:
        faceted(cv, [(60, 230), (128, 150), (196, 230)], BARK)
    small = Canvas(64, 64)
    for y in range(64):
        for x in range(64):
            small.px[y * 64 + x] = list(icon.px[(y * 2) * 128 + x * 2])
    cv.rect(184, 184, 252, 252, (0.12, 0.1, 0.08, 0.85))
    for y in range(64):
        for x in range(64):
            cv.blend(186 + x, 186 + y, small.px[y * 64 + x])
    return cv


def portrait(index):
    cv = Canvas(256, 256)
    bgs = [hexc("#7FB3D5"), hexc("#E8A27A"), hexc("#6A9A3A"), hexc("#8A8580"), hexc("#1B4F72")]
    cv.gradient(shade(bgs[index], 1.1), shade(bgs[index], 0.8))
    her = index % 2 == 1
    skin = hexc("#E0B08A") if her else hexc("#C98F64")
    shirt = [hexc("#C7372F"), hexc("#4F6D8F"), hexc("#E5C04A"), hexc("#5C9B45"), hexc("#F2E6C9")][index]
    cv.polygon([(40, 256), (60, 196), (128, 178), (196, 196), (216, 256)], shirt)
    cv.polygon([(112, 150), (144, 150), (146, 190), (110, 190)], shade(skin, 0.85))
    faceted(cv, [(128 + math.cos(a) * 50, 112 + math.sin(a) * 58) for a in [i * math.pi / 6 for i in range(12)]], skin)
    hair = hexc("#3A2816") if not her else hexc("#8B5A2B")
    cv.polygon([(76, 104), (88, 60), (128, 48), (170, 60), (180, 104), (164, 80), (92, 80)], hair)
    if her:
        cv.polygon([(76, 104), (92, 80), (88, 170), (70, 160)], hair)
        cv.polygon([(180, 104), (164, 80), (168, 170), (186, 160)], hair)
    for x in (108, 148):
        cv.circle(x, 116, 6, hexc("#2A2118"))
    cv.polygon([(114, 146), (142, 146), (136, 154), (120, 154)], hexc("#8E3B2F"))
    return cv


def wheel(name, icon):
    cv = Canvas(128, 128)
    colors = {"Apple": APPLE, "Meat": hexc("#C95A52"), "Coconut": hexc("#8B5A2B"), "Wood": hexc("#B8874E"),
              "Stone": ROCK, "Metal": METAL}
    cv.circle(64, 64, 62, OUTLINE)
    cv.circle(64, 64, 58, shade(colors.get(name, SAND), 1.15))
    cv.circle(64, 64, 46, hexc("#F2E6C9"))
    for y in range(12, 116):
        for x in range(12, 116):
            p = icon.px[int((y - 12) * 128 / 104) * 128 + int((x - 12) * 128 / 104)]
            cv.blend(x, y, p)
    return cv


def prize_wheel(size=512):
    """The daily wheel's disc: six sectors, prize 1 centred at the top and the rest clockwise, in
    alternating sand tones on a wooden rim with a peg between each two sectors."""
    cv = Canvas(size, size)
    c, r = size / 2, size / 2 - 2
    cv.circle(c, c, r, OUTLINE, 96)
    cv.circle(c, c, r - 6, BARK, 96)
    inner = r - 26
    tones = [hexc("#E8D5A3"), hexc("#CDB784")]
    for i in range(6):
        a0, a1 = math.radians(-120 + i * 60), math.radians(-60 + i * 60)
        pts = [(c, c)] + [(c + math.cos(a0 + (a1 - a0) * k / 16) * inner, c + math.sin(a0 + (a1 - a0) * k / 16) * inner)
                          for k in range(17)]
        cv.polygon(pts, tones[i % 2])
    for i in range(6):
        a = math.radians(-120 + i * 60)
        d = (math.cos(a), math.sin(a))
        n = (-d[1] * 2, d[0] * 2)
        cv.polygon([(c + n[0], c + n[1]), (c + d[0] * inner + n[0], c + d[1] * inner + n[1]),
                    (c + d[0] * inner - n[0], c + d[1] * inner - n[1]), (c - n[0], c - n[1])], BARK_DARK)
        cv.circle(c + d[0] * (r - 14), c + d[1] * (r - 14), 7, OUTLINE)
        cv.circle(c + d[0] * (r - 14), c + d[1] * (r - 14), 5, METAL)
    cv.circle(c, c, size * 0.17, OUTLINE, 48)
    cv.circle(c, c, size * 0.17 - 4, BARK_DARK, 48)
    return cv


def wheel_pointer():
    """The mark over the wheel's top that points down at the prize."""
    cv = Canvas(64, 80)
    cv.polygon([(4, 6), (60, 6), (32, 76)], OUTLINE)
    cv.polygon([(12, 12), (52, 12), (32, 64)], FIRE)
    cv.polygon([(12, 12), (32, 12), (32, 64)], FIRE_TIP)
    return cv


def skin(size, radius, fill, border, border_width, shine):
    """A rounded rectangle for nine-slice drawing: fill, a border and a light top edge."""
    cv = Canvas(size, size)
    for y in range(size):
        for x in range(size):
            dx = max(radius - x - 0.5, x + 0.5 - (size - radius), 0)
            dy = max(radius - y - 0.5, y + 0.5 - (size - radius), 0)
            d = math.hypot(dx, dy) - radius  # < 0 inside
            cover = max(0.0, min(1.0, 0.5 - d))
            if cover <= 0:
                continue
            inner = max(0.0, min(1.0, 0.5 - (d + border_width)))
            c = mix(border, fill, inner) if border_width > 0 else fill
            if shine and y < size * 0.5:
                c = mix(c, (1, 1, 1, c[3]), shine * (1 - y / (size * 0.5)) * inner)
            cv.blend(x, y, c, cover)
    return cv


def app_icon():
    """The desktop icon: a palm on a sand island in a rounded tile of sea, under a warm sky."""
    size = 256
    tile = skin(size, 48, (1, 1, 1, 1), (1, 1, 1, 1), 0, 0.0)
    cv = Canvas(size, size)
    cv.gradient(ZENITH, HORIZON, 0, 150)
    cv.gradient(SHALLOW, DEEP, 150, size)
    cv.circle(190, 70, 26, (1, 0.95, 0.8, 1))
    cv.polygon([(30, 200), (70, 168), (186, 168), (226, 200), (190, 214), (66, 214)], SAND)
    cv.polygon([(30, 200), (226, 200), (190, 214), (66, 214)], WET)
    palm(cv, 120, 186, 140, random.Random(3))
    for i, p in enumerate(cv.px):
        p[3] *= tile.px[i][3]
    return cv


def main():
    with open(os.path.join(ROOT, "data", "items", "ItemDatabase.json")) as f:
        items = json.load(f)["itemList"]
    icons = {}
    for item in items:
        name = item["itemName"]
        icons[name] = draw_item(name)
        icons[name].save(os.path.join(OUT, item["itemIcon"]["path"] + ".png"))
        hint(name, icons[name]).save(os.path.join(OUT, "Hints", name + ".png"))
    for name in ("Axe", "PickAxe", "Rope", "StorageBox", "Campfire", "Knife", "Shelter", "Bow", "TanningRack",
                 "ThickClothes", "Clothes", "Boat", "WoodBoard"):
        recipe_picture(name, icons).save(os.path.join(OUT, "Recipes", name + ".png"))
    for n, kind in enumerate((1, 2, 3, 4, 0), start=1):
        scene(kind).save(os.path.join(OUT, "Loading", "%d.png" % n))
    for i in range(5):
        portrait(i).save(os.path.join(OUT, "Portraits", "%d.png" % i))
    for name in ("Apple", "Meat", "Coconut", "Wood", "Stone", "Metal"):
        source = icons.get(name) or icons.get("CookedMeat")
        wheel(name, source).save(os.path.join(OUT, "Spin", name + ".png"))
    prize_wheel().save(os.path.join(OUT, "Spin", "Wheel.png"))
    wheel_pointer().save(os.path.join(OUT, "Spin", "Pointer.png"))
    skin(48, 12, hexc("#1F1A14", 0.9), hexc("#8B5A2B"), 2, 0.0).save(os.path.join(OUT, "UI", "Panel.png"))
    skin(32, 6, hexc("#594D40"), hexc("#6E5E4C"), 1, 0.0).save(os.path.join(OUT, "UI", "Slot.png"))
    skin(32, 8, (1, 1, 1, 1), (0.72, 0.72, 0.72, 1), 2, 0.25).save(os.path.join(OUT, "UI", "Button.png"))
    skin(32, 8, (1, 1, 1, 1), (1, 1, 1, 1), 0, 0.0).save(os.path.join(OUT, "UI", "Rounded.png"))
    app_icon().save(os.path.join(ROOT, "packaging", "castaway.png"))


if __name__ == "__main__":
    main()
