/*
 * Starts the real program with --contact-sheet and judges it from outside, by its exit status and
 * by the picture it saved, loaded back with SDL_image.
 */
#include "app/ContactSheet.h"
#include "ProgramRunner.h"

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <string>

namespace {

int RunDruse(const std::string& args) {
    const int raw = std::system((fixtures::ProgramCommand() + " " + args).c_str());
    // A child ended by a signal has no exit code; -1 stands apart from the real codes 0 to 255.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(ContactSheetTest, SavesOneCellForEveryItem) {
    fixtures::ProgramRunner runner("contact-sheet");
    const std::string path = runner.Folder() + "/sheet.png";
    ASSERT_EQ(RunDruse("--contact-sheet '" + path + "'"), 0);
    SDL_Surface* sheet = IMG_Load(path.c_str());
    ASSERT_TRUE(sheet) << IMG_GetError();
    // 45 elements, 5 extra elements and the minerals, a dozen to a row.
    EXPECT_EQ(sheet->w, app::ContactSheet::kColumns * app::ContactSheet::kCellWidth);
    // Integer division makes this a lower bound: at a dozen columns 200 / 12 gives 16 rows.
    EXPECT_GE(sheet->h / app::ContactSheet::kCellHeight, (50 + 150) / app::ContactSheet::kColumns);
    SDL_FreeSurface(sheet);
}

TEST(ContactSheetTest, AFileThatCannotBeWrittenFails) {
    fixtures::ProgramRunner runner("contact-sheet-bad");
    EXPECT_EQ(
        RunDruse("--contact-sheet '" + runner.Folder() + "/no/such/folder/sheet.png' 2>/dev/null"),
        1);
    EXPECT_NE(RunDruse("--contact-sheet 2>/dev/null"), 0);
}

} // namespace
