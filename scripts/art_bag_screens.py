"""Art of the bag and board screens: quest and achievement icons, the forge progress
bar, the filter toggles, the inventory tabs and the item marks. Called by gen_art.py
with its canvas class and helpers; returns how many sprites it wrote."""


def _achievement_icon(art, name, label, color):
    c = art.Canvas(64, 64)
    # A medal: ribbon, rim and face; the initials say which achievement it is.
    c.rect(22, 0, 30, 22, (190, 50, 60, 255))
    c.rect(34, 0, 42, 22, (60, 90, 190, 255))
    c.circle(32, 38, 25, (235, 190, 70, 255))
    c.circle(32, 38, 20, color + (255,))
    c.text(label, 32, 38, 2, (255, 255, 255, 255))
    c.save(name)


def generate(art):
    count = 0
    quest = art.Canvas(48, 48)
    quest.rect(8, 4, 40, 44, (220, 200, 150, 255))   # a scroll
    quest.rect(4, 2, 44, 8, (170, 130, 80, 255))
    quest.rect(4, 40, 44, 46, (170, 130, 80, 255))
    for y in (14, 22, 30):
        quest.rect(13, y, 35, y + 3, (120, 90, 60, 255))
    quest.save("icon_quest")
    done = art.Canvas(48, 48)
    done.circle(24, 24, 22, (60, 150, 80, 255))
    for i in range(10):   # a tick
        done.rect(11 + i, 24 + i // 2, 15 + i, 28 + i // 2, (255, 255, 255, 255))
    for i in range(16):
        done.rect(20 + i, 29 - i, 24 + i, 33 - i, (255, 255, 255, 255))
    done.save("icon_quest_claimed")
    count += 2

    colors = [(80, 120, 190), (150, 80, 170), (60, 150, 130), (190, 110, 50), (120, 130, 60), (170, 70, 80)]
    for i, ach in enumerate(art.rows("Achievements.json")):
        if ach.get("icon"):
            _achievement_icon(art, ach["icon"], art.initials(ach.get("name", "?")), colors[i % len(colors)])
            count += 1

    back = art.Canvas(256, 32)
    back.rect(0, 0, 256, 32, (25, 25, 35, 255))
    back.frame(2, (200, 170, 90, 255))
    back.save("forge_bar_back")
    fill = art.Canvas(256, 32)
    fill.gradient((250, 180, 70), (200, 90, 30))
    for x in range(0, 256, 24):   # sparks along the bar
        fill.diamond(x + 12, 16, 4, (255, 240, 180, 200))
    fill.save("forge_bar_fill")
    count += 2

    on = art.Canvas(48, 48)
    on.rect(2, 2, 46, 46, (60, 150, 80, 255))
    on.frame(3, (230, 230, 230, 255))
    for i in range(9):
        on.rect(10 + i, 22 + i // 2, 14 + i, 26 + i // 2, (255, 255, 255, 255))
    for i in range(15):
        on.rect(18 + i, 27 - i, 22 + i, 31 - i, (255, 255, 255, 255))
    on.save("checkbox_on")
    off = art.Canvas(48, 48)
    off.rect(2, 2, 46, 46, (40, 44, 60, 255))
    off.frame(3, (150, 150, 160, 255))
    off.save("checkbox_off")
    count += 2

    tab_on = art.Canvas(64, 32)
    tab_on.gradient((90, 120, 190), (60, 85, 150))
    tab_on.rect(0, 28, 64, 32, (240, 200, 90, 255))
    tab_on.save("tab_on")
    tab_off = art.Canvas(64, 32)
    tab_off.gradient((50, 56, 80), (40, 44, 62))
    tab_off.save("tab_off")
    count += 2

    lock = art.Canvas(32, 32)
    lock.rect(7, 14, 25, 30, (230, 190, 60, 255))
    lock.rect(10, 4, 13, 15, (230, 190, 60, 255))
    lock.rect(19, 4, 22, 15, (230, 190, 60, 255))
    lock.rect(10, 3, 22, 6, (230, 190, 60, 255))
    lock.rect(15, 19, 17, 25, (60, 40, 10, 255))
    lock.save("icon_lock")
    worn = art.Canvas(32, 32)
    worn.circle(16, 16, 15, (60, 130, 200, 255))
    worn.text("E", 16, 16, 3, (255, 255, 255, 255))
    worn.save("icon_worn")
    count += 2
    return count
