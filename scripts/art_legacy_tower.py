"""Art of the older arena's opponent cards: an empty or beaten card, a hidden opponent,
a revealed one, and the card's select bar. Called by gen_art.py with its Canvas class;
returns how many sprites it wrote."""
import os


def _save(Canvas, canvas, name):
    import gen_art
    os.makedirs(os.path.dirname(os.path.join(gen_art.OUT, name)), exist_ok=True)
    canvas.save(name)


def _figure(c, body, head):
    c.circle(50, 70, 30, body)     # shoulders
    c.circle(50, 36, 18, head)     # head


def generate(Canvas):
    count = 0
    # A hidden opponent: a dark silhouette under a question mark.
    c = Canvas(100, 100, (52, 44, 70, 255))
    _figure(c, (30, 26, 42, 255), (30, 26, 42, 255))
    q = (240, 210, 120, 255)
    for x0, y0, x1, y1 in ((38, 22, 62, 30), (56, 30, 64, 46), (46, 44, 58, 52), (46, 52, 54, 62), (46, 68, 54, 76)):
        c.rect(x0, y0, x1, y1, q)
    _save(Canvas, c, "Legacy/hero_unknown")
    count += 1
    # A revealed opponent.
    c = Canvas(100, 100, (60, 80, 120, 255))
    _figure(c, (150, 70, 60, 255), (230, 190, 150, 255))
    _save(Canvas, c, "Legacy/hero_normal")
    count += 1
    # An empty or beaten card: a faded figure struck through.
    c = Canvas(100, 100, (36, 38, 48, 255))
    _figure(c, (62, 64, 76, 255), (62, 64, 76, 255))
    for i in range(14, 86):
        c.rect(i - 3, i - 3, i + 3, i + 3, (170, 60, 60, 255))
        c.rect(100 - i - 3, i - 3, 100 - i + 3, i + 3, (170, 60, 60, 255))
    _save(Canvas, c, "Legacy/hero_delete")
    count += 1
    # The select bar under a card.
    _save(Canvas, Canvas(40, 10, (240, 200, 90, 255)), "Legacy/select_on")
    _save(Canvas, Canvas(40, 10, (60, 62, 76, 255)), "Legacy/select_off")
    return count + 2
