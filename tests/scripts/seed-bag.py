#!/usr/bin/env python3
"""Seeds a fresh profile's store with a bag of items for the scripted run of the bag
screens: a worn helm, a bag of equipment of several types, rarities and grades, every
stone and two prop stacks. Definitions and properties are looked up by code id in the
game's data, so renumbered ids follow.

Usage: seed-bag.py PROFILE_DIR DATA_DIR
"""
import json
import os
import sqlite3
import sys

KIND_TEXT = 1


def table(data, name):
    with open(os.path.join(data, "Data", name)) as f:
        return json.load(f)


def main():
    profile, data = sys.argv[1], sys.argv[2]
    equipments = {row["codeId"]: row for row in table(data, "Equipments.json")}
    properties = {row["codeId"]: row["id"] for row in table(data, "ItemProperties.json")}
    stones = [row for row in table(data, "Stones.json")]
    props = {row["codeId"]: row for row in table(data, "Props.json")}
    extras = [properties[c] for c in ("CRITICAL_RATE_POINT", "ATTACK_RATING_POINT", "EVASION_POINT")
              if c in properties]

    next_id = [1]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    def equipment(code, level, grade, rarity, worn=False, extra=0):
        row = equipments[code]
        base = []
        for gen in row.get("baseProperties", []):
            base += [properties[gen["propertyCodeId"]], gen["max"] + gen.get("maxPerLevel", 0) * (level - 1)]
        extra_list = []
        for i in range(extra):
            extra_list += [extras[i % len(extras)], 3 + i]
        head = [row["id"], new_id(), 0, 2 if worn else 1, level, grade, rarity, 0, 100, 1]
        return ";".join([",".join(map(str, head)), ",".join(map(str, base)), "",
                         ",".join(map(str, extra_list))])

    bag = [
        equipment("EQ_IRON_HELM", 1, 2, 4, extra=2),
        equipment("EQ_LONGSWORD", 3, 1, 2, extra=1),
        equipment("EQ_CHAIN_MAIL", 5, 2, 3, extra=1),
        equipment("EQ_LEATHER_HOOD", 2, 1, 1),
        equipment("EQ_KITE_SHIELD", 4, 3, 5, extra=3),
        equipment("EQ_BONE_AMULET", 1, 1, 6, extra=4),
        equipment("EQ_HUNTING_BOW", 6, 2, 2),
        equipment("EQ_RANGER_COAT", 2, 1, 1),
        equipment("EQ_IRON_HELM", 4, 2, 3, worn=True, extra=1),
    ]
    stone_lines = ["{},{},0,1,20,1".format(s["id"], new_id()) for s in stones]
    prop_lines = ["{},{},0,1,{},1".format(props[c]["id"], new_id(), q)
                  for c, q in (("PROP_DRAGON_SCALE", 40), ("PROP_HERB", 5)) if c in props]

    os.makedirs(profile, exist_ok=True)
    db = sqlite3.connect(os.path.join(profile, "store.db"))
    db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT, num INTEGER)")
    for key, lines in (("__INV_MNG_EQUIP__", bag), ("__INV_MNG_STONE__", stone_lines),
                       ("__INV_MNG_PROP__", prop_lines)):
        db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?, ?, 0)", (key, KIND_TEXT, "|".join(lines)))
    db.commit()
    db.close()
    os.chmod(os.path.join(profile, "store.db"), 0o600)


if __name__ == "__main__":
    main()
