#include "services/gameservices/OfflineGameServices.h"

#include "engine/storage/files.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"
#include "services/gameservices/AchievementBanner.h"
#include "services/gameservices/AchievementsScreen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <filesystem>

namespace services {

namespace {

// "YYYY-MM-DD" of a local moment (ticks since 1 January of year 1).
std::string DateText(long long ticks) {
    constexpr long long kTicksPerDay = engine::LocalDateTime::TicksPerSecond * 86400LL;
    constexpr long long kDaysToUnixEpoch = 719162; // 0001-01-01 to 1970-01-01
    // Days to civil date, after the well-known era arithmetic.
    long long z = ticks / kTicksPerDay - kDaysToUnixEpoch + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long day = doy - (153 * mp + 2) / 5 + 1;
    const long long month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", year, month, day);
    return text;
}

} // namespace

void OfflineGameServices::Attach(std::string dataDir, engine::Log& log,
                                 const engine::WallClock& clock,
                                 std::vector<AchievementInfo> achievements,
                                 AchievementsScreen* screen) {
    dataDir_ = std::move(dataDir);
    log_ = &log;
    clock_ = &clock;
    achievements_ = std::move(achievements);
    screen_ = screen;
    authenticated_ = false; // a new scene signs in anew
    profile_ = LoadProfile();
}

void OfflineGameServices::Detach(const AchievementsScreen* screen) {
    if (screen_ != screen) return; // a newer scene has attached meanwhile
    dataDir_.clear();
    log_ = nullptr;
    clock_ = nullptr;
    achievements_.clear();
    screen_ = nullptr;
    authenticated_ = false;
    profile_ = Profile{};
}

void OfflineGameServices::Initialize(const Configuration&) {
    initialized_ = true;
    Debug("game services: initialised");
}

GameServicesClient& OfflineGameServices::Activate() {
    assert(initialized_ && "game services are activated before they are initialised");
    ++activations_;
    Debug("game services: activated");
    return *this;
}

void OfflineGameServices::Authenticate(std::function<void(bool)> done) {
    bool success = false;
    if (scriptedAnswer_ && !*scriptedAnswer_)
        success = false;
    else
        success = log_ && profile_.servicesOn;
    authenticated_ = success;
    Debug(success ? "game services: signed in" : "game services: sign-in refused");
    if (done) done(success);
}

void OfflineGameServices::ReportProgress(const std::string& achievementId, double percent,
                                         std::function<void(bool)> done) {
    const bool known = std::any_of(achievements_.begin(), achievements_.end(),
                                   [&](const AchievementInfo& a) { return a.id == achievementId; });
    if (!authenticated_ || !known) {
        Debug("game services: report refused for " + achievementId);
        if (done) done(false);
        return;
    }
    if (percent >= 100.0) {
        // The first completion is the one the player earned; later reports change nothing.
        if (!profile_.unlocked.count(achievementId)) {
            profile_.unlocked[achievementId] = clock_ ? clock_->Now().Ticks() : 0;
            SaveProfile();
            if (banner_) banner_->Announce(TitleOf(achievementId));
        }
    }
    Debug("game services: reported " + achievementId);
    if (done) done(true);
}

std::string OfflineGameServices::TitleOf(const std::string& achievementId) const {
    for (const AchievementInfo& info : achievements_)
        if (info.id == achievementId) return info.title.empty() ? info.id : info.title;
    return achievementId;
}

void OfflineGameServices::ShowAchievementsUI() {
    if (!authenticated_ || !screen_) return;
    screen_->ShowList(Entries());
}

void OfflineGameServices::SignOut() {
    if (!log_) return;
    profile_.servicesOn = false;
    SaveProfile();
    authenticated_ = false;
    if (screen_) screen_->ShowOffer();
}

void OfflineGameServices::OfferSignIn() {
    if (authenticated_ || !screen_) return;
    screen_->ShowOffer();
}

void OfflineGameServices::SignInFromOffer() {
    if (!log_) return;
    profile_.servicesOn = true;
    SaveProfile();
    Authenticate(nullptr);
    if (screen_ && authenticated_) screen_->ShowList(Entries());
}

std::vector<std::string> OfflineGameServices::UnlockedIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, ticks] : profile_.unlocked)
        ids.push_back(id);
    return ids;
}

std::vector<OfflineGameServices::Entry> OfflineGameServices::Entries() const {
    std::vector<Entry> entries;
    for (const AchievementInfo& info : achievements_) {
        Entry entry{info, false, ""};
        if (auto found = profile_.unlocked.find(info.id); found != profile_.unlocked.end()) {
            entry.unlocked = true;
            entry.unlockedOn = DateText(found->second);
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

OfflineGameServices::Profile OfflineGameServices::LoadProfile() {
    using Status = engine::FileContents::Status;
    Profile profile;
    profileWritable_ = true;
    profileProblem_.clear();
    profileWriteFailure_.clear();
    if (!log_) return profile;
    const engine::FileContents file = engine::ReadFile(ProfilePath());
    if (file.status == Status::Missing) return profile;
    if (file.status != Status::Read) {
        // The achievements in it are still the player's: never write over them.
        profileWritable_ = false;
        profileProblem_ = "Your achievements could not be read, so new ones will not be kept in "
                          "this run. The achievements file is left as it was.";
        log_->Warning("game services profile " + ProfilePath() + " cannot be read (" + file.error +
                      "); left it as it is; it will not be saved in this run");
        return profile;
    }
    const auto document = nlohmann::json::parse(file.bytes, nullptr, false);
    const auto damaged = [&](const std::string& why) {
        std::string copyError;
        if (!engine::KeepDamagedCopy(ProfilePath(), &copyError)) {
            profileWritable_ = false;
            profileProblem_ = "Your achievements file is damaged and no copy of it could be kept, "
                              "so new achievements will not be kept in this run.";
            log_->Warning("game services profile " + ProfilePath() + " is damaged (" + why +
                          "); could not keep a copy (" + copyError +
                          "), so it will not be written over in this run");
        } else {
            profileProblem_ = "Your achievements were damaged and start again. Copy kept: " +
                              std::filesystem::path(ProfilePath()).filename().string() +
                              ".damaged.";
            log_->Warning("game services profile " + ProfilePath() + " is damaged (" + why +
                          "); kept a copy as " + ProfilePath() +
                          ".damaged and started from a fresh profile");
        }
        return Profile{};
    };
    if (!document.is_object()) return damaged("not a JSON object");
    if (auto on = document.find("servicesOn"); on != document.end()) {
        if (!on->is_boolean()) return damaged("servicesOn is not true or false");
        profile.servicesOn = on->get<bool>();
    }
    if (auto unlocked = document.find("unlocked"); unlocked != document.end()) {
        if (!unlocked->is_object()) return damaged("unlocked is not an object");
        for (const auto& [id, ticks] : unlocked->items()) {
            if (!ticks.is_number_integer())
                return damaged("the time of " + id + " is not a number");
            profile.unlocked[id] = ticks.get<long long>();
        }
    }
    return profile;
}

void OfflineGameServices::SaveProfile() {
    if (!log_ || !profileWritable_) return;
    nlohmann::json document;
    document["servicesOn"] = profile_.servicesOn;
    document["unlocked"] = nlohmann::json::object();
    for (const auto& [id, ticks] : profile_.unlocked)
        document["unlocked"][id] = ticks;
    std::string error;
    const std::string text =
        document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if ((folderKeeper_ && !folderKeeper_(&error)) ||
        !engine::WriteFileAtomically(ProfilePath(), text, &error)) {
        profileWriteFailure_ = engine::FailureReason(error);
        log_->Warning("cannot write the game services profile " + ProfilePath() + ": " + error);
        return;
    }
    profileWriteFailure_.clear();
}

void OfflineGameServices::Debug(const std::string& text) const {
    if (debugLogging_ && log_) log_->Info(text);
}

} // namespace services
