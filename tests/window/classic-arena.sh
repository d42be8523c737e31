#!/usr/bin/env bash
# The older arena from the classic hub against a local game server seeded with ladder
# accounts: registration and login, the leaderboard, the opponents, a match the server
# fights replayed as a duel, and its result.
source "$(dirname "$0")/lib.sh"
start_server --test-hooks
i=0
for rival in Aldric:3:1180:9:14 Brenna:2:1120:6:10 Corvin:1:1060:3:8 Dagny:2:1040:4:9 Elowen:1:990:2:7 \
    Fenwick:1:960:1:6 Gisela:2:930:1:5; do
    IFS=: read -r name lvl mmr win total <<<"$rival"
    i=$((i + 1))
    curl -sf --data-urlencode "username=rival0$i" --data-urlencode "password=secret1" \
        --data-urlencode "name=$name" --data-urlencode "lvl=$lvl" --data-urlencode "mmr=$mmr" \
        --data-urlencode "win=$win" --data-urlencode "total=$total" "$server_url/__test/seed_fg_account" >/dev/null
done
KESTRIVON_DEVELOPER=1 KESTRIVON_LEGACY_SERVER_URL="$server_url" KESTRIVON_NEWS_URL="$server_url" \
    in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/classic-arena.txt"
check_shots classic-arena-focus classic-arena-leaderboard classic-arena-opponents classic-arena-replay classic-arena-result
