#!/usr/bin/env bash
# Runs on the private display of placement-openbox.sh: starts chordview_shot, asks the X server and the
# window manager where the two windows are, and checks the chord view's frame.
#   placement-check.sh chordview_shot scenario scale room|none
set -uo pipefail
shot=$1 scenario=$2 scale=$3 room=$4
work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/out"
"$shot" "$scenario" >"$work/out" 2>"$work/err" &
pid=$!
exec 3<"$work/out"
: >"$work/said"
while IFS= read -r -t 120 line <&3; do
  echo "$line" >>"$work/said"
  [ "$line" = READY ] && break
done
if ! grep -qx READY "$work/said"; then
  echo "chordview_shot $scenario did not come up" >&2
  cat "$work/err" >&2
  exit 1
fi

# A window's frame in screen pixels: its inside from the X server, the frame's borders from the window
# manager.
frame() {
  local id=$1 x y w h extents
  x=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { print $NF }')
  y=$(xwininfo -id "$id" | awk '/Absolute upper-left Y/ { print $NF }')
  w=$(xwininfo -id "$id" | awk '/^ *Width:/ { print $NF }')
  h=$(xwininfo -id "$id" | awk '/^ *Height:/ { print $NF }')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,)
  [ -n "$extents" ] || extents="0 0 0 0"
  read -r l r t b <<<"$extents"
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $x $y"
}
main=$(frame "$(awk '$1 == "main" { print $2 }' "$work/said")")
view=$(frame "$(awk '$1 == "view" { print $2 }' "$work/said")")
rootw=$(xwininfo -root | awk '/^ *Width:/ { print $NF }')
rooth=$(xwininfo -root | awk '/^ *Height:/ { print $NF }')

awk -v main="$main" -v view="$view" -v W="$rootw" -v H="$rooth" -v scale="$scale" -v room="$room" '
  function meets(ax, ay, aw, ah, bx, by, bw, bh) { return ax < bx + bw && bx < ax + aw && ay < by + bh && by < ay + ah }
  BEGIN { split(main, m, " "); split(view, v, " "); bad = 0
    printf "main frame %dx%d+%d+%d, view frame %dx%d+%d+%d on %dx%d\n", m[3], m[4], m[1], m[2], v[3], v[4], v[1], v[2], W, H
    if (v[1] < 0 || v[2] < 0 || v[1] + v[3] > W || v[2] + v[4] > H) { print "the view is not wholly on the screen"; bad = 1 }
    if (room == "room" && meets(v[1], v[2], v[3], v[4], m[1], m[2], m[3], m[4])) { print "the view covers the main window"; bad = 1 } }
  $1 == "button" {
    bx = m[5] + $2 * scale; by = m[6] + $3 * scale; bw = $4 * scale; bh = $5 * scale
    if (meets(v[1], v[2], v[3], v[4], bx, by, bw, bh)) { printf "the view covers a button at %dx%d+%d+%d\n", bw, bh, bx, by; bad = 1 } }
  END { exit bad }' "$work/said"
