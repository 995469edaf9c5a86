#include "engine/util/DecimalText.h"

#include <gtest/gtest.h>

#include <locale>
#include <optional>
#include <string>

namespace {

using engine::ParseDecimal;

TEST(DecimalTextTest, ReadsDecimalNumbers) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"0", 0},       {"42", 42},         {"-3.25", -3.25},  {".5", 0.5},
        {"5.", 5},      {"1e3", 1000},      {"2.5E-2", 0.025}, {"1e+2", 100},
        {"-0.1", -0.1}, {"540.75", 540.75}, {"007", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> parsed = ParseDecimal(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.value); // correctly rounded, so exactly the literal's double
    }
}

TEST(DecimalTextTest, RefusesAnythingElse) {
    for (const char* text :
         {"",   "-",   ".",    "-.",  "+1",   " 1",  "1 ",    "1,5",    "1.2.3", "e5",
          "1e", "1e-", "0x10", "inf", "-inf", "nan", "1e999", "-1e999", "abc",   "12abc"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseDecimal(text));
    }
}

// A locale whose decimal point is a comma, as in much of Europe.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(DecimalTextTest, PointStaysADotInAnyLocale) {
    const std::locale saved =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    const std::optional<double> dot = ParseDecimal("2.5");
    const std::optional<double> comma = ParseDecimal("2,5");
    std::locale::global(saved);
    ASSERT_TRUE(dot);
    EXPECT_EQ(*dot, 2.5);
    EXPECT_FALSE(comma);
}

} // namespace
