#!/usr/bin/env bash
# How much of a core the windowed game costs under a virtual display: the idle hub, a
# busy inventory (a bag seeded with items) and an adventure fight. Each case plays a
# short script up to its screen, then the game's own CPU time (user + system) over
# SECONDS of wall time is printed as a share of one core, with the X server's beside it.
#
# Usage: bench/window-cpu.sh [hub] [inventory] [fight]     (default: all three)
# BUILD_DIR picks the build (default: build), SPAN the measured seconds (default: 20).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build="${BUILD_DIR:-build}"
[[ "$build" = /* ]] || build="$repo/$build"
game="$build/app/kestrivon"
span="${SPAN:-20}"
[ -x "$game" ] || { echo "window-cpu: $game is not built" >&2; exit 1; }
cases=("$@")
[ ${#cases[@]} -gt 0 ] || cases=(hub inventory fight)

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# CPU time of a process in clock ticks (utime + stime of /proc/PID/stat).
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

# The way from a fresh profile to the hub, as a new warrior.
to_hub='wait 11.5
expect Tap to continue...
tap
wait 0.5
click UI/Popups/PopupChooseClass/Class1
click Accept
wait 0.3
click Ok
wait 1'

script_for() {
    case "$1" in
        hub) printf '%s\nexpect LEVEL 1\n' "$to_hub" ;;
        inventory) printf '%s\nclick UI/Panels/PanelMain/ShareContent/Inventory\nwait 1\nexpect Sell All\n' "$to_hub" ;;
        fight) printf '%s\nclick UI/Panels/PanelMain/Buttons/Adventure\nwait 0.5\nclick UI/Panels/PanelAdventure/Maps/Map1\nwait 0.5\nclick UI/Popups/PopupSelectEnemy/Monsters/Monster1\nwait 3\nexpect 01/01\n' "$to_hub" ;;
        *) echo "window-cpu: unknown case \"$1\" (hub, inventory, fight)" >&2; exit 2 ;;
    esac
    # The marker tells this script the screen is reached; the game then stays on it.
    printf 'screenshot %s/ready.png\nwait %s\n' "$work/$1" $((span + 10))
}

printf '%-10s %8s %8s\n' case game xvfb
for name in "${cases[@]}"; do
    dir="$work/$name"
    mkdir -p "$dir"
    script_for "$name" >"$dir/script.txt"
    [ "$name" = inventory ] && python3 tests/scripts/seed-bag.py "$dir/profile" data
    exec 3>"$dir/display"
    Xvfb -displayfd 3 -screen 0 720x1280x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    exec 3>&-
    for _ in $(seq 100); do [ -s "$dir/display" ] && break; sleep 0.1; done
    [ -s "$dir/display" ] || { echo "window-cpu: Xvfb did not start" >&2; cat "$dir/xvfb.log" >&2; exit 1; }
    (cd "$dir" && DISPLAY=":$(tr -d '\n' <"$dir/display")" exec "$game" --profile "$dir/profile" --data "$repo/data" \
        --script "$dir/script.txt" >"$dir/game.log" 2>&1) &
    game_pid=$!
    for _ in $(seq 600); do
        [ -s "$dir/ready.png" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/ready.png" ] || { echo "window-cpu: $name: the screen was not reached" >&2; cat "$dir/game.log" >&2; exit 1; }
    g0=$(ticks "$game_pid"); x0=$(ticks "$xvfb_pid")
    sleep "$span"
    g1=$(ticks "$game_pid"); x1=$(ticks "$xvfb_pid")
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    awk -v n="$name" -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$span" \
        'BEGIN { printf "%-10s %7.1f%% %7.1f%%\n", n, 100 * g / hz / s, 100 * x / hz / s }'
done
