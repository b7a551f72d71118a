#!/usr/bin/env bash
# Plays the game in a real window on a virtual screen, for a machine without a display. Drive it from another shell
# with xdotool, and take pictures with xwd:
#
#     scripts/window.sh --size 1280x720 &
#     export DISPLAY=:42
#     xdotool mousemove 640 600 click 1
#     xwd -root -silent > frame.xwd
#
# WINDOW_DISPLAY chooses the screen (:42). Arguments go to ./play.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
install_packages scripts/window-tools.txt >&2

screen=${WINDOW_DISPLAY:-:42}
size=1280x720
for ((i = 1; i < $#; i++)); do [ "${!i}" = --size ] && { j=$((i + 1)); size=${!j}; }; done
Xvfb "$screen" -screen 0 "${size}x24" -nolisten tcp &
server=$!
trap 'kill $server 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${screen#:}" ] && break; sleep 0.1; done
DISPLAY=$screen ./play "$@"
