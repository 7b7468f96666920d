#!/usr/bin/python3
"""What a screen reader is told during a drill played by keys, read from the real accessibility bus (AT-SPI).

   check_announcements.py DRILL_PROGRAM [drill options...]

Listens for notifications being shown (what Orca speaks without a key press), starts the drill, reads each
notification's text as a screen reader does, and acknowledges it so that the drill goes on. Passes when the
notifications are the messages the exercise's own signals call for, in order, each once. Exit 77 when the
AT-SPI Python bindings are missing."""
import os
import re
import subprocess
import sys
import tempfile
import time

try:
    import gi
    gi.require_version('Atspi', '2.0')
    from gi.repository import Atspi, GLib
except (ImportError, ValueError) as error:
    print('check_announcements: the AT-SPI Python bindings are missing (%s): skipped' % error)
    sys.exit(77)

TIMEOUT_S = 120
work = tempfile.mkdtemp(prefix='announcements.')
ack_path = os.path.join(work, 'ack')
expect_path = os.path.join(work, 'expected')
os.mkfifo(ack_path)
# Open for reading and writing: never blocks, whenever the drill opens its end.
ack = os.open(ack_path, os.O_RDWR)
seen = []


def on_showing(event):
    if not event.detail1:
        return
    try:
        role = event.source.get_role()
    except GLib.Error:
        # An object gone before it could be asked (a closed dialog's controls): no notification, which lives
        # as long as the main window.
        return
    if role != Atspi.Role.NOTIFICATION:
        return
    try:
        # The bus does not carry the text with the event: it is read from the object, as a screen reader does,
        # past libatspi's cache of the name it had before.
        event.source.clear_cache()
        name = event.source.get_name()
    except GLib.Error as error:
        name = '<unreadable: %s>' % error.message
    print('%.3f notification: %r' % (time.monotonic(), name), flush=True)
    seen.append(name)
    os.write(ack, b'\n')


listener = Atspi.EventListener.new(on_showing)
# Before the program starts: it only sends the events some client listens for.
listener.register('object:state-changed:showing')
env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', LC_ALL='C.UTF-8')
# The messages are checked in English, whatever the desktop's language.
for variable in ('LANGUAGE', 'LC_MESSAGES', 'LANG'):
    env.pop(variable, None)
drill = subprocess.Popen(sys.argv[1:2] + ['--ack', ack_path, '--expect', expect_path] + sys.argv[2:], env=env)
started = time.monotonic()


def poll():
    if drill.poll() is not None or time.monotonic() - started > TIMEOUT_S:
        Atspi.event_quit()
        return False
    return True


GLib.timeout_add(100, poll)
Atspi.event_main()
if drill.poll() is None:
    drill.kill()
    print('check_announcements: the drill did not end within %d s' % TIMEOUT_S)
    sys.exit(1)

expected = open(expect_path, encoding='utf-8').read().splitlines() if os.path.exists(expect_path) else []
failures = []
if drill.returncode != 0:
    failures.append('the drill failed (exit %d)' % drill.returncode)
if seen != expected:
    failures.append('announced %r\nexpected  %r' % (seen, expected))
results = [s for s in seen if s.startswith(('Right.', 'Wrong.'))]
shapes = [r'^Key of [A-G]( sharp| flat)?( or [A-G]( sharp| flat)?)? (major|minor)$', r'^Chord \d+$',
          r'^Right\. Score \d+ percent\.$', r'^Wrong\. It was [A-Za-z ]+\. Score \d+ percent\.$']
for message in seen:
    if not any(re.match(shape, message) for shape in shapes):
        failures.append('not a message the drill makes: %r' % message)
if not any(r.startswith('Right.') for r in results) or not any(r.startswith('Wrong.') for r in results):
    failures.append('the drill should answer both right and wrong: %r' % results)
print('\n'.join(seen))
if failures:
    print('FAILED:\n' + '\n'.join(failures))
    sys.exit(1)
print('check_announcements: %d announcements, each once, as the exercise called for' % len(seen))
