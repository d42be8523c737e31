#!/usr/bin/env bash
# The first-generation hub from the developer build's "Classic" button, with its
# inventory, shop (a cancelled gem pack) and chest panel, and the news of an unreachable
# news host.
source "$(dirname "$0")/lib.sh"
KESTRIVON_DEVELOPER=1 in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/classic-hub.txt"
check_shots classic-hub classic-inventory classic-shop classic-gems classic-gems-cancelled classic-chest \
    classic-news-unreachable
