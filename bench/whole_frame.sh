#!/usr/bin/env bash
# What a user pays for a moving frame: the client's CPU plus the X server's,
# per frame, for the request stream as it was (every request sent, "today")
# and as it is now (requests that change no pixel left out), measured in the
# same process on the same Xvfb, in rounds of one block of frames of each
# (which goes first alternates). Scenes: the frame_bench universe with about
# 1k, 5k and 20k stars in reach, /usr/share/doc read as the universe and
# seen from inside, and the viewer inside one galaxy of 4,096, 16,384 and
# 65,536 stars. Given the whole_frame program of another build (BEFORE), the
# two builds' new streams are set side by side instead: each round runs one
# block of each program, by turns first, on the same Xvfb. The client's CPU
# is its own process time, the server's
# comes from /proc/PID/stat of the Xvfb started here (clock ticks: a block
# lasts about half a second of server time). The ratios compare the two
# blocks of one round, which ran back to back; the last line is the median
# of those ratios at 5k stars.
#
# With FACE set to a fontconfig pattern, the text of the 1k, 5k and 20k
# scenes is drawn by turns in the core fonts ("core") and in that face
# ("face"), in the same process; the ratios are face over core.
#
# usage: [FACE=PATTERN] bench/whole_frame.sh [BUILD_DIR [ROUNDS [BEFORE]]]   (default build 9; needs Xvfb)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${2:-9}
before=${3:-}
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j2 --target whole_frame >/dev/null
program=$build/bench/whole_frame

source scripts/lib/xvfb.sh
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT
# -noreset: with another build beside, the clients come and go.
start_xvfb -noreset

# Frames per block: about half a second of server time each (before the
# inside scenes became cheaper).
declare -A frames=([1k]=600 [5k]=200 [20k]=50 [doc]=500 [in4k]=40 [in16k]=12 [in64k]=4)
results=$(mktemp)
old=today new=new
scenes=(1k 5k 20k doc in4k in16k in64k)
if [[ -n $before ]]; then
  old=before new=after
elif [[ -n ${FACE:-} ]]; then
  old=core new=face scenes=(1k 5k 20k)
fi
for scene in "${scenes[@]}"; do
  if [[ -n ${FACE:-} ]]; then
    "$program" "$scene" "$rounds" "${frames[$scene]}" "$xvfb_pid" faces "$FACE" 2>/dev/null |
      awk -v scene="$scene" '{ print scene, $2, $3, $4, $5, $1 }' >>"$results"
    continue
  fi
  if [[ -z $before ]]; then
    "$program" "$scene" "$rounds" "${frames[$scene]}" "$xvfb_pid" 2>/dev/null |
      awk -v scene="$scene" '{ print scene, $2, $3, $4, $5, $1 }' >>"$results"
    continue
  fi
  for ((round = 0; round < rounds; ++round)); do
    order=("$before" "$program")
    ((round % 2 == 0)) || order=("$program" "$before")
    for run in "${order[@]}"; do
      label=$new
      [[ $run == "$before" ]] && label=$old
      "$run" "$scene" 1 "${frames[$scene]}" "$xvfb_pid" new 2>/dev/null |
        awk -v scene="$scene" -v label="$label" -v round="$round" '{ print scene, label, $3, $4, $5, round }' \
          >>"$results"
    done
  done
done

echo "whole frame, ms of CPU per frame, $rounds rounds (min/median/max); 640x480, 24-bit Xvfb"
printf "%-5s %-6s %6s  %-20s %-20s %-20s\n" scene stream stars client server "client+server"
# Ratios: new over old of the same round (the two ran back to back), then
# min/median/max over the rounds.
awk -v old="$old" -v new="$new" '
  function sorted(list, a,   n, i, j, t) {
    n = split(list, a, " ")
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return n
  }
  function stats(list,   a, n) { n = sorted(list, a); return sprintf("%.3f/%.3f/%.3f", a[1], a[int((n + 1) / 2)], a[n]) }
  function median(list,   a, n) { n = sorted(list, a); return a[int((n + 1) / 2)] }
  { k = $1 " " $2; c[k] = c[k] " " $3; s[k] = s[k] " " $4; t[k] = t[k] " " ($3 + $4); stars[$1] = $5
    total[k " " $6] = $3 + $4; client[k " " $6] = $3; server[k " " $6] = $4; rounds[$6] = 1
    if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  END {
    for (i = 1; i <= n; ++i)
      for (m = 1; m <= 2; ++m) {
        k = order[i] " " (m == 1 ? old : new)
        printf "%-5s %-6s %6d  %-20s %-20s %-20s\n", order[i], (m == 1 ? old : new), stars[order[i]],
               stats(c[k]), stats(s[k]), stats(t[k])
      }
    print "ratio " new "/" old ", same round (min/median/max):"
    printf "%-5s %-20s %-20s %-20s\n", "scene", "client", "server", "whole system"
    for (i = 1; i <= n; ++i) {
      sc = order[i]; rc = rs = rt = ""
      for (r in rounds) {
        rc = rc " " client[sc " " new " " r] / client[sc " " old " " r]
        rs = rs " " server[sc " " new " " r] / server[sc " " old " " r]
        rt = rt " " total[sc " " new " " r] / total[sc " " old " " r]
      }
      printf "%-5s %-20s %-20s %-20s\n", sc, stats(rc), stats(rs), stats(rt)
      whole[sc] = median(rt)
    }
    if ("in16k" in whole)
      printf "whole-system ratio at 5k stars: %.3f; inside 16k: %.3f; inside 64k: %.3f\n", whole["5k"],
             whole["in16k"], whole["in64k"]
    else
      printf "whole-system ratio at 5k stars: %.3f\n", whole["5k"]
  }' "$results"
rm -f "$results"
