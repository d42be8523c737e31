#!/usr/bin/env bash
# From the hub to a finished adventure fight, shot during the fight and on the reward.
source "$(dirname "$0")/lib.sh"
in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/adventure-fight.txt"
check_shots fight reward
