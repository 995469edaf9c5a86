#!/usr/bin/env bash
# Builds the Debian package (amd64, the default, or arm64, cross-built), checks it the way
# Debian checks an app (desktop-file-validate, appstreamcli validate, lintian: the exceptions
# are packaging/lintian-overrides), installs it with apt, starts the installed game from
# another folder (--version and a headless script; under qemu for arm64) and removes it.
# Debian 12; sudo when not root.
set -euo pipefail
cd "$(dirname "$0")/.."
arch="${1:-amd64}"
checks=(dpkg-dev lintian desktop-file-utils appstream)
case "$arch" in
  amd64) preset=package; run=() ;;
  arm64)
    preset=package-arm64; run=(qemu-aarch64 -L /)
    checks+=(g++-aarch64-linux-gnu qemu-user libsdl2-dev:arm64 libsdl2-image-dev:arm64
             libsdl2-ttf-dev:arm64 libsdl2-mixer-dev:arm64 libjack-dev:arm64) ;;
  *) echo "usage: tools/package.sh [amd64|arm64]" >&2; exit 2 ;;
esac
tools/deps.sh "${checks[@]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

# Debian's own build flags (hardening among them), for the package's architecture; the
# optimisation is the release preset's, and no debugging information is made to be stripped.
flags() {
  DEB_HOST_ARCH=$arch DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1" |
    sed -E ':again; s/(^| )(-g|-O2)( |$)/ /; t again'
}
export CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" CFLAGS="$(flags CPPFLAGS) $(flags CFLAGS)"
export LDFLAGS="$(flags LDFLAGS)"
rm -rf "build/$preset"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null
version=$(sed -n 's/^project(druse VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$PWD/build/$preset/druse_${version}_${arch}.deb"

echo "package: checking $(basename "$deb")"
tree="build/$preset/contents"
rm -rf "$tree" && dpkg-deb -x "$deb" "$tree"
desktop-file-validate "$tree/usr/share/applications/org.druse.Druse.desktop"
appstreamcli validate --no-net --explain "$tree/usr/share/metainfo/org.druse.Druse.metainfo.xml"
if ! lintian --fail-on error,warning "$deb" >"build/$preset/lintian.log" 2>&1; then
  cat "build/$preset/lintian.log" >&2
  echo "package: lintian finds errors or warnings" >&2
  exit 1
fi

echo "package: installing it with apt and starting the installed game"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --allow-downgrades "$deb" >/dev/null
trap '$sudo apt-get remove -y -qq druse:$arch >/dev/null' EXIT
play=$(mktemp -d)
cp tests/scenes/discovery-start.txt "$play/start.txt"
(
  cd "$play"
  env -u DRUSE_ASSET_DIR "${run[@]}" /usr/games/druse --version
  env -u DRUSE_ASSET_DIR "${run[@]}" /usr/games/druse --headless --data-dir data \
    --script start.txt --screenshot start.png
  test -s start.png && test -s data/progress.sav
)
rm -rf "$play"
echo "package: $(basename "$deb") installs and plays"
