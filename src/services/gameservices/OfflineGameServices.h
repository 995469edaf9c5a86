#pragma once

#include "services/gameservices/GameServicesClient.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Log;
class WallClock;
} // namespace engine

namespace services {

class AchievementBanner;
class AchievementsScreen;

// Game services without a network: a local profile in the data folder (whether the player
// keeps services on, and each achievement with the moment it was first completed), an
// achievements screen drawn on the game's overlay, and a banner there for each achievement as
// it is first completed. The program keeps one for all its scenes;
// each scene attaches its data folder and screen while it lives.
class OfflineGameServices : public GameServicesClient, private GameServicesClient::LocalUser {
public:
    struct AchievementInfo {
        std::string id;
        std::string title;
        std::string description;
    };
    // What the screen shows for one achievement.
    struct Entry {
        AchievementInfo info;
        bool unlocked = false;
        std::string unlockedOn; // "YYYY-MM-DD", empty while locked
    };

    static constexpr const char* kProfileFile = "/gameservices.json";

    OfflineGameServices() = default;

    // The scene's pieces: its data folder (without a trailing separator), log and clock, the
    // achievements it knows, in number order, and its screen (may be null).
    void Attach(std::string dataDir, engine::Log& log, const engine::WallClock& clock,
                std::vector<AchievementInfo> achievements, AchievementsScreen* screen);
    // Forgets the scene's pieces; sign-in state goes with them.
    void Detach(const AchievementsScreen* screen);
    // The scene's banner for newly completed achievements (may be null), and its going.
    void AttachBanner(AchievementBanner* banner) { banner_ = banner; }
    void DetachBanner(const AchievementBanner* banner) {
        if (banner_ == banner) banner_ = nullptr;
    }
    // Scripts the answer of the next sign-ins: false fails them, nothing restores the profile's.
    void ScriptSignIn(std::optional<bool> answer) { scriptedAnswer_ = answer; }

    // GameServicesClient
    void Initialize(const Configuration& configuration) override;
    void SetDebugLogging(bool on) override { debugLogging_ = on; }
    GameServicesClient& Activate() override;
    bool Activated() const override { return activations_ > 0; }
    GameServicesClient::LocalUser& GetLocalUser() override { return *this; }
    void ReportProgress(const std::string& achievementId, double percent,
                        std::function<void(bool success)> done) override;
    void ShowAchievementsUI() override;

    // LocalUser
    void Authenticate(std::function<void(bool success)> done) override;
    bool Authenticated() const override { return authenticated_; }

    // The player's own switch on the screen. Signing out turns services off for later starts.
    void SignOut();
    // Shows the sign-in offer when the player is signed out; does nothing otherwise.
    void OfferSignIn();
    // Signs in from the offer, turning services back on.
    void SignInFromOffer();

    // Ids completed in the profile.
    std::vector<std::string> UnlockedIds() const;
    std::vector<Entry> Entries() const;
    int ActivationCount() const { return activations_; }
    // Set when the profile on disk could not be read or copied: it is then never written in
    // this run, and this says why, for the player; or when a damaged one was copied aside.
    // Empty otherwise.
    const std::string& ProfileProblem() const { return profileProblem_; }
    // False when ProfileProblem() says the profile will not be saved in this run.
    bool ProfileWritable() const { return profileWritable_; }
    bool Initialized() const { return initialized_; }
    // Called before each write of the profile to make sure the data folder is there (it may
    // make it again); false, with the reason, fails the write.
    void SetFolderKeeper(std::function<bool(std::string* error)> keeper) {
        folderKeeper_ = std::move(keeper);
    }
    // Why the last write of the profile failed (the system's words); empty once one succeeds.
    // The profile stays in memory, and each later change writes it whole again.
    const std::string& ProfileWriteFailure() const { return profileWriteFailure_; }
    // Writes the whole profile now: it went away with the data folder, which was made again.
    void WriteProfileAgain() { SaveProfile(); }

private:
    struct Profile {
        bool servicesOn = true;
        std::map<std::string, long long> unlocked; // id -> wall-clock ticks of completion
    };

    // Also decides whether this run may write the profile.
    Profile LoadProfile();
    void SaveProfile();
    void Debug(const std::string& text) const;
    std::string TitleOf(const std::string& achievementId) const;
    std::string ProfilePath() const { return dataDir_ + kProfileFile; }

    std::string dataDir_;
    engine::Log* log_ = nullptr;
    const engine::WallClock* clock_ = nullptr;
    std::vector<AchievementInfo> achievements_;
    Profile profile_;
    AchievementsScreen* screen_ = nullptr;
    AchievementBanner* banner_ = nullptr;
    std::optional<bool> scriptedAnswer_;
    bool initialized_ = false;
    bool debugLogging_ = false;
    bool authenticated_ = false;
    int activations_ = 0;
    bool profileWritable_ = true;
    std::string profileProblem_;
    std::string profileWriteFailure_;
    std::function<bool(std::string* error)> folderKeeper_;
};

} // namespace services
