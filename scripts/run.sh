#!/usr/bin/env bash
# Installs what is missing, builds the program and its five analysis libraries
# (the tests are built by scripts/test.sh) and starts it.
# Usage: scripts/run.sh
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display to show Calorix on; without one, run it under Xvfb: xvfb-run -s \"-screen 0 1600x1000x24\" scripts/run.sh" >&2
    exit 1
fi
scripts/install-deps.sh run
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target calorix
exec build/bin/calorix
