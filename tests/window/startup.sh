#!/usr/bin/env bash
# The start-up scene twice: headless on the virtual clock (an offscreen picture of the
# title under the fading overlay), then the same frame read back from a real window.
source "$(dirname "$0")/lib.sh"
cat >script.txt <<SCRIPT
wait 1.5
screenshot $out/window.png
wait 0.5
SCRIPT
xvfb-run -a -n "$display" "$game" --seed "$seed" --headless --seconds 1.5 --profile "$out/headless" --screenshot "$out/headless.png"
in_window --profile "$out/windowed" --script script.txt
check_shots headless window
