#!/usr/bin/env bash
# The equipment-change popup with the longest items the generator makes, on a data copy
# whose first monster falls at once and always drops such an item.
source "$(dirname "$0")/lib.sh"
python3 "$repo/scripts/longest-item-data.py" "$repo/data" data
in_window --profile profile --data data --script "$repo/tests/scripts/equipment-change.txt"
check_shots equipment-change equipment-change-worn
