#!/usr/bin/env bash
# Plays the real program in a real window; run it under xvfb-run. Real clicks start a level and take an
# item, SIGTERM ends the program, and a second start, in a resized window, resumes with that item. A hang-up
# saves as SIGTERM does, and the walkthrough's yes gives play back where no browser opens, or one opens behind.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
saves=$scratch/saves
mkdir "$saves"
export SDL_AUDIODRIVER=none  # no such device: the game must run silent
export ASAN_OPTIONS=detect_leaks=0  # the X libraries keep memory to the end

# The driver plays along from a copy of the same saves, to tell where each target is.
where() {
  rm -rf "$scratch/copy" && cp -r "$scratch/before" "$scratch/copy"
  "$build/drive" --data-dir "$scratch/copy" <<<"$played"$'\n'"where $1" | tail -n 1
}

# Of the lower part of the window, where no clock ticks.
picture() { xwd -silent -id "$window" | tail -c $((width * height * 3)) | cksum; }

# Whether the window, clock and all, changes within so many seconds.
moves_within() {
  local first
  first=$(xwd -silent -id "$window" | cksum)
  for ((look = 0; look < $1 * 5; look++)); do
    sleep 0.2
    [[ $(xwd -silent -id "$window" | cksum) != "$first" ]] && return 0
  done
  return 1
}

# Waits until the window has shown the same picture for most of a second.
wait_until_still() {
  local last= now same=0
  while ((same < 4)); do
    sleep 0.2
    now=$(picture)
    if [[ $now == "$last" ]]; then ((++same)); else same=0; fi
    last=$now
  done
}

click() {
  read -r _ x y _ < <(where "$1")
  xdotool mousemove --window "$window" $((x * width / 800)) $((y * height / 480)) click 1
  played+=$'\n'"tap $1"$'\nsettle'
  wait_until_still
}

start_and_open_level() {
  rm -rf "$scratch/before" && cp -r "$saves" "$scratch/before"
  "$build/plimbarrow" --data-dir "$saves" &
  game=$!
  window=$(xdotool search --sync --onlyvisible --name Plimbarrow)
  xdotool windowsize --sync "$window" "$width" "$height"
  local pictures
  pictures=$(for _ in {1..18}; do sleep 0.5 && picture; done | sort -u | wc -l)
  ((pictures > 3)) || { echo "the splash does not move"; exit 1; }
  wait_until_still
  played="wait 9000"
  click play_btn
  click next_btns
  click lmc.m1
}

end_and_expect() {
  kill -"$1" "$game"
  wait "$game" || { echo "SIG$1 ended the game with $?"; exit 1; }
  shift
  for text in "$@"; do grep -F "$text" "$saves/Talvorick.json" >/dev/null || { echo "the save lacks $text"; exit 1; }; done
}

width=1200 height=720
start_and_open_level
click play_btn
click Symbol229_63.pt1
end_and_expect TERM '"array":[23]' '"ans":0'

width=900 height=700
start_and_open_level
click loadbtn
click md23
end_and_expect TERM '"array":[23]' '"ans":23'

# A hang-up, with no earlier save to be taken for its own.
rm "$saves/Talvorick.json"
start_and_open_level
click play_btn
click Symbol229_63.pt1
end_and_expect HUP '"array":[23]'

# An xdg-open of our own, first on the PATH.
mkdir "$scratch/bin"
export PATH=$scratch/bin:$PATH
opener() { printf '#!/bin/sh\n%s\n' "$1" >"$scratch/bin/xdg-open" && chmod +x "$scratch/bin/xdg-open"; }
opener 'exit 3'  # as where no browser is to be had
start_and_open_level
click play_btn
moves_within 2 || { echo "the clock does not run"; exit 1; }
click walk_btn
! moves_within 2 || { echo "the walkthrough offer does not pause"; exit 1; }
click vid_Btn
moves_within 2 || { echo "with no browser, play stays paused"; exit 1; }

# One that waits on its browser, which opens in a window that does not take the focus.
opener 'echo "$1" >"$(dirname "$0")/opened"; exec sleep 10 </dev/null >/dev/null 2>&1'
click walk_btn
click vid_Btn
! moves_within 2 || { echo "play goes on before the browser could take the focus"; exit 1; }
moves_within 6 || { echo "with the focus left to the game, play stays paused"; exit 1; }
read -r opened <"$scratch/bin/opened"
[[ $opened == file:///*/pages/*.html ]] || { echo "xdg-open was given $opened"; exit 1; }
end_and_expect TERM
