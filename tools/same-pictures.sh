#!/usr/bin/env bash
# Checks that other builds draw what the debug build draws: the contact sheet of every item
# and the last screen of a few scene scripts, within 2/255 a channel. Crystal shapes are pinned
# exactly by the tests; what may differ is SDL's rounding where it blends translucent pixels,
# which takes other paths on other processors. Arguments: built presets (clang-libcxx, arm64,
# armhf), each already configured.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: tools/same-pictures.sh PRESET..." >&2; exit 2; }
cmake --preset debug >/dev/null
cmake --build --preset debug --target druse picture_diff >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
scenes=tests/scenes
cat "$scenes/workplace-start.txt" "$scenes/workplace-play.txt" >"$work/workplace.txt"
cat "$scenes/discovery-start.txt" "$scenes/encyclopedia-order.txt" >"$work/encyclopedia.txt"

# Pictures of one build: $1 the preset, then how to start its program.
pictures() {
  local preset="$1"
  shift
  mkdir -p "$work/$preset"
  "$@" "build/$preset/druse" --contact-sheet "$work/$preset/sheet.png"
  for script in workplace encyclopedia; do
    SDL_AUDIODRIVER=dummy "$@" "build/$preset/druse" --headless --seed 1 \
      --data-dir "$work/$preset/data-$script" --script "$work/$script.txt" \
      --screenshot "$work/$preset/$script.png" >/dev/null
  done
}

pictures debug env
status=0
for preset in "$@"; do
  case "$preset" in
    arm64) emulator=(qemu-aarch64 -L /) ;;
    armhf) emulator=(qemu-arm -L /) ;;
    *) emulator=(env) ;;
  esac
  cmake --build --preset "$preset" --target druse >/dev/null
  pictures "$preset" "${emulator[@]}"
  for picture in sheet workplace encyclopedia; do
    echo "$preset $picture:"
    build/debug/tools/picture_diff "$work/debug/$picture.png" "$work/$preset/$picture.png" 2 ||
      status=1
  done
done
exit $status
