#!/usr/bin/env bash
# Runs the built game under a virtual display: a headless run with a screenshot and a
# windowed scripted run that takes one, then checks both pictures.
# BUILD_DIR picks the build (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
game="${BUILD_DIR:-build}/app/kestrivon"
[ -x "$game" ] || { echo "window-run: $game is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/script.txt" <<SCRIPT
wait 1.5
screenshot $work/window.png
wait 0.5
SCRIPT

# Headless: virtual clock, offscreen picture of the start-up scene (title under the
# fading overlay).
xvfb-run -a "$game" --headless --seconds 1.5 --profile "$work/headless" --screenshot "$work/out.png"
# Windowed: the same frame read back from a real window on the virtual display.
xvfb-run -a -s "-screen 0 720x1280x24" "$game" --profile "$work/windowed" --script "$work/script.txt"

python3 scripts/check-png.py "$work/out.png" 405 720
python3 scripts/check-png.py "$work/window.png" 405 720

# Windowed: a new player's path (intro, class choice, hub, equipment) with its pictures.
repo=$(pwd)
mkdir -p "$work/player"
(cd "$work/player" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/player/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/new-player.txt")
for shot in intro class-choice hub equipment; do
    python3 scripts/check-png.py "$work/player/$shot.png" 405 720
done
# Windowed: from the hub to a finished adventure fight, shot during the fight and on
# the reward.
mkdir -p "$work/fight"
(cd "$work/fight" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/fight/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/adventure-fight.txt")
for shot in fight reward; do
    python3 scripts/check-png.py "$work/fight/$shot.png" 405 720
done
# Windowed: the equipment-change popup with the longest items the generator makes, on
# a data copy whose first monster falls at once and always drops such an item.
mkdir -p "$work/change"
python3 scripts/longest-item-data.py "$repo/data" "$work/change/data"
(cd "$work/change" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/change/profile" \
    --data "$work/change/data" --script "$repo/tests/scripts/equipment-change.txt")
for shot in equipment-change equipment-change-worn; do
    python3 scripts/check-png.py "$work/change/$shot.png" 405 720
done
# Windowed: the hero screens: settings, both hero-sheet pages, the skills and a skill's
# detail popup.
mkdir -p "$work/hero"
(cd "$work/hero" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/hero/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/hero-screens.txt")
for shot in settings hero-attributes hero-stats skills skill-tree skill-info; do
    python3 scripts/check-png.py "$work/hero/$shot.png" 405 720
done
# Windowed: the balancing editor's own scene (in-memory store): two test heroes, their
# comparison and the simulator's result.
mkdir -p "$work/balancing"
(cd "$work/balancing" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --tool balancing \
    --data "$repo/data" --script "$repo/tests/scripts/balancing.txt")
for shot in balancing-heroes balancing-compare balancing-simulator; do
    python3 scripts/check-png.py "$work/balancing/$shot.png" 405 720
done
# Windowed: the bag and board screens on a profile seeded with items, with pictures of
# the quest board, the inventory, the inspector's comparison, the filter and the forge.
mkdir -p "$work/bag"
python3 tests/scripts/seed-bag.py "$work/bag/profile" data
(cd "$work/bag" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/bag/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/bag-screens.txt")
for shot in quests inventory compare filter alchemy forge; do
    python3 scripts/check-png.py "$work/bag/$shot.png" 405 720
done
# Windowed: the shop, the prize wheel during and after a spin, and the gem store with a
# pack bought through the store's dialog.
# Windowed: the first-generation hub from the developer build's "Classic" button, with
# its inventory, shop and chest panel.
mkdir -p "$work/classic"
(cd "$work/classic" && KESTRIVON_DEVELOPER=1 xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" \
    --profile "$work/classic/profile" --data "$repo/data" --script "$repo/tests/scripts/classic-hub.txt")
for shot in classic-hub classic-inventory classic-shop classic-chest; do
    python3 scripts/check-png.py "$work/classic/$shot.png" 405 720
done
mkdir -p "$work/economy"
(cd "$work/economy" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/economy/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/economy.txt")
for shot in shop wheel-spin wheel-after gem-store gem-store-wait; do
    python3 scripts/check-png.py "$work/economy/$shot.png" 405 720
done
# Windowed: the account popup against a local game server started here: register, log
# in and upload, with the registration, login and info pages.
server="${BUILD_DIR:-build}/tests/server/kestrivon-server"
[ -x "$server" ] || { echo "window-run: $server is not built" >&2; exit 1; }
mkdir -p "$work/cloud"
"$server" --port 0 --port-file "$work/cloud/port" --db "$work/cloud/server.db" >"$work/cloud/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/cloud/port" ] && break; sleep 0.1; done
[ -s "$work/cloud/port" ] || { echo "window-run: the game server did not start" >&2; cat "$work/cloud/server.log" >&2; exit 1; }
(cd "$work/cloud" && KESTRIVON_SERVER_URL="http://127.0.0.1:$(cat "$work/cloud/port")" \
    xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/cloud/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/cloud-account.txt")
kill "$server_pid" 2>/dev/null || true
for shot in cloud-register cloud-login cloud-upload-ask cloud-info; do
    python3 scripts/check-png.py "$work/cloud/$shot.png" 405 720
done
# Windowed: the moderator tool's scene against the local game server, seeded with three
# players of whom one has an unknown class: the secret checked, ids 1..4 scanned, the
# log panel shot. The secret goes to the server in an owner-only file.
server="${BUILD_DIR:-build}/tests/server/kestrivon-server"
[ -x "$server" ] || { echo "window-run: $server is not built" >&2; exit 1; }
mkdir -p "$work/moderator"
secret=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
(umask 077 && printf '%s\n' "$secret" >"$work/moderator/secret")
"$server" --port 0 --port-file "$work/moderator/port" --db "$work/moderator/server.db" --test-hooks \
    --moderator-secret-file "$work/moderator/secret" >/dev/null 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/moderator/port" ] && break; sleep 0.1; done
url="http://127.0.0.1:$(tr -d '\n' <"$work/moderator/port")"
for uid in 1 2 3; do
    class=1; [ "$uid" = 2 ] && class=9
    curl -sf -d "username=player0$uid&password=pass-word&email=p$uid@example.com" "$url/__test/seed_account" >/dev/null
    curl -sf --data-urlencode "uid=$uid" --data-urlencode "name=Hero$uid" --data-urlencode "lvl=12" \
        --data-urlencode "hclass=$class" --data-urlencode "data=||||||||#101,2;101;0;0;0#5,5,5,5,0" \
        "$url/__test/seed_arena" >/dev/null
done
cat >"$work/moderator/script.txt" <<SCRIPT
wait 0.5
type ModeratorCanvas/Secret $secret
click Check secret
wait 1.5
type ModeratorCanvas/From 1
type ModeratorCanvas/To 4
click Scan user ids
wait 3
expect Flagged: 1   Banned: 1
screenshot $work/moderator/moderator.png
SCRIPT
KESTRIVON_MODERATOR_URL="$url" xvfb-run -a -s "-screen 0 720x1280x24" "$game" --tool moderator \
    --data "$repo/data" --script "$work/moderator/script.txt"
kill "$server_pid" 2>/dev/null || true
python3 scripts/check-png.py "$work/moderator/moderator.png" 405 720
# Windowed: the social screens against a local game server seeded by the script (other
# players' chat lines, ranked heroes, rewards waiting) on a profile logged in to it:
# the chat and the inbox, then, where the arena is built, the rewards its info tab
# hands over and the stats ranking.
mkdir -p "$work/social"
server="${BUILD_DIR:-build}/tests/server/kestrivon-server"
"$server" --port 0 --port-file "$work/social/port" --db "$work/social/server.db" --test-hooks \
    >"$work/social/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/social/port" ] && break; sleep 0.1; done
social_url="http://127.0.0.1:$(cat "$work/social/port")"
python3 tests/scripts/seed-social.py "$social_url" "$work/social/profile" data
(cd "$work/social" && KESTRIVON_SERVER_URL="$social_url" xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" \
    --profile "$work/social/profile" --data "$repo/data" --script "$repo/tests/scripts/social-screens.txt")
shots="chat inbox"
if [ -f online/arena/PanelArena_Info.h ]; then
    (cd "$work/social" && KESTRIVON_SERVER_URL="$social_url" xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" \
        --profile "$work/social/profile" --data "$repo/data" --script "$repo/tests/scripts/social-arena.txt")
    shots="$shots reward reward-item ranking"
fi
for shot in $shots; do
    python3 scripts/check-png.py "$work/social/$shot.png" 405 720
done
kill "$server_pid" 2>/dev/null || true
# Windowed: the arena against a local game server the run starts and seeds: the info
# page, the leaderboard and an inspection, the battle page, a fight and its result.
server_exe="${BUILD_DIR:-build}/tests/server/kestrivon-server"
[ -x "$server_exe" ] || { echo "window-run: $server_exe is not built" >&2; exit 1; }
mkdir -p "$work/arena"
"$server_exe" --port 0 --port-file "$work/arena/port" --db "$work/arena/server.db" --test-hooks \
    >"$work/arena/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/arena/port" ] && break; sleep 0.1; done
server_url="http://127.0.0.1:$(cat "$work/arena/port")"
python3 tests/scripts/seed-arena.py "$server_url"
(cd "$work/arena" && KESTRIVON_SERVER_URL="$server_url" xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" \
    --profile "$work/arena/profile" --data "$repo/data" --script "$repo/tests/scripts/arena.txt")
for shot in arena-info arena-leaderboard inspect-overview inspect-details arena-battle arena-fight arena-result; do
    python3 scripts/check-png.py "$work/arena/$shot.png" 405 720
done
kill "$server_pid" 2>/dev/null || true
# Windowed: the older arena from the classic hub against a local game server seeded
# with ladder accounts: registration and login, the leaderboard, the opponents, a match
# the server fights replayed as a duel, and its result.
server_exe="${BUILD_DIR:-build}/tests/server/kestrivon-server"
[ -x "$server_exe" ] || { echo "window-run: $server_exe is not built" >&2; exit 1; }
mkdir -p "$work/tower"
"$server_exe" --port 0 --port-file "$work/tower/port" --db "$work/tower/server.db" --test-hooks \
    >"$work/tower/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/tower/port" ] && break; sleep 0.1; done
[ -s "$work/tower/port" ] || { echo "window-run: the game server did not start" >&2; cat "$work/tower/server.log" >&2; exit 1; }
tower_url="http://127.0.0.1:$(cat "$work/tower/port")"
i=0
for rival in Aldric:3:1180:9:14 Brenna:2:1120:6:10 Corvin:1:1060:3:8 Dagny:2:1040:4:9 Elowen:1:990:2:7 \
    Fenwick:1:960:1:6 Gisela:2:930:1:5; do
    IFS=: read -r name lvl mmr win total <<<"$rival"
    i=$((i + 1))
    curl -sf --data-urlencode "username=rival0$i" --data-urlencode "password=secret1" \
        --data-urlencode "name=$name" --data-urlencode "lvl=$lvl" --data-urlencode "mmr=$mmr" \
        --data-urlencode "win=$win" --data-urlencode "total=$total" "$tower_url/__test/seed_fg_account" >/dev/null
done
(cd "$work/tower" && KESTRIVON_DEVELOPER=1 KESTRIVON_LEGACY_SERVER_URL="$tower_url" KESTRIVON_NEWS_URL="$tower_url" \
    xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/tower/profile" --data "$repo/data" \
    --script "$repo/tests/scripts/classic-arena.txt")
kill "$server_pid" 2>/dev/null || true
for shot in classic-arena-leaderboard classic-arena-opponents classic-arena-replay classic-arena-result; do
    python3 scripts/check-png.py "$work/tower/$shot.png" 405 720
done
# Windowed: a first-generation duel from the classic hub (developer build): the classic
# hero sheet, a shot during the fight with the first map's first monster, and its result.
mkdir -p "$work/classic-duel"
(cd "$work/classic-duel" && KESTRIVON_DEVELOPER=1 xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" \
    --profile "$work/classic-duel/profile" --data "$repo/data" --script "$repo/tests/scripts/classic-duel.txt")
for shot in classic-hero-information classic-duel classic-duel-result; do
    python3 scripts/check-png.py "$work/classic-duel/$shot.png" 405 720
done
echo "window-run: ok"
