#!/usr/bin/env bash
# The social screens against a local game server seeded with other players' chat lines,
# ranked heroes and rewards waiting, on a profile logged in to it: the chat and the
# inbox, then the rewards the arena's info tab hands over and the stats ranking.
source "$(dirname "$0")/lib.sh"
start_server --test-hooks
python3 "$repo/tests/scripts/seed-social.py" "$server_url" profile "$repo/data"
KESTRIVON_SERVER_URL="$server_url" in_window --profile profile --data "$repo/data" \
    --script "$repo/tests/scripts/social-screens.txt"
KESTRIVON_SERVER_URL="$server_url" in_window --profile profile --data "$repo/data" \
    --script "$repo/tests/scripts/social-arena.txt"
check_shots chat inbox reward reward-item ranking
