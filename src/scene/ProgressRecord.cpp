/*
 * Fills a new game's element list from the item records and attaches the save component that works
 * on the same lists.
 */
#include "scene/ProgressRecord.h"

#include "engine/core/SceneObject.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"

#include <algorithm>

namespace scene {

void ProgressRecord::AuthorStartingElements() const {
    const size_t count = std::min(kStartingElements, elementDataBase.ItemList.size());
    // Clearing first keeps a repeated call from adding duplicates.
    elements.listSO.clear();
    // The list points into ItemList, so those records must not move while it is in use.
    for (size_t i = 0; i < count; ++i)
        elements.listSO.push_back(&elementDataBase.ItemList[i]);
}

game::SaveControl& ProgressRecord::Build(engine::SceneObject& manager) const {
    auto& save = manager.AddComponent<game::SaveControl>();
    save.savePath = kSavePath;
    // These addresses outlive this struct, which only holds references, but the lists and records
    // must outlast the component's use of them.
    save.elementUnlockList = &elements;
    save.elementDataBase = &elementDataBase;
    save.mineralUnlockList = &minerals;
    save.mineralDataBase = &mineralDataBase;
    return save;
}

} // namespace scene
