#!/usr/bin/env bash
# Starts the local game server by hand, to try the online screens locally:
#   scripts/server.sh [--port P] [--db FILE] [--test-hooks]
# Then, in another shell:
#   KESTRIVON_SERVER_URL=http://127.0.0.1:P build/app/kestrivon
# Defaults: port 8787 and the database build/server/local.db (kept between runs).
# The moderator API takes its secret from KESTRIVON_MODERATOR_SECRET or from
# --moderator-secret-file F (an owner-only file); without one it refuses every secret.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
exe="$build/server/kestrivon-server"
if [[ ! -x "$exe" ]]; then
  cmake --build "$build" --target kestrivon-server
fi
port=8787
db="$build/server/local.db"
args=()
while (($#)); do
  case "$1" in
    --port) port="$2"; shift 2 ;;
    --db) db="$2"; shift 2 ;;
    *) args+=("$1"); shift ;;
  esac
done
mkdir -p "$(dirname "$db")"
echo "Game server on http://127.0.0.1:$port (database $db); Ctrl-C stops it." >&2
echo "Start the game with: KESTRIVON_SERVER_URL=http://127.0.0.1:$port $build/app/kestrivon" >&2
exec "$exe" --port "$port" --db "$db" "${args[@]}"
