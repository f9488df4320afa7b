#!/usr/bin/env bash
# Makes the Debian package from the build with CPack and checks that it
# holds the expected files and depends on the libraries dpkg-shlibdeps found.
# (scripts/package.sh makes the release package and runs lintian on it.)
# Usage: check_package.sh BUILD_DIR EXPECTED_FILES SCRATCH_DIR
set -euo pipefail
build=$1 expected=$2 scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log"
package=$(ls "$scratch"/*.deb)
dpkg-deb --contents "$package" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./|/|' | LC_ALL=C sort >"$scratch/contents.txt"
diff -u "$expected" "$scratch/contents.txt"

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libjpeg62-turbo libzip4 libc6 fonts-liberation2 qt6-translations-l10n; do
    if ! grep -qE "(^|, )$needed( |,|$)" <<<"$depends"; then
        echo "the package does not depend on $needed: $depends" >&2
        exit 1
    fi
done
echo "$(basename "$package") holds the expected files; Depends: $depends"
