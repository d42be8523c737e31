"""Art of the arena: its backdrop and the fight background, the page tabs, the rank
and rating icons, the podium medal, the opponent card's highlight and its locked and
unlocked marks, and the damage bar of the fight popup.

Called by gen_art.py with its Canvas class; returns the number of sprites written.
"""

GOLD = (240, 200, 80, 255)
WHITE = (255, 255, 255, 255)


def draw(Canvas):
    count = 0

    # Backdrops, small: the renderer stretches them over the screen.
    panel = Canvas(180, 320)
    panel.gradient((46, 30, 40), (18, 16, 30))
    panel.rect(0, 250, 180, 320, (30, 22, 30, 255))
    panel.save("bg_arena_panel")
    fight = Canvas(180, 320)
    fight.gradient((120, 70, 50), (40, 24, 20))
    fight.rect(0, 220, 180, 320, (150, 120, 80, 255))  # the sand of the ring
    for x in range(0, 180, 12):
        fight.rect(x, 200, x + 6, 220, (70, 44, 36, 255))  # the crowd's rail
    fight.save("bg_arena")
    count += 2

    for name, col in (("tab_arena_on", (150, 80, 60)), ("tab_arena_off", (56, 48, 70))):
        c = Canvas(210, 80)
        c.rect(0, 0, 210, 80, col + (255,))
        c.rect(0, 72, 210, 80, tuple(min(255, v + 70) for v in col) + (255,))
        c.save(name)
        count += 1

    rank = Canvas(50, 50)
    rank.rect(8, 30, 18, 46, GOLD)
    rank.rect(20, 14, 30, 46, GOLD)
    rank.rect(32, 22, 42, 46, GOLD)
    rank.save("icon_arena_rank")
    mmr = Canvas(50, 50)
    mmr.diamond(25, 25, 22, (200, 70, 60, 255))
    mmr.diamond(25, 25, 14, (240, 130, 90, 255))
    mmr.save("icon_arena_mmr")
    count += 2

    medal = Canvas(80, 80)
    medal.rect(26, 0, 36, 30, (190, 50, 50, 255))
    medal.rect(44, 0, 54, 30, (50, 90, 190, 255))
    medal.circle(40, 48, 30, (200, 150, 40, 255))
    medal.circle(40, 48, 24, GOLD)
    medal.save("lb_medal")
    count += 1

    frame = Canvas(160, 27)
    frame.frame(3, WHITE)
    frame.save("frame_arena_selected")
    count += 1

    locked = Canvas(40, 40)
    locked.rect(12, 4, 28, 8, (200, 200, 210, 255))
    locked.rect(10, 4, 14, 20, (200, 200, 210, 255))
    locked.rect(26, 4, 30, 20, (200, 200, 210, 255))
    locked.rect(6, 18, 34, 38, (200, 200, 210, 255))
    locked.rect(18, 24, 22, 32, (60, 60, 70, 255))
    locked.save("icon_arena_locked")
    unlocked = Canvas(40, 40)
    unlocked.circle(20, 20, 18, (70, 170, 90, 255))
    for i in range(8):
        unlocked.rect(9 + i, 19 + i, 12 + i, 22 + i, WHITE)
    for i in range(14):
        unlocked.rect(16 + i, 25 - i, 19 + i, 28 - i, WHITE)
    unlocked.save("icon_arena_unlocked")
    count += 2

    bar = Canvas(120, 44)
    bar.rect(0, 0, 120, 44, WHITE)
    bar.rect(0, 0, 120, 8, (255, 255, 255, 120))
    bar.rect(0, 36, 120, 44, (0, 0, 0, 60))
    bar.save("bar_arena_damage")
    count += 1
    return count
