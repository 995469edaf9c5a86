#include "game/hints/AdsTimeControl.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "engine/util/WallClock.h"

#include <algorithm>
#include <cassert>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>

namespace game {

namespace {
int32_t ClampToInt32(double value) {
    constexpr double lowest = std::numeric_limits<int32_t>::min();
    constexpr double highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, lowest, highest));
}

} // namespace

std::string AdsTimeControl::TimeText(float timeSeconds) {
    const int64_t hours = static_cast<int64_t>(timeSeconds) / 3600;
    const float inHour = std::fmod(timeSeconds, 3600.0f);
    const int64_t minutes = static_cast<int64_t>(inHour) / 60;
    const int64_t seconds = static_cast<int64_t>(std::fmod(inHour, 60.0f));
    char text[64];
    std::snprintf(text, sizeof text, "TIME: %02" PRId64 ":%02" PRId64 ":%02" PRId64, hours, minutes,
                  seconds);
    return text;
}

int32_t AdsTimeControl::StoredSeconds(float seconds) {
    // rint rounds halves to even in the default rounding mode; the clamp keeps a clock set
    // back by decades from overflowing the stored integer.
    return ClampToInt32(std::rint(static_cast<double>(seconds)));
}

void AdsTimeControl::StoreAmount() const {
    GetScene().Prefs().SetInt(kAmountKey, StoredSeconds(secondsAmount));
}

void AdsTimeControl::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("timeText", timeText).Need("amountText", amountText);
}

void AdsTimeControl::OnActivate() {
    assert(oneCycleSeconds > 0 && "AdsTimeControl needs a positive oneCycleSeconds");
    RestoreAndCredit();
    UpdateLabels();
}

void AdsTimeControl::OnDeactivate() { Store(); }

void AdsTimeControl::OnQuit() { Store(); }

void AdsTimeControl::RestoreAndCredit() {
    engine::PreferenceStore& prefs = GetScene().Prefs();
    secondsAmount = static_cast<float>(prefs.GetInt(kAmountKey, ClampToInt32(MostSeconds())));
    currentDate = GetScene().Clock().Now();
    const std::string stored =
        prefs.HasKey(kDateKey) ? prefs.GetString(kDateKey) : currentDate.ToBinaryText();
    const std::optional<int64_t> binary = engine::LocalDateTime::ParseInt64(stored);
    if (binary) {
        startDate = engine::LocalDateTime::FromBinary(*binary);
        diffSec = ClampToInt32(static_cast<double>(
            engine::LocalDateTime::WholeSecondsBetween(startDate, currentDate)));
    } else {
        GetScene().GetLog().Warning("AdsTimeControl: the stored \"saveDate\" '" + stored +
                                    "' is not a date; no time away is credited");
        startDate = currentDate;
        diffSec = 0;
    }
    // A clock set back credits nothing rather than taking the allowance away: the time did not
    // run backwards for the player. (A negative amount stored by an older build is put right.)
    secondsAmount = std::max(0.0f, secondsAmount) + static_cast<float>(std::max(0, diffSec));
    if (secondsAmount > MostSeconds()) secondsAmount = MostSeconds();
    exactSeconds_ = secondsAmount;
}

void AdsTimeControl::Store() {
    engine::PreferenceStore& prefs = GetScene().Prefs();
    prefs.SetString(kDateKey, GetScene().Clock().Now().ToBinaryText());
    StoreAmount();
}

void AdsTimeControl::OnFrame() {
    if (secondsAmount < MostSeconds()) {
        // A float near 50000 s moves in steps of 1/256 s, so adding 1/60 s frames to it
        // straight away would refill several percent too slowly or too fast. The sum is kept
        // in a double; a change made from outside (a hint) is taken over first.
        if (secondsAmount != static_cast<float>(exactSeconds_)) exactSeconds_ = secondsAmount;
        exactSeconds_ += GetScene().time.frameTime;
        secondsAmount = static_cast<float>(exactSeconds_);
    }
    UpdateLabels();
}

void AdsTimeControl::UpdateLabels() {
    const float cycle = static_cast<float>(oneCycleSeconds);
    timeText->text = TimeText(cycle - std::fmod(secondsAmount, cycle));
    if (secondsAmount >= MostSeconds()) {
        amountText->text = std::to_string(kMostAds) + "/" + std::to_string(kMostAds);
        timeText->text = TimeText(cycle);
        return;
    }
    int held = 0;
    for (int count = kMostAds - 1; count >= 1; --count) {
        if (secondsAmount >= static_cast<float>(count) * cycle) {
            held = count;
            break;
        }
    }
    amountText->text = std::to_string(held) + "/" + std::to_string(kMostAds);
}

} // namespace game
