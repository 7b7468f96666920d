#!/bin/bash
# Idle CPU of the whole program: starts build/src/app/triadix with its window open and nothing playing, lets it
# settle, then reads its CPU time (and the sound server's, when start-pulse.sh started it) from /proc over a
# window. Without DISPLAY it starts its own Xvfb. Run it with the environment start-pulse.sh prints.
#   bench/audio/idle_cpu.sh [seconds]        (default 20)
set -euo pipefail
secs=${1:-20}
settle=${TRIADIX_IDLE_SETTLE:-5}
here=$(cd "$(dirname "$0")" && pwd)
app=$here/../../build/src/app/triadix
[ -x "$app" ] || { echo "build the program first: cmake --build build --target triadix" >&2; exit 1; }

pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$displayfile" ] && break; sleep 0.1; done
  export DISPLAY=:$(cat "$displayfile")
  rm -f "$displayfile"
fi

"$app" >/dev/null 2>&1 &
app_pid=$!
pids+=($app_pid)
sleep "$settle"
kill -0 "$app_pid" 2>/dev/null || { echo "the program ended during start-up" >&2; exit 1; }

server_pid=""
pidfile=${TRIADIX_PULSE_DIR:-/tmp/triadix-pulse-$(id -u)}/pid
[ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null && server_pid=$(cat "$pidfile")

# utime + stime in clock ticks: fields 14 and 15, counted after the command name, which may hold spaces.
ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
hz=$(getconf CLK_TCK)
a0=$(ticks "$app_pid"); s0=${server_pid:+$(ticks "$server_pid")}; t0=$(date +%s.%N)
sleep "$secs"
a1=$(ticks "$app_pid"); s1=${server_pid:+$(ticks "$server_pid")}; t1=$(date +%s.%N)
percent() { awk -v d="$(($2 - $1))" -v hz="$hz" -v t0="$t0" -v t1="$t1" 'BEGIN { printf "%.2f", d / hz / (t1 - t0) * 100 }'; }
echo "idle CPU over ${secs} s, window open, nothing playing: program $(percent "$a0" "$a1") % of one core${server_pid:+, sound server $(percent "$s0" "$s1") %}"
