"""Art of the economy screens: the wheel's covers, the shop's offer cell, the gem packs
and the free-gem video button. Called by gen_art.py with its Canvas class."""


def _cover(Canvas, name, border, body, lit):
    c = Canvas(96, 96)
    if border:
        frame = (250, 210, 90, 255) if lit else (90, 96, 120, 255)
        c.frame(6, frame)
        if lit:
            c.frame(2, (255, 250, 200, 255))
    else:
        top = (120, 80, 40) if lit else (60, 50, 70)
        c.rect(8, 8, 88, 88, top + (255,))
        # A chest: lid, body and lock.
        c.rect(22, 30, 74, 46, (body[0] + 40, body[1] + 30, body[2], 255))
        c.rect(22, 46, 74, 72, body + (255,))
        c.rect(44, 42, 52, 54, (240, 210, 90, 255))
        c.text("?", 48, 82, 1, (255, 255, 255, 200))
    c.save(name)


def _gem(c, cx, cy, r, color):
    c.diamond(cx, cy, r, color + (255,))
    c.diamond(cx - r // 3, cy - r // 3, max(1, r // 3), (220, 255, 255, 200))


def generate(Canvas):
    count = 0
    _cover(Canvas, "chest_cover_border_on", True, None, True)
    _cover(Canvas, "chest_cover_border_off", True, None, False)
    _cover(Canvas, "chest_cover_bg_on", False, (150, 90, 40), True)
    _cover(Canvas, "chest_cover_bg_off", False, (110, 70, 40), False)
    count += 4

    cell = Canvas(160, 220)
    cell.gradient((46, 54, 80), (30, 34, 52))
    cell.frame(3, (90, 110, 160, 255))
    cell.save("shop_offer_cell")
    count += 1

    # Gem packs: more and bigger gems for the bigger packs.
    layouts = {
        "gem_pack_tiny": [(64, 64, 22)],
        "gem_pack_small": [(48, 70, 18), (80, 70, 18)],
        "gem_pack_medium": [(40, 78, 16), (88, 78, 16), (64, 50, 20)],
        "gem_pack_big": [(36, 84, 15), (64, 84, 15), (92, 84, 15), (50, 56, 17), (78, 56, 17)],
        "gem_pack_special": [(32, 90, 13), (58, 90, 13), (84, 90, 13), (108, 90, 12), (46, 64, 15),
                             (74, 64, 15), (100, 64, 13), (62, 36, 18)],
    }
    for name, gems in layouts.items():
        c = Canvas(128, 128)
        c.circle(64, 64, 60, (40, 60, 90, 255))
        for cx, cy, r in gems:
            _gem(c, cx, cy, r, (60, 200, 230))
        c.save(name)
        count += 1

    noads = Canvas(128, 128)
    noads.circle(64, 64, 60, (200, 60, 60, 255))
    noads.circle(64, 64, 48, (40, 30, 40, 255))
    noads.text("AD", 64, 64, 5, (255, 255, 255, 255))
    for i in range(-40, 41):
        noads.rect(64 + i - 3, 64 + i - 3, 64 + i + 3, 64 + i + 3, (200, 60, 60, 255))
    noads.save("iap_noads")
    count += 1

    # The free-gem video: a play mark over a gem.
    video = Canvas(64, 64)
    video.circle(32, 32, 30, (60, 130, 80, 255))
    _gem(video, 44, 44, 12, (60, 200, 230))
    for y in range(-12, 13):
        w = 12 - abs(y)
        video.rect(22, 28 + y, 22 + w + 6, 29 + y, (255, 255, 255, 255))
    video.save("icon_free_video")
    count += 1
    return count
