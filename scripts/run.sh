#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
# Usage: scripts/run.sh [picture]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh
exec build/bin/calorix-devhost "$@"
