#!/usr/bin/env bash
# Annotation speed against a floor: `nianhao --annotate`, `nianhao --annotate --carry` and
# `sed 's/贞观/贞观/g'` (one pass over the bytes that changes nothing) on the same UTF-8 text
# of at least 50 MB, in turn, all writing to /dev/null. Prints every run, the medians and
# the median ratios, and the peak resident memory of nianhao on the whole text and on a
# tenth of it (streaming keeps it flat). Fails when a median wall-time ratio is above 2.
#
#   bench/annotate_speed.sh [build-dir] [runs] [texts-dir]      default: build 7
#
# With a folder of texts (real chronicles), they are concatenated over and over to 50 MB;
# without one, bench/make_annotation_text.py writes a text of its own.
#
# One unmeasured run of each goes first, so both find the text cached. On a busy machine
# the wall time follows the load; the CPU time (user + system) much less so.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
nianhao="$build/src/cli/nianhao"
tables="$build/data"
[ -x "$nianhao" ] || { echo "missing $nianhao: build it first (cmake --build $build)" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if [ -n "${3:-}" ]; then
  : >"$tmp/text"
  while [ "$(stat -c %s "$tmp/text")" -lt 50000000 ]; do cat "$3"/*.txt >>"$tmp/text"; done
else
  python3 bench/make_annotation_text.py "$tmp/text" 50000000
fi
head -c 5000000 "$tmp/text" >"$tmp/tenth"

# Runs a command with its output to /dev/null; appends "wall_ms cpu_ms" to $tmp/<which>.
measure() {
  local which=$1
  shift
  local start end usage
  start=$(date +%s%N)
  usage=$(bash -c '"$@" >/dev/null; times' _ "$@" | tail -1)
  end=$(date +%s%N)
  # `times` prints the children's user and system time as 0m0.123s 0m0.045s.
  local cpu
  cpu=$(awk '{ n = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); n += p[1] * 60 + p[2] } printf "%d", n * 1000 }' <<<"$usage")
  echo "$(( (end - start) / 1000000 )) $cpu" >>"$tmp/$which"
}

run_nianhao() { measure nianhao "$nianhao" --tables "$tables" --annotate "$tmp/text"; }
run_carry() { measure carry "$nianhao" --tables "$tables" --annotate --carry "$tmp/text"; }
run_sed() { measure sed sed 's/贞观/贞观/g' "$tmp/text"; }

"$nianhao" --tables "$tables" --annotate "$tmp/text" >/dev/null
sed 's/贞观/贞观/g' "$tmp/text" >/dev/null
: >"$tmp/nianhao"
: >"$tmp/carry"
: >"$tmp/sed"
for i in $(seq "$runs"); do
  run_nianhao
  run_carry
  run_sed
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "text: $(stat -c %s "$tmp/text") bytes"
echo "run  nianhao_wall_ms nianhao_cpu_ms  carry_wall_ms carry_cpu_ms  sed_wall_ms sed_cpu_ms"
paste -d' ' "$tmp/nianhao" "$tmp/carry" "$tmp/sed" |
  awk '{ printf "%3d  %15d %14d  %13d %12d  %11d %10d\n", NR, $1, $2, $3, $4, $5, $6 }'
sw=$(cut -d' ' -f1 "$tmp/sed" | median)
sc=$(cut -d' ' -f2 "$tmp/sed" | median)
status=0
for which in nianhao carry; do
  w=$(cut -d' ' -f1 "$tmp/$which" | median)
  c=$(cut -d' ' -f2 "$tmp/$which" | median)
  echo "median wall: $which $w ms, sed $sw ms, ratio $(awk -v a="$w" -v b="$sw" 'BEGIN { printf "%.2f", a / b }') (goal <= 2)"
  echo "median cpu:  $which $c ms, sed $sc ms, ratio $(awk -v a="$c" -v b="$sc" 'BEGIN { printf "%.2f", a / b }')"
  awk -v a="$w" -v b="$sw" 'BEGIN { exit !(a <= 2 * b) }' || { echo "$which: ratio above 2" >&2; status=1; }
done

if [ -x /usr/bin/time ]; then
  for f in tenth text; do
    for carry in "" --carry; do
      /usr/bin/time -f "%M" -o "$tmp/rss" "$nianhao" --tables "$tables" --annotate $carry "$tmp/$f" >/dev/null
      echo "nianhao --annotate $carry peak resident memory on $(stat -c %s "$tmp/$f") bytes: $(cat "$tmp/rss") KB"
    done
  done
fi
exit $status
