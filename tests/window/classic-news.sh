#!/usr/bin/env bash
# The classic hub's news from a local server: a long text, read from its top to its last
# line with the mouse wheel.
source "$(dirname "$0")/lib.sh"
start_server --test-hooks
news=""
for i in $(seq 1 24); do
    news+="Line $i: the new season opens the tower's upper floors, with monsters, chests and rewards for every class."$'\n'
done
news+="The last line: see you in the tower!"
curl -sf --data-urlencode "key=news" --data-urlencode "value=$news" "$server_url/__test/config" >/dev/null
KESTRIVON_DEVELOPER=1 KESTRIVON_NEWS_URL="$server_url" \
    in_window --profile profile --data "$repo/data" --script "$repo/tests/scripts/classic-news.txt"
check_shots classic-news-top classic-news-end
