#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class ElementListControl;
struct Item;
class MineralListControl;
class UserInterface;

// Keeps the work objects (each one's item and place) from one run of the game to the next, in
// a file of its own in the data folder, apart from the progress record. They come back at start
// inside the free area; the file is written once the board has changed and stood still, and
// when the game goes to the background or quits.
//
// As with the other saved files: a board file that is there but cannot be read is left alone
// and not written in this run; a damaged or foreign one is kept as a copy, its whole entries
// come back (none from a foreign one), and a warning is logged.
class BoardStore : public engine::Component {
public:
    static constexpr const char* kFormat = "druse-board";
    static constexpr int kVersion = 1;
    // How long the board stands unchanged before a change is written.
    static constexpr float kSaveDelay = 0.5f;

    // What the start found: `none` (no file), `restored`, `damaged` (kept as a copy; its whole
    // entries restored), `unreadable` (left alone, not written in this run).
    enum class State { None, Restored, Damaged, Unreadable };

    std::string boardPath; // appended to the data folder, so it starts with a separator
    UserInterface* userInterface = nullptr;
    ElementListControl* elementListControl = nullptr;
    MineralListControl* mineralListControl = nullptr;

    std::string FilePath() const;
    State StartState() const { return state_; }
    static const char* StateName(State state);
    int RestoredCount() const { return restored_; }
    bool SavingOn() const { return savingOn_; }
    // Why the board will not be kept in this run, for the player, or, while it will, what came
    // back of a damaged file and the name of its copy; empty otherwise.
    const std::string& Problem() const { return problem_; }
    // Why the last write failed (the system's words); empty once one succeeds. The board stays
    // as it is, and the next change, pause or quit writes it again.
    const std::string& WriteFailure() const { return writeFailure_; }
    // Writes the board now when it differs from the file; `retry` writes it too when the last
    // write of it failed.
    void Store(bool retry = true);

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool pausing) override;
    void OnQuit() override;

private:
    struct Entry {
        std::string item;
        engine::Vector2 position;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    void Restore();
    std::vector<Entry> Snapshot() const;
    // The item of that id the game knows of, and whether the lists offer it now.
    const Item* KnownItem(const std::string& id, bool* offered) const;
    void TurnSavingOff(const std::string& logLine, const std::string& forPlayer);

    State state_ = State::None;
    int restored_ = 0;
    bool savingOn_ = true;
    std::string problem_;
    std::optional<std::vector<Entry>> onDisk_;
    // What the last failed write held: tried again at a change, a pause or a quit, but not at
    // each check while nothing changes.
    std::optional<std::vector<Entry>> failed_;
    std::string writeFailure_;
    float sinceCheck_ = 0;
    engine::Subscription folderSubscription_; // writes the board again into a new folder
};

} // namespace game
