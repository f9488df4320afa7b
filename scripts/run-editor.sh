#!/usr/bin/env bash
# Builds the editor alone (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh vellgard-editor
exec build/src/vellgard-editor
