#!/usr/bin/env bash
# The chord view opened for the first time by the real program (tools/chordview_shot) under a real window
# manager (openbox on a private X display), on several screens, opened during an exercise and at start-up:
# its frame, as the window manager draws it, lies on the screen and covers none of the main window's buttons,
# and where the screen has room for the two side by side or one above the other, none of the main window.
#   placement-openbox.sh path/to/chordview_shot
# Exits 77 (skipped) when Xvfb or openbox is missing.
set -uo pipefail
shot=$1
here=$(cd "$(dirname "$0")" && pwd)
status=0
# screen, scale, whether the screen has room for both windows
cases=("1280x1024 1 room" "1024x768 1 room" "1280x1024 2 none" "2560x1440 2 room")
for c in "${cases[@]}"; do
  read -r screen scale room <<<"$c"
  args=(--screen "$screen")
  [ "$scale" = 1 ] || args+=(--scale "$scale")
  for scenario in beside beside-at-start; do
    "$here/../support/xvfb-openbox.sh" "${args[@]}" -- "$here/placement-check.sh" "$shot" "$scenario" "$scale" "$room"
    rc=$?
    [ "$rc" = 77 ] && exit 77
    if [ "$rc" = 0 ]; then
      echo "$screen at scale $scale, $scenario: ok"
    else
      echo "$screen at scale $scale, $scenario: FAILED"
      status=1
    fi
  done
done
exit $status
