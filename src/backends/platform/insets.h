#pragma once

namespace backends {

// The safe-area insets the phone's activity last reported (status bar and notch at the top,
// gesture bar at the bottom, in pixels): true, with them, once after each change. The
// desktop has none and always answers false.
bool TakeSafeAreaChange(int& top, int& bottom);

} // namespace backends
