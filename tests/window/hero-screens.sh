#!/usr/bin/env bash
# The hero screens: settings, the hub's links (handed to the desktop's opener), both
# hero-sheet pages, the skills and a skill's detail popup.
source "$(dirname "$0")/lib.sh"
in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/hero-screens.txt"
check_shots settings hero-attributes hero-stats skills skill-tree skill-info
check_opened "mailto:support@kestrivon.example?subject=Feedback&body=Hello%2C" \
    "https://kestrivon.example/store" "https://kestrivon.example/community"
