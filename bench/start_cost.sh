#!/usr/bin/env bash
# What one start of nianhao costs, two builds side by side: the instructions of one query
# (贞观三年) and of the 100 whole dates of bench/whole_dates.txt in one process, under callgrind,
# then the whole process of those 100 dates timed, the two builds in turn, run after run.
# Prints the instruction totals, the median wall and CPU milliseconds of each build and the
# median of the run-by-run ratios B/A.
#
#   bench/start_cost.sh BUILD_A BUILD_B [runs]      default: 21 runs each
#
# Each build directory holds src/cli/nianhao and data/ (the tables it reads). One unmeasured run
# of each goes first, so both find the tables cached.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: bench/start_cost.sh BUILD_A BUILD_B [runs]" >&2; exit 2; }
runs=${3:-21}
mapfile -t dates <bench/whole_dates.txt
for build in "$1" "$2"; do
  [ -x "$build/src/cli/nianhao" ] || { echo "missing $build/src/cli/nianhao" >&2; exit 1; }
done

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : //p'
}
for build in "$1" "$2"; do
  echo "$build: one query $(instructions "$build/src/cli/nianhao" --tables "$build/data" 贞观三年)" \
    "instructions, 100 whole dates $(instructions "$build/src/cli/nianhao" --tables "$build/data" \
      "${dates[@]}") instructions"
done

python3 - "$runs" "$1" "$2" "${dates[@]}" <<'PY'
import resource, statistics, subprocess, sys, time
runs, a, b, dates = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
def once(build):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.perf_counter()
    # Some of the dates name a month their era's calendar lacks: exit status 0, a note on
    # standard error.
    subprocess.run([build + "/src/cli/nianhao", "--tables", build + "/data", *dates],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    wall = time.perf_counter() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = after.ru_utime - before.ru_utime + after.ru_stime - before.ru_stime
    return wall * 1000, cpu * 1000
once(a); once(b)
pairs = [(once(a), once(b)) for _ in range(runs)]
for name, i in (("A", 0), ("B", 1)):
    print(f"{name}: wall {statistics.median(p[i][0] for p in pairs):.2f} ms, "
          f"cpu {statistics.median(p[i][1] for p in pairs):.2f} ms (median of {runs})")
print(f"B/A: wall {statistics.median(p[1][0] / p[0][0] for p in pairs):.3f}, "
      f"cpu {statistics.median(p[1][1] / p[0][1] for p in pairs):.3f}")
PY
