#!/usr/bin/env bash
# A start that cannot succeed says why in one line, and fails.
set -euo pipefail
game=$1/plimbarrow
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses() {
  local reason=$1 said
  shift
  if said=$(timeout 20 "$@" --data-dir "$scratch" 2>&1 >/dev/null) || [[ $said != "plimbarrow: "*"$reason"* || $said == *$'\n'* ]]; then
    echo "expected one line about '$reason' from '$*', got: $said"
    exit 1
  fi
}

"$game" --help | grep -- --data-dir
refuses --bogus "$game" --bogus
refuses --os "$game" --os amiga
refuses "no display" "$game"
cp "$game" "$scratch"
refuses "no baked assets" "$scratch/plimbarrow"
