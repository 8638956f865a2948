#!/usr/bin/env bash
# Renders Orrimel's window on a virtual display into packaging/screenshot.png, the picture the
# AppStream metainfo describes: the program is started among the build's tables, the era name
# 开元 is copied so that the window answers it, the button 帝王简要介绍 opens the ruler's
# biography below, and the window is grabbed with ImageMagick.
#   tools/render_screenshot.sh [BUILD_DIR]        (default: build, the default preset's)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=$PWD/packaging/screenshot.png

scripts/install-deps test
if ! command -v import >/dev/null; then
  sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y imagemagick
fi
[ -f "$build/CMakeCache.txt" ] || cmake --preset default >/dev/null
cmake --build "$build" --target orrimel tables
build=$(realpath "$build")

# Runs on the virtual display: start, copy the era name, wait for the answer, grab.
render() {
  local build=$1 out=$2 pid wid
  cd "$build/data"
  ../src/window/orrimel &
  pid=$!
  # The window titled Orrimel, once mapped (the tray icon has a window of its own).
  wid=
  for _ in $(seq 200); do
    for w in $(xdotool search --onlyvisible --pid "$pid"); do
      xprop -id "$w" WM_NAME | grep -q '= "Orrimel"$' && wid=$w
    done
    [ -n "$wid" ] && break
    sleep 0.1
  done
  [ -n "$wid" ] || { echo "the window did not appear" >&2; return 1; }
  printf '%s' 开元 | xclip -selection clipboard
  # The answer is drawn within a few event-loop turns; the tray icon settles too.
  sleep 2
  # 帝王简要介绍 lies at (240, 107), 102 x 24, in the window.
  xdotool mousemove --window "$wid" 291 119 click 1 mousemove --window "$wid" 0 0
  sleep 1
  import -window "$wid" "$out"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
export -f render
scripts/with-desktop bash -c 'render "$1" "$2"' render "$build" "$out"
echo "wrote $out ($(identify -format '%w x %h' "$out"))"
