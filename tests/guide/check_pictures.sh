#!/usr/bin/env bash
# Takes the user guide's pictures at 1x into a scratch folder, as
# scripts/guide-pictures.sh takes them, and checks them against the guide:
# every shot of the driver works on the window as it is now, the guide shows
# exactly the pictures the driver takes, and each is committed in
# docs/guide/ at 1x and 2x, with no other picture there.
# Usage: check_pictures.sh BUILD_DIR SOURCE_DIR SCRATCH_DIR
set -euo pipefail
build=$1 source=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
"$source/scripts/guide/take-pictures.sh" "$build" "$scratch/folder" "$scratch/taken" 1 >/dev/null

(cd "$scratch/taken" && ls -- *.png | sed 's/\.png$//' | LC_ALL=C sort) >"$scratch/taken.txt"
grep -oE 'guide/[A-Za-z0-9-]+(@2x)?\.png' "$source/docs/guide.md" | sed -E 's|^guide/||; s/(@2x)?\.png$//' |
    LC_ALL=C sort -u >"$scratch/shown.txt"
diff -u --label 'taken by scripts/guide' --label 'shown in docs/guide.md' "$scratch/taken.txt" "$scratch/shown.txt"
(cd "$source/docs/guide" && ls -- *.png | LC_ALL=C sort) >"$scratch/committed.txt"
sed 's/$/.png/; p; s/\.png$/@2x.png/' "$scratch/shown.txt" | LC_ALL=C sort >"$scratch/expected.txt"
diff -u --label 'expected in docs/guide' --label 'committed in docs/guide' "$scratch/expected.txt" "$scratch/committed.txt"
echo "$(wc -l <"$scratch/shown.txt") pictures taken, shown in the guide and committed at 1x and 2x"
