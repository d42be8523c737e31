"""Art of the hero screens: settings toggles, attribute icons, the empty skill slot,
the skill tree tabs and the tutorial's pointer, highlight and text box.

Called by gen_art.py with its Canvas class; returns the number of sprites written.
"""

ATTRIBUTES = {
    "attr_str": ((200, 70, 60), "STR"), "attr_agi": ((70, 180, 90), "AGI"),
    "attr_vit": ((210, 120, 50), "VIT"), "attr_dex": ((70, 140, 210), "DEX"),
    "attr_int": ((150, 90, 210), "INT"),
}


def lighter(col, by):
    return tuple(min(255, v + by) for v in col)


def draw(Canvas):
    count = 0

    # Settings switches: a rounded track with the knob on the right (on) or left (off).
    for name, on in (("toggle_on", True), ("toggle_off", False)):
        c = Canvas(120, 60)
        track = (60, 160, 90) if on else (90, 94, 110)
        c.rect(30, 6, 90, 54, track + (255,))
        c.circle(30, 30, 24, track + (255,))
        c.circle(90, 30, 24, track + (255,))
        c.circle(90 if on else 30, 30, 19, (245, 245, 245, 255))
        c.save(name)
        count += 1

    for name, (col, label) in ATTRIBUTES.items():
        c = Canvas(64, 64)
        c.circle(32, 32, 30, col + (255,))
        c.circle(32, 32, 24, lighter(col, 40) + (255,))
        c.text(label, 32, 32, 2, (255, 255, 255, 255))
        c.save(name)
        count += 1

    slot = Canvas(64, 64)
    slot.rect(4, 4, 60, 60, (40, 44, 60, 255))
    slot.frame(3, (120, 126, 150, 255))
    slot.text("+", 32, 32, 4, (120, 126, 150, 255))
    slot.save("skill_slot_empty")
    count += 1

    for name, col in (("skill_tab_on", (80, 150, 100)), ("skill_tab_off", (50, 56, 80))):
        c = Canvas(200, 64)
        c.rect(0, 0, 200, 64, col + (255,))
        c.rect(0, 56, 200, 64, lighter(col, 60) + (255,))
        c.save(name)
        count += 1

    # Tutorial: a pointing arrow, a highlight ring and a text box frame.
    pointer = Canvas(80, 80)
    for y in range(0, 44):
        half = y // 2
        pointer.rect(40 - half, y, 40 + half + 1, y + 1, (255, 220, 90, 255))
    pointer.rect(32, 44, 48, 78, (255, 220, 90, 255))
    pointer.save("tut_pointer")
    count += 1

    ring = Canvas(128, 128)
    for y in range(128):
        for x in range(128):
            if 54 * 54 <= (x - 64) ** 2 + (y - 64) ** 2 <= 62 * 62:
                ring.put(x, y, (255, 220, 90, 230))
    ring.save("tut_highlight")
    count += 1

    box = Canvas(128, 64)
    box.rect(0, 0, 128, 64, (24, 28, 44, 235))
    box.frame(3, (255, 220, 90, 255))
    box.save("tut_box")
    count += 1
    return count
