/*
 * Runs a table of environments through the choice of data folder, checking both the folder chosen
 * and whether SDL's callback was called to get it.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(DataDirTest, TheDesktopKeepsXdgAndHomeAndElseTheAppGetsSdlsFolder) {
    struct Case {
        bool usesXdg;
        const char* xdg;
        const char* home;
        std::string prefPath;
        std::string expected;
        bool asksSdl;
    };
    // With usesXdg set, the XDG folder goes before the home folder, and an empty value counts like
    // a null one. In the fifth row usesXdg is false, so both are passed over although they are
    // set.
    const Case cases[] = {
        {true, "/x/data/", "/home/a", "/pref", "/x/data/druse", false},
        {true, "", "/home/a", "/pref", "/home/a/.local/share/druse", false}, // empty is unset
        {true, nullptr, "/home/a", "/pref", "/home/a/.local/share/druse", false},
        {true, nullptr, "", "/pref", "/pref", true},
        {false, "/x/data", "/", "/data/user/0/app/files", "/data/user/0/app/files", true},
        {false, nullptr, nullptr, "", "druse-data", true}, // nowhere at all: the working folder
    };
    for (const Case& c : cases) {
        bool asked = false;
        // The callback notes that it ran, so a needless call fails the test even when the folder
        // is right.
        const std::string chosen = app::ChooseDataDir({c.usesXdg, c.xdg, c.home, [&] {
                                                           asked = true;
                                                           return c.prefPath;
                                                       }});
        EXPECT_EQ(chosen, c.expected) << c.expected;
        EXPECT_EQ(asked, c.asksSdl) << c.expected << ": SDL's folder is made when asked for";
    }
}

} // namespace
