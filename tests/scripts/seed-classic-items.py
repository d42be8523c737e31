#!/usr/bin/env python3
"""Seeds a fresh profile's store for the scripted run of the classic inventory with the
longest texts the shipped data can give: a bag of the equipment with the longest name,
each with as many extra properties as the richest rarity holds, those with the longest
affixes at values that keep them, and every stone and prop in stacks of 9,999.
Definitions and properties are looked up in the game's data, so renumbered ids follow.

Usage: seed-classic-items.py PROFILE_DIR DATA_DIR
"""
import json
import os
import sqlite3
import sys

KIND_TEXT = 1
COUNT = 9999


def table(data, name):
    with open(os.path.join(data, "Data", name)) as f:
        return json.load(f)


def longest_affix(prop):
    affixes = prop["affixes"]
    return max(range(len(affixes)), key=lambda i: len(affixes[i]["affix"]))


def value_keeping(prop, index):
    # As long as the value can be while it still names that affix.
    affixes = prop["affixes"]
    if index + 1 < len(affixes):
        return max(affixes[index]["minValue"], affixes[index + 1]["minValue"] - 1)
    return max(affixes[index]["minValue"], 99999)


def main():
    profile, data = sys.argv[1], sys.argv[2]
    equipments = table(data, "Equipments.json")
    properties = table(data, "ItemProperties.json")
    by_code = {p["codeId"]: p["id"] for p in properties}
    rarity = max(table(data, "Rarities.json"), key=lambda r: r["optionCount"])
    # The top grade the bag's filter shows by default (grades 1 to 8).
    grade = max((g for g in table(data, "Grades.json") if g["gradeValue"] <= 8), key=lambda g: g["gradeValue"])
    longest = max(equipments, key=lambda e: (len(e["baseName"]), len(e.get("baseProperties", []))))
    with_affixes = sorted((p for p in properties if p.get("affixes")),
                          key=lambda p: len(p["affixes"][longest_affix(p)]["affix"]), reverse=True)
    extras = []
    for p in with_affixes[:rarity["optionCount"]]:
        extras += [p["id"], value_keeping(p, longest_affix(p))]
    base = []
    for gen in longest.get("baseProperties", []):
        base += [by_code[gen["propertyCodeId"]], 99999]

    next_id = [1]

    def new_id():
        next_id[0] += 1
        return next_id[0]

    bag = []
    for level in (1, 12, 15):
        head = [longest["id"], new_id(), 0, 1, level, grade["id"], rarity["id"], 0, 100, 1]
        bag.append(";".join([",".join(map(str, head)), ",".join(map(str, base)), "", ",".join(map(str, extras))]))
    stones = ["{},{},0,1,{},1".format(s["id"], new_id(), COUNT) for s in table(data, "Stones.json")]
    props = ["{},{},0,1,{},1".format(p["id"], new_id(), COUNT) for p in table(data, "Props.json")]

    os.makedirs(profile, exist_ok=True)
    db = sqlite3.connect(os.path.join(profile, "store.db"))
    db.execute("CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, kind INTEGER, text TEXT, num INTEGER)")
    for key, lines in (("__INV_MNG_EQUIP__", bag), ("__INV_MNG_STONE__", stones), ("__INV_MNG_PROP__", props)):
        db.execute("INSERT OR REPLACE INTO kv VALUES (?, ?, ?, 0)", (key, KIND_TEXT, "|".join(lines)))
    db.commit()
    db.close()
    os.chmod(os.path.join(profile, "store.db"), 0o600)
    print(f"seed-classic-items: {longest['baseName']} with {rarity['optionCount']} extras, stacks of {COUNT}")


if __name__ == "__main__":
    main()
