#!/usr/bin/env bash
# Starts the built editor on a virtual screen under a window manager and
# saves a screenshot, window frame included.
# Usage: scripts/screenshot.sh [output.png] [seconds to wait]
set -euo pipefail
cd "$(dirname "$0")/.."
output=$(realpath -m "${1:-screenshot.png}")
wait_seconds=${2:-2}
xvfb-run -a -s "-screen 0 800x600x24" bash -c "
    openbox 2>/dev/null & window_manager=\$!
    sleep 1
    build/src/vellgard-editor & editor=\$!
    sleep $wait_seconds
    import -window root '$output'
    kill \$editor \$window_manager"
echo "Saved $output"
