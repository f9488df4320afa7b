#!/usr/bin/env bash
# Builds the benchmarks in Release (build-bench/), runs them and prints each
# figure beside its reference, with the ratio of the medians and its target:
# the editor's start-up against a bare window (offscreen and under Xvfb),
# the codecs against memcpy (and their instructions under callgrind), the
# safe save against cp, the record toolkit's commands against cat (and
# show --json against a Python script), and the mod browser against check. The machine is shared and noisy: every
# comparison alternates its commands and reports medians with their spread.
# Usage: scripts/bench.sh [startup] [codecs] [save] [toolkit] [mod]   (all when
#        none is named; BENCH_ROUNDS and BENCH_RUNS set how many rounds of
#        how many runs each hyperfine comparison makes)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh hyperfine libbenchmark-dev time python3 valgrind

build=build-bench
rounds=${BENCH_ROUNDS:-10}
runs=${BENCH_RUNS:-10}
parts=("${@:-startup codecs save toolkit mod}")
wanted() { [[ " ${parts[*]} " == *" $1 "* ]]; }
cmake --preset benchmarks >/dev/null
cmake --build --preset benchmarks

results=$build/bench-results
rm -rf "$results"
mkdir -p "$results"
figures() { python3 bench/figures.py "$@"; }

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p'), load $(cut -d' ' -f1-3 /proc/loadavg)"
echo

if wanted startup; then
    QT_QPA_PLATFORM=offscreen bench/time_startup.sh "$build/bench" "$results/offscreen" "$rounds" "$runs"
    figures startup "$results/offscreen" offscreen
    QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
        bench/time_startup.sh "$build/bench" "$results/xvfb" "$rounds" "$runs"
    figures startup "$results/xvfb" "Xvfb"
    echo
fi

gbench=(--benchmark_repetitions=15 --benchmark_enable_random_interleaving=true --benchmark_min_time=0.05
        --benchmark_format=console --benchmark_out_format=json)
if wanted codecs; then
    "$build/bench/bench_codecs" "${gbench[@]}" --benchmark_out="$results/codecs.json" >"$results/codecs.log" 2>&1
    figures codecs "$results/codecs.json"
    # Instruction counts: what a loaded machine does not move.
    counts=()
    for kind in $("$build/bench/codec_instructions"); do
        valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$results/codec-$kind.callgrind" \
            "$build/bench/codec_instructions" "$kind" 2>"$results/codec-$kind.log"
        counts+=("$kind $(sed -n 's/.*Collected : //p' "$results/codec-$kind.log")")
    done
    echo "  instructions of one encode + decode (callgrind): $(IFS=,; echo "${counts[*]}" | sed 's/,/, /g')"
fi
if wanted save; then
    (cd "$build" && bench/bench_save "${gbench[@]}" --benchmark_out=bench-results/save.json >bench-results/save.log 2>&1)
    figures save "$results/save.json"
fi

# The toolkit is built where its target exists. Three folders of 10,000
# records: mixed (a quarter broken), sound, and broken (every record has a
# finding). Each command is timed beside cat of the folder it reads, in
# rounds whose order alternates; its peak memory is GNU time's. Import takes
# back the mixed folder's own export, as CSV tables and as a workbook.
if ! wanted toolkit; then
    :
elif ninja -C "$build" -t query vellgard-records >/dev/null 2>&1; then
    records=$results/records
    tool=$build/src/vellgard-records
    for mix in mixed sound broken; do
        "$build/bench/make_records" "$records/$mix" 2000 "$mix"
    done
    mixed=$records/mixed
    # A glob for each kind's extension, for the shell of each command to expand.
    each=$(find "$mixed" -type f ! -name '*.TXT' | sed 's/.*\.//' | sort -u | sed "s|^|$mixed/*.|" | tr '\n' ' ')
    # The mixed folder's short files are warned of, as they should be.
    "$tool" export "$mixed" -o "$results/tables" >/dev/null 2>&1
    "$tool" export "$mixed" -o "$results/mixed.ods" >/dev/null 2>&1
    files="$(find "$mixed" -type f ! -name '*.TXT' | wc -l) records and $(find "$mixed" -name '*.TXT' | wc -l) site name files"
    commands=(
        "cat mixed" "cat $mixed/*"
        "check mixed" "$tool check $mixed"
        "show" "$tool show $each"
        "show --json" "$tool show --json $each"
        "Python reference" "/usr/bin/python3 bench/show_json.py $each"
        "export" "$tool export $mixed -o $results/export"
        "import" "$tool import $results/tables/*.csv --into $mixed"
        "export --workbook" "$tool export $mixed --workbook -o $results/export"
        "import workbook" "$tool import $results/mixed.ods --into $mixed"
        "cat sound" "cat $records/sound/*"
        "check sound" "$tool check $records/sound"
        "cat broken" "cat $records/broken/*"
        "check broken" "$tool check $records/broken"
    )
    for ((i = 0; i < ${#commands[@]}; i += 2)); do
        /usr/bin/time --quiet -f "${commands[i]// /_} %M" -a -o "$results/toolkit-memory.txt" \
            bash -c "${commands[i + 1]} >/dev/null 2>&1" || true
    done
    for ((round = 1; round <= rounds; round++)); do
        named=()
        for ((i = 0; i < ${#commands[@]}; i += 2)); do
            named+=(-n "${commands[i]}" "${commands[i + 1]}")
        done
        if ((round % 2 == 0)); then
            reversed=()
            for ((i = ${#named[@]} - 3; i >= 0; i -= 3)); do
                reversed+=("${named[@]:i:3}")
            done
            named=("${reversed[@]}")
        fi
        hyperfine --style none --ignore-failure --warmup 1 --runs "$runs" \
            --export-json "$results/toolkit-$round.json" "${named[@]}" >>"$results/toolkit.log" 2>&1 ||
            { cat "$results/toolkit.log" >&2; exit 1; }
    done
    figures toolkit "$results" "$files"
else
    echo "Record toolkit: not built yet (no vellgard-records target)"
fi

# The mod browser on the toolkit's mixed folder of 10,000 records, offscreen:
# each run of the probe opens it as the File menu does, waits for its last
# row and for the end of the reading, while a timer due every millisecond measures how late the
# window's thread runs it, then saves a spell into the folder five times,
# each time with a new finding; check of the same folder is timed beside it,
# three runs before each of the probe's.
# Peak memory is the probe's against the editor's own start-up, left idle.
if wanted mod; then
    mixed=$results/records/mixed
    [ -d "$mixed" ] || "$build/bench/make_records" "$mixed" 2000 mixed
    records=$(find "$mixed" -type f ! -name '*.TXT' | wc -l)
    for ((run = 1; run <= runs; run++)); do
        hyperfine --style none --ignore-failure --runs 3 --export-json "$results/mod-check-$run.json" \
            -n "check" "$build/src/vellgard-records check $mixed" >>"$results/mod.log" 2>&1 ||
            { cat "$results/mod.log" >&2; exit 1; }
        QT_QPA_PLATFORM=offscreen /usr/bin/time --quiet -f "browser %M" -a -o "$results/mod-memory.txt" \
            "$build/bench/probe_mod_browser" "$mixed" 5 "$records" >>"$results/mod-probe.txt"
        rm -f "$mixed/PROBE.SPL"
        QT_QPA_PLATFORM=offscreen /usr/bin/time --quiet -f "editor %M" -a -o "$results/mod-memory.txt" \
            "$build/bench/probe_editor" idle
    done
    figures mod "$results" "$records records"
fi
