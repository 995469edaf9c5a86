#include "content/art/ItemPictures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

const char* const kShapes[] = {
    "cubic",         "octahedral", "dodecahedral", "tetrahedral", "hexagonal-prism", "rhombohedral",
    "scalenohedral", "tabular",    "prismatic",    "acicular",    "bladed",          "fibrous",
    "botryoidal",    "massive",    "platy",        "dipyramidal", "granular",        "dendritic"};
const char* const kLusters[] = {"metallic", "submetallic", "adamantine", "vitreous", "resinous",
                                "pearly",   "silky",       "greasy",     "waxy",     "earthy"};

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
    std::ifstream in(std::string(DRUSE_SOURCE_ASSETS) + "/catalogue/minerals.json");
    EXPECT_TRUE(in) << "no mineral catalogue";
    if (!in) return hashes;
    const auto catalogue = nlohmann::json::parse(in);
    for (const auto& item : catalogue.at("items")) {
        const auto& look = item.at("displayUI");
        // The key the catalogue loader gives the picture.
        const std::string key = "minerals:" + item.at("id").get<std::string>();
        hashes[key] =
            Hash(content::MineralCrystal(key, {look.at("shape"),
                                               look.at("colors").get<std::vector<std::string>>(),
                                               look.at("luster")})
                     ->svg);
    }
    for (const char* shape : kShapes)
        for (const char* luster : kLusters) {
            const std::string key = std::string("look:") + shape + "/" + luster;
            hashes[key] = Hash(
                content::MineralCrystal(key, {shape, {"#c0504d", "#4f81bd", "#e0c020"}, luster})
                    ->svg);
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
