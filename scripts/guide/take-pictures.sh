#!/usr/bin/env bash
# Makes the mod of the user guide's pictures in FOLDER/Northmarch with the
# built toolkit (vellgard-records build, from scripts/guide/mod/), and a
# copy of it with a fault in FOLDER/Northmarch-next, and runs
# the built guide_pictures on a virtual screen under a window manager, once
# for each scale, writing OUTPUT/NAME.png at scale 1 and OUTPUT/NAME@2x.png
# at scale 2 (QT_SCALE_FACTOR). FOLDER must not exist; it is left in place.
# Usage: scripts/guide/take-pictures.sh BUILD_DIR FOLDER OUTPUT SCALE...
set -euo pipefail
here=$(dirname "$(realpath "$0")")
build=$(realpath "$1") folder=$2 output=$(realpath -m "$3")
shift 3

mkdir "$folder"
folder=$(realpath "$folder")
home="$folder/home"
mkdir "$folder/Northmarch" "$home"
mkdir -p "$output"
for json in "$here"/mod/*.json; do
    record=$(basename "$json" .json)
    "$build/src/vellgard-records" build "$json" -o "$folder/Northmarch/$record"
done
# A copy of the mod at work, for the mod browser's picture: the spell calls
# up bears too, an army not yet made. The other pictures show the mod whole.
cp -a "$folder/Northmarch" "$folder/Northmarch-next"
"$build/src/vellgard-records" set "$folder/Northmarch-next/WOLFCALL.SPL" 'powerSlots[2].power=Summon Army' \
    'powerSlots[2].value=1' 'powerSlots[2].summonArmy=BEARS' 'powerSlots[2].summonValue=2' >/dev/null
# The same time on every file, in every run.
touch -d '2026-03-14 10:00' "$folder"/Northmarch/* "$folder"/Northmarch-next/*

# The file dialogs name the record types as on a system with the editor
# installed; a home of their own keeps the user's places out of them.
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share"
mkdir -p "$XDG_DATA_HOME/mime/packages"
cp "$build/packaging/vellgard-records.xml" "$XDG_DATA_HOME/mime/packages/"
update-mime-database "$XDG_DATA_HOME/mime"

export LANGUAGE=en LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
xvfb-run -a -s '-screen 0 2400x1800x24' bash -c '
    ready="$2/window-manager-ready"
    openbox --startup "touch $ready" 2>/dev/null & window_manager=$!
    while [ ! -e "$ready" ]; do sleep 0.1; done
    status=0
    for scale in "${@:4}"; do
        suffix=; [ "$scale" = 1 ] || suffix="@${scale}x"
        QT_SCALE_FACTOR=$scale "$1/scripts/guide/guide_pictures" "$2" "$3" "$suffix" || { status=$?; break; }
    done
    kill $window_manager
    exit $status' take-pictures "$build" "$folder" "$output" "$@"
