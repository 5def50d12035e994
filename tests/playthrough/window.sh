#!/usr/bin/env bash
# The road in the desktop client under a virtual display, with Mesa's software renderer: a
# screenshot at the start of every mission into DIR, each checked (not flat, unlike the menu), and
# a contact sheet of them all, DIR/contact-sheet.png.
#   bash tests/playthrough/window.sh PATH/TO/castaway PATH/TO/contact_sheet DIR
set -euo pipefail
CASTAWAY=${1:?usage: $0 PATH/TO/castaway PATH/TO/contact_sheet DIR}
SHEET=${2:?usage: $0 PATH/TO/castaway PATH/TO/contact_sheet DIR}
DIR=${3:?usage: $0 PATH/TO/castaway PATH/TO/contact_sheet DIR}
HERE=$(cd "$(dirname "$0")" && pwd)
rm -rf "$DIR"
mkdir -p "$DIR"
xvfb-run -a -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 \
    bash "$HERE/playthrough.sh" "$CASTAWAY" --window "$DIR"
"$SHEET" "$DIR" "$DIR/menu.png"
