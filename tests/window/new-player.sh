#!/usr/bin/env bash
# A new player's path: intro, class choice, hub, equipment.
source "$(dirname "$0")/lib.sh"
in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/new-player.txt"
check_shots intro class-choice hub equipment
