#!/usr/bin/env bash
# Usage: with-display.sh COMMAND [ARGUMENT...]
# Runs the command on an X display of its own, which nobody sees and which has no window manager.
set -euo pipefail

# Xvfb finds a free display and prints its number once it is ready.
exec 3< <(exec Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp -noreset 2>/dev/null)
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT

if ! read -r -u 3 number; then
    echo "Xvfb did not start." >&2
    exit 1
fi

DISPLAY=:$number "$@" 3<&-
