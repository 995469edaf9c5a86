#pragma once

#include <string>

namespace backends {

// The per-user folder SDL gives the application `app` (created if missing), without a trailing
// separator; empty when the platform has none. On Android it is the app's internal storage.
std::string PrefPath(const std::string& app);

} // namespace backends
