#!/bin/bash
# Runs the drill by keys under a private session bus (the accessibility bus starts on it) and checks what it
# announces: tests/accessibility/check_announcements.py. Run inside tests/support/xvfb-openbox.sh.
# Exit 77 (skipped) where a piece is missing.
drill="$1"; shift
for tool in dbus-run-session /usr/bin/python3; do
  command -v "$tool" > /dev/null || { echo "announcements: $tool is missing: skipped"; exit 77; }
done
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' 2> /dev/null ||
  { echo "announcements: python3-gi with gir1.2-atspi-2.0 is missing: skipped"; exit 77; }
[ -x /usr/libexec/at-spi-bus-launcher ] ||
  { echo "announcements: at-spi2-core is missing: skipped"; exit 77; }
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/check_announcements.py" "$drill" "$@"
