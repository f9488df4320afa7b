#!/bin/sh
# Makes the application icon at the sizes the desktop asks for, into
# resources/pictures/app_icon_<size>.png (app_icon.png is the 256-pixel one):
#   16, 32     drawn pixel by pixel in app_icon_16.xpm and app_icon_32.xpm,
#              since the full picture shrunk that far is a blob
#   48 to 128  the full picture (made by make-artwork.sh), shrunk and sharpened
#
# Needs ImageMagick (Debian package imagemagick). Run from anywhere:
#   sh scripts/artwork/make-app-icons.sh
set -eu

here=$(cd "$(dirname "$0")" && pwd)
pictures="$here/../../resources/pictures"

# No time stamps, so that the same drawing always gives the same bytes.
png() { convert "$@" -strip -define png:exclude-chunks=date,time "PNG32:$out"; }

for size in 16 32; do
  out="$pictures/app_icon_$size.png"
  png "$here/app_icon_$size.xpm"
done
for size in 48 64 128; do
  out="$pictures/app_icon_$size.png"
  png "$pictures/app_icon.png" -filter Lanczos -resize "${size}x$size" -unsharp 0x0.6+0.7+0
done

for size in 16 32 48 64 128; do
  got=$(identify -format '%wx%h' "$pictures/app_icon_$size.png")
  if [ "$got" != "${size}x$size" ]; then
    echo "make-app-icons.sh: app_icon_$size.png is $got" >&2
    exit 1
  fi
done
echo "made the application icon at 16, 32, 48, 64 and 128 pixels"
