#!/usr/bin/env bash
# The moderator tool's scene against a local game server seeded with three players of
# whom one has an unknown class: the secret checked, ids 1..4 scanned (slow lookups: the
# running scan is shot with its greyed buttons), the log panel shot. The secret goes to
# the server in an owner-only file.
source "$(dirname "$0")/lib.sh"
secret=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
(umask 077 && printf '%s\n' "$secret" >secret)
start_server --test-hooks --moderator-secret-file "$out/secret"
for uid in 1 2 3; do
    class=1; [ "$uid" = 2 ] && class=9
    curl -sf -d "username=player0$uid&password=pass-word&email=p$uid@example.com" "$server_url/__test/seed_account" >/dev/null
    curl -sf --data-urlencode "uid=$uid" --data-urlencode "name=Hero$uid" --data-urlencode "lvl=12" \
        --data-urlencode "hclass=$class" --data-urlencode "data=||||||||#101,2;101;0;0;0#5,5,5,5,0" \
        "$server_url/__test/seed_arena" >/dev/null
done
curl -sf -d "path=index.php/admin/get_player_info_uid&kind=delay&ms=800&count=4" "$server_url/__test/fault" >/dev/null
cat >script.txt <<SCRIPT
wait 0.5
type ModeratorCanvas/Secret $secret
click Check secret
wait 1.5
type ModeratorCanvas/From 1
type ModeratorCanvas/To 4
click Scan user ids
wait 0.4
expect Scanning user ids...
screenshot $out/moderator-scanning.png
wait 4
expect Flagged: 1   Banned: 1
expect Scan user ids
screenshot $out/moderator.png
SCRIPT
KESTRIVON_MODERATOR_URL="$server_url" in_window --tool moderator --data "$repo/data" --script script.txt
check_shots moderator-scanning moderator
