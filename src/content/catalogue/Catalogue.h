#pragma once

#include "game/catalogue/Item.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/MineralGroup.h"

#include <string>
#include <vector>

namespace content {

// The authored catalogues as loaded from assets/catalogue: the three item catalogues and the
// achievement data. Loaded once per process and shared by every scene built from it.
class Catalogue {
public:
    struct Achievement {
        int number = 0; // 1 to 13
        std::string id; // the game-services identifier
        std::string title;
        std::string description;
    };

    Catalogue() = default;
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // The item of any catalogue with this record name, or null.
    const game::Item* FindItem(const std::string& name) const;

    game::ItemDataBase elementDataBase;
    game::ItemDataBase extraElementsDataBase;
    game::ItemDataBase mineralDataBase;

    std::vector<Achievement> achievements; // in number order

    // The mineral groups and varieties the search boxes know by name (groups.json).
    std::vector<game::MineralGroup> mineralGroups;

    // The achievement categories: the minerals to discover for each category achievement.
    std::vector<const game::Item*> rubyAndSapphireVarietyList;
    std::vector<const game::Item*> mozaniteVarietyList;
    std::vector<const game::Item*> oxideMineralList;
    std::vector<const game::Item*> phosphateMineralList;
    std::vector<const game::Item*> halideMineralList;
    std::vector<const game::Item*> sulfateMineralList;
    std::vector<const game::Item*> carbonateMineralList;
    std::vector<const game::Item*> silicateMineralList;
    std::vector<const game::Item*> sulfideMineralList;
};

} // namespace content
