#include "ProgramRunner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using fixtures::Script;

// A stroke from the Iron cell of the element list (at 120, 650 on the default screen; the
// list's column ends at x = 230, where the work area begins), at an angle from the horizontal
// (upwards positive) and of a length in pixels.
struct Stroke {
    float degrees;
    float length;
    bool pulled; // an Iron work object lies where the finger was lifted
};

void PrintTo(const Stroke& s, std::ostream* out) { *out << s.degrees << "deg " << s.length; }

class ListDrag : public testing::TestWithParam<Stroke> {};

// A drag that leaves the list's column pulls the item out at any angle; a swipe that stays in
// the column scrolls the list and places nothing.
TEST_P(ListDrag, LeavingTheColumnPullsTheItemOutAndStayingInItScrolls) {
    const Stroke& s = GetParam();
    const float radians = s.degrees * std::numbers::pi_v<float> / 180;
    const int x = static_cast<int>(std::lround(120 + s.length * std::cos(radians)));
    const int y = static_cast<int>(std::lround(650 - s.length * std::sin(radians)));
    fixtures::ProgramRunner runner("list-drag");
    const auto run =
        runner.Run(Script("workplace-start.txt") + "drag 120 650 " + std::to_string(x) + " " +
                   std::to_string(y) + "\ndump lifted\nwait 0.5\ndump settled\n");
    ASSERT_EQ(run.status, 0) << run.errors;

    const auto settled = run.Dump("settled");
    ASSERT_EQ(settled["workObjects"].size(), s.pulled ? 1u : 0u) << "to " << x << ", " << y;
    float contentY = 0;
    const auto lifted = run.Dump("lifted");
    for (const auto& object : lifted["objects"])
        if (object["path"] == "Canvas/ElementColumn/List/Content")
            contentY = object["anchoredPosition"][1];
    if (s.pulled) {
        EXPECT_EQ(settled["workObjects"][0]["item"], "Iron");
        EXPECT_EQ(contentY, 0) << "the list stands as it did";
    } else if (s.length >= 10) {
        EXPECT_NE(contentY, 0) << "the list scrolled under the finger";
    }
}

INSTANTIATE_TEST_SUITE_P(AnglesAndLengths, ListDrag,
                         testing::Values(Stroke{0, 220, true}, Stroke{20, 260, true},
                                         Stroke{47.5f, 326, true}, Stroke{60, 300, true},
                                         Stroke{75, 500, true}, Stroke{-60, 300, true},
                                         Stroke{-50, 250, true}, Stroke{90, 300, false},
                                         Stroke{85, 400, false}, Stroke{-90, 200, false},
                                         Stroke{80, 450, false}, Stroke{45, 4, false}));

} // namespace
