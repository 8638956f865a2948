#!/usr/bin/env bash
# Start-up of several builds of Orrimel against the floor of bench/startup.sh, started in turn
# on one fresh virtual display with one session bus, so that each cut to the start-up can be
# given with its before and after from the same session. Prints the load averages before and
# after, and for each program the medians of the time until its window is mapped, the CPU time
# of its threads until then and its peak memory, each also as a ratio to the floor's.
#
#   bench/startup_compare.sh <build-dir> <runs> <orrimel-program>...
#
# The build directory gives the floor, map_wait and the tables the programs start on; the
# programs are copies of src/window/orrimel from the builds to compare. Each round starts
# the floor and every program once, the first of them one further along each round.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 3 ] || { sed -n 2,12p "$0" >&2; exit 2; }
build=$(cd "$1" && pwd)
runs=$2
shift 2
floor="$build/bench/floor/orrimel_floor"
map_wait="$build/bench/floor/map_wait"
programs=("$floor")
for program in "$@"; do programs+=("$(realpath "$program")"); done  # they start in the data directory
for f in "$map_wait" "${programs[@]}"; do
  [ -x "$f" ] || { echo "missing $f" >&2; exit 1; }
done

source bench/startup_desktop.sh

# One start of program number $1; appends "<number> map_ms cpu_ms hwm_kb" to $tmp/runs.
start() {
  local title=Orrimel line
  [ "$1" -eq 0 ] && title="Orrimel floor"
  line=$(measure_start "$map_wait" "$build/data" "$title" "${programs[$1]}") || exit 1
  echo "$1 $line" >>"$tmp/runs"
}

n=${#programs[@]}
echo "load before: $(uptime)"
for i in $(seq 0 $((n - 1))); do start "$i"; done
rm "$tmp/runs"
for run in $(seq "$runs"); do
  for i in $(seq 0 $((n - 1))); do start $(((i + run) % n)); done
done
echo "load after:  $(uptime)"

awk -v n="$n" '
  { c[$1]++; v[$1, c[$1], 1] = $2; v[$1, c[$1], 2] = $3; v[$1, c[$1], 3] = $4 / 1024 }
  function median(p, column,    i, j, k, a, t) {
    k = c[p]
    for (i = 1; i <= k; i++) a[i] = v[p, i, column]
    for (i = 2; i <= k; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  END {
    for (col = 1; col <= 3; col++) floor[col] = median(0, col)
    printf "%-4s %18s %18s %18s\n", "", "map (ms)", "CPU (ms)", "peak (MB)"
    for (p = 0; p < n; p++) {
      printf "%-4s", p == 0 ? "floor" : p
      for (col = 1; col <= 3; col++) { m = median(p, col); printf " %10.1f (%4.2fx)", m, m / floor[col] }
      printf "\n"
    }
  }' "$tmp/runs"
for i in $(seq 1 $((n - 1))); do echo "$i: ${programs[$i]}"; done
