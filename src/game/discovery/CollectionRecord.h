#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>

namespace game {

class HintMarketControl;
class MergeControl;

// The figures the collection's finale tells beside the minerals themselves: the time played
// and the hints used. They live in a file of their own in the data folder, since the progress
// record's form is fixed. As with the other saved files: a file that is there but cannot be
// read is left alone and not written in this run; a damaged one is kept as a copy, its whole
// figures kept, and a warning is logged.
class CollectionRecord : public engine::Component {
public:
    static constexpr const char* kFormat = "druse-collection";
    static constexpr int kVersion = 1;
    // Time played is written this often as well as at each discovery, hint, pause and quit.
    static constexpr double kSaveEvery = 60;

    std::string recordPath; // appended to the data folder, so it starts with a separator
    MergeControl* mergeControl = nullptr;
    HintMarketControl* hintMarketControl = nullptr;

    double playSeconds = 0;
    int hintsUsed = 0;

    std::string FilePath() const;
    bool SavingOn() const { return savingOn_; }
    // Why the figures will not be kept in this run, for the player, or, while they will, that a
    // damaged file was cut back and the name of its copy; empty otherwise.
    const std::string& Problem() const { return problem_; }
    // Why the last write failed (the system's words); empty once one succeeds. The figures
    // stay in memory and every later store writes them again.
    const std::string& WriteFailure() const { return writeFailure_; }
    void Store();
    // A progress reset starts the figures again.
    void Reset();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPause(bool pausing) override;
    void OnQuit() override;

private:
    void Load();

    bool savingOn_ = true;
    std::string problem_;
    std::string writeFailure_;
    double sinceStore_ = 0;
    engine::Subscription folderSubscription_; // writes the figures again into a new folder
    engine::Subscription mergingSubscription_;
    engine::Subscription awardSubscription_;
};

} // namespace game
