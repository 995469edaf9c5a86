#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "game/catalogue/Item.h"

#include <string>
#include <vector>

namespace engine {
class RecyclingList;
class SceneObject;
} // namespace engine

namespace game {

class DescriptionPanelControl;
class EncyclopediaItem;
class EncyclopediaStorage;
class SFXManager;

// Feeds the encyclopedia's ordered content to its recycling list, fills the cells and opens a
// discovered mineral's page when its cell is pressed.
class EncyclopediaScrollRect : public engine::Component {
public:
    // One row as shown, copied from the content when the list is rebuilt.
    struct ItemBilgileri {
        std::string isim;
        engine::SpriteRef mineralImage;
        const Item* item = nullptr;
    };

    engine::RecyclingList* scrollView = nullptr;
    std::vector<ItemBilgileri> itemBilgileri;
    EncyclopediaStorage* encyclopediaStorage = nullptr;
    DescriptionPanelControl* descriptionPanelControl = nullptr;
    SFXManager* sFXManager = nullptr;

    void RefreshList(std::vector<const Item*>& itemList);
    void RefreshInformation(const std::vector<const Item*>& itemList);
    void ClearList();
    // The list's cell-fill callback.
    void ItemiGuncelle(EncyclopediaItem& cell, int index);
    void ItemeTiklandi(EncyclopediaItem& cell);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

private:
    std::vector<engine::Subscription> cellSubscriptions_; // one per cell the list made
};

} // namespace game
