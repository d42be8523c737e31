#!/usr/bin/env bash
# The account popup against a local game server: register, log in and upload, with the
# registration, login and info pages.
source "$(dirname "$0")/lib.sh"
start_server
KESTRIVON_SERVER_URL="$server_url" in_window --profile profile --data "$repo/data" \
    --script "$repo/tests/scripts/cloud-account.txt"
check_shots cloud-register cloud-login cloud-upload-ask cloud-info
