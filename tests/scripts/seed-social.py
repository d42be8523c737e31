#!/usr/bin/env python3
"""Seeds a local game server (started with --test-hooks) and a fresh profile for the
scripted run of the social screens: players in the stats ranking, chat lines from two
other players, rewards waiting for the player, and the player's login token in the
profile's store. The server clock is set a few hours before the ranking period ends.

Usage: seed-social.py SERVER_URL PROFILE_DIR DATA_DIR
"""
import json
import os
import sqlite3
import sys
import urllib.parse
import urllib.request

KIND_TEXT = 1


def post(base, path, fields):
    body = urllib.parse.urlencode(fields).encode()
    with urllib.request.urlopen(urllib.request.Request(base + "/" + path, data=body), timeout=10) as reply:
        envelope = json.loads(reply.read())
    if envelope.get("state") != 1:
        raise SystemExit("seed-social: %s refused: %s" % (path, envelope))
    return envelope.get("msg", "")


def table(data, name):
    with open(os.path.join(data, "Data", name)) as f:
        return json.load(f)


def main():
    base, profile, data = sys.argv[1], sys.argv[2], sys.argv[3]
    post(base, "__test/clock", {"fixed": "2017-06-28 20:15:30"})

    def account(name):
        return post(base, "__test/seed_account", {"username": name, "password": "secret-pass",
                                                  "email": name + "@example.com", "banned": "0"})

    def login(name):
        return post(base, "vexa/login", {"username": name, "password": "secret-pass", "code": "kestrivon"})

    ranked = [("Brakka the Unbroken", 42, 1, 388), ("Sylwen", 38, 2, 351), ("Old Tom", 35, 1, 297),
              ("Mirela", 31, 2, 260), ("Kettleblack", 27, 1, 233), ("Ysolde", 22, 2, 190),
              ("Fen", 18, 1, 151), ("Quill", 12, 2, 98)]
    for i, (name, level, hclass, attack) in enumerate(ranked):
        uid = account("ranked%d" % i)
        post(base, "__test/seed_arena", {"uid": uid, "name": name, "lvl": level, "hclass": hclass})
        post(base, "__test/seed_stats", {"uid": uid, "phys_atk": attack})

    player = account("alice")
    for name in ("bob", "carla"):
        account(name)
    bob, carla = login("bob"), login("carla")
    for token, line in ((bob, "Anyone up for the arena tonight?"),
                        (carla, "Sure! Bring potions, the new season hits hard."),
                        (bob, "Ha, <b>this</b> stays plain text."),
                        (carla, "See you at the leaderboard top :)")):
        post(base, "ksv/send_chat", {"chat": line, "game_version": "1", "access_token": token})

    equipment = {row["codeId"]: row for row in table(data, "Equipments.json")}
    properties = {row["codeId"]: row["id"] for row in table(data, "ItemProperties.json")}
    helm = equipment["EQ_IRON_HELM"]
    base_list = []
    for gen in helm.get("baseProperties", []):
        base_list += [properties[gen["propertyCodeId"]], gen["max"]]
    helm_text = ";".join([",".join(map(str, [helm["id"], 900001, 0, 1, 5, 2, 4, 0, 100, 1])),
                          ",".join(map(str, base_list)), "", ""])
    for title, msg, kind, content in (
            ("Season reward", "Thank you for fighting in the first arena season!", "gold", "2500"),
            ("Arena champion", "A helm for the bravest heroes of the season.", "equip", helm_text),
            ("Welcome gift", "Gems to start your journey.", "gem", "50")):
        post(base, "__test/seed_reward", {"uid": player, "title": title, "msg": msg, "type": kind,
                                          "content": content})

    token = login("alice")
    os.makedirs(profile, exist_ok=True)
    db = sqlite3.connect(os.path.join(profile, "store.db"))
    db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT, num INTEGER)")
    for key, value in (("__API__TOKEN__", token), ("__API_USERNAME__", "alice")):
        db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?, ?, 0)", (key, KIND_TEXT, value))
    db.commit()
    db.close()
    os.chmod(os.path.join(profile, "store.db"), 0o600)


if __name__ == "__main__":
    main()
