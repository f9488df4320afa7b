#!/usr/bin/env bash
# Builds the editor (installing what is missing) and runs the whole test
# suite headless: once as built, then once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer, stopping at the first finding, so that a
# use after free or undefined behaviour in any test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
ctest --preset release

# What an install and the package hold was checked above; the sanitizers'
# test preset leaves those tests out.
cmake --preset sanitizers >/dev/null
cmake --build --preset sanitizers
ctest --preset sanitizers
