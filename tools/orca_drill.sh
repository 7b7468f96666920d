#!/bin/bash
# What the Orca screen reader says during a drill played by keys: Orca's own speech log.
#
#   tools/orca_drill.sh BUILD_DIR LOG [drill options...]
#
# Runs on a private X display under openbox with a private session bus (tests/support/xvfb-openbox.sh); needs
# orca (Debian: orca). Orca's debug log holds a line "SPEECH OUTPUT: '...'" for each thing it says; the lines
# are written to LOG. No sound card or speech synthesizer is needed: Orca logs what it would say.
# Example: tools/orca_drill.sh build /tmp/speech.txt --chapter 6 --part 2 --view --real-prompts
set -u
build="$1"; log="$2"; shift 2
here="$(cd "$(dirname "$0")" && pwd)"
command -v orca > /dev/null || { echo "orca_drill: orca is not installed"; exit 77; }
exec "$here/../tests/support/xvfb-openbox.sh" -- dbus-run-session -- bash -c '
  set -u
  log="$1"; drill="$2"; shift 2
  debug="$(mktemp)"
  # Orca writes its debug file through a buffer it never flushes: open it line by line instead.
  /usr/bin/python3 - "$debug" <<"PY" &
import builtins, sys
target = sys.argv[1]
_open = builtins.open
def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == target and "w" in mode and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", target]
exec(compile(_open("/usr/bin/orca").read(), "/usr/bin/orca", "exec"))
PY
  orca=$!
  for _ in $(seq 100); do grep -q "Screen reader on" "$debug" 2> /dev/null && break; sleep 0.1; done
  "$drill" --pause 1500 "$@"
  status=$?
  sleep 2
  kill -TERM $orca 2> /dev/null
  for _ in $(seq 50); do kill -0 $orca 2> /dev/null || break; sleep 0.1; done
  kill -KILL $orca 2> /dev/null
  grep "SPEECH OUTPUT" "$debug" | sed "s/^[0-9:.]* - SPEECH OUTPUT: //; s/{.established.: False}$//" > "$log"
  rm -f "$debug"
  exit $status
' orca-drill "$log" "$build/tests/drill_by_keys" "$@"
