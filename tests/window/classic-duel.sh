#!/usr/bin/env bash
# A first-generation duel from the classic hub (developer build): the classic hero sheet,
# a shot during the fight with the first map's first monster, and its result.
source "$(dirname "$0")/lib.sh"
KESTRIVON_DEVELOPER=1 in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/classic-duel.txt"
check_shots classic-hero-information classic-duel classic-duel-result
