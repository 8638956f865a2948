#!/usr/bin/env bash
# Start-up of Orrimel against a floor of the same kind: a Qt program whose one window is, like
# Orrimel's, frameless and 351 x 173 pixels, holding nothing but one label of Chinese text in
# the Ming face (bench/floor/floor.cpp). Both start on a fresh virtual X display, with the
# same session bus and environment, in the build's data directory, alternately. For each start bench/floor/map_wait takes the time until
# the X server maps its window, the CPU time its threads used until then, and its peak
# resident memory half a second later. Prints every run, the medians, and the median
# ratios against the goals.
#
#   bench/startup.sh [build-dir] [runs]      default: build 15
#
# Both programs find the same desktop: a session bus, no window manager, no notification
# area. One unmeasured start of each goes first, so both find their files cached. On a
# busy machine the wall time follows the load; the CPU time much less so, and the load
# averages printed at the start and the end tell how busy it was.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-15}

orrimel="$build/src/window/orrimel"
floor="$build/bench/floor/orrimel_floor"
map_wait="$build/bench/floor/map_wait"
data="$build/data"
for f in "$orrimel" "$floor" "$map_wait"; do
  [ -x "$f" ] || { echo "missing $f: build it first (cmake --build $build)" >&2; exit 1; }
done

source bench/startup_desktop.sh

# One start of floor or orrimel; appends "map_ms cpu_ms hwm_kb" to $tmp/<which>.
start() {
  local which=$1 title=Orrimel program=$orrimel
  [ "$which" = floor ] && title="Orrimel floor" program=$floor
  measure_start "$map_wait" "$data" "$title" "$program" >>"$tmp/$which"
}

echo "load before: $(uptime)"
start floor && start orrimel && rm "$tmp/floor" "$tmp/orrimel"

for run in $(seq "$runs"); do
  # Alternate which of the two goes first.
  if [ $((run % 2)) -eq 1 ]; then start floor; start orrimel; else start orrimel; start floor; fi
done

awk -v runs="$runs" '
  { v[FILENAME, FNR, 1] = $1; v[FILENAME, FNR, 2] = $2; v[FILENAME, FNR, 3] = $3 / 1024 }
  function median(file, column,    i, j, n, a, t) {
    n = 0
    for (i = 1; (file, i, column) in v; i++) a[++n] = v[file, i, column]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  END {
    f = ARGV[1]; o = ARGV[2]
    printf "%-4s %-8s %10s %10s %10s\n", "run", "program", "map (ms)", "CPU (ms)", "peak (MB)"
    for (i = 1; i <= runs; i++) {
      printf "%-4d %-8s %10.1f %10.1f %10.1f\n", i, "floor", v[f, i, 1], v[f, i, 2], v[f, i, 3]
      printf "%-4d %-8s %10.1f %10.1f %10.1f\n", i, "orrimel", v[o, i, 1], v[o, i, 2], v[o, i, 3]
    }
    for (c = 1; c <= 3; c++) { mf[c] = median(f, c); mo[c] = median(o, c) }
    printf "%-4s %-8s %10.1f %10.1f %10.1f\n", "med", "floor", mf[1], mf[2], mf[3]
    printf "%-4s %-8s %10.1f %10.1f %10.1f\n", "med", "orrimel", mo[1], mo[2], mo[3]
    t = mo[1] / mf[1]; c = mo[2] / mf[2]; m = mo[3] / mf[3]
    printf "\ntime until mapped: %.2fx the floor (goal: at most 1.25x) %s\n", t, t <= 1.25 ? "met" : "MISSED"
    printf "CPU until mapped:  %.2fx the floor\n", c
    printf "peak memory:       %.2fx the floor (goal: at most 1.30x) %s\n", m, m <= 1.30 ? "met" : "MISSED"
  }' "$tmp/floor" "$tmp/orrimel"
echo "load after:  $(uptime)"
