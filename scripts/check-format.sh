#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format 14 makes of it under
# .clang-format; FIX=1 formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format-14}
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${FIX:-0}" = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$format" -i
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! printf '%s\0' "${files[@]}" | xargs -0 -P "$(nproc)" -n 50 "$format" --dry-run --Werror 2>"$report"; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: (error|warning): ' "$report" | cut -d: -f1 | sort -u | head -n 40 >&2
  echo "check-format.sh: the files above are not formatted; FIX=1 scripts/check-format.sh formats them" >&2
  exit 1
fi
