#!/usr/bin/env bash
# What a user pays for a moving frame: the client's CPU plus the X server's,
# per frame, for the request stream as it was (every request sent, "today")
# and as it is now (requests that change no pixel left out), measured in the
# same run on the same Xvfb, alternated round by round. Scenes: the
# frame_bench universe with about 1k, 5k and 20k stars in reach, and
# /usr/share/doc read as the universe and seen from inside. The client's CPU
# is its own process time, the server's comes from /proc/PID/stat of the
# Xvfb started here (clock ticks, so each run lasts about two seconds).
#
# usage: bench/whole_frame.sh [BUILD_DIR [ROUNDS]]   (default build 5; needs Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-5}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target whole_frame >/dev/null
program=$build/bench/whole_frame

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
read -r display <"$fifo"
rm -f "$fifo"

declare -A frames=([1k]=1500 [5k]=400 [20k]=100 [doc]=1000)
scenes=(1k 5k 20k doc)
results=$(mktemp)
for ((r = 0; r < rounds; ++r)); do
  for scene in "${scenes[@]}"; do
    # Which stream goes first alternates too.
    if ((r % 2 == 0)); then order="today new"; else order="new today"; fi
    for mode in $order; do
      line=$(DISPLAY=:$display "$program" "$scene" "$mode" "${frames[$scene]}" "$xvfb" 2>/dev/null)
      echo "$scene $mode $line" >>"$results"
    done
  done
done

echo "whole frame, ms of CPU per frame, $rounds rounds (min/median/max); 640x480, 24-bit Xvfb"
printf "%-6s %-6s %6s  %-20s %-20s %-20s\n" scene stream stars client server "client+server"
awk '
  function stats(key,   n, i, j, t, a) {  # min/median/max of the values under key
    n = split(vals[key], a, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    med[key] = a[int((n + 1) / 2)]
    return sprintf("%.3f/%.3f/%.3f", a[1], med[key], a[n])
  }
  { c[$1 " " $2] = c[$1 " " $2] " " $3; s[$1 " " $2] = s[$1 " " $2] " " $4
    t[$1 " " $2] = t[$1 " " $2] " " ($3 + $4); stars[$1] = $5
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    for (i = 1; i <= n; ++i) {
      sc = order[i]
      for (m = 1; m <= 2; ++m) {
        mode = m == 1 ? "today" : "new"; k = sc " " mode
        vals["c" k] = c[k]; vals["s" k] = s[k]; vals["t" k] = t[k]
        printf "%-6s %-6s %6d  %-20s %-20s %-20s\n", sc, mode, stars[sc], stats("c" k), stats("s" k), stats("t" k)
      }
      ratio[sc] = med["t" sc " new"] / med["t" sc " today"]
    }
    for (i = 1; i <= n; ++i)
      printf "ratio new/today at %s (medians): client %.3f, server %.3f, whole system %.3f\n", order[i],
             med["c" order[i] " new"] / med["c" order[i] " today"], med["s" order[i] " new"] / med["s" order[i] " today"],
             ratio[order[i]]
    printf "whole-system ratio at 5k stars: %.3f\n", ratio["5k"]
  }' "$results"
rm -f "$results"
