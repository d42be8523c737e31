#!/usr/bin/env bash
# The balancing editor's own scene (in-memory store): two test heroes, their comparison
# and the simulator's result.
source "$(dirname "$0")/lib.sh"
in_window --tool balancing --data "$repo/data" --script "$repo/tests/scripts/balancing.txt"
check_shots balancing-heroes balancing-compare balancing-simulator
