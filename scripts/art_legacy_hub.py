"""Art of the first-generation hub's chest panel: the normal, gem and soul chests,
closed and open. Called by gen_art.py with its Canvas class."""


def _chest(Canvas, name, body, trim, open_):
    c = Canvas(128, 128)
    lid = (min(body[0] + 40, 255), min(body[1] + 30, 255), min(body[2] + 20, 255), 255)
    if open_:
        # The lid thrown back and a glow from inside.
        c.rect(20, 14, 108, 30, lid)
        c.rect(24, 44, 104, 56, (255, 240, 160, 255))
    else:
        c.rect(20, 36, 108, 60, lid)
        c.rect(58, 52, 70, 70, trim + (255,))
    c.rect(20, 60, 108, 110, body + (255,))
    c.rect(20, 80, 108, 86, trim + (255,))
    c.save(name)


def generate(Canvas):
    count = 0
    for name, body, trim in (("chest_normal", (130, 80, 40), (230, 190, 80)),
                             ("chest_gem", (40, 90, 150), (120, 230, 255)),
                             ("chest_soul", (90, 50, 120), (210, 150, 255))):
        _chest(Canvas, name + "_close", body, trim, False)
        _chest(Canvas, name + "_open", body, trim, True)
        count += 2
    return count
