#!/usr/bin/env bash
# Starts the built editor on a virtual screen under a window manager and
# saves a screenshot: of the whole screen, or with --window of the editor's
# main window alone (as docs/screenshot.png is made). With QT_SCALE_FACTOR=2
# the screen and the window have twice the pixels (docs/screenshot@2x.png).
# Usage: scripts/screenshot.sh [--window] [output.png] [seconds to wait]
set -euo pipefail
cd "$(dirname "$0")/.."
target=root
if [ "${1:-}" = --window ]; then
    target="Vellgard Army/Hero Editor v.1.0"
    shift
fi
output=$(realpath -m "${1:-screenshot.png}")
wait_seconds=${2:-2}
scale=${QT_SCALE_FACTOR:-1}
xvfb-run -a -s "-screen 0 $((800 * ${scale%.*}))x$((600 * ${scale%.*}))x24" bash -c "
    openbox 2>/dev/null & window_manager=\$!
    sleep 1
    build/src/vellgard-editor & editor=\$!
    sleep $wait_seconds
    import -window '$target' '$output'
    kill \$editor \$window_manager"
echo "Saved $output"
