#!/usr/bin/env bash
# Installs the Debian 12 packages Calorix needs, and nothing when all are there.
# Usage: install-deps.sh [build|test|run]   (default: build)
set -euo pipefail

build_pkgs=(cmake g++ ninja-build pkg-config binutils
    qtbase5-dev libqt5charts5-dev qtmultimedia5-dev libqt5multimedia5-plugins
    qttools5-dev qttools5-dev-tools qttranslations5-l10n
    libopencv-core-dev libopencv-imgproc-dev libopencv-videoio-dev libudev-dev
    libxcb1-dev
    fonts-wqy-microhei fonts-dejavu-core)
test_pkgs=(xvfb xauth x11-apps imagemagick poppler-utils)
run_pkgs=(gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-bad
    xdg-utils)

pkgs=("${build_pkgs[@]}")
case "${1:-build}" in
    build) ;;
    test) pkgs+=("${test_pkgs[@]}") ;;
    run) pkgs+=("${run_pkgs[@]}") ;;
    *) echo "usage: $0 [build|test|run]" >&2; exit 2 ;;
esac

missing=()
for p in "${pkgs[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 update -qq
"${sudo[@]}" apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
