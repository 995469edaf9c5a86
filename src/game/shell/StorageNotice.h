#pragma once

#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace services {
class OfflineGameServices;
} // namespace services

namespace game {

class BoardStore;
class CollectionRecord;
class Notification;
class SaveControl;

// Tells the player, once the opening screen and the tutorial have gone, when a file they saved
// could not be used and so will not be written in this run: the progress, the settings, the
// achievements or the work area. The game plays on either way; the message says what will not
// be kept. A write of any of them that fails during play (a full disk, a folder made read-only)
// is told too, once for each file until a write of it succeeds again.
class StorageNotice : public engine::Component {
public:
    static constexpr const char* kTitle = "NOT SAVING";
    // When every file is saved again and only a repair is told.
    static constexpr const char* kRepairedTitle = "FILE REPAIRED";
    static constexpr float kDescriptionY = -35;
    // The body keeps as much room under the text as above it.
    static constexpr float kBottomMargin = -kDescriptionY;
    // The dialog grown to its text keeps this far from the screen's edges; past that the text
    // is made smaller, down to kSmallestFontSize.
    static constexpr float kScreenMargin = 40;
    static constexpr float kSmallestFontSize = 16;

    Notification* notification = nullptr;
    SaveControl* saveControl = nullptr;
    // Screens that cover the dialog (the opening screen, the tutorial): the message waits
    // until none of them shows.
    std::vector<engine::SceneObject*> coveringScreens;
    const services::OfflineGameServices* gameServices = nullptr; // may be null
    const BoardStore* board = nullptr;                           // may be null
    const CollectionRecord* collectionRecord = nullptr;          // may be null

    // The messages still to show, one paragraph each.
    const std::vector<std::string>& Pending() const { return pending_; }

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnStart() override;

    void OnFrame() override;

private:
    // The files whose failed writes are told, in the order their messages would show.
    enum SavedFile { kProgress, kSettings, kAchievements, kBoard, kCollection, kSavedFileCount };
    void NoteWriteFailures();
    // Queues the message for `file` the first time `failure` is not empty, and is ready to tell
    // it again once a write has succeeded.
    void NoteWriteFailure(SavedFile file, const std::string& failure);
    // Grows the dialog to its text, within the screen (see the .cpp).
    void FitDialogToText();

    std::vector<std::string> pending_;
    bool pendingNotSaving_ = false; // one of the messages says a file is not being saved
    bool writeFailureTold_[kSavedFileCount] = {};
};

} // namespace game
