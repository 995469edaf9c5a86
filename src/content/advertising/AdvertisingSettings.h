#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class AssetReader;
class Log;
} // namespace engine

namespace content {

// The game's advertising settings, kept in the assets so that a release can carry its own
// without a rebuild: its registration at the advertising service, the interstitial pacing,
// and the general facts the offline advert card shows while the player has found few minerals.
struct AdvertisingSettings {
    struct GeneralFact {
        std::string title;
        std::string text;
    };

    std::string gameId;
    float interstitialPeriodSeconds = 300;
    // No interstitial before this many discoveries and this much play, whichever comes later.
    int32_t firstInterstitialAfterDiscoveries = 10;
    float firstInterstitialAfterSeconds = 300;
    // Each names no mineral, so that none gives away a mineral still to be found.
    std::vector<GeneralFact> generalFacts;

    // Reads the settings file at `path` among the assets. What is missing keeps its default;
    // what is wrong is logged with the file and the key and keeps its default too. Without a
    // game id no advert ever loads.
    static AdvertisingSettings Load(const engine::AssetReader& assets, const std::string& path,
                                    engine::Log& log);
};

} // namespace content
