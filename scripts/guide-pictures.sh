#!/usr/bin/env bash
# Makes every picture of the user guide (docs/guide/NAME.png and NAME@2x.png)
# again from the editor's window as built: run it when the window changes,
# look at the pictures and commit them. Builds the toolkit and the picture
# driver (scripts/guide/), makes the guide's mod in /tmp/modder/Northmarch
# (the folder the pictures show; it is removed afterwards), takes each
# picture at 1x and at 2x under Xvfb and makes the files small.
# A new picture is one entry in the table of shots of
# scripts/guide/guide_pictures.cpp, then a reference in docs/guide.md.
# Usage: scripts/guide-pictures.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh pngquant optipng
cmake --preset release >/dev/null
cmake --build --preset release --target vellgard-records guide_pictures kind_files

folder=/tmp/modder
if [ -e "$folder" ]; then
    echo "guide-pictures.sh: $folder is in the way: the pictures show the guide's mod there" >&2
    exit 1
fi
taken=$(mktemp -d)
trap 'rm -rf "$folder" "$taken"' EXIT
scripts/guide/take-pictures.sh build "$folder" "$taken" 1 2 >/dev/null

# A window's picture holds few colours: in a palette of 256 it keeps its
# looks at a third of the size. Where it would not, the picture stays as
# taken (pngquant's status 99).
for picture in "$taken"/*.png; do
    pngquant --quality 85-100 --speed 1 --strip --force --output "$picture" -- "$picture" || [ $? -eq 99 ]
done
optipng -quiet -o2 -strip all "$taken"/*.png
rm -f docs/guide/*.png
mkdir -p docs/guide
cp "$taken"/*.png docs/guide/
echo "$(ls docs/guide/*.png | wc -l) pictures in docs/guide: $(du -sh docs/guide | cut -f1)"
