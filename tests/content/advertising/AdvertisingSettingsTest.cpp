#include "content/advertising/AdvertisingSettings.h"
#include "backends/platform/SdlAssetReader.h"
#include "content/catalogue/CatalogueLoader.h"
#include "engine/util/Log.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using content::AdvertisingSettings;

// The words of a text in lower case, letters only, so that names match whole words.
std::string Words(const std::string& text) {
    std::string words = " ";
    for (const char c : text)
        words += std::isalpha(static_cast<unsigned char>(c))
                     ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                     : ' ';
    return words + " ";
}

TEST(AdvertisingSettingsTest, TheShippedSettingsPaceCalmlyAndTheirFactsNameNoMineral) {
    engine::Log log;
    std::vector<std::string> errors;
    log.AddListener(
        [&errors](engine::LogLevel, const std::string& line) { errors.push_back(line); });
    const AdvertisingSettings settings = AdvertisingSettings::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "advertising.json", log);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(settings.gameId.size(), 7u);
    EXPECT_EQ(settings.interstitialPeriodSeconds, 300);
    EXPECT_EQ(settings.firstInterstitialAfterDiscoveries, 10);
    EXPECT_EQ(settings.firstInterstitialAfterSeconds, 300);
    ASSERT_GE(settings.generalFacts.size(), 5u);

    // A general fact shows before the player has found anything, so it may name no mineral.
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "catalogue", &error);
    ASSERT_TRUE(catalogue) << error;
    for (const AdvertisingSettings::GeneralFact& fact : settings.generalFacts) {
        const std::string words = Words(fact.title + " " + fact.text);
        for (const game::Item& mineral : catalogue->mineralDataBase.ItemList)
            for (const std::string& name : {mineral.name, mineral.itemName, mineral.displayName}) {
                if (name.empty()) continue;
                EXPECT_EQ(words.find(Words(name)), std::string::npos)
                    << "\"" << fact.title << "\" names " << name;
            }
    }
}

TEST(AdvertisingSettingsTest, WrongValuesAreLoggedAndKeepTheirDefaults) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("druse-advertising-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "advertising.json")
        << R"({"gameId": 4417023, "interstitialPeriodSeconds": 0,
        "firstInterstitialAfterDiscoveries": -1, "firstInterstitialAfterSeconds": "soon",
        "generalFacts": [{"title": "Streak", "text": "A line of powder."}, {"title": "No text"}]})";
    engine::Log log;
    std::vector<std::string> errors;
    log.AddListener(
        [&errors](engine::LogLevel, const std::string& line) { errors.push_back(line); });
    const AdvertisingSettings settings = AdvertisingSettings::Load(
        backends::SdlAssetReader(folder.string()), "advertising.json", log);
    std::filesystem::remove_all(folder);

    EXPECT_EQ(settings.gameId, "") << "a number is not the game id's text";
    EXPECT_EQ(settings.interstitialPeriodSeconds, 300);
    EXPECT_EQ(settings.firstInterstitialAfterDiscoveries, 10);
    EXPECT_EQ(settings.firstInterstitialAfterSeconds, 300);
    ASSERT_EQ(settings.generalFacts.size(), 1u);
    EXPECT_EQ(settings.generalFacts[0].title, "Streak");
    ASSERT_EQ(errors.size(), 5u);
    for (const char* key :
         {"gameId", "interstitialPeriodSeconds", "firstInterstitialAfterDiscoveries",
          "firstInterstitialAfterSeconds", "general fact 2"})
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [key](const std::string& line) {
            return line.find(key) != std::string::npos && line.find(".json") != std::string::npos;
        })) << key;
}

} // namespace
