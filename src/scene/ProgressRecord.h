#pragma once

#include <cstddef>

namespace engine {
class SceneObject;
}

namespace game {
class ItemDataBase;
class SaveControl;
class UnlockedItemList;
} // namespace game

namespace scene {

// The progress record as the game authors it: the record on the game manager, its file and the
// two lists it keeps, each read against its item records. GameWorld builds it here before
// anything else, and the tests that run the record on a catalogue of their own build it here
// too, so that they test the set-up the game has.
struct ProgressRecord {
    // Where the record is kept, inside the data folder.
    static constexpr const char* kSavePath = "/progress.sav";
    // A new game's element list: the catalogue's first elements.
    static constexpr size_t kStartingElements = 5;

    game::UnlockedItemList& elements;
    game::ItemDataBase& elementDataBase;
    game::UnlockedItemList& minerals;
    game::ItemDataBase& mineralDataBase;

    // Sets the element list to the starting elements (fewer when the records hold fewer).
    void AuthorStartingElements() const;
    // Adds the record to `manager`, linked to the lists and their records.
    game::SaveControl& Build(engine::SceneObject& manager) const;
};

} // namespace scene
