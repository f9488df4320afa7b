#!/usr/bin/env bash
# Builds the fuzz targets with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer, then runs each for SECONDS (default 60),
# starting from its committed corpus, as many at once as there are cores
# (FUZZ_JOBS sets another number). Prints each target's executions and
# findings; a finding is saved under build-fuzz/findings/<target>/ and makes
# the script fail. New interesting inputs stay in build-fuzz/corpus/.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true

mapfile -t all_targets < <(sed -n 's/^    \(fuzz_[a-z_]*\)$/\1/p' fuzz/CMakeLists.txt)
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    targets=("${all_targets[@]}")
fi
for target in "${targets[@]}"; do
    if ! printf '%s\n' "${all_targets[@]}" | grep -qxF -- "$target"; then
        echo "fuzz.sh: there is no fuzz target $target; the targets are:" >&2
        printf '    %s\n' "${all_targets[@]}" >&2
        exit 2
    fi
done

scripts/install-deps.sh clang libclang-rt-dev
cmake --preset fuzzing >/dev/null
cmake --build --preset fuzzing

# Fuzzes one target; its summary line goes to build-fuzz/<target>.summary.
fuzz_one() {
    local target=$1
    local corpus=build-fuzz/corpus/$target findings=build-fuzz/findings/$target log=build-fuzz/$target.log
    mkdir -p "$corpus" "$findings"
    # Findings of earlier runs stay until someone turns them into corpus
    # files; only this run's are counted.
    local started=build-fuzz/$target.started
    touch "$started"
    local status=0
    build-fuzz/fuzz/"$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 || status=$?
    local executions found
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    found=$(find "$findings" -type f -newer "$started" | wc -l)
    printf '%-20s %12s executions  %d findings\n' "$target" "${executions:-?}" "$found" >"build-fuzz/$target.summary"
    [ "$status" -eq 0 ] && [ "$found" -eq 0 ]
}

jobs=${FUZZ_JOBS:-$(nproc)}
failed=0
running=0
for target in "${targets[@]}"; do
    fuzz_one "$target" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n || failed=1
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n || failed=1
    running=$((running - 1))
done

for target in "${targets[@]}"; do
    cat "build-fuzz/$target.summary"
    if ! grep -q ' 0 findings$' "build-fuzz/$target.summary"; then
        tail -30 "build-fuzz/$target.log"
    fi
done
exit $failed
