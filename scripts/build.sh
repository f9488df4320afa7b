#!/usr/bin/env bash
# Installs what is missing and builds into build/: the given target, or
# the editor and its tests when none is given.
# Usage: scripts/build.sh [target]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release
cmake --build --preset release ${1:+--target "$1"}
