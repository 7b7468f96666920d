#!/bin/bash
# Start-up against a sound server that takes the connection and never answers: starts build/src/app/triadix
# (or the program given) twice, with the private server of start-pulse.sh answering and then stopped with
# SIGSTOP (it still takes connections, the system queues them, but answers none), and prints how many seconds
# after the launch each window first appeared, up to the first window that follows the main one (the
# question who the student is, or a failure box). Run it on a display with a window manager and with the
# environment start-pulse.sh prints:
#   eval "$(bench/audio/start-pulse.sh)"
#   tests/support/xvfb-openbox.sh -- bench/audio/hung_server_startup.sh [program] [seconds]   (default 60)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
app=${1:-$here/../../build/src/app/triadix}
limit=${2:-60}
[ -x "$app" ] || { echo "build the program first: cmake --build build --target triadix" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "no display: run it through tests/support/xvfb-openbox.sh" >&2; exit 1; }
pidfile=${TRIADIX_PULSE_DIR:-/tmp/triadix-pulse-$(id -u)}/pid
[ -f "$pidfile" ] && kill -0 "$(cat "$pidfile")" 2>/dev/null ||
  { echo "no private sound server: eval \"\$(bench/audio/start-pulse.sh)\" first" >&2; exit 1; }
server=$(cat "$pidfile")

app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  kill -CONT "$server" 2>/dev/null
  true
}
trap cleanup EXIT

# The names of the windows on the display, one a line, without the window manager's own.
windows() {
  xwininfo -root -tree 2>/dev/null | grep -o '^ *0x[0-9a-f]* "[^"]*"' | sed 's/^ *0x[0-9a-f]* //' |
    grep -v -e '^""$' -e OPENBOX -e Openbox -e 'Qt Selection Owner' | sort -u
}

run() {
  local seen="" start now name elapsed
  start=$(date +%s%N)
  "$app" >/dev/null 2>&1 &
  app_pid=$!
  while :; do
    now=$(date +%s%N)
    elapsed=$(awk -v a="$start" -v b="$now" 'BEGIN { printf "%.2f", (b - a) / 1e9 }')
    while IFS= read -r name; do
      [ -z "$name" ] && continue
      case "$seen" in *"|$name|"*) continue ;; esac
      seen="$seen|$name|"
      echo "  ${elapsed} s  $name"
      case "$name" in '"Triadix"' | '"triadix"') ;; *) kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""; return ;; esac
    done < <(windows)
    if awk -v e="$elapsed" -v l="$limit" 'BEGIN { exit !(e > l) }'; then
      echo "  nothing after the main window within ${limit} s"
      kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
      return
    fi
    sleep 0.05
  done
}

echo "sound server answering:"
run
echo "sound server stopped (takes the connection, never answers):"
kill -STOP "$server"
run
kill -CONT "$server"
