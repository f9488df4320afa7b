#!/usr/bin/env bash
# Installs the build into a scratch DESTDIR as a system-wide install would
# lay it out, checks the tree against the expected list, runs the desktop
# entry and the AppStream metadata through their validators and builds the
# MIME database of the tree for test_installed_files.
# Usage: check_install.sh BUILD_DIR EXPECTED_FILES SCRATCH_DIR
set -euo pipefail
build=$1 expected=$2 scratch=$3
root="$scratch/root"
rm -rf "$scratch"
mkdir -p "$scratch"

DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
(cd "$root" && find . ! -type d | sed 's|^\.||' | LC_ALL=C sort) >"$scratch/installed.txt"
diff -u "$expected" "$scratch/installed.txt"

desktop-file-validate "$root/usr/share/applications/org.vellgard.UnitEditor.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.vellgard.UnitEditor.metainfo.xml"
update-mime-database "$root/usr/share/mime"
echo "install tree as expected; desktop entry and metadata valid"
