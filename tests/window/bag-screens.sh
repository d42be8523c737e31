#!/usr/bin/env bash
# The bag and board screens on a profile seeded with items: the quest board, the
# inventory, the inspector's comparison, the filter and the inventory with it on, the
# forge short of gold and the forge after an enhance.
source "$(dirname "$0")/lib.sh"
python3 "$repo/tests/scripts/seed-bag.py" profile "$repo/data"
in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/bag-screens.txt"
check_shots quests inventory compare filter filter-on forge-short alchemy forge
