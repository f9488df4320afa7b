#!/usr/bin/env bash
# Builds the Debian package of the editor with Debian's compiler and hardening
# flags, its dependencies worked out by dpkg-shlibdeps, and checks it with
# lintian. The package lands in build-package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh lintian

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CXXFLAGS LDFLAGS

# Build type None: the flags above and nothing else, as Debian builds.
cmake --preset package
cmake --build --preset package
rm -f build-package/*.deb
(cd build-package && cpack -G DEB)

package=$(ls build-package/*.deb)
lintian --fail-on error,warning "$package"
echo "Built $package"
echo "Install it with:  sudo apt install ./$package"
