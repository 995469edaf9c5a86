#include "backends/platform/SdlAssetReader.h"
#include "content/catalogue/CatalogueLoader.h"
#include "content/catalogue/progression.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The catalogue the game ships: it must load, and the game must be playable to its end on it.
TEST(CatalogueDataTest, TheShippedCatalogueLoadsAndCanBePlayedThrough) {
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "catalogue", &error);
    ASSERT_TRUE(catalogue) << error;

    const auto report = content::CheckProgression(*catalogue);
    std::string stages;
    for (const size_t count : report.makeable)
        stages += " " + std::to_string(count);
    for (const std::string& problem : report.problems)
        ADD_FAILURE() << problem;
    RecordProperty("makeable", stages);
    std::cout << "makeable minerals by stage:" << stages << "\n";

    // Enough minerals for the counter achievement at exactly 138 discoveries.
    EXPECT_GE(catalogue->mineralDataBase.ItemList.size(), 138u);
    // Every category achievement can be earned.
    for (const auto* list : {&catalogue->rubyAndSapphireVarietyList,
                             &catalogue->mozaniteVarietyList, &catalogue->oxideMineralList,
                             &catalogue->phosphateMineralList, &catalogue->halideMineralList,
                             &catalogue->sulfateMineralList, &catalogue->carbonateMineralList,
                             &catalogue->silicateMineralList, &catalogue->sulfideMineralList})
        EXPECT_FALSE(list->empty());
    std::set<int> numbers;
    for (const auto& achievement : catalogue->achievements)
        numbers.insert(achievement.number);
    EXPECT_EQ(numbers.size(), 13u);
}

// A start paints no crystal: each waits for the first time it is drawn.
TEST(CatalogueDataTest, LoadingPaintsNoCrystal) {
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "catalogue", &error);
    ASSERT_TRUE(catalogue) << error;
    for (const auto& mineral : catalogue->mineralDataBase.ItemList)
        EXPECT_FALSE(mineral.displayUI->svg.Made()) << mineral.name;
}

} // namespace
