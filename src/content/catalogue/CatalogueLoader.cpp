#include "content/catalogue/CatalogueLoader.h"

#include "content/art/CrystalPainter.h"
#include "content/art/ItemPictures.h"
#include "engine/storage/AssetReader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

namespace content {

namespace {

using nlohmann::json;

// Thrown inside the loader only, to stop at the first fault; Load turns it into its error.
struct LoadFailure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& message) { throw LoadFailure{message}; }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

const char* TypeName(const json& value) {
    // "number" for every numeric kind reads better in a message than the library's names.
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_boolean()) return "a boolean";
    if (value.is_null()) return "null";
    if (value.is_array()) return "an array";
    return "an object";
}

// A value as a message may quote it: a short scalar as written, anything else by its kind only,
// since a file may nest arrays a hundred thousand deep and writing them out would not end well.
std::string Shown(const json& value) {
    constexpr size_t kLongest = 40;
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        return Quoted(text.size() > kLongest ? text.substr(0, kLongest) + "..." : text);
    }
    if (value.is_array() || value.is_object()) return TypeName(value);
    return value.dump();
}

enum class Kind { Element, Mineral };

enum class FieldKind { Id, Text, Picture, Ingredient };

struct FieldRule {
    const char* name;
    FieldKind kind;
    bool neededForMinerals; // must not be empty in a mineral record
    bool neededForElements;
    std::string game::Item::*member = nullptr;
};

using game::Item;

// Every key of a record, in authored order.
const FieldRule kFields[] = {
    {"id", FieldKind::Id, true, true},
    {"itemName", FieldKind::Text, true, true, &Item::itemName},
    {"displayName", FieldKind::Text, true, true, &Item::displayName},
    {"displayUI", FieldKind::Picture, true, true},
    {"merge1", FieldKind::Ingredient, true, false},
    {"merge2", FieldKind::Ingredient, true, false},
    {"description", FieldKind::Text, true, false, &Item::description},
    {"discoveredDescription", FieldKind::Text, true, false, &Item::discoveredDescription},
    {"formula", FieldKind::Text, true, false, &Item::formula},
    {"exceptionFormula", FieldKind::Text, false, false, &Item::exceptionFormula},
    {"waterQuantity", FieldKind::Text, false, false, &Item::waterQuantity},
    {"waterInFormula", FieldKind::Text, false, false, &Item::waterInFormula},
    {"category", FieldKind::Text, true, false, &Item::category},
    {"crystalSystem", FieldKind::Text, true, false, &Item::crystalSystem},
    {"crystalClass", FieldKind::Text, true, false, &Item::crystalClass},
    {"crystalHabit", FieldKind::Text, true, false, &Item::crystalHabit},
    {"colors", FieldKind::Text, true, false, &Item::colors},
    {"density", FieldKind::Text, true, false, &Item::density},
    {"diaphaneity", FieldKind::Text, true, false, &Item::diaphaneity},
    {"mohsHardness", FieldKind::Text, true, false, &Item::mohsHardness},
    {"luster", FieldKind::Text, true, false, &Item::luster},
    {"copyright", FieldKind::Text, false, false, &Item::copyright},
};

bool IsHexColour(const std::string& text) {
    return text.size() == 7 && text[0] == '#' &&
           std::all_of(text.begin() + 1, text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

// The description panel makes subscripts of plain digits; written subscripts would show twice.
bool HasWrittenSubscripts(const std::string& text) {
    if (text.find("<sub>") != std::string::npos) return true;
    for (size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if (b0 == 0xe2 && b1 == 0x82 && b2 >= 0x80 && b2 <= 0x89) return true;
    }
    return false;
}

// Names the place of a fault: the file, then the record, then the field.
class Place {
public:
    explicit Place(std::string file) : text_(std::move(file)) {}
    Place Record(size_t index, const std::string& id) const {
        return Place(text_ + ": record " + std::to_string(index) +
                     (id.empty() ? std::string() : " (" + Quoted(id) + ")"));
    }
    Place Named(const std::string& what) const { return Place(text_ + ": " + what); }
    Place Field(const std::string& name) const { return Place(text_ + ": field " + Quoted(name)); }
    const std::string& Text() const { return text_; }
    [[noreturn]] void Fail(const std::string& problem) const {
        content::Fail(text_ + ": " + problem);
    }

private:
    std::string text_;
};

// One record read from its file, its ingredients still names.
struct PendingRecord {
    Place place;
    std::string merge1;
    std::string merge2;
};

class Reader {
public:
    Reader(const engine::AssetReader& assets, std::string folder,
           const CatalogueLoader::Rules& rules)
        : assets_(assets), folder_(std::move(folder)), rules_(rules),
          catalogue_(std::make_unique<Catalogue>()) {}

    std::unique_ptr<Catalogue> Run() {
        ReadItems("elements.json", "elements", Kind::Element, catalogue_->elementDataBase);
        ReadItems("extra_elements.json", "extra_elements", Kind::Element,
                  catalogue_->extraElementsDataBase);
        ReadItems("minerals.json", "minerals", Kind::Mineral, catalogue_->mineralDataBase);
        ResolveIngredients();
        RefuseUnmakeable();
        ReadAchievements("achievements.json");
        ReadGroups("groups.json");
        return std::move(catalogue_);
    }

private:
    json ReadFile(const std::string& file) const {
        std::string why;
        const std::optional<std::string> text = assets_.Read(folder_ + "/" + file, &why);
        if (!text) Fail(file + ": " + why);
        try {
            return json::parse(*text);
        } catch (const json::parse_error& e) {
            Fail(file + ": not valid JSON: " + e.what());
        }
    }

    static const json& Member(const json& object, const char* key, const Place& place) {
        const auto found = object.find(key);
        if (found == object.end()) place.Field(key).Fail("missing");
        return *found;
    }

    static std::string Text(const json& object, const char* key, const Place& place, bool needed) {
        const json& value = Member(object, key, place);
        if (!value.is_string())
            place.Field(key).Fail(std::string("expected a string, found ") + TypeName(value));
        const std::string text = value.get<std::string>();
        if (needed && text.empty()) place.Field(key).Fail("must not be empty");
        return text;
    }

    static void RefuseUnknownKeys(const json& object, const std::set<std::string>& known,
                                  const Place& place) {
        for (const auto& [key, value] : object.items())
            if (!known.contains(key)) place.Field(key).Fail("unknown field");
    }

    void ReadItems(const std::string& file, const std::string& catalogueName, Kind kind,
                   game::ItemDataBase& dataBase) {
        const json root = ReadFile(file);
        const Place place(file);
        if (!root.is_object()) place.Fail("expected an object with \"items\"");
        const json& items = Member(root, "items", place);
        if (!items.is_array())
            place.Field("items").Fail(std::string("expected an array, found ") + TypeName(items));
        CheckCount(items.size(), kind, dataBase, place);

        // Reserved up front: items point at each other, so the list must never reallocate.
        dataBase.ItemList.reserve(items.size());
        for (size_t index = 0; index < items.size(); ++index)
            ReadItem(items[index], index, catalogueName, kind, dataBase, place);
    }

    void CheckCount(size_t count, Kind kind, const game::ItemDataBase& dataBase,
                    const Place& place) const {
        if (kind == Kind::Mineral) {
            if (count < rules_.minimumMineralCount)
                place.Fail(std::to_string(count) + " records, expected at least " +
                           std::to_string(rules_.minimumMineralCount));
            return;
        }
        const size_t expected = &dataBase == &catalogue_->elementDataBase
                                    ? rules_.elementCount
                                    : rules_.extraElementCount;
        if (count != expected)
            place.Fail(std::to_string(count) + " records, expected exactly " +
                       std::to_string(expected));
    }

    void ReadItem(const json& record, size_t index, const std::string& catalogueName, Kind kind,
                  game::ItemDataBase& dataBase, const Place& file) {
        if (!record.is_object())
            file.Record(index, "").Fail(std::string("expected an object, found ") +
                                        TypeName(record));
        const std::string id = Text(record, "id", file.Record(index, ""), true);
        const Place place = file.Record(index, id);

        static const std::set<std::string> known = [] {
            std::set<std::string> names;
            for (const FieldRule& rule : kFields)
                names.insert(rule.name);
            return names;
        }();
        RefuseUnknownKeys(record, known, place);

        if (const auto first = firstUse_.find(id); first != firstUse_.end())
            place.Field("id").Fail("repeated id, first used by " + first->second);
        firstUse_.emplace(id, file.Record(index, "").Text());

        Item& item = dataBase.ItemList.emplace_back();
        item.name = id;
        PendingRecord pending{place, "", ""};
        for (const FieldRule& rule : kFields) {
            const bool needed =
                kind == Kind::Mineral ? rule.neededForMinerals : rule.neededForElements;
            switch (rule.kind) {
            case FieldKind::Id: break;
            case FieldKind::Text: item.*rule.member = Text(record, rule.name, place, needed); break;
            case FieldKind::Picture:
                item.displayUI = Picture(Member(record, rule.name, place), catalogueName + ":" + id,
                                         kind, SystemOf(record), place.Field(rule.name));
                break;
            case FieldKind::Ingredient: {
                const json& value = Member(record, rule.name, place);
                std::string& target =
                    rule.name == std::string("merge1") ? pending.merge1 : pending.merge2;
                if (kind == Kind::Element) {
                    if (!value.is_null())
                        place.Field(rule.name).Fail(
                            std::string("an element has no ingredients: expected null, found ") +
                            TypeName(value));
                } else {
                    if (!value.is_string() || value.get<std::string>().empty())
                        place.Field(rule.name).Fail(
                            std::string("expected the id of an ingredient, found ") +
                            (value.is_string() ? "an empty string" : TypeName(value)));
                    target = value.get<std::string>();
                    if (target == id)
                        place.Field(rule.name).Fail("a mineral cannot be its own ingredient");
                }
                break;
            }
            }
        }
        CheckMineralTexts(item, kind, place);
        if (kind == Kind::Mineral) pending_.emplace(&item, std::move(pending));
        items_.emplace(id, &item);
    }

    static void CheckMineralTexts(const Item& item, Kind kind, const Place& place) {
        if (kind != Kind::Mineral) return;
        if (HasWrittenSubscripts(item.formula))
            place.Field("formula").Fail("write digits plainly; the game makes the subscripts");
        if (HasWrittenSubscripts(item.waterInFormula))
            place.Field("waterInFormula")
                .Fail("write digits plainly; the game makes the subscripts");
        if (!item.waterQuantity.empty() && item.waterInFormula.empty())
            place.Field("waterQuantity").Fail("given without a \"waterInFormula\"");
        if (item.density.find("g/cm") != std::string::npos)
            place.Field("density").Fail("give the number only; the game adds the unit");
    }

    // The crystal system shapes a mineral's picture; a wrong type is reported with its field.
    static std::string SystemOf(const json& record) {
        const auto found = record.find("crystalSystem");
        return found != record.end() && found->is_string() ? found->get<std::string>() : "";
    }

    static engine::SpriteRef Picture(const json& look, const std::string& key, Kind kind,
                                     const std::string& system, const Place& place) {
        if (!look.is_object())
            place.Fail(std::string("expected an object, found ") + TypeName(look));
        if (kind == Kind::Element) {
            RefuseUnknownKeys(look, {"symbol", "atomicNumber", "family"}, place);
            ElementLook element;
            element.symbol = Text(look, "symbol", place, true);
            if (element.symbol.size() > 3)
                place.Field("symbol").Fail("an element symbol has at most three letters");
            const json& number = Member(look, "atomicNumber", place);
            if (!number.is_number_integer() || number.get<int64_t>() < 1 ||
                number.get<int64_t>() > 118)
                place.Field("atomicNumber").Fail("expected a whole number from 1 to 118");
            element.atomicNumber = number.get<int>();
            element.family = Text(look, "family", place, true);
            return ElementTile(key, element);
        }
        RefuseUnknownKeys(look, {"shape", "colors", "luster", "features"}, place);
        MineralLook mineral;
        mineral.shape = Text(look, "shape", place, true);
        const json& colours = Member(look, "colors", place);
        if (!colours.is_array() || colours.empty() || colours.size() > 3)
            place.Field("colors").Fail("expected an array of one to three colours");
        for (const json& colour : colours) {
            if (!colour.is_string() || !IsHexColour(colour.get<std::string>()))
                place.Field("colors").Fail("expected colours written as \"#rrggbb\", found " +
                                           Shown(colour));
            mineral.colors.push_back(colour.get<std::string>());
        }
        mineral.luster = Text(look, "luster", place, true);
        mineral.system = system;
        if (const auto features = look.find("features"); features != look.end()) {
            if (!features->is_array())
                place.Field("features").Fail("expected an array of feature names");
            for (const json& feature : *features) {
                if (!feature.is_string() ||
                    !CrystalPainter::KnownFeature(feature.get<std::string>()))
                    place.Field("features").Fail("unknown feature " + Shown(feature));
                mineral.features.push_back(feature.get<std::string>());
            }
        }
        return MineralCrystal(key, mineral);
    }

    void ResolveIngredients() {
        for (Item& mineral : catalogue_->mineralDataBase.ItemList) {
            const PendingRecord& pending = pending_.at(&mineral);
            mineral.merge1 = Ingredient(pending.merge1, pending.place.Field("merge1"));
            mineral.merge2 = Ingredient(pending.merge2, pending.place.Field("merge2"));
        }
    }

    // With every element in hand, each mineral must be makeable at last; recipes that need one
    // another round in a circle (Quartz from Hematite from Quartz) never are.
    void RefuseUnmakeable() const {
        std::set<const Item*> made;
        for (const Item& element : catalogue_->elementDataBase.ItemList)
            made.insert(&element);
        for (const Item& element : catalogue_->extraElementsDataBase.ItemList)
            made.insert(&element);
        for (bool more = true; more;) {
            more = false;
            for (const Item& mineral : catalogue_->mineralDataBase.ItemList)
                if (!made.contains(&mineral) && made.contains(mineral.merge1) &&
                    made.contains(mineral.merge2))
                    more = made.insert(&mineral).second;
        }
        std::string never;
        for (const Item& mineral : catalogue_->mineralDataBase.ItemList)
            if (!made.contains(&mineral)) never += (never.empty() ? "" : ", ") + mineral.name;
        if (!never.empty())
            Fail("minerals.json: these minerals can never be made, their recipes needing one "
                 "another: " +
                 never);
    }

    const Item* Ingredient(const std::string& id, const Place& place) const {
        const auto found = items_.find(id);
        if (found == items_.end()) place.Fail("unknown ingredient " + Quoted(id));
        return found->second;
    }

    void ReadAchievements(const std::string& file) {
        const json root = ReadFile(file);
        const Place place(file);
        if (!root.is_object()) place.Fail("expected an object with \"achievements\"");
        RefuseUnknownKeys(root, {"achievements", "categories"}, place);

        const json& list = Member(root, "achievements", place);
        if (!list.is_array())
            place.Field("achievements")
                .Fail(std::string("expected an array, found ") + TypeName(list));
        if (list.size() != rules_.achievementCount)
            place.Field("achievements")
                .Fail(std::to_string(list.size()) + " achievements, expected exactly " +
                      std::to_string(rules_.achievementCount));

        std::map<int, Catalogue::Achievement> byNumber;
        std::set<std::string> ids;
        for (size_t index = 0; index < list.size(); ++index) {
            const json& entry = list[index];
            const Place at = place.Named("achievement " + std::to_string(index));
            if (!entry.is_object())
                at.Fail(std::string("expected an object, found ") + TypeName(entry));
            RefuseUnknownKeys(entry, {"number", "id", "title", "description"}, at);
            const json& number = Member(entry, "number", at);
            const auto count = static_cast<int64_t>(rules_.achievementCount);
            if (!number.is_number_integer() || number.get<int64_t>() < 1 ||
                number.get<int64_t>() > count)
                at.Field("number").Fail("expected a whole number from 1 to " +
                                        std::to_string(count));
            Catalogue::Achievement achievement;
            achievement.number = number.get<int>();
            achievement.id = Text(entry, "id", at, true);
            achievement.title = Text(entry, "title", at, true);
            achievement.description = Text(entry, "description", at, true);
            if (byNumber.contains(achievement.number))
                at.Field("number").Fail("repeated number " + std::to_string(achievement.number));
            if (!ids.insert(achievement.id).second)
                at.Field("id").Fail("repeated id " + Quoted(achievement.id));
            byNumber.emplace(achievement.number, std::move(achievement));
        }
        for (auto& [number, achievement] : byNumber)
            catalogue_->achievements.push_back(std::move(achievement));

        const json& categories = Member(root, "categories", place);
        const Place inCategories = place.Field("categories");
        if (!categories.is_object())
            inCategories.Fail(std::string("expected an object, found ") + TypeName(categories));
        const std::pair<const char*, std::vector<const Item*>*> lists[] = {
            {"rubyAndSapphireVarietyList", &catalogue_->rubyAndSapphireVarietyList},
            {"mozaniteVarietyList", &catalogue_->mozaniteVarietyList},
            {"oxideMineralList", &catalogue_->oxideMineralList},
            {"phosphateMineralList", &catalogue_->phosphateMineralList},
            {"halideMineralList", &catalogue_->halideMineralList},
            {"sulfateMineralList", &catalogue_->sulfateMineralList},
            {"carbonateMineralList", &catalogue_->carbonateMineralList},
            {"silicateMineralList", &catalogue_->silicateMineralList},
            {"sulfideMineralList", &catalogue_->sulfideMineralList},
        };
        std::set<std::string> known;
        for (const auto& [name, target] : lists)
            known.insert(name);
        RefuseUnknownKeys(categories, known, inCategories);
        for (const auto& [name, target] : lists)
            ReadCategory(categories, name, *target, inCategories);
    }

    // Keys beginning with "_" are the authors' notes (the references a membership was checked
    // against), which JSON has no comments for; every other key must be known.
    static void RefuseUnknownKeysButNotes(const json& object, const std::set<std::string>& known,
                                          const Place& place) {
        for (const auto& [key, value] : object.items())
            if (!key.starts_with('_') && !known.contains(key))
                place.Field(key).Fail("unknown field");
    }

    void ReadGroups(const std::string& file) {
        const json root = ReadFile(file);
        const Place place(file);
        if (!root.is_object()) place.Fail("expected an object with \"groups\"");
        RefuseUnknownKeysButNotes(root, {"groups"}, place);
        const json& list = Member(root, "groups", place);
        if (!list.is_array())
            place.Field("groups").Fail(std::string("expected an array, found ") + TypeName(list));
        std::set<std::string> names;
        for (size_t index = 0; index < list.size(); ++index) {
            const json& entry = list[index];
            const Place at = place.Named("group " + std::to_string(index));
            if (!entry.is_object())
                at.Fail(std::string("expected an object, found ") + TypeName(entry));
            RefuseUnknownKeysButNotes(entry, {"name", "members"}, at);
            game::MineralGroup group;
            group.name = Text(entry, "name", at, true);
            if (!names.insert(group.name).second)
                at.Field("name").Fail("repeated name " + Quoted(group.name));
            ReadCategory(entry, "members", group.members, at);
            catalogue_->mineralGroups.push_back(std::move(group));
        }
    }

    void ReadCategory(const json& categories, const char* name, std::vector<const Item*>& target,
                      const Place& place) const {
        const json& list = Member(categories, name, place);
        const Place at = place.Field(name);
        if (!list.is_array() || list.empty()) at.Fail("expected a non-empty array of mineral ids");
        for (size_t index = 0; index < list.size(); ++index) {
            const json& entry = list[index];
            const Place entryAt = at.Named("entry " + std::to_string(index));
            if (!entry.is_string())
                entryAt.Fail(std::string("expected a mineral id, found ") + TypeName(entry));
            const std::string id = entry.get<std::string>();
            const auto found = items_.find(id);
            if (found == items_.end() || !pending_.contains(found->second))
                entryAt.Fail(Quoted(id) + " is not a mineral of minerals.json");
            if (std::find(target.begin(), target.end(), found->second) != target.end())
                entryAt.Fail(Quoted(id) + " is listed twice");
            target.push_back(found->second);
        }
    }

    const engine::AssetReader& assets_;
    std::string folder_;
    CatalogueLoader::Rules rules_;
    std::unique_ptr<Catalogue> catalogue_;
    std::map<std::string, const Item*> items_;     // every record of the three catalogues
    std::map<std::string, std::string> firstUse_;  // id -> where it was first used
    std::map<const Item*, PendingRecord> pending_; // minerals with unresolved ingredients
};

} // namespace

std::unique_ptr<Catalogue> CatalogueLoader::Load(const engine::AssetReader& assets,
                                                 const std::string& folder, std::string* error) {
    return Load(assets, folder, Rules{}, error);
}

std::unique_ptr<Catalogue> CatalogueLoader::Load(const engine::AssetReader& assets,
                                                 const std::string& folder, const Rules& rules,
                                                 std::string* error) {
    try {
        return Reader(assets, folder, rules).Run();
    } catch (const LoadFailure& failure) {
        if (error) *error = failure.message;
    } catch (const json::exception& e) {
        // Every value is type-checked before it is read; this is the net under that.
        if (error) *error = std::string("catalogue data: ") + e.what();
    }
    return nullptr;
}

} // namespace content
