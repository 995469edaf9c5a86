#include "content/advertising/AdvertisingSettings.h"

#include "engine/storage/AssetReader.h"
#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace content {

namespace {

// A positive number under `key`, or nothing (logged when the key is there but wrong).
std::optional<double> PositiveNumber(const nlohmann::json& settings, const char* key,
                                     const std::string& path, engine::Log& log) {
    const auto found = settings.find(key);
    if (found == settings.end()) return std::nullopt;
    if (!found->is_number() || !(found->get<double>() > 0)) {
        log.Error("the advertising settings " + path + " have a \"" + key +
                  "\" that is not a positive number; the default is used");
        return std::nullopt;
    }
    return found->get<double>();
}

} // namespace

AdvertisingSettings AdvertisingSettings::Load(const engine::AssetReader& assets,
                                              const std::string& file, engine::Log& log) {
    AdvertisingSettings loaded;
    std::string why;
    const std::optional<std::string> text = assets.Read(file, &why);
    if (!text) {
        log.Error("cannot read the advertising settings: " + why);
        return loaded;
    }
    const std::string path = assets.Where(file);
    const nlohmann::json settings = nlohmann::json::parse(*text, nullptr, false);
    if (!settings.is_object()) {
        log.Error("the advertising settings " + path + " are not a JSON object");
        return loaded;
    }
    if (settings.contains("gameId") && settings["gameId"].is_string())
        loaded.gameId = settings["gameId"].get<std::string>();
    else
        log.Error("the advertising settings " + path + " have no \"gameId\" text");

    if (auto period = PositiveNumber(settings, "interstitialPeriodSeconds", path, log))
        loaded.interstitialPeriodSeconds = static_cast<float>(*period);
    if (auto seconds = PositiveNumber(settings, "firstInterstitialAfterSeconds", path, log))
        loaded.firstInterstitialAfterSeconds = static_cast<float>(*seconds);
    if (const auto found = settings.find("firstInterstitialAfterDiscoveries");
        found != settings.end()) {
        if (found->is_number_unsigned() && found->get<uint64_t>() <= INT32_MAX)
            loaded.firstInterstitialAfterDiscoveries = found->get<int32_t>();
        else
            log.Error("the advertising settings " + path +
                      " have a \"firstInterstitialAfterDiscoveries\" that is not a whole number "
                      "from 0; the default is used");
    }

    if (const auto facts = settings.find("generalFacts"); facts != settings.end()) {
        if (!facts->is_array()) {
            log.Error("the advertising settings " + path +
                      " have a \"generalFacts\" that is no list");
            return loaded;
        }
        for (size_t i = 0; i < facts->size(); ++i) {
            const nlohmann::json& fact = (*facts)[i];
            if (!fact.is_object() || !fact.contains("title") || !fact["title"].is_string() ||
                !fact.contains("text") || !fact["text"].is_string()) {
                log.Error("the advertising settings " + path + ": general fact " +
                          std::to_string(i + 1) + " needs a \"title\" and a \"text\"; skipped");
                continue;
            }
            loaded.generalFacts.push_back(
                {fact["title"].get<std::string>(), fact["text"].get<std::string>()});
        }
    }
    return loaded;
}

} // namespace content
