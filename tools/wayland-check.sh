#!/usr/bin/env bash
# The game under Wayland, SDL choosing the video driver itself: a weston compositor (its X11
# backend inside a headless X server: weston's own headless backend offers no seat, and
# SDL 2.26 stops at a compositor without one) and no X display for the game. The game opens
# its window there and draws it (weston's screenshot of its output), and a second copy
# started on the same data folder refuses, with its message and status, while the first one
# plays on and then quits when told to. Needs a debug build (tools/test.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh weston xvfb
game=$PWD/build/debug/druse
[ -x "$game" ] || { echo "wayland-check: build the game first (tools/test.sh)" >&2; exit 1; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "wayland-check: $*" >&2; for log in "$work"/*.log; do echo "== $log" >&2; tail -20 "$log" >&2; done; exit 1; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "the X server did not start"
DISPLAY=":$(cat "$work/display")" weston --backend=x11-backend.so --use-pixman --no-config \
  --shell=kiosk-shell.so --socket=druse --width=720 --height=1280 --idle-time=0 --debug \
  >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/druse" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/druse" ] || fail "weston did not start"

# The game sees the compositor only: no X display, no driver named.
run=(env -u DISPLAY -u SDL_VIDEODRIVER -u DRUSE_ASSET_DIR WAYLAND_DISPLAY=druse)
data=$work/data
"${run[@]}" WAYLAND_DEBUG=client "$game" --data-dir "$data" --size 360x640 >"$work/first.out" \
  2>"$work/first.log" &
first=$!
pids+=($first)
for _ in $(seq 300); do
  grep -q 'xdg_toplevel@[0-9]*.configure' "$work/first.log" && [ -e "$data/progress.sav" ] && break
  kill -0 "$first" 2>/dev/null || fail "the game stopped under Wayland"
  sleep 0.1
done
grep -q 'xdg_toplevel@[0-9]*.configure' "$work/first.log" || fail "no Wayland window"
sleep 1
mkdir "$work/shot"
(cd "$work/shot" && "${run[@]}" weston-screenshooter) >"$work/screenshooter.log" 2>&1 ||
  fail "weston took no screenshot"
shot=$(find "$work/shot" -name '*.png' | head -1)
[ -n "$shot" ] && [ -s "$shot" ] || fail "weston's screenshot is missing"
# An output with nothing drawn on it is one colour, a few kilobytes as a PNG; the game's
# opening screen is some 90.
[ "$(stat -c %s "$shot")" -gt 30000 ] || fail "the game's window is not on weston's output"
mv "$shot" build/debug/wayland-screenshot.png

status=0
printf 'wait 1\nquit\n' >"$work/script.txt"
"${run[@]}" "$game" --data-dir "$data" --size 360x640 --script "$work/script.txt" \
  >"$work/second.out" 2>"$work/second.log" || status=$?
[ "$status" -eq 1 ] || fail "the second copy exited with $status, not 1"
grep -q 'another copy of the game is using the data folder' "$work/second.log" ||
  fail "the second copy did not say why it stopped"
kill -0 "$first" 2>/dev/null || fail "the first copy stopped when the second started"
# The refusal's message box: SDL 2.26 shows it under Wayland through zenity, and says why not
# when it cannot.
box="shown"
if grep -q 'could not show the message box' "$work/second.log"; then
  box=$(sed -n 's/^druse: could not show the message box: //p' "$work/second.log" | head -1)
fi

kill -TERM "$first"
status=0
wait "$first" || status=$?
[ "$status" -eq 0 ] || fail "the first copy exited with $status when told to quit"
grep -q 'wl_display@1.delete_id' "$work/first.log" || fail "the first copy was not a Wayland client"
echo "wayland-check: the game plays under Wayland (build/debug/wayland-screenshot.png);" \
  "a second copy refuses: $(grep -o 'another copy[^;]*' "$work/second.log" | head -1);" \
  "its message box: $box"
