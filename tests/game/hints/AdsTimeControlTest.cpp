#include "SceneFixture.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/hints/AdsTimeControl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using game::AdsTimeControl;

// The allowance on a panel that starts inactive, as the hints panel does; the clock is the
// headless wall clock, which moves only when a test moves it.
class AdsTimeControlTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        panel = &scene->CreateObject("HintsPanel");
        control = &panel->AddComponent<AdsTimeControl>();
        control->timeText = &scene->CreateObject("Time", panel).AddComponent<engine::TextLabel>();
        control->amountText =
            &scene->CreateObject("Amount", panel).AddComponent<engine::TextLabel>();
        panel->SetActive(false);
        scene->Load();
    }
    // Stores an allowance as a quit `secondsAgo` seconds before now would have.
    void StoreBefore(int amount, double secondsAgo) {
        prefs->SetInt("adsAmount", amount);
        prefs->SetString("saveDate", clock.Now().AddSeconds(-secondsAgo).ToBinaryText());
    }
    void Open() { panel->SetActive(true); }
    std::string Amount() const { return control->amountText->text; }
    std::string Time() const { return control->timeText->text; }

    engine::SceneObject* panel = nullptr;
    AdsTimeControl* control = nullptr;
};

TEST_F(AdsTimeControlTest, AFirstStartHoldsAFullAllowance) {
    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 54000);
    Frames(1);
    EXPECT_EQ(Amount(), "5/5");
    EXPECT_EQ(Time(), "TIME: 03:00:00");
    EXPECT_FLOAT_EQ(control->secondsAmount, 54000) << "no refill past the cap";
}

TEST_F(AdsTimeControlTest, TimeAwayIsCreditedOnActivation) {
    struct Case {
        const char* what;
        int stored;
        double secondsAgo;
        float expected;
        const char* amount;
        const char* time;
    };
    for (const Case& c : {
             Case{"four hours with 1.5 cycles", 16200, 4 * 3600, 30600, "2/5", "TIME: 00:30:00"},
             Case{"days closed", 0, 5 * 86400, 54000, "5/5", "TIME: 03:00:00"},
             Case{"clock set back 100 s", 0, -100, 0, "0/5", "TIME: 03:00:00"},
             Case{"clock set back a year", 20000, -365 * 86400.0, 20000, "1/5", "TIME: 00:26:40"},
             Case{"a fraction of a second", 100, 0.9, 100, "0/5", "TIME: 02:58:20"},
         }) {
        SCOPED_TRACE(c.what);
        StoreBefore(c.stored, c.secondsAgo);
        Open();
        EXPECT_FLOAT_EQ(control->secondsAmount, c.expected);
        EXPECT_EQ(control->diffSec, static_cast<int32_t>(c.secondsAgo));
        EXPECT_EQ(Amount(), c.amount);
        EXPECT_EQ(Time(), c.time);
        panel->SetActive(false);
    }
}

// The clock set back a year and then put right: the way back takes nothing, the way forward is
// credited as time away always is, up to the cap.
TEST_F(AdsTimeControlTest, AClockSetBackAndPutRightNeverTakesTheAllowanceAway) {
    constexpr double kYear = 365 * 86400.0;
    StoreBefore(20000, 0);
    clock.Advance(-kYear);
    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 20000);
    panel->SetActive(false);
    EXPECT_EQ(prefs->GetInt("adsAmount"), 20000);

    clock.Advance(kYear + 60);
    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 54000);
    panel->SetActive(false);

    prefs->SetInt("adsAmount", -31495998); // what an older build stored after such a clock
    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 0);
}

// Puts the machine in a time zone for one test and back afterwards.
class ZoneForTest {
public:
    explicit ZoneForTest(const char* zone) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneForTest() {
        if (saved_)
            ::setenv("TZ", saved_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(AdsTimeControlTest, TimeAwayIsCountedOnTheLocalClockAcrossADaylightSavingChange) {
    // Central European time; in 2026 the clocks go forward on 29 March at 02:00 and back on
    // 25 October at 03:00. Each case is two real hours away; the stored date is a local one,
    // so the credit is what the wall clock shows: one hour more in spring, one less in autumn.
    const ZoneForTest zone("CET-1CEST,M3.5.0,M10.5.0/3");
    using namespace std::chrono;
    const auto utc = [](sys_days day, hours time) {
        return engine::LocalDateTime::FromSystemTime(system_clock::time_point(day) + time);
    };
    struct Case {
        const char* what;
        engine::LocalDateTime stored, read;
        int32_t credited;
    };
    for (const Case& c : {
             Case{"forward", utc(2026y / March / 29, 0h), utc(2026y / March / 29, 2h), 3 * 3600},
             Case{"back", utc(2026y / October / 24, 23h), utc(2026y / October / 25, 1h), 3600},
             Case{"no change", utc(2026y / June / 1, 0h), utc(2026y / June / 1, 2h), 2 * 3600},
         }) {
        SCOPED_TRACE(c.what);
        clock = backends::SimulatedWallClock(c.read);
        prefs->SetInt("adsAmount", 0);
        prefs->SetString("saveDate", c.stored.ToBinaryText());
        Open();
        EXPECT_EQ(control->diffSec, c.credited);
        EXPECT_FLOAT_EQ(control->secondsAmount, static_cast<float>(c.credited));
        panel->SetActive(false);
    }
}

TEST_F(AdsTimeControlTest, AnUnreadableSaveDateCreditsNothingAndIsReplacedOnStore) {
    prefs->SetInt("adsAmount", 20000);
    prefs->SetString("saveDate", "yesterday");
    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 20000);
    EXPECT_EQ(control->diffSec, 0);
    ASSERT_FALSE(logLines.empty());
    EXPECT_NE(logLines.back().find("yesterday"), std::string::npos) << logLines.back();
    panel->SetActive(false);
    EXPECT_EQ(prefs->GetString("saveDate"), clock.Now().ToBinaryText());
    EXPECT_EQ(prefs->GetString("saveDate")[0], '-') << "a local-time value reads as negative";
}

TEST_F(AdsTimeControlTest, StoresOnDeactivationAndQuitButNotOnPause) {
    prefs->SetInt("adsAmount", 1000);
    Open();
    control->secondsAmount = 10800.5f;
    scene->Pause(true);
    EXPECT_EQ(prefs->GetInt("adsAmount"), 1000);
    EXPECT_FALSE(prefs->HasKey("saveDate"));

    clock.Advance(60);
    panel->SetActive(false);
    EXPECT_EQ(prefs->GetInt("adsAmount"), 10800) << "halves round to even";
    EXPECT_EQ(prefs->GetString("saveDate"), clock.Now().ToBinaryText());

    Open();
    EXPECT_FLOAT_EQ(control->secondsAmount, 10800);
    control->secondsAmount = 10801.5f;
    clock.Advance(30);
    scene->Quit();
    EXPECT_EQ(prefs->GetInt("adsAmount"), 10802);
    EXPECT_EQ(prefs->GetString("saveDate"), clock.Now().ToBinaryText());
}

TEST_F(AdsTimeControlTest, StoredSecondsRoundHalvesToEven) {
    EXPECT_EQ(AdsTimeControl::StoredSeconds(10800.4f), 10800);
    EXPECT_EQ(AdsTimeControl::StoredSeconds(10800.5f), 10800);
    EXPECT_EQ(AdsTimeControl::StoredSeconds(10801.5f), 10802);
    EXPECT_EQ(AdsTimeControl::StoredSeconds(-2.5f), -2);
    EXPECT_EQ(AdsTimeControl::StoredSeconds(-1e12f), INT32_MIN) << "clamped, not overflowed";
}

TEST_F(AdsTimeControlTest, TimeTextTruncatesEachField) {
    EXPECT_EQ(AdsTimeControl::TimeText(10799.7f), "TIME: 02:59:59");
    EXPECT_EQ(AdsTimeControl::TimeText(10800), "TIME: 03:00:00");
    EXPECT_EQ(AdsTimeControl::TimeText(59.99f), "TIME: 00:00:59");
    EXPECT_EQ(AdsTimeControl::TimeText(360000), "TIME: 100:00:00");
}

TEST_F(AdsTimeControlTest, RefillsOneSecondPerSecondEvenNearTheCap) {
    prefs->SetInt("adsAmount", 40000);
    Open();
    Frames(600);
    EXPECT_NEAR(control->secondsAmount, 40010, 0.01);
    EXPECT_EQ(Amount(), "3/5");

    control->secondsAmount -= 10800; // a hint taken between frames
    Frames(60);
    EXPECT_NEAR(control->secondsAmount, 29211, 0.01);
}

TEST_F(AdsTimeControlTest, RefillStopsOnlyOnceTheCapIsPassed) {
    Open();
    control->secondsAmount = 53999.995f;
    Frames(2);
    EXPECT_GT(control->secondsAmount, 54000);
    EXPECT_LT(control->secondsAmount, 54000 + 1 / 60.0f + 0.001f);
    EXPECT_EQ(Amount(), "5/5");
    EXPECT_EQ(Time(), "TIME: 03:00:00");
}

} // namespace
