#!/usr/bin/env bash
# The clipboard soak (bench/soak.py) on a fresh test desktop: a virtual display with a session
# bus, the accessibility bus and a notification area (scripts/with-desktop).
#
#   bench/soak.sh [build-dir] [changes] [idle-seconds]     default: build 10000 60
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
changes=${2:-10000}
idle=${3:-60}
for f in "$build/src/window/orrimel" "$build/tests/soak/clipboard_feed"; do
  [ -x "$f" ] || { echo "missing $f: build it first (cmake --build $build)" >&2; exit 1; }
done
echo "load before: $(uptime)"
QT_QPA_PLATFORM=xcb scripts/with-desktop /usr/bin/python3 bench/soak.py \
  "$build/src/window/orrimel" "$build/tests/soak/clipboard_feed" "$build/data" \
  --changes "$changes" --idle "$idle"
echo "load after:  $(uptime)"
