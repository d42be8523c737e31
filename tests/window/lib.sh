# Shared steps of the scripted window runs (sourced by tests/window/*.sh).
#
# Each run works in its own folder, $out (BUILD_DIR/window/<run>), which keeps its
# screenshots for people to look at. CTest runs them side by side, so each run takes a
# display number of its own (WINDOW_DISPLAY, set by CTest) rather than racing for one.
# Every server a run starts is ended when the run ends, whatever step fails.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$(cd "$repo" && cd "${BUILD_DIR:-build}" && pwd)
game="$build/app/kestrivon"
server_exe="$build/server/kestrivon-server"
run_name=$(basename "$0" .sh)
out="$build/window/$run_name"
display="${WINDOW_DISPLAY:-99}"
# Every run names its seed, so that its draws (shop stock, prizes, drops, fight seeds)
# repeat; this one draws as the game did before launches were seeded.
seed=323285636178

# No run talks to anything but loopback: the game's server, the classic server and the
# news host default to a closed local port unless the run starts a server of its own.
export KESTRIVON_SERVER_URL="${KESTRIVON_SERVER_URL:-http://127.0.0.1:9}"
export KESTRIVON_LEGACY_SERVER_URL="${KESTRIVON_LEGACY_SERVER_URL:-http://127.0.0.1:9}"
export KESTRIVON_NEWS_URL="${KESTRIVON_NEWS_URL:-http://127.0.0.1:9}"

fail() { echo "window run $run_name: $*" >&2; exit 1; }

[ -x "$game" ] || fail "$game is not built"
rm -rf "$out"
mkdir -p "$out"
cd "$out"

# The desktop's opener (xdg-open, which the window's link opener runs) is a stand-in that
# writes each address it is given to $out/opened-urls.txt: no run opens a browser, and a
# run can check which links the game handed over.
mkdir -p "$out/bin"
cat >"$out/bin/xdg-open" <<EOF_OPENER
#!/bin/sh
printf '%s\n' "\$1" >>"$out/opened-urls.txt"
EOF_OPENER
chmod +x "$out/bin/xdg-open"
export PATH="$out/bin:$PATH"

# check_opened URL...: each URL was handed to the desktop's opener.
check_opened() {
    local url _
    for url in "$@"; do
        # The opener runs apart from the game; give it a moment to write.
        for _ in $(seq 50); do grep -qxF "$url" "$out/opened-urls.txt" 2>/dev/null && break; sleep 0.1; done
        grep -qxF "$url" "$out/opened-urls.txt" 2>/dev/null || fail "the desktop's opener was not given $url"
    done
}

server_pids=()
end_servers() {
    local pid
    for pid in "${server_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${server_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap end_servers EXIT

# start_server [server options...]: starts the local game server on a free port with its
# database in $out and sets $server_url once it answers.
start_server() {
    [ -x "$server_exe" ] || fail "$server_exe is not built"
    rm -f "$out/server.port"
    "$server_exe" --port 0 --port-file "$out/server.port" --db "$out/server.db" "$@" \
        >"$out/server.log" 2>&1 &
    server_pids+=("$!")
    local _
    for _ in $(seq 200); do [ -s "$out/server.port" ] && break; sleep 0.05; done
    [ -s "$out/server.port" ] || { cat "$out/server.log" >&2; fail "the game server did not start"; }
    server_url="http://127.0.0.1:$(tr -d '\n' <"$out/server.port")"
}

# in_window ARGS...: runs the game in a window on this run's own virtual display.
in_window() {
    xvfb-run -a -n "$display" -s "-screen 0 720x1280x24" "$game" --seed "$seed" "$@"
}

# check_shots NAME...: each NAME.png in $out exists, is a portrait frame and not flat.
check_shots() {
    local shot
    for shot in "$@"; do
        python3 "$repo/scripts/check-png.py" "$out/$shot.png" 405 720
    done
}
