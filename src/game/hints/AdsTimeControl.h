#pragma once

#include "engine/core/Component.h"
#include "engine/util/LocalDateTime.h"

#include <cstdint>
#include <string>

namespace engine {
class TextLabel;
}

namespace game {

// The allowance of rewarded adverts: seconds that refill one a second up to five cycles, shown
// as adverts held ("3/5") and a countdown to the next, and carried across restarts in the
// preference store with the moment it was stored so that time away is credited.
class AdsTimeControl : public engine::Component {
public:
    static constexpr int kMostAds = 5;
    static constexpr const char* kAmountKey = "adsAmount";
    static constexpr const char* kDateKey = "saveDate";

    engine::LocalDateTime currentDate;
    engine::LocalDateTime startDate;
    engine::TextLabel* timeText = nullptr;
    engine::TextLabel* amountText = nullptr;
    int32_t oneCycleSeconds = 10800;
    int32_t diffSec = 0;
    float secondsAmount = 0;

    // "TIME: HH:MM:SS" for a number of seconds.
    static std::string TimeText(float timeSeconds);
    // The allowance as the store keeps it: rounded to the nearest whole second, halves to even.
    static int32_t StoredSeconds(float seconds);
    // Writes the allowance alone under "adsAmount", leaving "saveDate" as it is.
    void StoreAmount() const;
    float MostSeconds() const { return static_cast<float>(kMostAds) * oneCycleSeconds; }
    // Stores the allowance with the moment, so time away is credited: on deactivation, on quit
    // and when the application goes to the background, where it may be ended without a quit.
    void Store();

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnActivate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnQuit() override;

private:
    void RestoreAndCredit();
    void UpdateLabels();

    // The refill's running sum, finer than secondsAmount.
    double exactSeconds_ = 0;
};

} // namespace game
