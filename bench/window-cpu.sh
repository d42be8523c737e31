#!/usr/bin/env bash
# How much of a core the windowed game costs under a virtual display: the idle hub, a
# busy inventory (a bag seeded with items) and an adventure fight. Each case plays a
# short script up to its screen, then the game's own CPU time (user + system) over SPAN
# seconds of wall time is printed as a share of one core, with the X server's and the
# frames the game showed a second (presents/s) beside it. Each case runs REPEAT times,
# each in a fresh game and display, and ends with its min/median/max, so that one run
# on a busy machine does not decide.
#
# Usage: bench/window-cpu.sh [hub] [inventory] [fight]     (default: all three)
# BUILD_DIR picks the build (default: build), SPAN the measured seconds (default: 20),
# REPEAT the runs of each case (default: 3).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build="${BUILD_DIR:-build}"
[[ "$build" = /* ]] || build="$repo/$build"
game="$build/app/kestrivon"
span="${SPAN:-20}"
repeat="${REPEAT:-3}"
[[ "$repeat" =~ ^[1-9][0-9]*$ ]] || { echo "window-cpu: REPEAT must be a whole number above 0" >&2; exit 2; }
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

# Reads "steps N presents M seconds S" written by the game once a second.
stat_field() { awk -v k="$2" '{ for (i = 1; i < NF; i += 2) if ($i == k) print $(i + 1) }' "$1"; }

# One measured run of a case: appends "game% xvfb% presents/s" to RESULTS. It runs in
# this shell (not a subshell), so the trap above ends its display and game on any exit.
measure() {
    local name=$1 dir=$2
    rm -rf "$dir"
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
        --script "$dir/script.txt" --frame-stats "$dir/frames.txt" >"$dir/game.log" 2>&1) &
    game_pid=$!
    for _ in $(seq 600); do
        [ -s "$dir/ready.png" ] && break
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    [ -s "$dir/ready.png" ] || { echo "window-cpu: $name: the screen was not reached" >&2; cat "$dir/game.log" >&2; exit 1; }
    # The stats file is rewritten once a second: read it just after a rewrite.
    sleep 1.1
    cp "$dir/frames.txt" "$dir/frames0.txt" 2>/dev/null || true
    g0=$(ticks "$game_pid"); x0=$(ticks "$xvfb_pid")
    sleep "$span"
    g1=$(ticks "$game_pid"); x1=$(ticks "$xvfb_pid")
    cp "$dir/frames.txt" "$dir/frames1.txt" 2>/dev/null || true
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    local p0=0 p1=0 t0=0 t1=0
    if [ -s "$dir/frames0.txt" ] && [ -s "$dir/frames1.txt" ]; then
        p0=$(stat_field "$dir/frames0.txt" presents); t0=$(stat_field "$dir/frames0.txt" seconds)
        p1=$(stat_field "$dir/frames1.txt" presents); t1=$(stat_field "$dir/frames1.txt" seconds)
    fi
    awk -v g=$((g1 - g0)) -v x=$((x1 - x0)) -v hz="$hz" -v s="$span" -v p0="$p0" -v p1="$p1" -v t0="$t0" -v t1="$t1" \
        'BEGIN { printf "%.2f %.2f %.1f\n", 100 * g / hz / s, 100 * x / hz / s, (t1 > t0 ? (p1 - p0) / (t1 - t0) : -1) }' \
        >>"$3"
}

# min / median / max of the numbers on standard input.
# Shares keep the two decimals they are measured to, so that a summary reads as its runs.
spread() { sort -g | awk -v f="$1" '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf f " / " f " / " f, v[1], m, v[NR] }'; }

printf '%-10s %4s %8s %8s %11s\n' case run game xvfb presents/s
summary=()
for name in "${cases[@]}"; do
    results="$work/$name.results"
    : >"$results"
    for run in $(seq "$repeat"); do
        measure "$name" "$work/$name" "$results"
        line=$(tail -n 1 "$results")
        read -r g x p <<<"$line"
        printf '%-10s %4d %7.2f%% %7.2f%% %11.1f\n' "$name" "$run" "$g" "$x" "$p"
    done
    summary+=("$(printf '%-10s %22s %22s %22s' "$name" "$(cut -d' ' -f1 "$results" | spread %.2f)" \
        "$(cut -d' ' -f2 "$results" | spread %.2f)" "$(cut -d' ' -f3 "$results" | spread %.1f)")")
done
echo
echo "min / median / max of $repeat runs of ${span} s"
printf '%-10s %22s %22s %22s\n' case "game % of a core" "xvfb % of a core" presents/s
printf '%s\n' "${summary[@]}"
