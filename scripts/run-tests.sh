#!/usr/bin/env bash
# Builds the editor (installing what is missing) and runs the whole test
# suite headless: once as built, then once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer, stopping at the first finding, so that a
# use after free or undefined behaviour in any test fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure

cmake -S . -B build-sanitize -G Ninja -DVELLGARD_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug \
    "-DCMAKE_CXX_FLAGS_DEBUG=-g1 -O1" >/dev/null
cmake --build build-sanitize
# What an install and the package hold was checked above; the sanitizers
# have nothing to add there.
QT_QPA_PLATFORM=offscreen ctest --test-dir build-sanitize --output-on-failure \
    -E '^(install_tree|test_installed_files|debian_package)$'
