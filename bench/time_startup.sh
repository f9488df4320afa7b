#!/usr/bin/env bash
# Times the editor's start-up against the bare window on the window system
# QT_QPA_PLATFORM names: hyperfine in rounds whose order alternates, each
# round with its warm-up, then peak memory from /usr/bin/time, alternating
# too. Writes hyperfine's JSON, its log and the memory figures into OUT.
# Usage: bench/time_startup.sh PROBES_FOLDER OUT ROUNDS RUNS_PER_ROUND
set -euo pipefail
probes=$1 out=$2 rounds=$3 runs=$4
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

editor="$probes/probe_editor"
bare="$probes/probe_bare_window"
# hyperfine's report goes to the log, which is shown when it fails.
timed() {
    hyperfine --style none --shell=none --warmup 3 --runs "$runs" "$@" >>"$out/hyperfine.log" 2>&1 ||
        { cat "$out/hyperfine.log" >&2; return 1; }
}

for end in first-frame idle; do
    for ((round = 1; round <= rounds; round++)); do
        commands=("$editor $end" "$bare $end" "$bare $end --no-menu")
        ((round % 2)) || commands=("$bare $end --no-menu" "$bare $end" "$editor $end")
        timed --export-json "$out/$end-$round.json" "${commands[@]}"
    done
done

: >"$out/memory.txt"
for ((run = 1; run <= rounds * 2; run++)); do
    for program in "$editor" "$bare"; do
        /usr/bin/time -f "$(basename "$program") %M" -a -o "$out/memory.txt" "$program" idle 2>>"$out/probes.log"
    done
done
