#!/usr/bin/env bash
# Cross-builds everything for ARM Linux (arm64 or armhf) and runs the whole test suite under
# qemu, installing first whatever of that is missing (Debian 12; sudo when not root).
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:-}"
case "$arch" in
  arm64) triplet=aarch64-linux-gnu ;;
  armhf) triplet=arm-linux-gnueabihf ;;
  *) echo "usage: tools/cross-test.sh arm64|armhf" >&2; exit 2 ;;
esac
# The cross compiler, the emulator and the target's own libraries beside the host's; SDL2_mixer's
# development files need JACK's, which apt does not pull in by itself.
tools/deps.sh "g++-$triplet" qemu-user "libsdl2-dev:$arch" "libsdl2-image-dev:$arch" \
  "libsdl2-ttf-dev:$arch" "libsdl2-mixer-dev:$arch" "libgtest-dev:$arch" "libjack-dev:$arch"

cmake --preset "$arch" >/dev/null
cmake --build --preset "$arch"
ctest --preset "$arch"
