#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/catalogue/gifts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The player's progress record and its file: the tutorial flag, the gift state, and the
// discovered minerals and gifted elements as catalogue indexes. The file is a run of boxed
// Boolean and Int32 binary messages, rewritten whole and atomically at every save.
//
// Nothing the player saved is given up: a file that is there but cannot be read is left alone
// and this run plays on without saving; a damaged or inconsistent file gives back every whole
// record, and a copy of it is kept before anything that holds less is written over it. Indexes
// past the catalogue (saved by a newer build) stay in the index lists and go back to the file.
class SaveControl : public engine::Component {
public:
    // Writes the whole record. A failed write is logged and leaves the old file in place; the
    // record stays in memory and every later save tries again (see WriteFailure).
    void Save();
    // Save, unless the file already holds exactly this record: for the start, whose checks
    // save what was just read.
    void SaveIfChanged();
    // Reads the file and appends the saved items to the unlocked lists, which the caller has
    // reset. No file starts a fresh game; a damaged one is repaired (see the class comment).
    void Load();
    // Back to the start of the game, keeping a finished tutorial finished; writes the file.
    void Restart();

    // The data folder's path followed directly by savePath.
    std::string FilePath() const;
    // False once the file must not be written over in this run (it could not be read, or no
    // copy of a damaged file could be kept); Problem() then says why, for the player. It also
    // tells, while saving stays on, how much of a damaged file came back and where its copy is.
    bool SavingOn() const { return savingOn_; }
    const std::string& Problem() const { return problem_; }
    // Why the last save could not be written (the system's words, such as "No space left on
    // device"); empty when it was written, or when nothing has been tried yet.
    const std::string& WriteFailure() const { return writeFailure_; }
    // The record's flag of gift 1 to 8.
    bool& GiftFlag(int gift);

    std::string savePath; // appended as is, so it starts with a separator
    bool isTutorialEnd = false;
    int32_t nextQuantity_Save = gifts::kStartingQuantity;
    int32_t giftTakenQuantity_Save = 0;
    int32_t nextQuantityObtained_Save = gifts::kStartingQuantity;
    bool firstGiftGiven_Save = false;
    bool secondGiftGiven_Save = false;
    bool thirdGiftGiven_Save = false;
    bool forthGiftGiven_Save = false;
    bool fifthGiftGiven_Save = false;
    bool sixtyGiftGiven_Save = false;
    bool seventyGiftGiven_Save = false;
    bool eightyGiftGiven_Save = false;
    UnlockedItemList* elementUnlockList = nullptr;
    ItemDataBase* elementDataBase = nullptr;
    int32_t elementListNumericalCount = 0;
    std::vector<int32_t> elementListNumerical;
    UnlockedItemList* mineralUnlockList = nullptr;
    ItemDataBase* mineralDataBase = nullptr;
    int32_t mineralListNumericalCount = 0;
    std::vector<int32_t> mineralListNumerical;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    // Writes the whole record again whenever the data folder is made again.
    void OnCreate() override;

private:
    void Write(bool onlyIfChanged);

    void StartFreshGame();
    void ResetGiftProgress();
    // Appends the items at the stored indexes to `list`, keeping in `kept` the indexes used and
    // those past the catalogue (a newer build's, written back as they are); returns how many
    // were left out.
    int AppendStored(const std::vector<int32_t>& indexes, const ItemDataBase& dataBase,
                     UnlockedItemList& list, std::vector<int32_t>& kept, const char* what);
    // Brings the gift state in line with the gifted elements, which are the truth (no item is
    // given up), and any number the game could not have written back into its range. Returns
    // what it changed.
    std::vector<std::string> MakeConsistent();
    // Stops saving for this run, with a warning in the log and a message for the player.
    void TurnSavingOff(const std::string& logLine, const std::string& forPlayer);

    bool savingOn_ = true;
    std::string problem_;
    std::string writeFailure_;
    // What the file is known to hold (read at load or last written).
    std::optional<std::string> onDisk_;
    engine::Subscription folderSubscription_;
};

} // namespace game
