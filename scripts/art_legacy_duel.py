"""Art of the first-generation duel and its selection tabs: the first-generation
monsters (icon and figure), the instance and adventure map pictures, the result logos
and the arena replay's figures. Called by gen_art.py with its module; returns how many
sprites it wrote."""
import json
import os


def _legacy_rows(art, name, key=None):
    path = os.path.join(art.ROOT, "data", "Legacy", name)
    if not os.path.exists(path):
        return []
    with open(path) as f:
        data = json.load(f)
    return data.get(key, []) if key else data


def _save(art, canvas, name):
    os.makedirs(os.path.dirname(os.path.join(art.OUT, name)), exist_ok=True)
    canvas.save(name)


def _monster(art, name, label, level, size):
    hue = [(150, 70, 60), (70, 120, 150), (90, 140, 70), (140, 90, 150), (160, 130, 60)][level % 5]
    c = art.Canvas(size, size)
    c.circle(size // 2, size // 2 + size // 10, size * 3 // 8, hue + (255,))       # body
    c.circle(size // 2, size // 3, size // 5, tuple(min(255, v + 40) for v in hue) + (255,))  # head
    c.circle(size // 2 - size // 12, size // 3 - size // 30, max(2, size // 30), (255, 230, 90, 255))
    c.circle(size // 2 + size // 12, size // 3 - size // 30, max(2, size // 30), (255, 230, 90, 255))
    c.text(label, size // 2, size * 2 // 3, max(1, size // 48), (255, 255, 255, 255))
    _save(art, c, name)


def _scene(art, name, size, top, bottom, label):
    c = art.Canvas(*size)
    c.gradient(top, bottom)
    w, h = size
    for i in range(6):   # far hills
        c.circle(w * i // 5, h * 3 // 4, w // 5, tuple(v // 2 for v in bottom) + (255,))
    c.rect(0, h * 3 // 4, w, h, tuple(v // 3 for v in bottom) + (255,))
    if label:
        c.text(label, w // 2, h // 6, max(1, w // 120), (255, 255, 255, 200))
    _save(art, c, name)


def generate(art):
    count = 0
    for m in _legacy_rows(art, "Monsters.json"):
        label = art.initials(m.get("unitName", "?"))
        if m.get("icon"):
            _monster(art, m["icon"], label, m.get("level", 1), 96)
            count += 1
        if m.get("sprite"):
            _monster(art, m["sprite"], label, m.get("level", 1), 256)
            count += 1
    palettes = [((60, 110, 160), (70, 140, 60)), ((40, 60, 90), (50, 90, 50)), ((80, 50, 60), (90, 60, 40)),
                ((30, 20, 40), (120, 40, 30))]
    for key in ("adventureMaps", "instanceMaps"):
        for i, m in enumerate(_legacy_rows(art, "Maps.json", key)):
            top, bottom = palettes[i % len(palettes)]
            if m.get("background"):
                _scene(art, m["background"], (360, 640), top, bottom, "")
                count += 1
            if m.get("miniImg"):
                _scene(art, m["miniImg"], (220, 150), top, bottom, art.initials(m.get("name", "?")))
                count += 1

    # The possible drops the duel shows: the chest pictures of the current chest table,
    # unless another screen's art already drew them.
    shades = {"equipment": (150, 90, 50), "stone": (80, 110, 170), "prop": (120, 150, 70), "gem": (60, 160, 170),
              "soul": (130, 70, 160), "boss": (170, 50, 50), "normal": (140, 110, 70)}
    for name in sorted({row.get("imagePlaceHolder") for row in art.rows("Chests.json") if row.get("imagePlaceHolder")}):
        if os.path.exists(os.path.join(art.OUT, name + ".png")):
            continue
        wood = shades.get(name.split("_")[-1], (140, 110, 70))
        c = art.Canvas(64, 64)
        c.rect(6, 24, 58, 58, wood + (255,))
        c.rect(6, 12, 58, 28, tuple(min(255, v + 40) for v in wood) + (255,))
        c.rect(4, 26, 60, 30, (230, 190, 80, 255))
        c.rect(28, 22, 36, 36, (240, 210, 110, 255))
        c.frame(2, (30, 20, 10, 200))
        _save(art, c, name)
        count += 1

    for name, text, color in (("Legacy/Duel/logo_win", "WIN", (220, 170, 60)),
                              ("Legacy/Duel/logo_lose", "LOSE", (150, 60, 70))):
        c = art.Canvas(200, 120)
        c.rect(0, 20, 200, 100, color + (255,))
        c.frame(4, (255, 255, 255, 200))
        c.text(text, 100, 60, 5, (255, 255, 255, 255))
        _save(art, c, name)
        count += 1
    _monster(art, "Legacy/Duel/arena_opponent", "OP", 3, 256)
    _monster(art, "Legacy/Duel/arena_opponent_icon", "OP", 3, 96)
    _monster(art, "Legacy/Duel/arena_me", "ME", 1, 96)
    count += 3
    return count
