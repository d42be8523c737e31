#!/usr/bin/env python3
"""Copies the game's data folder with the giant rat turned into a source of the longest
items the item generator makes, for the scripted run that shoots the equipment-change
popup (tests/scripts/equipment-change.txt).

Usage: longest-item-data.py SOURCE_DATA_DIR TARGET_DATA_DIR

In the copy the rat has 1 hit point and its chest always gives the equipment with the
longest name, as an off-hand item, with as many extra properties as the richest rarity
holds; the only properties it can draw are those with the longest affixes, each showing
its longest affix. Every value stays within what the shipped data already uses.
"""
import json
import shutil
import sys
from pathlib import Path

SLOT_TYPE = "ET_SECONDARY_WEAPON"  # the slot the script opens


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def save(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(rows, f, indent=1, ensure_ascii=False)


def by_code(rows, code):
    for row in rows:
        if row.get("codeId") == code:
            return row
    sys.exit(f"longest-item-data: no row {code}")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, target = Path(sys.argv[1]), Path(sys.argv[2])
    if target.exists():
        shutil.rmtree(target)
    shutil.copytree(source, target)
    data = target / "Data"

    equipments = load(data / "Equipments.json")
    longest = max(equipments, key=lambda e: (len(e["baseName"]), len(e.get("baseProperties", []))))
    longest["equipmentTypeId"] = SLOT_TYPE
    save(data / "Equipments.json", equipments)

    options = max(r["optionCount"] for r in load(data / "Rarities.json"))

    properties = load(data / "ItemProperties.json")
    lowest = min(p["minLevelAppear"] for p in properties)
    highest = max(p["minLevelAppear"] for p in properties)
    with_affixes = [p for p in properties if p.get("affixes")]
    with_affixes.sort(key=lambda p: max(len(a["affix"]) for a in p["affixes"]), reverse=True)
    chosen = {p["codeId"] for p in with_affixes[:options]}
    for p in properties:
        if p["codeId"] in chosen:
            # Drawn at the chest's level, always with its longest affix.
            p["minLevelAppear"] = lowest
            word = max(p["affixes"], key=lambda a: len(a["affix"]))
            p["affixes"] = [{"affix": word["affix"], "minValue": p["affixes"][0]["minValue"]}]
        else:
            p["minLevelAppear"] = highest
    save(data / "ItemProperties.json", properties)

    chests = load(data / "Chests.json")
    chest = by_code(chests, "CH_MON_GIANT_RAT")
    chest.update({
        "noDrop": 0,
        "useHeroLevel": False,
        "minTreasureEquiplevel": lowest,
        "maxTreasureEquipLevel": lowest,
        "minOptions": options,
        "maxOptions": options,
        "treasureChances": [],
        "equipmentChances": [{"itemCodeId": longest["codeId"], "chance": 1}],
        "stackableChances": [],
        "shardChances": [],
    })
    save(data / "Chests.json", chests)

    monsters = load(data / "Monsters.json")
    by_code(monsters, "MON_GIANT_RAT")["baseHp"] = 1
    save(data / "Monsters.json", monsters)
    print(f"longest-item-data: {longest['baseName']} with {options} properties of {sorted(chosen)}")


if __name__ == "__main__":
    main()
