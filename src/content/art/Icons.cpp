#include "content/art/Icons.h"

#include "engine/storage/AssetReader.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace content {

engine::SpriteRef LoadIcon(const engine::AssetReader& assets, const std::string& name) {
    assert(!name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    }) && "icon names are lower-case words joined by '-'");
    auto text = assets.Read("icons/" + name + ".svg");
    if (!text || text->find("<svg") == std::string::npos) return nullptr;
    return std::make_shared<const engine::Sprite>(
        engine::Sprite{"icon:" + name, {64, 64}, std::move(*text)});
}

} // namespace content
