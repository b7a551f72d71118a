#!/bin/bash
# Plays tools/playtest/scripts/speed.txt and prints its figures; see docs/speed.md. Arguments go to playtest.
set -euo pipefail
cd "$(dirname "$0")/.."

echo "Load before: $(cut -d' ' -f1-3 /proc/loadavg), on $(nproc) cores. Times are in ms."
build/release/playtest --draw "$@" tools/playtest/scripts/speed.txt | awk '
    # The number after "name": and, when there is one, after "part": within it.
    function figure(name, part,    rest) {
        rest = substr($0, index($0, "\"" name "\":") + length(name) + 3)
        if (part) rest = substr(rest, index(rest, "\"" part "\":") + length(part) + 3)
        return rest + 0
    }
    BEGIN {
        printf "%-32s %8s %8s %8s %7s %7s %7s %7s %9s %5s %4s\n", "", "draw p50", "draw p99", "all CPU", "own CPU",
            "sim p50", "sim p99", "worst", "triangles", "calls", "MB"
    }
    /"ok":false/
    match($0, /"label":"[^"]*/) {
        printf "%-32s %8.1f %8.1f %8.1f %7.1f %7.2f %7.2f %7.1f %9d %5d %4d\n", substr($0, RSTART + 9, RLENGTH - 9),
            figure("drawMs", "p50"), figure("drawMs", "p99"), figure("drawCpuMs", "p50"), figure("drawThreadMs", "p50"),
            figure("simMs", "p50"), figure("simMs", "p99"), figure("simMs", "max") + figure("drawMs", "max"),
            figure("triangles"), figure("drawCalls"), figure("rssMb")
    }'
