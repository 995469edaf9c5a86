#!/usr/bin/env bash
# The Android build as far as it goes without the NDK: the top CMakeLists configured and
# generated in its ANDROID branch with the finds confined to a sysroot as the NDK's toolchain
# confines them, against the release sources of SDL2, its companions and the JSON library at
# the versions cmake/AndroidSdl.cmake names (taken from Debian's source packages, under
# build/android-sources, never committed); then every source of the game compiled as for a
# phone (__ANDROID__ defined, the JDK's jni.h) against SDL's own headers, warnings as errors;
# and the native methods the activity and the game call on each other looked up on both sides.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh clang libc++-dev libc++abi-dev openjdk-17-jdk-headless

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if ! grep -rqsE '^(Types: *deb-src|deb-src )' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  . /etc/os-release
  echo "Adding Debian's source packages ($VERSION_CODENAME) to apt"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$VERSION_CODENAME" | $sudo tee /etc/apt/sources.list.d/druse-deb-src.sources >/dev/null
  $sudo apt-get update -qq
fi

version() { sed -n "s/^set(DRUSE_$1_VERSION \\(.*\\))$/\\1/p" cmake/AndroidSdl.cmake; }
# Debian's source package, the release's folder in it, and the FetchContent name.
sources=(
  "libsdl2 SDL2-$(version SDL2) SDL2"
  "libsdl2-image SDL2_image-$(version SDL2_IMAGE) SDL2_IMAGE"
  "libsdl2-ttf SDL2_ttf-$(version SDL2_TTF) SDL2_TTF"
  "libsdl2-mixer SDL2_mixer-$(version SDL2_MIXER) SDL2_MIXER"
  "nlohmann-json3 json-$(version JSON) NLOHMANN_JSON"
  "freetype freetype-2 -"
)
store=$PWD/build/android-sources
mkdir -p "$store/archives" "$store/trees"
packages=()
for entry in "${sources[@]}"; do packages+=("${entry%% *}"); done
if ! ls "$store"/archives/freetype_*.orig.tar.* >/dev/null 2>&1 ||
   ! ls "$store"/archives/libsdl2-mixer_*.orig.tar.* >/dev/null 2>&1; then
  (cd "$store/archives" && apt-get source -qq --download-only "${packages[@]}" 2>&1 |
     grep -v 'unsandboxed' || true)
fi
# The original tarballs are the releases (less what Debian cannot ship); Debian's patches are
# left out.
find "$store/trees" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
for archive in "$store"/archives/*.orig.tar.*; do
  case "$archive" in *.asc) continue ;; esac
  tar -xf "$archive" -C "$store/trees"
done
cmake_args=()
for entry in "${sources[@]}"; do
  read -r package folder name <<<"$entry"
  tree=$(find "$store/trees" -mindepth 1 -maxdepth 1 -name "$folder*" | head -1)
  if [ -z "$tree" ]; then
    echo "android-check: Debian's $package is not the release the build names ($folder)" >&2
    ls "$store/trees" >&2
    exit 1
  fi
  [ "$name" != "-" ] && cmake_args+=("-DFETCHCONTENT_SOURCE_DIR_$name=$tree")
done
# SDL2_ttf's release carries FreeType in external/; Debian's leaves it out and packages it
# on its own, at the version SDL2_ttf 2.20 carries.
ttf=$(find "$store/trees" -mindepth 1 -maxdepth 1 -name "SDL2_ttf-*")
mkdir -p "$ttf/external"
cp -r "$(find "$store/trees" -mindepth 1 -maxdepth 1 -name "freetype-2*" | head -1)" \
  "$ttf/external/freetype"

jdk=$(dirname "$(dirname "$(readlink -f "$(command -v javac)")")")
build=build/android-check
rm -rf "$build"
mkdir -p "$build/sysroot"
echo "android-check: configuring the Android branch"
cmake -S . -B "$build" -G Ninja --toolchain cmake/toolchains/android-host-check.cmake \
  -DDRUSE_ANDROID_SYSROOT="$PWD/$build/sysroot" -DDRUSE_JNI_INCLUDE="$jdk/include" \
  -DCMAKE_BUILD_TYPE=Debug -DDRUSE_WARNINGS_AS_ERRORS=ON -DFETCHCONTENT_FULLY_DISCONNECTED=ON \
  "${cmake_args[@]}" \
  >"$build/configure.log" 2>&1 || { cat "$build/configure.log" >&2; exit 1; }

# The game's warnings are its own: SDL's sources do not build under them.
if awk -v trees="\"$store/trees/" '/"command":/ { command = $0 }
     /"file":/ && index($0, trees) && command ~ / -W(error|pedantic) / { found = 1 }
     END { exit !found }' "$build/compile_commands.json"; then
  echo "android-check: the game's warning flags reach SDL's sources" >&2
  exit 1
fi

echo "android-check: compiling the game's sources for Android"
mapfile -t objects < <(ninja -C "$build" -t targets all |
  sed -n 's#^\(CMakeFiles/\(druse_[a-z_]*\|main\)\.dir/.*\.o\):.*#\1#p')
[ ${#objects[@]} -gt 100 ] || { echo "android-check: only ${#objects[@]} objects" >&2; exit 1; }
if ! ninja -C "$build" -k 0 "${objects[@]}" >"$build/compile.log" 2>&1; then
  grep -v '^\[' "$build/compile.log" >&2
  echo "android-check: the game's sources do not compile for Android" >&2
  exit 1
fi

echo "android-check: the calls between the activity and the game"
activity=android/app/src/main/java/org/druse/game/DruseActivity.java
status=0
for native in $(grep -rhoE 'Java_org_druse_game_DruseActivity_[A-Za-z0-9]+' src | sort -u); do
  grep -qE "native [a-z]+ ${native#Java_org_druse_game_DruseActivity_}\(" "$activity" ||
    { echo "android-check: $native has no native method in $activity" >&2; status=1; }
done
for method in $(grep -rhoE 'GetMethodID\(type, "[A-Za-z0-9]+"' src | sed 's/.*"\(.*\)"/\1/'); do
  grep -qE "public void $method\(\)" "$activity" ||
    { echo "android-check: the game calls $method, which $activity lacks" >&2; status=1; }
done
exit $status
