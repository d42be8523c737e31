#!/usr/bin/env bash
# The classic inventory with the longest item names the data gives and stacks of 9,999:
# the equipment page under the developer build's test buttons, an item's popup and the
# stone page.
source "$(dirname "$0")/lib.sh"
python3 "$repo/tests/scripts/seed-classic-items.py" profile "$repo/data"
KESTRIVON_DEVELOPER=1 in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/classic-items.txt"
check_shots classic-items-equipment classic-items-popup classic-items-stones
