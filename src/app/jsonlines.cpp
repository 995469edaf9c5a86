#include "app/jsonlines.h"

#include "engine/text/utf8.h"

namespace app {

namespace {

void MakeValidUtf8(nlohmann::json& value) {
    if (value.is_string()) {
        auto& text = value.get_ref<std::string&>();
        if (!engine::IsValidUtf8(text)) text = engine::SanitizeUtf8(text);
    } else if (value.is_array()) {
        for (nlohmann::json& item : value)
            MakeValidUtf8(item);
    } else if (value.is_object()) {
        nlohmann::json repaired = nlohmann::json::object();
        for (auto& [key, item] : value.items()) {
            MakeValidUtf8(item);
            repaired[engine::SanitizeUtf8(key)] = std::move(item);
        }
        value = std::move(repaired);
    }
}

} // namespace

std::string JsonLine(nlohmann::json value) {
    MakeValidUtf8(value);
    return value.dump();
}

} // namespace app
