#!/bin/bash
# Start-up time and peak memory with the chord view open against closed: each start runs the real start-up
# (through tools/chordview_shot, on quiet ports) and ends once it is done. Needs a display (DISPLAY) and a
# build in build/.
#   bench/chordview_startup.sh [runs]
set -euo pipefail
runs=${1:-10}
shot="$(dirname "$0")/../build/tools/chordview_shot"
for mode in startup-closed startup-open; do
  results=$(for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" "$shot" "$mode" 2>&1 >/dev/null | tail -1
  done)
  median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
  echo "$mode: median $(cut -d' ' -f1 <<<"$results" | median) s, median peak RSS $(cut -d' ' -f2 <<<"$results" | median) KB ($runs runs)"
done
