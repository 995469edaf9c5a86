#pragma once

namespace backends {

// The safe-area insets the phone's activity last reported (status bar and notch at the top,
// gesture bar at the bottom, in pixels): true, with them, once after each change. On the
// desktop nothing reports them and it answers false.
bool TakeSafeAreaChange(int& top, int& bottom);

// The phone's one layout: the game's surface fills the whole screen, under the status bar and
// the gesture bar, which stay shown; the activity reports their insets, and the game alone
// keeps clear of them. SDL sets its own layout when it opens a window, so this is asked
// afterwards, once the window is open. Nothing on the desktop.
void LayOutUnderSystemBars();

// The activity's report, from its own thread: the two insets are kept as one value, so the
// game never takes a top from one report with a bottom from another.
void ReportSafeArea(int top, int bottom);

} // namespace backends
