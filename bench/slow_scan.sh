#!/usr/bin/env bash
# A slow file system: the entries of the eight galaxies the viewer starts
# among, 2,000 in each (all of them held: maxStars 2000), answer each status
# call after 2 ms,
# through the tests' hold library loaded into the program. For scanWait -1
# (every directory read inside the frame, as before) and the default 250,
# in alternating runs: the longest gap between two frames (the main thread's
# writes to the X server, from strace, over the first seconds of scanning)
# and the time from the q key to the program's end while the scans still
# run. min/median/max over the runs.
#
# usage: bench/slow_scan.sh [BUILD_DIR [RUNS]]   (default build 5; needs Xvfb, strace, xdotool)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/xvfb.sh
build=${1:-build}
runs=${2:-5}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target dirnaut dirnaut_hold_stat >/dev/null
program=$(realpath "$build/dirnaut")
hold=$(realpath "$build/tests/libdirnaut_hold_stat.so")

fixture=$(mktemp -d)
work=$(mktemp -d)
trap 'kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$fixture" "$work"' EXIT
for name in alpha bravo mango quartz xenon delta kilo zulu; do
  mkdir -p "$fixture/a/$name"
  (cd "$fixture/a/$name" && seq 1 2000 | sed 's/^/f/' | xargs touch)
done
start_xvfb

now() { date +%s.%N; }

# One run: prints "longest-gap-ms quit-ms".
run() {
  local wait=$1 pid window t0 t1
  LD_PRELOAD=$hold DIRNAUT_HOLD_WITHIN="$fixture/a/" DIRNAUT_HOLD_DELAY_US=2000 \
    strace -f -tt -e trace=write,writev -o "$work/trace" \
    "$program" -delay 20 -xrm "*startGalaxy: $fixture/a" -xrm "*scanWait: $wait" -xrm "*maxStars: 2000" 2>/dev/null &
  pid=$!
  window=$(xdotool search --sync --class Dirnaut | head -1)
  xdotool mousemove --window "$window" 320 240
  sleep 3
  t0=$(now)
  xdotool key q
  wait "$pid" || true
  t1=$(now)
  # The main thread's writes (its id is the first in the trace) after the
  # window appeared; the longest gap between two.
  awk 'NR == 1 { main = $1 } $1 == main { split($2, t, ":"); s = t[1] * 3600 + t[2] * 60 + t[3];
         if (last) { g = s - last; if (g > max) max = g } last = s }
       END { printf "%.0f", max * 1000 }' "$work/trace"
  echo " $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.0f", (b - a) * 1000 }')"
}

stats() { sort -n | awk '{ v[NR] = $1 } END { printf "%s/%s/%s", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

: >"$work/before"
: >"$work/after"
for ((i = 0; i < runs; ++i)); do
  run -1 >>"$work/before"
  run 250 >>"$work/after"
done
echo "slow scan: 8 directories of 2,000 entries at 2 ms a status call; $runs runs each, ms min/median/max"
printf "%-22s %-22s %s\n" "" "longest frame gap" "quit latency"
for mode in before after; do
  label="scanWait -1 (before)"; [ $mode = after ] && label="scanWait 250 (after)"
  printf "%-22s %-22s %s\n" "$label" "$(cut -d' ' -f1 "$work/$mode" | stats)" "$(cut -d' ' -f2 "$work/$mode" | stats)"
done
