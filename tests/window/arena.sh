#!/usr/bin/env bash
# The arena against a local game server seeded with opponents: the info page, the
# leaderboard and an inspection, the battle page, a fight and its result.
source "$(dirname "$0")/lib.sh"
start_server --test-hooks
python3 "$repo/tests/scripts/seed-arena.py" "$server_url"
KESTRIVON_SERVER_URL="$server_url" in_window --profile profile --data "$repo/data" \
    --script "$repo/tests/scripts/arena.txt"
check_shots arena-info arena-leaderboard inspect-overview inspect-details arena-battle arena-fight arena-result
