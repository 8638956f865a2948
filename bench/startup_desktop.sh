# The desktop the start-up scripts start programs on, sourced by bench/startup.sh and
# bench/startup_compare.sh: a fresh virtual X display, a session bus (without one, each start
# would launch its own through dbus-launch), no window manager and no notification area.
# Sets $tmp (removed on exit) and the array $environment, the clean environment each start
# runs in; measure_start runs map_wait on one program.

tmp=$(mktemp -d)
xvfb=
bus=
cleanup() {
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { cat "$tmp/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }

dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$tmp/bus" 4>"$tmp/bus.pid"
bus=$(cat "$tmp/bus.pid")

mkdir -m 700 "$tmp/runtime"
environment=(env -i "PATH=$PATH" "HOME=${HOME:-$tmp}" "DISPLAY=:$(cat "$tmp/display")"
  "DBUS_SESSION_BUS_ADDRESS=$(cat "$tmp/bus")" "XDG_RUNTIME_DIR=$tmp/runtime"
  "LANG=C.UTF-8" "QT_QPA_PLATFORM=xcb")

# measure_start <map_wait> <data-dir> <title> <program>: prints "map_ms cpu_ms hwm_kb" of one
# start of the program, from the data directory, until its window titled <title> is mapped.
measure_start() {
  local line
  line=$(cd "$2" && "${environment[@]}" "$1" "$3" 500 "$4" 2>"$tmp/stderr") ||
    { cat "$tmp/stderr" >&2; exit 1; }
  line=${line//map_ms=/}; line=${line//cpu_ms=/}; line=${line//hwm_kb=/}
  echo "$line"
}
