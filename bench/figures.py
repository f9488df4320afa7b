#!/usr/bin/env python3
"""Prints the benchmarks' figures beside their references: medians, the
spread from the 25th to the 75th percentile, the ratio of the medians and
the target it is held to."""

import json
import random
import statistics
import sys
from pathlib import Path


def quartiles(values):
    q1, median, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, median, q3


def ms(values):
    q1, median, q3 = quartiles([v * 1000 for v in values])
    return median, f"{median:8.2f} ms [{q1:.2f}–{q3:.2f}]"


def ratio_interval(values, references):
    """A 95% bootstrap interval of the ratio of the two medians."""
    draw = random.Random(14)
    ratios = sorted(
        statistics.median(draw.choices(values, k=len(values)))
        / statistics.median(draw.choices(references, k=len(references)))
        for _ in range(2000))
    return f"(95% {ratios[50]:.2f}–{ratios[1949]:.2f})"


def verdict(ratio, limit):
    if ratio <= limit:
        return f"target ≤ {limit:g}×: met"
    return f"target ≤ {limit:g}×: not met, {100 * (ratio / limit - 1):.1f}% over"


def hyperfine_times(folder, pattern):
    """Every run's wall time of each command, over all the rounds."""
    times = {}
    for path in sorted(Path(folder).glob(pattern)):
        for result in json.loads(path.read_text())["results"]:
            times.setdefault(result["command"], []).extend(result["times"])
    return times


def pick(times, test):
    found = [values for command, values in times.items() if test(command)]
    return found[0] if found else []


def startup(folder, platform):
    print(f"Start-up, {platform} (wall time of the whole process, median [25th–75th percentile]):")
    for end, label in (("first-frame", "first frame"), ("idle", "idle")):
        times = hyperfine_times(folder, f"{end}-*.json")
        editor = pick(times, lambda c: "probe_editor" in c)
        bare = pick(times, lambda c: "probe_bare_window" in c and "--no-menu" not in c)
        empty = pick(times, lambda c: "--no-menu" in c)
        editor_median, editor_text = ms(editor)
        bare_median, bare_text = ms(bare)
        empty_median, empty_text = ms(empty)
        ratio = editor_median / bare_median
        target = f"   {verdict(ratio, 1.2)}" if end == "first-frame" else ""
        print(f"  {label:12} editor {editor_text}   bare window {bare_text}   "
              f"ratio {ratio:.3f}× {ratio_interval(editor, bare)}{target}")
        print(f"  {'':12} {'':6} {'':31}   window without text {empty_text}   ratio {editor_median / empty_median:.2f}×"
              f"   ({len(editor)} runs each)")
    kilobytes = {}
    for line in (Path(folder) / "memory.txt").read_text().splitlines():
        name, value = line.split()
        kilobytes.setdefault(name, []).append(int(value))
    editor = statistics.median(kilobytes["probe_editor"]) / 1024
    bare = statistics.median(kilobytes["probe_bare_window"]) / 1024
    excess = editor - bare
    met = "met" if excess <= 8 else f"not met, {excess - 8:.1f} MB over"
    print(f"  peak memory  editor {editor:6.1f} MB   bare window {bare:6.1f} MB   "
          f"ratio {editor / bare:.2f}×, +{excess:.1f} MB   target ≤ bare + 8 MB: {met}")


def benchmark_medians(path):
    """Google Benchmark's median and the spread of the repetitions, in ns."""
    runs = {}
    # In the order the benchmarks were registered, whatever order they ran in.
    iterations = sorted((run for run in json.loads(Path(path).read_text())["benchmarks"]
                         if run.get("run_type") == "iteration"), key=lambda run: run["family_index"])
    for run in iterations:
        # memcpy's run name ends in its size: army/memcpy/252
        name = "/".join(run["run_name"].split("/")[:2])
        runs.setdefault(name, []).append(run["real_time"])
    return {name: quartiles(values) for name, values in runs.items()}


def ns(q):
    if q[1] >= 10000:
        return f"{q[1] / 1000:9.1f} µs [{q[0] / 1000:.1f}–{q[2] / 1000:.1f}]"
    return f"{q[1]:9.1f} ns [{q[0]:.1f}–{q[2]:.1f}]"


def codecs(path):
    medians = benchmark_medians(path)
    print("Codecs (Google Benchmark, one record, median [25th–75th percentile] of the repetitions):")
    # Each kind the benchmark measured, in the table's order; a hero is its
    # page's fields and a level table of a hundred cells.
    kinds = dict.fromkeys(name.split("/")[0] for name in medians)
    for kind in kinds:
        target = 50 if kind == "hero" else 20
        copy = medians[f"{kind}/memcpy"]
        encode = medians[f"{kind}/encode"]
        decode = medians[f"{kind}/decode"]
        ratio = (encode[1] + decode[1]) / copy[1]
        print(f"  {kind:5}  encode {ns(encode)}  decode {ns(decode)}  memcpy {ns(copy)}"
              f"  ratio {ratio:.0f}×   {verdict(ratio, target)}")


def save(path):
    medians = benchmark_medians(path)
    safe = medians["save/safe"]
    copy = medians["save/cp"]
    print("Save (Google Benchmark, one army record, median [25th–75th percentile] of the repetitions):")
    print(f"  safe save {ns(safe)}   cp {ns(copy)}   ratio {safe[1] / copy[1]:.1f}×   (no target: the price of durability)")


# What each toolkit command is held to: its reference and the most its
# median may take, as a multiple of the reference's.
TOOLKIT_TARGETS = (
    ("check mixed", "cat mixed", 2),
    ("check sound", "cat sound", 1.25),
    ("check broken", "cat broken", 2),
    ("show", "cat mixed", 3),
    ("show --json", "cat mixed", 3),
    ("Python reference", "cat mixed", None),
    ("show --json", "Python reference", None),
    ("export", "cat mixed", 3),
    ("import", "cat mixed", 3),
    ("export --workbook", "cat mixed", 3),
    ("import workbook", "cat mixed", 3),
)


def toolkit(folder, files):
    times = hyperfine_times(folder, "toolkit-*.json")
    print(f"Record toolkit ({files} in the mixed folder, wall time of the whole process, "
          "median [25th–75th percentile]):")
    for name, reference, limit in TOOLKIT_TARGETS:
        median, text = ms(times[name])
        reference_median, reference_text = ms(times[reference])
        ratio = median / reference_median
        target = verdict(ratio, limit) if limit else "no target"
        print(f"  {name:17} {text}   {reference:16} {reference_text}   ratio {ratio:.2f}× "
              f"{ratio_interval(times[name], times[reference])}   {target}")
    peaks = {}
    for line in (Path(folder) / "toolkit-memory.txt").read_text().splitlines():
        name, kilobytes = line.rsplit(" ", 1)
        peaks[name.replace("_", " ")] = int(kilobytes) / 1024
    print("  peak memory: " + ", ".join(f"{name} {mb:.1f} MB" for name, mb in peaks.items()))
    tool_peak = max(mb for name, mb in peaks.items() if not name.startswith(("cat", "Python")))
    met = "met" if tool_peak <= 30 else f"not met, {tool_peak - 30:.1f} MB over"
    print(f"  the toolkit's largest: {tool_peak:.1f} MB   target ≤ 30 MB: {met}")


def mod(folder, records):
    """The probe's lines: "rows MS", "read MS", "stall MS", "save MS MS ...", run after run."""
    figures = {"rows": [], "read": [], "stall": [], "save": []}
    for line in (Path(folder) / "mod-probe.txt").read_text().splitlines():
        name, *values = line.split()
        figures[name].extend(float(value) / 1000 for value in values)
    check = pick(hyperfine_times(folder, "mod-check-*.json"), lambda c: c == "check")
    print(f"Mod browser ({records}, offscreen, median [25th–75th percentile] of {len(figures['read'])} runs):")
    check_median, check_text = ms(check)
    rows_median, rows_text = ms(figures["rows"])
    ratio = rows_median / check_median
    print(f"  every row with its findings {rows_text}   check {check_text}   ratio {ratio:.2f}× "
          f"{ratio_interval(figures['rows'], check)}   {verdict(ratio, 1.5)}")
    read_median, read_text = ms(figures["read"])
    print(f"  the reading over (records indexed) {read_text}   ratio {read_median / check_median:.2f}× "
          f"{ratio_interval(figures['read'], check)}")
    stall = max(figures["stall"]) * 1000
    print(f"  the window's longest stall while reading: {stall:.1f} ms (median of the runs' longest "
          f"{statistics.median(figures['stall']) * 1000:.1f} ms)   target ≤ 50 ms: "
          + ("met" if stall <= 50 else f"not met, {stall - 50:.1f} ms over"))
    save_median, save_text = ms(figures["save"])
    slowest = max(figures["save"]) * 1000
    print(f"  a Save As into the folder to its row and findings {save_text}, slowest {slowest:.1f} ms   "
          "target ≤ 200 ms: " + ("met" if slowest <= 200 else f"not met, {slowest - 200:.1f} ms over"))
    peaks = {"browser": [], "editor": []}
    for line in (Path(folder) / "mod-memory.txt").read_text().splitlines():
        name, kilobytes = line.split()
        peaks[name].append(int(kilobytes) / 1024)
    browser, editor = max(peaks["browser"]), max(peaks["editor"])
    print(f"  peak memory: with the browser {browser:.1f} MB, the editor alone {editor:.1f} MB, "
          f"+{browser - editor:.1f} MB   target ≤ +30 MB: "
          + ("met" if browser - editor <= 30 else f"not met, {browser - editor - 30:.1f} MB over"))


if __name__ == "__main__":
    command, *arguments = sys.argv[1:]
    {"startup": startup, "codecs": codecs, "save": save, "toolkit": toolkit, "mod": mod}[command](*arguments)
