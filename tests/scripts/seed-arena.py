#!/usr/bin/env python3
"""Seeds a local game server (started with --test-hooks) for the arena's window run:
the player's account and five arena players, the first three on the podium.

    seed-arena.py BASE_URL
"""
import json
import sys
import urllib.parse
import urllib.request

# Hero snapshots in the game's text form: nine item fields, the learned skills and
# their slots, five attribute counters (the warrior's and the ranger's first skills).
WARRIOR = "||||||||#101,3;101;0;0;0#4,0,3,0,0"
RANGER = "||||||||#117,2;117;0;0;0#0,3,0,2,0"


def hook(base, name, fields):
    body = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(base + "/__test/" + name, body, timeout=10) as reply:
        answer = json.loads(reply.read())
    if answer.get("state") != 1:
        sys.exit(f"seed-arena: {name} refused: {answer}")
    return answer.get("msg", "")


def main():
    base = sys.argv[1].rstrip("/")
    hook(base, "seed_account", {"username": "hero1", "password": "secret1", "email": "hero1@example.com"})
    players = [("Valkyrie_of_the_North", 12, 1420, 1, WARRIOR, 30, 41),
               ("Moss", 9, 1250, 2, RANGER, 12, 20),
               ("Brannoc", 7, 1110, 1, WARRIOR, 8, 15),
               ("Quill", 2, 1010, 2, RANGER, 1, 3),
               ("Tamsin", 1, 980, 1, WARRIOR, 0, 0)]
    for name, lvl, mmr, hclass, data, win, total in players:
        uid = hook(base, "seed_account", {"username": name[:16], "password": "secret1",
                                          "email": name[:16] + "@example.com"})
        hook(base, "seed_arena", {"uid": uid, "name": name, "lvl": lvl, "mmr": mmr, "hclass": hclass,
                                  "data": data, "win": win, "total": total})


if __name__ == "__main__":
    main()
