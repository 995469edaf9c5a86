#include "content/catalogue/CatalogueLoader.h"
#include "backends/platform/SdlAssetReader.h"

#include "TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using nlohmann::json;

json Record(const std::string& id, json displayUI, json merge1, json merge2) {
    json record = {{"id", id}, {"itemName", id + " title"}, {"displayName", id + " label"}};
    record["displayUI"] = std::move(displayUI);
    record["merge1"] = std::move(merge1);
    record["merge2"] = std::move(merge2);
    for (const char* field :
         {"description", "discoveredDescription", "formula", "exceptionFormula", "waterQuantity",
          "waterInFormula", "category", "crystalSystem", "crystalClass", "crystalHabit", "colors",
          "density", "diaphaneity", "mohsHardness", "luster", "copyright"})
        record[field] = "";
    return record;
}

json Element(const std::string& id, const std::string& symbol, int number) {
    return Record(id, {{"symbol", symbol}, {"atomicNumber", number}, {"family", "nonmetal"}},
                  nullptr, nullptr);
}

json Mineral(const std::string& id, const std::string& first, const std::string& second) {
    json record = Record(id, {{"shape", "cubic"}, {"colors", {"#c8b040"}}, {"luster", "metallic"}},
                         first, second);
    for (const char* field :
         {"description", "discoveredDescription", "category", "crystalSystem", "crystalClass",
          "crystalHabit", "colors", "diaphaneity", "mohsHardness", "luster"})
        record[field] = std::string(field) + " of " + id;
    record["formula"] = "FeS2";
    record["density"] = "5.0";
    return record;
}

// A small catalogue that passes every check, as the four files hold it.
struct Files {
    json elements = {{"items", {Element("fe", "Fe", 26), Element("s", "S", 16)}}};
    json extras = {{"items", {Element("o", "O", 8)}}};
    json minerals = {
        {"items", {Mineral("pyrite", "fe", "s"), Mineral("melanterite", "pyrite", "o")}}};
    json achievements = {
        {"achievements",
         {{{"number", 2}, {"id", "achievement_b"}, {"title", "B"}, {"description", "second"}},
          {{"number", 1}, {"id", "achievement_a"}, {"title", "A"}, {"description", "first"}}}},
        {"categories",
         {{"rubyAndSapphireVarietyList", {"pyrite"}},
          {"mozaniteVarietyList", {"pyrite"}},
          {"oxideMineralList", {"melanterite"}},
          {"phosphateMineralList", {"pyrite"}},
          {"halideMineralList", {"pyrite"}},
          {"sulfateMineralList", {"melanterite", "pyrite"}},
          {"carbonateMineralList", {"pyrite"}},
          {"silicateMineralList", {"pyrite"}},
          {"sulfideMineralList", {"pyrite"}}}}};
    json groups = {{"_sources", "a note"},
                   {"groups",
                    {{{"name", "Iron sulfides"},
                      {"members", {"pyrite", "melanterite"}},
                      {"_sources", {"a reference"}}}}}};
    std::string mineralsText; // replaces minerals.json when set
    bool withoutAchievements = false;
};

class CatalogueLoaderTest : public testing::Test {
protected:
    void SetUp() override { folder = fixtures::TempFolder("catalogue").string(); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::unique_ptr<content::Catalogue> Load(const Files& files, std::string* error) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto write = [&](const char* name, const std::string& text) {
            std::ofstream(folder + "/" + name) << text;
        };
        write("elements.json", files.elements.dump(2));
        write("extra_elements.json", files.extras.dump(2));
        write("minerals.json",
              files.mineralsText.empty() ? files.minerals.dump(2) : files.mineralsText);
        if (!files.withoutAchievements) write("achievements.json", files.achievements.dump(2));
        write("groups.json", files.groups.dump(2));
        const backends::SdlAssetReader assets(std::filesystem::path(folder).parent_path());
        return content::CatalogueLoader::Load(
            assets, std::filesystem::path(folder).filename().string(), rules, error);
    }

    content::CatalogueLoader::Rules rules{2, 1, 2, 2};
    std::string folder;
};

TEST_F(CatalogueLoaderTest, AValidCatalogueLoadsWithItsRecipesResolved) {
    std::string error;
    const auto catalogue = Load(Files{}, &error);
    ASSERT_TRUE(catalogue) << error;
    const auto& minerals = catalogue->mineralDataBase.ItemList;
    ASSERT_EQ(minerals.size(), 2u);
    const game::Item* fe = &catalogue->elementDataBase.ItemList[0];
    const game::Item* oxygen = &catalogue->extraElementsDataBase.ItemList[0];
    EXPECT_EQ(minerals[0].name, "pyrite");
    EXPECT_EQ(minerals[0].itemName, "pyrite title");
    EXPECT_EQ(minerals[0].formula, "FeS2");
    EXPECT_EQ(minerals[0].merge1, fe);
    EXPECT_EQ(minerals[1].merge1, &minerals[0]) << "a mineral can be an ingredient";
    EXPECT_EQ(minerals[1].merge2, oxygen) << "ingredients reach across catalogues";
    EXPECT_EQ(fe->merge1, nullptr);
    ASSERT_TRUE(minerals[0].displayUI && fe->displayUI);
    EXPECT_EQ(minerals[0].displayUI->key, "minerals:pyrite");
    EXPECT_EQ(oxygen->displayUI->key, "extra_elements:o");
    EXPECT_EQ(catalogue->FindItem("o"), oxygen);
    EXPECT_EQ(catalogue->FindItem("nothing"), nullptr);

    ASSERT_EQ(catalogue->achievements.size(), 2u);
    EXPECT_EQ(catalogue->achievements[0].id, "achievement_a") << "kept in number order";
    EXPECT_EQ(catalogue->achievements[1].title, "B");

    ASSERT_EQ(catalogue->mineralGroups.size(), 1u) << "notes are passed over";
    EXPECT_EQ(catalogue->mineralGroups[0].name, "Iron sulfides");
    EXPECT_EQ(catalogue->mineralGroups[0].members,
              (std::vector<const game::Item*>{&minerals[0], &minerals[1]}));
    EXPECT_EQ(catalogue->sulfateMineralList,
              (std::vector<const game::Item*>{&minerals[1], &minerals[0]}));
    EXPECT_EQ(catalogue->oxideMineralList, (std::vector<const game::Item*>{&minerals[1]}));
}

TEST_F(CatalogueLoaderTest, FaultsAreReportedWithFileRecordAndField) {
    const struct {
        const char* name;
        std::function<void(Files&)> damage;
        const char* message;
    } cases[] = {
        {"missing field", [](Files& f) { f.elements["items"][1].erase("formula"); },
         R"(elements.json: record 1 ("s"): field "formula": missing)"},
        {"wrong type", [](Files& f) { f.minerals["items"][0]["density"] = 5.0; },
         R"(minerals.json: record 0 ("pyrite"): field "density": expected a string, found a number)"},
        {"empty mineral text", [](Files& f) { f.minerals["items"][1]["description"] = ""; },
         R"(minerals.json: record 1 ("melanterite"): field "description": must not be empty)"},
        {"unknown field", [](Files& f) { f.minerals["items"][0]["hardness"] = "6"; },
         R"(minerals.json: record 0 ("pyrite"): field "hardness": unknown field)"},
        {"record not an object", [](Files& f) { f.minerals["items"][0] = "pyrite"; },
         R"(minerals.json: record 0: expected an object, found a string)"},
        {"missing id", [](Files& f) { f.extras["items"][0].erase("id"); },
         R"(extra_elements.json: record 0: field "id": missing)"},
        {"unknown ingredient", [](Files& f) { f.minerals["items"][1]["merge2"] = "oxygen"; },
         R"(minerals.json: record 1 ("melanterite"): field "merge2": unknown ingredient "oxygen")"},
        {"missing ingredient", [](Files& f) { f.minerals["items"][0]["merge1"] = nullptr; },
         R"(minerals.json: record 0 ("pyrite"): field "merge1": expected the id of an ingredient, found null)"},
        {"a recipe cycle", [](Files& f) { f.minerals["items"][0]["merge2"] = "melanterite"; },
         "minerals.json: these minerals can never be made, their recipes needing one another: "
         "pyrite, melanterite"},
        {"own ingredient", [](Files& f) { f.minerals["items"][0]["merge2"] = "pyrite"; },
         R"(minerals.json: record 0 ("pyrite"): field "merge2": a mineral cannot be its own ingredient)"},
        {"element with an ingredient", [](Files& f) { f.elements["items"][0]["merge1"] = "s"; },
         R"(elements.json: record 0 ("fe"): field "merge1": an element has no ingredients)"},
        {"repeated id", [](Files& f) { f.extras["items"][0]["id"] = "fe"; },
         R"(extra_elements.json: record 0 ("fe"): field "id": repeated id, first used by elements.json: record 0)"},
        {"too few elements", [](Files& f) { f.elements["items"].erase(1); },
         "elements.json: 1 records, expected exactly 2"},
        {"too many extras", [](Files& f) { f.extras["items"].push_back(Element("n", "N", 7)); },
         "extra_elements.json: 2 records, expected exactly 1"},
        {"too few minerals", [](Files& f) { f.minerals["items"].erase(1); },
         "minerals.json: 1 records, expected at least 2"},
        {"bad colour", [](Files& f) { f.minerals["items"][0]["displayUI"]["colors"] = {"#c8b04"}; },
         R"(minerals.json: record 0 ("pyrite"): field "displayUI": field "colors": expected colours written as "#rrggbb", found "#c8b04")"},
        {"unknown picture feature",
         [](Files& f) {
             f.minerals["items"][0]["displayUI"]["features"] = {"striated", "glitter"};
         },
         R"(minerals.json: record 0 ("pyrite"): field "displayUI": field "features": unknown feature "glitter")"},
        {"features not a list",
         [](Files& f) { f.minerals["items"][0]["displayUI"]["features"] = "striated"; },
         R"(minerals.json: record 0 ("pyrite"): field "displayUI": field "features": expected an array of feature names)"},
        {"a colour nested a hundred thousand deep",
         [](Files& f) {
             f.minerals["items"][0]["displayUI"]["colors"] = {"DEEP"};
             const size_t depth = 100000;
             f.mineralsText = f.minerals.dump();
             f.mineralsText.replace(f.mineralsText.find("\"DEEP\""), 6,
                                    std::string(depth, '[') + std::string(depth, ']'));
         },
         R"(field "colors": expected colours written as "#rrggbb", found an array)"},
        {"bad atomic number",
         [](Files& f) { f.elements["items"][0]["displayUI"]["atomicNumber"] = 0; },
         R"(elements.json: record 0 ("fe"): field "displayUI": field "atomicNumber": expected a whole number from 1 to 118)"},
        {"written subscripts", [](Files& f) { f.minerals["items"][0]["formula"] = "FeS\u2082"; },
         R"(minerals.json: record 0 ("pyrite"): field "formula": write digits plainly)"},
        {"water quantity alone", [](Files& f) { f.minerals["items"][1]["waterQuantity"] = "7"; },
         R"(minerals.json: record 1 ("melanterite"): field "waterQuantity": given without a "waterInFormula")"},
        {"density with its unit", [](Files& f) { f.minerals["items"][0]["density"] = "5 g/cm3"; },
         R"(minerals.json: record 0 ("pyrite"): field "density": give the number only)"},
        {"not JSON", [](Files& f) { f.mineralsText = "{\"items\": ["; },
         "minerals.json: not valid JSON"},
        {"no items", [](Files& f) { f.mineralsText = "{\"records\": []}"; },
         R"(minerals.json: field "items": missing)"},
        {"missing file", [](Files& f) { f.withoutAchievements = true; },
         "achievements.json: cannot read"},
        {"achievement count", [](Files& f) { f.achievements["achievements"].erase(0); },
         R"(achievements.json: field "achievements": 1 achievements, expected exactly 2)"},
        {"repeated achievement number",
         [](Files& f) { f.achievements["achievements"][1]["number"] = 2; },
         R"(achievements.json: achievement 1: field "number": repeated number 2)"},
        {"achievement number out of range",
         [](Files& f) { f.achievements["achievements"][0]["number"] = 14; },
         R"(achievements.json: achievement 0: field "number": expected a whole number from 1 to 2)"},
        {"achievement without a title",
         [](Files& f) { f.achievements["achievements"][0].erase("title"); },
         R"(achievements.json: achievement 0: field "title": missing)"},
        {"category naming an element",
         [](Files& f) { f.achievements["categories"]["oxideMineralList"] = {"fe"}; },
         R"(achievements.json: field "categories": field "oxideMineralList": entry 0: "fe" is not a mineral of minerals.json)"},
        {"category naming a mineral twice",
         [](Files& f) {
             f.achievements["categories"]["sulfideMineralList"] = {"pyrite", "pyrite"};
         },
         R"(achievements.json: field "categories": field "sulfideMineralList": entry 1: "pyrite" is listed twice)"},
        {"missing category",
         [](Files& f) { f.achievements["categories"].erase("silicateMineralList"); },
         R"(achievements.json: field "categories": field "silicateMineralList": missing)"},
        {"unknown category", [](Files& f) { f.achievements["categories"]["gemList"] = {"pyrite"}; },
         R"(achievements.json: field "categories": field "gemList": unknown field)"},
        {"group member not a mineral",
         [](Files& f) {
             f.groups["groups"][0]["members"] = {"pyrite", "fe"};
         },
         R"(groups.json: group 0: field "members": entry 1: "fe" is not a mineral of minerals.json)"},
        {"group without members",
         [](Files& f) { f.groups["groups"][0]["members"] = json::array(); },
         R"(groups.json: group 0: field "members": expected a non-empty array of mineral ids)"},
        {"group named twice", [](Files& f) { f.groups["groups"].push_back(f.groups["groups"][0]); },
         R"(groups.json: group 1: field "name": repeated name "Iron sulfides")"},
        {"group field unknown", [](Files& f) { f.groups["groups"][0]["sources"] = "x"; },
         R"(groups.json: group 0: field "sources": unknown field)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Files files;
        c.damage(files);
        std::string error;
        EXPECT_EQ(Load(files, &error), nullptr);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
