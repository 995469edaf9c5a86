#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace app {

// The value as one line of JSON, with every string and key made valid UTF-8 first (invalid
// bytes become U+FFFD): a data-folder name or a damaged file may carry any bytes, and the
// lines must stay readable to whatever reads them.
std::string JsonLine(nlohmann::json value);

} // namespace app
