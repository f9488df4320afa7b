#!/usr/bin/env bash
# Starts the built editor on a virtual screen under a window manager and
# saves a screenshot: of the whole screen, or with --window of the editor's
# main window alone (as docs/screenshot.png is made), or with --mod of the
# main window and the mod browser beside it on a small mod made of the
# toolkit's test records (and an army of another name for the spell to
# summon), the spell with its findings and links in front (as
# docs/mod_browser.png is made). With QT_SCALE_FACTOR=2 the screen and the
# windows have twice the pixels (docs/screenshot@2x.png).
# Usage: scripts/screenshot.sh [--window | --mod] [output.png] [seconds to wait]
set -euo pipefail
cd "$(dirname "$0")/.."
target=root
screen=800x600
arguments=()
if [ "${1:-}" = --window ]; then
    target="Vellgard Army/Hero Editor v.1.0"
    shift
elif [ "${1:-}" = --mod ]; then
    screen=1680x800
    mod=$(mktemp -d)
    trap 'rm -rf "$mod"' EXIT
    mkdir "$mod/units"
    cp tests/data/toolkit/*.{ARM,HER,SPL,ITM,SIT,TXT} "$mod/units/"
    cp tests/data/toolkit/BLACKKN.ARM "$mod/units/ORCS.ARM"
    arguments=("$mod/units" "$mod/units/ORCCALL.SPL")
    shift
fi
output=$(realpath -m "${1:-screenshot.png}")
wait_seconds=${2:-2}
scale=${QT_SCALE_FACTOR:-1}
width=${screen%x*}
height=${screen#*x}
xvfb-run -a -s "-screen 0 $((width * ${scale%.*}))x$((height * ${scale%.*}))x24" bash -c "
    openbox 2>/dev/null & window_manager=\$!
    sleep 1
    build/src/vellgard-editor ${arguments[*]:-} & editor=\$!
    sleep $wait_seconds
    import -window '$target' '$output'
    kill \$editor \$window_manager"
# The screen's empty black around the two windows goes.
[ ${#arguments[@]} -eq 0 ] || convert "$output" -trim +repage "$output"
echo "Saved $output"
