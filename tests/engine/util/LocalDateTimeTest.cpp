#include "engine/util/LocalDateTime.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using engine::LocalDateTime;
using namespace std::chrono;

constexpr int64_t Second = LocalDateTime::TicksPerSecond;
constexpr int64_t Hour = 3600 * Second;
constexpr int64_t Y2000Ticks = 630'822'816'000'000'000;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t July2000Ticks = 630'980'064'000'000'000;           // 2000-07-01 00:00
constexpr int64_t LocalMarker = std::numeric_limits<int64_t>::min(); // bit 63 alone

system_clock::time_point Utc(sys_days day, seconds time = seconds(0)) {
    return system_clock::time_point(day) + time;
}

// Runs each test in a known zone and puts the machine's zone back afterwards.
class LocalDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        UseZone("UTC");
    }
    void TearDown() override {
        if (savedTz_)
            ::setenv("TZ", savedTz_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

    static void UseZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }

private:
    std::optional<std::string> savedTz_;
};

TEST_F(LocalDateTimeTest, SystemTimeGivesKnownTicksInUtc) {
    const struct {
        const char* name;
        system_clock::time_point time;
        int64_t ticks;
    } cases[] = {
        {"unix epoch", Utc(sys_days(1970y / 1 / 1)), UnixEpochTicks},
        {"2000", Utc(sys_days(2000y / 1 / 1)), Y2000Ticks},
        {"2000 plus a day and a second", Utc(sys_days(2000y / 1 / 2), 1s),
         Y2000Ticks + 86'400 * Second + Second},
        {"microseconds are whole ticks", Utc(sys_days(1970y / 1 / 1)) + microseconds(1'234),
         UnixEpochTicks + 12'340},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LocalDateTime::FromSystemTime(c.time).Ticks(), c.ticks);
    }
}

TEST_F(LocalDateTimeTest, SystemTimeDropsSubTickPartDownwards) {
    // libc++'s system clock counts microseconds, which are whole ticks: nothing to drop there.
    if (system_clock::period::den <= LocalDateTime::TicksPerSecond)
        GTEST_SKIP() << "the system clock counts no finer than a tick";
    const auto epochPlus = [](nanoseconds offset) {
        return Utc(sys_days(1970y / 1 / 1)) + floor<system_clock::duration>(offset);
    };
    EXPECT_EQ(LocalDateTime::FromSystemTime(epochPlus(nanoseconds(1'234'567))).Ticks(),
              UnixEpochTicks + 12'345);
    EXPECT_EQ(LocalDateTime::FromSystemTime(epochPlus(nanoseconds(-50))).Ticks(),
              UnixEpochTicks - 1);
}

TEST_F(LocalDateTimeTest, SystemTimeFollowsZoneOffsetOfThatMoment) {
    UseZone("Europe/Berlin");
    EXPECT_EQ(LocalDateTime::FromSystemTime(Utc(sys_days(2000y / 1 / 1))).Ticks(),
              Y2000Ticks + Hour);
    EXPECT_EQ(LocalDateTime::FromSystemTime(Utc(sys_days(2000y / 7 / 1))).Ticks(),
              July2000Ticks + 2 * Hour);
}

TEST_F(LocalDateTimeTest, BinaryHoldsUtcTicksWithLocalMarker) {
    const struct {
        const char* zone;
        int64_t localTicks;
        int64_t utcTicks;
    } cases[] = {
        {"UTC", Y2000Ticks, Y2000Ticks},
        {"UTC", 0, 0},
        {"Europe/Berlin", Y2000Ticks + Hour, Y2000Ticks},
        {"Europe/Berlin", July2000Ticks + 2 * Hour, July2000Ticks},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.localTicks));
        UseZone(c.zone);
        const LocalDateTime local = LocalDateTime::FromLocalTicks(c.localTicks);
        EXPECT_EQ(local.ToBinary(), LocalMarker | c.utcTicks);
        EXPECT_EQ(LocalDateTime::FromBinary(local.ToBinary()), local);
    }
    UseZone("UTC");
    EXPECT_EQ(LocalDateTime::FromLocalTicks(Y2000Ticks).ToBinary(), -8'592'549'220'854'775'808);
}

TEST_F(LocalDateTimeTest, StoredTextIsNegativeAndParsesBack) {
    UseZone("Europe/Berlin");
    const LocalDateTime moment = LocalDateTime::FromLocalTicks(Y2000Ticks + Hour);
    const std::string text = moment.ToBinaryText();
    EXPECT_EQ(text, "-8592549220854775808");
    const std::optional<int64_t> parsed = LocalDateTime::ParseInt64(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(LocalDateTime::FromBinary(*parsed), moment);
}

TEST_F(LocalDateTimeTest, BinaryMeansSameInstantInAnotherZone) {
    UseZone("Europe/Berlin");
    const int64_t stored = LocalDateTime::FromLocalTicks(July2000Ticks + 2 * Hour).ToBinary();
    UseZone("UTC");
    EXPECT_EQ(LocalDateTime::FromBinary(stored).Ticks(), July2000Ticks);
    UseZone("America/New_York");
    EXPECT_EQ(LocalDateTime::FromBinary(stored).Ticks(), July2000Ticks - 4 * Hour);
}

TEST_F(LocalDateTimeTest, FromBinaryReadsEveryMarker) {
    UseZone("Europe/Berlin");
    const int64_t utcMarker = int64_t{1} << 62;
    EXPECT_EQ(LocalDateTime::FromBinary(utcMarker | Y2000Ticks).Ticks(), Y2000Ticks + Hour);
    EXPECT_EQ(LocalDateTime::FromBinary(LocalMarker | Y2000Ticks).Ticks(), Y2000Ticks + Hour);
    // No marker: already local ticks.
    EXPECT_EQ(LocalDateTime::FromBinary(Y2000Ticks).Ticks(), Y2000Ticks);
}

TEST_F(LocalDateTimeTest, RoundTripsAcrossRangeAndClockChanges) {
    // Berlin 2021: clocks went back at 03:00 on 31 October; 02:30 happened twice.
    const int64_t fallBackDay = LocalDateTime::FromSystemTime(Utc(sys_days(2021y / 10 / 31)))
                                    .Ticks(); // UTC zone here, so these are plain dates
    const int64_t cases[] = {
        0,
        LocalDateTime::MaxTicks,
        Y2000Ticks,
        July2000Ticks + 123'456'789,
        fallBackDay + 2 * Hour + Hour / 2,
        UnixEpochTicks - 1,
    };
    for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"}) {
        UseZone(zone);
        for (const int64_t ticks : cases) {
            SCOPED_TRACE(std::string(zone) + " " + std::to_string(ticks));
            const LocalDateTime local = LocalDateTime::FromLocalTicks(ticks);
            EXPECT_EQ(LocalDateTime::FromBinary(local.ToBinary()).Ticks(), ticks);
            EXPECT_LT(local.ToBinary(), 0);
        }
    }
}

TEST_F(LocalDateTimeTest, SkippedWallTimeMovesForward) {
    // Berlin 2021: clocks jumped from 02:00 to 03:00 on 28 March, so 02:30 never happened.
    const int64_t day = LocalDateTime::FromSystemTime(Utc(sys_days(2021y / 3 / 28))).Ticks();
    UseZone("Europe/Berlin");
    const LocalDateTime skipped = LocalDateTime::FromLocalTicks(day + 2 * Hour + Hour / 2);
    EXPECT_EQ(LocalDateTime::FromBinary(skipped.ToBinary()).Ticks(), day + 3 * Hour + Hour / 2);
}

TEST_F(LocalDateTimeTest, LocalTicksAreClampedToRange) {
    EXPECT_EQ(LocalDateTime::FromLocalTicks(-5).Ticks(), 0);
    EXPECT_EQ(LocalDateTime::FromLocalTicks(std::numeric_limits<int64_t>::max()).Ticks(),
              LocalDateTime::MaxTicks);
    EXPECT_EQ(LocalDateTime::FromLocalTicks(12).Ticks(), 12);
}

TEST_F(LocalDateTimeTest, ParseInt64AcceptsOnlyPlainDecimal) {
    const struct {
        const char* text;
        std::optional<int64_t> value;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"42", 42},
        {"007", 7},
        {"-8592549220854775808", -8'592'549'220'854'775'808},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+1", std::nullopt},
        {"--1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1\n", std::nullopt},
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"\xd9\xa1", std::nullopt}, // a digit, but not an ASCII one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(LocalDateTime::ParseInt64(c.text), c.value);
    }
    // The view's end is respected, not the terminating zero behind it.
    EXPECT_EQ(LocalDateTime::ParseInt64(std::string_view("123", 2)), 12);
}

TEST_F(LocalDateTimeTest, WholeSecondsDropFractionTowardZero) {
    const int64_t base = Y2000Ticks;
    const struct {
        int64_t deltaTicks;
        int64_t seconds;
    } cases[] = {
        {0, 0},
        {Second - 1, 0},
        {-(Second - 1), 0},
        {Second, 1},
        {-Second, -1},
        {Second * 3 / 2, 1},
        {-Second * 3 / 2, -1},
        {Hour + Second - 1, 3600},
        {-(Hour + Second - 1), -3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deltaTicks);
        const auto from = LocalDateTime::FromLocalTicks(base);
        const auto to = LocalDateTime::FromLocalTicks(base + c.deltaTicks);
        EXPECT_EQ(LocalDateTime::WholeSecondsBetween(from, to), c.seconds);
    }
    EXPECT_EQ(
        LocalDateTime::WholeSecondsBetween(LocalDateTime::FromLocalTicks(0),
                                           LocalDateTime::FromLocalTicks(LocalDateTime::MaxTicks)),
        LocalDateTime::MaxTicks / Second);
}

TEST_F(LocalDateTimeTest, AddSecondsIsExactAtPresentDayTicks) {
    const auto start = LocalDateTime::FromLocalTicks(Y2000Ticks + 3);
    const struct {
        double seconds;
        int64_t ticks;
    } cases[] = {
        {1.0, Y2000Ticks + 3 + Second},
        {-1.0, Y2000Ticks + 3 - Second},
        {0.5, Y2000Ticks + 3 + Second / 2},
        {1e-7, Y2000Ticks + 4},
        {86'400.0 * 365, Y2000Ticks + 3 + 86'400 * 365 * Second},
        {0.0, Y2000Ticks + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(start.AddSeconds(c.seconds).Ticks(), c.ticks);
    }
}

TEST_F(LocalDateTimeTest, AddSecondsClampsAndIgnoresNan) {
    const auto start = LocalDateTime::FromLocalTicks(Y2000Ticks);
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(start.AddSeconds(1e300).Ticks(), LocalDateTime::MaxTicks);
    EXPECT_EQ(start.AddSeconds(inf).Ticks(), LocalDateTime::MaxTicks);
    EXPECT_EQ(start.AddSeconds(-inf).Ticks(), 0);
    EXPECT_EQ(start.AddSeconds(-1e12).Ticks(), 0);
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
}

} // namespace
