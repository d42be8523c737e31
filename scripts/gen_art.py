#!/usr/bin/env python3
"""Regenerates the game's simple art under data/Sprites: flat shapes with initials.

The sprite names come from the data files, so every class, item, grade and rarity the
data names gets a picture. Python 3 standard library only (PNG written by hand).
Run from anywhere: python3 scripts/gen_art.py
"""
import json
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data", "Data")
OUT = os.path.join(ROOT, "data", "Sprites")

# A 5x7 bitmap font for the initials drawn on icons.
FONT = {
    "A": "01110100011000111111100011000110001", "B": "11110100011000111110100011000111110",
    "C": "01110100011000010000100001000101110", "D": "11110100011000110001100011000111110",
    "E": "11111100001000011110100001000011111", "F": "11111100001000011110100001000010000",
    "G": "01110100011000010111100011000101111", "H": "10001100011000111111100011000110001",
    "I": "01110001000010000100001000010001110", "J": "00111000100001000010000101001001100",
    "K": "10001100101010011000101001001010001", "L": "10000100001000010000100001000011111",
    "M": "10001110111010110101100011000110001", "N": "10001110011010110011100011000110001",
    "O": "01110100011000110001100011000101110", "P": "11110100011000111110100001000010000",
    "Q": "01110100011000110001101011001001101", "R": "11110100011000111110101001001010001",
    "S": "01111100001000001110000010000111110", "T": "11111001000010000100001000010000100",
    "U": "10001100011000110001100011000101110", "V": "10001100011000110001100010101000100",
    "W": "10001100011000110101101011010101010", "X": "10001100010101000100010101000110001",
    "Y": "10001100010101000100001000010000100", "Z": "11111000010001000100010001000011111",
    "0": "01110100011001110101110011000101110", "1": "00100011000010000100001000010001110",
    "2": "01110100010000100010001000100011111", "3": "11110000010000101110000010000111110",
    "4": "00010001100101010010111110001000010", "5": "11111100001111000001000011000101110",
    "6": "00110010001000011110100011000101110", "7": "11111000010001000100010000100001000",
    "8": "01110100011000101110100011000101110", "9": "01110100011000101111000010001001100",
    "+": "00000001000010011111001000010000000",
}


class Canvas:
    def __init__(self, w, h, color=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(color) for _ in range(w * h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            a = c[3] / 255.0
            p = self.px[y * self.w + x]
            for i in range(3):
                p[i] = int(p[i] * (1 - a) + c[i] * a)
            p[3] = max(p[3], c[3])

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.put(x, y, c)

    def circle(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def diamond(self, cx, cy, r, c):
        for y in range(cy - r, cy + r + 1):
            for x in range(cx - r, cx + r + 1):
                if abs(x - cx) + abs(y - cy) <= r:
                    self.put(x, y, c)

    def frame(self, t, c):
        self.rect(0, 0, self.w, t, c)
        self.rect(0, self.h - t, self.w, self.h, c)
        self.rect(0, 0, t, self.h, c)
        self.rect(self.w - t, 0, self.w, self.h, c)

    def gradient(self, top, bottom):
        for y in range(self.h):
            f = y / max(1, self.h - 1)
            c = tuple(int(top[i] * (1 - f) + bottom[i] * f) for i in range(3)) + (255,)
            for x in range(self.w):
                self.px[y * self.w + x] = list(c)

    def text(self, s, cx, cy, scale, c):
        s = [ch for ch in s.upper() if ch in FONT]
        width = len(s) * 6 * scale - scale
        x = cx - width // 2
        y = cy - 7 * scale // 2
        for ch in s:
            bits = FONT[ch]
            for row in range(7):
                for col in range(5):
                    if bits[row * 5 + col] == "1":
                        self.rect(x + col * scale, y + row * scale, x + (col + 1) * scale,
                                  y + (row + 1) * scale, c)
            x += 6 * scale

    def save(self, name):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(OUT, name + ".png"), "wb") as f:
            f.write(png)


def hexcolor(text, default=(255, 255, 255)):
    t = text.lstrip("#")
    try:
        return tuple(int(t[i:i + 2], 16) for i in (0, 2, 4))
    except ValueError:
        return default


def rows(name):
    path = os.path.join(DATA, name)
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return json.load(f)


def initials(text, n=2):
    words = [w for w in text.replace("_", " ").split() if w]
    if len(words) >= n:
        return "".join(w[0] for w in words[:n])
    return text[:n]


TYPE_COLORS = {
    "ET_PRIMARY_WEAPON": (170, 60, 50), "ET_SECONDARY_WEAPON": (190, 110, 40),
    "ET_HELM": (80, 110, 170), "ET_ARMOR": (60, 90, 140), "ET_AMULET": (150, 70, 160),
    "ET_ACCESSORY": (60, 140, 140), "ET_CHARM": (160, 140, 50), "ET_GLOVES": (100, 120, 80),
    "ET_BOOTS": (110, 80, 60),
}


STONE_BAND_COLORS = ((90, 100, 130), (50, 120, 150), (130, 70, 150))


def item_icon(name, label, base, step):
    # Higher steps (grades) get a brighter body and more pips.
    c = Canvas(64, 64)
    shade = tuple(min(255, v + 25 * step) for v in base) + (255,)
    c.rect(8, 8, 56, 56, shade)
    c.frame(2, (20, 20, 20, 160))
    c.text(label, 32, 28, 3, (255, 255, 255, 255))
    for i in range(step + 1):
        c.diamond(14 + i * 10, 50, 3, (255, 240, 160, 255))
    c.save(name)


def main():
    os.makedirs(OUT, exist_ok=True)
    count = 0

    for hero in rows("Heroes.json"):
        warm = hero.get("id", 1) == 1
        body = (180, 70, 50) if warm else (50, 140, 80)
        ini = hero.get("name", "?")[:1]
        icon = Canvas(96, 96)
        icon.circle(48, 48, 44, body + (255,))
        icon.circle(48, 48, 36, tuple(min(255, v + 50) for v in body) + (255,))
        icon.text(ini, 48, 48, 7, (255, 255, 255, 255))
        icon.save(hero["icon"])
        for key, size in (("image", (256, 320)), ("introImage", (320, 400))):
            pic = Canvas(*size)
            pic.gradient((30, 30, 50), tuple(v // 2 for v in body))
            w, h = size
            pic.circle(w // 2, h // 4 + 10, w // 7, (230, 200, 170, 255))    # head
            pic.rect(w // 2 - w // 5, h // 4 + w // 7, w // 2 + w // 5, h * 3 // 4, body + (255,))  # body
            pic.rect(w // 2 - w // 5, h * 3 // 4, w // 2 - w // 20, h - 20, (60, 50, 40, 255))
            pic.rect(w // 2 + w // 20, h * 3 // 4, w // 2 + w // 5, h - 20, (60, 50, 40, 255))
            if warm:   # a sword
                pic.rect(w // 2 + w // 5 + 6, h // 4, w // 2 + w // 5 + 14, h * 3 // 4, (210, 210, 220, 255))
            else:      # a bow
                for y in range(h // 4, h * 3 // 4):
                    dx = int(((y - h / 2) / (h / 4)) ** 2 * 14)
                    pic.rect(w // 2 + w // 4 + 10 - dx, y, w // 2 + w // 4 + 16 - dx, y + 1, (150, 100, 40, 255))
            pic.text(hero.get("name", ""), w // 2, h - 40 if key == "introImage" else 30, 3,
                     (255, 255, 255, 255))
            pic.frame(3, (255, 255, 255, 120))
            pic.save(hero[key])
            count += 1
        count += 1

    for eq in rows("Equipments.json"):
        base = TYPE_COLORS.get(eq.get("equipmentTypeId", ""), (120, 120, 120))
        label = initials(eq.get("baseName", "?"))
        for step, name in enumerate(eq.get("icons", [])):
            item_icon(name, label, base, step)
            count += 1

    for table, base in (("Stones.json", (90, 100, 130)), ("Props.json", (120, 90, 60)),
                        ("Shards.json", (160, 40, 90))):
        for row in rows(table):
            color = base
            if table == "Stones.json":  # the three level bands of stones get their own hue
                level = row.get("minLevel", 1)
                color = STONE_BAND_COLORS[0 if level < 30 else 1 if level < 60 else 2]
            for name in row.get("icons", []):
                c = Canvas(64, 64)
                c.diamond(32, 30, 24, color + (255,))
                c.diamond(32, 30, 16, tuple(min(255, v + 60) for v in color) + (255,))
                c.text(initials(row.get("baseName", "?")), 32, 30, 2, (255, 255, 255, 255))
                c.save(name)
                count += 1

    for grade in rows("Grades.json"):
        g = grade.get("gradeValue", 1)
        c = Canvas(64, 64)
        c.gradient((40 + 8 * g, 40 + 4 * g, 50), (20 + 12 * g, 20 + 6 * g, 30))
        c.save(grade["gradeBG"])
        count += 1

    for rarity in rows("Rarities.json"):
        c = Canvas(64, 64)
        # Drawn white so the cell's border colour tints it.
        c.frame(5, (255, 255, 255, 255))
        for x, y in ((4, 4), (59, 4), (4, 59), (59, 59)):
            c.diamond(x, y, 4, (255, 255, 255, 255))
        c.save(rarity["background"])
        count += 1

    currencies = {
        "icon_gold": ((230, 180, 40), "circle"), "icon_gem": ((80, 200, 230), "diamond"),
        "icon_soul": ((170, 110, 230), "circle"),
    }
    for name, (col, shape) in currencies.items():
        c = Canvas(48, 48)
        if shape == "circle":
            c.circle(24, 24, 20, col + (255,))
            c.circle(24, 24, 14, tuple(min(255, v + 40) for v in col) + (255,))
        else:
            c.diamond(24, 24, 21, col + (255,))
            c.diamond(24, 24, 12, tuple(min(255, v + 50) for v in col) + (255,))
        c.save(name)
        count += 1

    # The fight: monsters, map cards and backgrounds, skill and effect icons, bars.
    for i, mon in enumerate(rows("Monsters.json")):
        hue = ((60 + 37 * i) % 200 + 40, (120 + 53 * i) % 180 + 40, (90 + 71 * i) % 160 + 50)
        label = initials(mon.get("name", "?"))
        icon = Canvas(64, 64)
        icon.circle(32, 32, 29, hue + (255,))
        icon.text(label, 32, 32, 3, (255, 255, 255, 255))
        icon.save(mon["icon"])
        pic = Canvas(256, 256)
        pic.circle(128, 150, 90, hue + (255,))
        pic.circle(128, 150, 70, tuple(min(255, v + 40) for v in hue) + (255,))
        for ex in (95, 161):
            pic.circle(ex, 120, 14, (255, 255, 255, 255))
            pic.circle(ex, 122, 6, (20, 20, 20, 255))
        pic.text(label, 128, 200, 5, (255, 255, 255, 255))
        pic.save(mon["image"])
        count += 2

    for table in ("Maps.json", "Instances.json"):
        for i, m in enumerate(rows(table)):
            top = ((40 + 29 * i) % 120 + 30, (90 + 41 * i) % 140 + 40, (60 + 23 * i) % 120 + 40)
            bottom = tuple(v // 3 for v in top)
            mini = Canvas(240, 175)
            mini.gradient(top, bottom)
            mini.text(initials(m.get("name", "?")), 120, 88, 6, (255, 255, 255, 220))
            mini.frame(3, (255, 255, 255, 140))
            mini.save(m["miniImg"])
            bg = Canvas(180, 320)
            bg.gradient(top, bottom)
            bg.rect(0, 230, 180, 320, tuple(v // 2 for v in bottom) + (255,))
            bg.save(m["background"])
            count += 2

    catalogue = {}
    path = os.path.join(DATA, "Skills.json")
    if os.path.exists(path):
        with open(path) as f:
            catalogue = json.load(f)
    for i, sk in enumerate(catalogue.get("skills", [])):
        col = ((150 + 31 * i) % 200 + 40, (70 + 47 * i) % 180 + 40, (200 + 19 * i) % 180 + 50)
        for key in ("icon", "combatIcon"):
            if not sk.get(key):
                continue
            c = Canvas(64, 64)
            c.rect(4, 4, 60, 60, col + (255,))
            c.diamond(32, 32, 20, tuple(min(255, v + 50) for v in col) + (255,))
            c.text(initials(sk.get("skillName", "?")), 32, 32, 2, (255, 255, 255, 255))
            c.save(sk[key])
            count += 1
    for i, ef in enumerate(catalogue.get("effects", [])):
        col = (200, 80, 60) if i % 2 else (70, 160, 220)
        for key in ("icon", "combatIcon"):
            if not ef.get(key):
                continue
            c = Canvas(48, 48)
            c.circle(24, 24, 22, col + (255,))
            c.text(initials(ef.get("effectName", "?")), 24, 24, 2, (255, 255, 255, 255))
            c.save(ef[key])
            count += 1
    for st in catalogue.get("skillTypes", []):
        for key in ("borderIconUI", "borderIconCombat"):
            if st.get(key):
                c = Canvas(64, 64)
                c.frame(5, (230, 200, 120, 255))
                c.save(st[key])
                count += 1
    exp = Canvas(48, 48)
    exp.diamond(24, 24, 21, (90, 200, 110, 255))
    exp.text("XP", 24, 24, 2, (255, 255, 255, 255))
    exp.save("icon_exp")
    count += 1

    logo = Canvas(560, 160)
    logo.rect(0, 30, 560, 130, (40, 30, 80, 230))
    logo.frame(4, (230, 190, 80, 255))
    logo.text("KESTRIVON", 280, 80, 9, (240, 210, 120, 255))
    logo.save("logo")
    count += 1

    count += __import__("art_hero_screens").draw(Canvas)
    count += __import__("art_bag_screens").generate(__import__(__name__))
    count += __import__("art_economy").generate(Canvas)
    count += __import__("art_legacy_duel").generate(__import__(__name__))
    count += __import__("art_arena").draw(Canvas)
    count += __import__("art_legacy_hub").generate(Canvas)
    count += __import__("art_legacy_tower").generate(Canvas)

    print(f"gen_art: {count} sprites in {OUT}")


if __name__ == "__main__":
    main()
