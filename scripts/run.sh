#!/usr/bin/env bash
# Installs what is missing, builds the program and its five analysis libraries
# (the tests are built by scripts/test.sh) and starts it on the image library.
# Usage: scripts/run.sh [--samples]
#   --samples  first writes a folder "Samples" of pictures of every camera
#              model into the picture folder, unless that folder exists.
set -euo pipefail
cd "$(dirname "$0")/.."
samples=false
case "${1:-}" in
    "") ;;
    --samples) samples=true ;;
    *) echo "usage: scripts/run.sh [--samples]" >&2; exit 2 ;;
esac
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display to show Calorix on; without one, run it under Xvfb: xvfb-run -s \"-screen 0 1600x1000x24\" scripts/run.sh" >&2
    exit 1
fi
scripts/install-deps.sh run
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
[[ -f build/CMakeCache.txt ]] || cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(calorix)
# The sample pictures are saved through the analysis libraries by the
# development host, off screen.
$samples && targets+=(calorix-devhost)
cmake --build build --parallel "$(nproc)" --target "${targets[@]}"

# The picture folder as the program finds it: the "folderPath" setting, else
# Documents/Calorix/Users Files (Documents as the desktop names it).
picture_folder() {
    local documents="$HOME/Documents" dirs="${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs" line
    if [[ -f "$dirs" ]]; then
        line=$(sed -n 's/^XDG_DOCUMENTS_DIR="\(.*\)"$/\1/p' "$dirs" | tail -n 1)
        [[ -n "$line" ]] && documents="${line/\$HOME/$HOME}"
    fi
    local ini="$documents/Calorix/SystemCON/IniFormat.ini" folder=""
    if [[ -f "$ini" ]]; then
        folder=$(sed -n '/^\[setting\]/,/^\[/s/^folderPath=\(.*\)$/\1/p' "$ini" | head -n 1)
    fi
    echo "${folder:-$documents/Calorix/Users Files}"
}

if $samples; then
    target="$(picture_folder)/Samples"
    if [[ -e "$target" ]]; then
        echo "Keeping the sample folder that is already there: $target"
    else
        # Written beside it first, so that a failure leaves no half folder
        # that a later run would keep.
        rm -rf "$target.part"
        build/bin/calorix-devhost --samples "$target.part"
        mv "$target.part" "$target"
        echo "Sample pictures written to $target"
    fi
fi
exec build/bin/calorix
