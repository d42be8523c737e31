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
# Windowed: the bag and board screens on a profile seeded with items, with pictures of
# the quest board, the inventory, the inspector's comparison, the filter and the forge.
mkdir -p "$work/bag"
python3 tests/scripts/seed-bag.py "$work/bag/profile" data
(cd "$work/bag" && xvfb-run -a -s "-screen 0 720x1280x24" "$repo/$game" --profile "$work/bag/profile" \
    --data "$repo/data" --script "$repo/tests/scripts/bag-screens.txt")
for shot in quests inventory compare filter alchemy forge; do
    python3 scripts/check-png.py "$work/bag/$shot.png" 405 720
done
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
echo "window-run: ok"
