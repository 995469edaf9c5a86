#include "engine/text/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, ValidTextPassesAndEveryInvalidByteBecomesOneReplacement) {
    const std::string fffd = std::string(engine::kReplacementCharacter);
    const struct {
        const char* name;
        std::string text;
        std::string repaired; // empty: the text is valid as it is
    } cases[] = {
        {"ascii", "quartz", ""},
        {"two, three and four bytes", "\xc3\xa9 \xe2\x82\x82 \xf0\x9f\x92\x8e", ""},
        {"empty", "", ""},
        {"a stray continuation byte", "a\x80z", "a" + fffd + "z"},
        {"a byte never used", "\xff", fffd},
        {"an overlong form", "\xc0\xaf", fffd + fffd},
        {"a surrogate", "\xed\xa0\x80", fffd + fffd + fffd},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"cut short at the end", "ok\xe2\x82", "ok" + fffd + fffd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::IsValidUtf8(c.text), c.repaired.empty());
        const std::string repaired = engine::SanitizeUtf8(c.text);
        EXPECT_EQ(repaired, c.repaired.empty() ? c.text : c.repaired);
        EXPECT_TRUE(engine::IsValidUtf8(repaired));
    }
}

} // namespace
