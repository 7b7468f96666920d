#!/usr/bin/env bash
# Runs a command on a private X display of its own (Xvfb) under a real window manager (openbox), as the
# program runs on a desktop: windows are mapped, exposed, placed and decorated a while after show().
#
#   xvfb-openbox.sh [--screen WIDTHxHEIGHT] [--scale FACTOR] -- command [args...]
#
# The command gets DISPLAY, QT_QPA_PLATFORM=xcb, a private HOME (so no settings of another run are seen) and,
# with --scale, QT_SCALE_FACTOR. Exits with the command's status, or 77 (a skipped test) when Xvfb or openbox
# is missing or the display does not come up.
set -uo pipefail

screen=1280x1024
scale=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "xvfb-openbox.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "xvfb-openbox.sh: no command" >&2; exit 2; }

for tool in Xvfb openbox xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "xvfb-openbox.sh: $tool is not installed; skipped" >&2
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number to the descriptor.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "xvfb-openbox.sh: Xvfb did not start; skipped" >&2
  cat "$work/xvfb.log" >&2
  exit 77
fi
export DISPLAY=":$(head -n1 "$work/display")"

mkdir -p "$work/home"
export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
unset XDG_RUNTIME_DIR SESSION_MANAGER

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
# The window manager is running once it has put its check window on the root window.
for _ in $(seq 1 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "xvfb-openbox.sh: openbox did not start; skipped" >&2
  cat "$work/openbox.log" >&2
  exit 77
fi

export QT_QPA_PLATFORM=xcb
[ -n "$scale" ] && export QT_SCALE_FACTOR="$scale"
"$@"
