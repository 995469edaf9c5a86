#include "backends/platform/SdlAssetReader.h"
#include "content/art/CrystalPainter.h"
#include "content/art/ItemPictures.h"
#include "content/catalogue/CatalogueLoader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// The crystal pictures must come out byte for byte the same from every compiler and processor
// (the order in which random details are drawn, and floating-point contraction, once made
// them differ). This pins the SVG text of every mineral and of every habit and luster by hash.
//
// After changing the pictures on purpose, rewrite the table and commit it with the change:
//   DRUSE_WRITE_PICTURE_HASHES=1 build/debug/tests/druse_tests --gtest_filter='PictureHash*'
namespace {

const char* const kSystems[] = {"Cubic",    "Tetragonal", "Orthorhombic", "Hexagonal",
                                "Trigonal", "Monoclinic", "Triclinic",    "Amorphous"};

std::string Hash(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return hex;
}

// Name to hash, for every picture the table pins.
std::map<std::string, std::string> CurrentHashes() {
    std::map<std::string, std::string> hashes;
    std::string error;
    const auto catalogue = content::CatalogueLoader::Load(
        backends::SdlAssetReader(DRUSE_SOURCE_ASSETS), "catalogue", &error);
    EXPECT_TRUE(catalogue) << error;
    if (!catalogue) return hashes;
    for (const game::Item& mineral : catalogue->mineralDataBase.ItemList)
        hashes["minerals:" + mineral.name] = Hash(mineral.displayUI->svg.Text());
    // Every habit in every luster and every crystal system, and every feature.
    using content::CrystalPainter;
    const std::vector<std::string> colours = {"#c0504d", "#4f81bd", "#e0c020"};
    for (std::string_view shape : content::CrystalModel::ShapeNames()) {
        for (std::string_view luster : CrystalPainter::LusterNames()) {
            const std::string key = "look:" + std::string(shape) + "/" + std::string(luster);
            hashes[key] = Hash(
                content::MineralCrystal(key, {std::string(shape), colours, std::string(luster)})
                    ->svg.Text());
        }
        for (const char* system : kSystems) {
            const std::string key = "look:" + std::string(shape) + "/" + system;
            hashes[key] =
                Hash(content::MineralCrystal(key, {std::string(shape), colours, "vitreous", system})
                         ->svg.Text());
        }
        for (std::string_view feature : CrystalPainter::FeatureNames()) {
            const std::string key = "look:" + std::string(shape) + "/" + std::string(feature);
            hashes[key] = Hash(
                content::MineralCrystal(
                    key,
                    {std::string(shape), colours, "pearly", "Monoclinic", {std::string(feature)}})
                    ->svg.Text());
        }
    }
    return hashes;
}

TEST(PictureHashTest, EveryCrystalPictureIsTheOnePinned) {
    const auto current = CurrentHashes();
    if (std::getenv("DRUSE_WRITE_PICTURE_HASHES")) {
        std::ofstream out(DRUSE_PICTURE_HASHES);
        ASSERT_TRUE(out) << "cannot write " << DRUSE_PICTURE_HASHES;
        for (const auto& [name, hash] : current)
            out << hash << ' ' << name << '\n';
        GTEST_SKIP() << "wrote " << current.size() << " hashes to " << DRUSE_PICTURE_HASHES;
    }

    std::ifstream in(DRUSE_PICTURE_HASHES);
    ASSERT_TRUE(in) << "no hash table at " << DRUSE_PICTURE_HASHES;
    std::map<std::string, std::string> pinned;
    // One picture a line: its hash, a space, and its name (which may hold spaces).
    for (std::string line; std::getline(in, line);)
        if (const size_t space = line.find(' '); space != std::string::npos)
            pinned[line.substr(space + 1)] = line.substr(0, space);

    std::ostringstream changed;
    int count = 0;
    for (const auto& [name, hash] : current) {
        const auto found = pinned.find(name);
        if (found == pinned.end() || found->second != hash) changed << ' ' << name, ++count;
    }
    for (const auto& [name, hash] : pinned)
        if (!current.contains(name)) changed << ' ' << name << "(gone)", ++count;
    EXPECT_EQ(count, 0) << count << " pictures differ from the pinned ones:" << changed.str()
                        << "\nIf the change is meant, rerun with DRUSE_WRITE_PICTURE_HASHES=1.";
}

} // namespace
