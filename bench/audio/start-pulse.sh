#!/bin/bash
# A private PulseAudio server for the audio measurements: one null sink "triadix_bench" (44.1 kHz float stereo,
# the synthesizer's own rate, so nothing is resampled and a gap in the sound stays exact zeros), no hardware,
# its own socket under /tmp, real-time scheduling allowed, never exits while idle. Works as root and as a
# normal user.
#   bench/audio/start-pulse.sh            starts it (in the background) and prints the environment to use
#   bench/audio/start-pulse.sh realtime   the same, with the server's main thread in real time as well (root or
#                                         an rtprio limit needed): PulseAudio puts only its I/O threads there,
#                                         and sets its main thread back to ordinary priority even when started
#                                         under chrt
#   bench/audio/start-pulse.sh stop       stops it
set -euo pipefail
dir=${TRIADIX_PULSE_DIR:-/tmp/triadix-pulse-$(id -u)}
export PULSE_RUNTIME_PATH=$dir/runtime PULSE_STATE_PATH=$dir/state HOME=$dir/home
export PULSE_SERVER=unix:$dir/runtime/native

if [ "${1:-start}" = stop ]; then
  if [ -f "$dir/pid" ]; then
    kill "$(cat "$dir/pid")" 2>/dev/null || true
    rm -f "$dir/pid"
  fi
  exit 0
fi

mkdir -p "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH" "$HOME"
chmod 700 "$dir" "$PULSE_RUNTIME_PATH"
if [ -f "$dir/pid" ] && kill -0 "$(cat "$dir/pid")" 2>/dev/null; then
  echo "already running (pid $(cat "$dir/pid"))" >&2
else
  cat >"$dir/server.pa" <<PA
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/runtime/native
load-module module-null-sink sink_name=triadix_bench rate=44100 format=float32le channels=2
set-default-sink triadix_bench
set-default-source triadix_bench.monitor
PA
  # -n: none of the system's default modules (no hardware, no D-Bus, no suspend on idle).
  pulseaudio -n -F "$dir/server.pa" --daemonize=no --exit-idle-time=-1 --realtime=yes --high-priority=yes \
    --use-pid-file=no --log-target=file:"$dir/server.log" --log-level=notice </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 50); do
    [ -S "$dir/runtime/native" ] && break
    sleep 0.1
  done
  if [ ! -S "$dir/runtime/native" ]; then
    echo "the server did not start; see $dir/server.log" >&2
    exit 1
  fi
fi
if [ "${1:-start}" = realtime ] && ! chrt -r -p 20 "$(cat "$dir/pid")" >/dev/null; then
  echo "the server's main thread may not run in real time here" >&2
  exit 1
fi
echo "export PULSE_SERVER=$PULSE_SERVER PULSE_RUNTIME_PATH=$PULSE_RUNTIME_PATH PULSE_SINK=triadix_bench"
