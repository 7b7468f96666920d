#!/usr/bin/env bash
# Installs every Debian package needed to build, run and test the program.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libfluidsynth-dev libasound2-dev libpulse-dev timgm6mb-soundfont
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth poppler-utils openbox x11-utils libxcb1-dev libxcb-xtest0-dev
  qt6-qpa-plugins fonts-dejavu-core
  desktop-file-utils appstream shared-mime-info libxml2-utils dpkg-dev
  at-spi2-core dbus-daemon python3-gi gir1.2-atspi-2.0
  qt6-documentation-tools libqt6sql6-sqlite python3-markdown
)

# The audio output's tests play into a private PulseAudio server of their own. A desktop whose sound comes
# from PipeWire's PulseAudio service keeps it: the two packages exclude each other, and those tests skip.
if ! dpkg-query -W -f='${Status}' pipewire-pulse 2>/dev/null | grep -q 'install ok installed'; then
  packages+=(pulseaudio)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
echo "Installing: ${missing[*]}" >&2
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
