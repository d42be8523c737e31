#!/usr/bin/env bash
# The shop, the prize wheel during and after a spin, and the gem store with a pack bought
# through the store's dialog and one cancelled there, then a free-gem video.
source "$(dirname "$0")/lib.sh"
in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/economy.txt"
check_shots shop wheel-spin wheel-after gem-store gem-store-cancelled gem-store-wait
