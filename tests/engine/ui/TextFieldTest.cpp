#include "UiFixture.h"

#include "backends/headless/RecordingTextInputDevice.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"

#include <gtest/gtest.h>

namespace {

using engine::SceneObject;

// A 300 x 60 field at the centre; its label fills it at size 20, so character i starts at
// x = -150 + 11 i.
class TextFieldTest : public fixtures::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneObject& object = Picture("field", nullptr, {300, 60}).Object();
        field = &object.AddComponent<engine::TextField>();
        SceneObject& text = Box("text", &object, {0, 0});
        text.Rect().Stretch();
        label = &text.AddComponent<engine::TextLabel>();
        label->fontSize = 20;
        label->wordWrap = false;
        label->verticalAlignment = engine::VerticalAlignment::Middle;
        field->textLabel = label;
        field->selectAllOnFocus = false;
        field->keyboard = &keyboard;
        for (auto* event : {&field->valueChanged, &field->selected, &field->deselected,
                            &field->editEnded, &field->submitted}) {
            const char* name = event == &field->valueChanged ? "changed"
                               : event == &field->selected   ? "selected"
                               : event == &field->deselected ? "deselected"
                               : event == &field->editEnded  ? "ended"
                                                             : "submitted";
            event->Subscribe([this, name](const std::string& text) {
                events.push_back(std::string(name) + " " + text);
            });
        }
        scene->Load();
    }
    void Type(const std::string& text) {
        scene->input.FeedText(text);
        Frames(1);
    }
    void Key(const std::string& key) {
        scene->input.FeedKey(key);
        Frames(1);
    }
    // The canvas point just left of the boundary before character `index`.
    static engine::Vector2 At(int index) { return {-150 + 11.0f * index - 1, 0}; }

    engine::TextField* field = nullptr;
    engine::TextLabel* label = nullptr;
    backends::RecordingTextInputDevice keyboard;
    std::vector<std::string> events;
};

TEST_F(TextFieldTest, TypingAndDeletingMoveTheCaret) {
    Tap({0, 0});
    ASSERT_TRUE(field->IsEditing());
    Type("quartz");
    EXPECT_EQ(field->Text(), "quartz");
    EXPECT_EQ(field->CaretPosition(), 6);
    EXPECT_EQ(label->text, "quartz");

    Frames(40); // past the double-click delay of the focusing press
    Tap(At(3)); // between a and r
    EXPECT_EQ(field->CaretPosition(), 3);
    EXPECT_FALSE(field->HasSelection());
    Type("X");
    EXPECT_EQ(field->Text(), "quaXrtz");
    EXPECT_EQ(field->CaretPosition(), 4);
    Key("backspace");
    Key("backspace");
    EXPECT_EQ(field->Text(), "qurtz");
    EXPECT_EQ(field->CaretPosition(), 2);
    EXPECT_TRUE(field->LastKeyWasBackspace());

    field->SetCaretPosition(0);
    field->SetSelectionEndPosition(0);
    Key("backspace"); // nothing before the caret
    EXPECT_EQ(field->Text(), "qurtz");
    EXPECT_EQ(events, (std::vector<std::string>{"selected ", "changed quartz", "changed quaXrtz",
                                                "changed quartz", "changed qurtz"}));
}

TEST_F(TextFieldTest, TypedTextIsCleanedAndLimited) {
    field->characterLimit = 5;
    Tap({0, 0});
    Type("a\tb\n\x01"
         "c\xff");
    EXPECT_EQ(field->Text(), "abc\xEF\xBF\xBD") << "no control characters; bad bytes replaced";
    Type("déf");
    EXPECT_EQ(field->Text(), "abc\xEF\xBF\xBD"
                             "d")
        << "five code points at most";
    Key("backspace");
    Key("backspace");
    EXPECT_EQ(field->Text(), "abc") << "backspace takes whole code points";
}

TEST_F(TextFieldTest, SelectionsComeFromDoubleClicksAndDragsAndTypingReplacesThem) {
    field->SetText("red quartz");
    Tap({0, 0});
    Frames(40);
    Down(At(6));
    Up();
    Down(At(6)); // a second press within the double-click delay selects the word
    EXPECT_EQ(field->CaretPosition(), 4);
    EXPECT_EQ(field->SelectionEndPosition(), 10);
    Up();
    Type("jade");
    EXPECT_EQ(field->Text(), "red jade");

    Frames(60); // well past the delay
    Down(At(1));
    MoveTo(At(3)); // held and dragged: the selection end follows the pointer
    EXPECT_EQ(field->CaretPosition(), 1);
    EXPECT_EQ(field->SelectionEndPosition(), 3);
    Up();
    Key("backspace");
    EXPECT_EQ(field->Text(), "r jade");

    field->doubleClickDelay = 0;
    Frames(60);
    Tap(At(3));
    Tap(At(3));
    EXPECT_FALSE(field->HasSelection()) << "a delay of 0 never selects a word";
}

TEST_F(TextFieldTest, SelectAllOnFocusLetsTypingReplaceTheText) {
    field->selectAllOnFocus = true;
    field->SetText("old");
    Tap({0, 0});
    EXPECT_EQ(field->StringCaretIndex(), 3);
    EXPECT_EQ(field->StringSelectionEndIndex(), 0);
    Type("new");
    EXPECT_EQ(field->Text(), "new");
}

TEST_F(TextFieldTest, EnterSubmitsAndEscapeRestoresAndBothEndTheEdit) {
    field->SetText("ruby");
    events.clear();
    Tap({0, 0});
    EXPECT_EQ(scene->ui.Selected(), &field->Object());
    Type("!");
    Key("enter");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(scene->ui.Selected(), nullptr) << "the next press selects it anew";
    Type("ignored");
    EXPECT_EQ(field->Text(), "ruby!");
    EXPECT_EQ(events, (std::vector<std::string>{"selected ruby", "changed ruby!", "submitted ruby!",
                                                "ended ruby!", "deselected ruby!"}));

    events.clear();
    Tap({0, 0});
    Key("backspace");
    Key("escape");
    EXPECT_EQ(field->Text(), "ruby!");
    EXPECT_FALSE(field->IsEditing());
    EXPECT_EQ(events, (std::vector<std::string>{"selected ruby!", "changed ruby", "changed ruby!",
                                                "ended ruby!", "deselected ruby!"}));
}

TEST_F(TextFieldTest, ThePlatformKeyboardOpensAndClosesWithTheEdit) {
    field->ActivateInputField();
    ASSERT_EQ(keyboard.Calls().size(), 1u);
    EXPECT_EQ(keyboard.Calls()[0].kind, backends::RecordingTextInputDevice::Call::Kind::Start);
    EXPECT_EQ(keyboard.Calls()[0].screenRect, (engine::Rect{210, 610, 300, 60}));
    field->DeactivateInputField();
    EXPECT_FALSE(keyboard.IsActive());

    field->hideSoftKeyboard = true;
    field->ActivateInputField();
    EXPECT_TRUE(field->IsEditing());
    EXPECT_EQ(keyboard.Calls().size(), 2u) << "no second start";
}

TEST_F(TextFieldTest, RichTextMapsPositionsToSourceIndexes) {
    field->SetText("<b>ab</b>c");
    EXPECT_EQ(field->CharacterCount(), 3);
    EXPECT_EQ(field->SourceIndexOf(0), 3);
    EXPECT_EQ(field->SourceIndexOf(2), 9);
    field->ActivateInputField();
    field->SetCaretPosition(2);
    field->SetSelectionEndPosition(2);
    EXPECT_EQ(field->StringCaretIndex(), 9);
    Key("backspace");
    EXPECT_EQ(field->Text(), "<b>a</b>c") << "the shown b goes, the tag stays";
    EXPECT_EQ(field->CaretPosition(), 1);
    Type("x");
    EXPECT_EQ(field->Text(), "<b>ax</b>c") << "typing goes where the caret's index is";
}

TEST_F(TextFieldTest, TheCaretBlinksAndDrawsAtItsPlace) {
    field->caretBlinkRate = 1; // on for half a second, off for half
    field->SetText("ab");
    field->ActivateInputField();
    auto caret = [this]() -> std::optional<engine::Rect> {
        for (const auto& item : engine::BuildDrawList(*scene).items)
            if (item.kind == engine::DrawItem::Kind::Fill && item.rect.width == 2) return item.rect;
        return std::nullopt;
    };
    ASSERT_TRUE(caret().has_value());
    EXPECT_FLOAT_EQ(caret()->Center().x, -150 + 22) << "after b";
    Frames(40);
    EXPECT_FALSE(field->IsCaretVisible());
    EXPECT_FALSE(caret().has_value());
    Type("c"); // typing shows it again
    EXPECT_TRUE(field->IsCaretVisible());
    field->caretBlinkRate = 0;
    Frames(40);
    EXPECT_TRUE(field->IsCaretVisible()) << "a rate of 0 holds it steady";
}

TEST_F(TextFieldTest, LongTextScrollsToKeepTheCaretInView) {
    field->resetOnDeactivation = true;
    Tap({0, 0});
    Type(std::string(40, 'x')); // 440 wide in 300
    Frames(1);
    const float caret = label->Layout().CaretX(field->CaretPosition());
    EXPECT_GT(label->scrollX, 0);
    EXPECT_LE(caret, 150);
    EXPECT_GT(caret, 140);
    field->SetCaretPosition(0);
    field->SetSelectionEndPosition(0);
    Frames(1);
    EXPECT_FLOAT_EQ(label->scrollX, 0);
    field->SetCaretPosition(40);
    field->SetSelectionEndPosition(40);
    Frames(1);
    ASSERT_GT(label->scrollX, 0);
    field->DeactivateInputField();
    EXPECT_EQ(field->StringCaretIndex(), 0) << "reset on deactivation";
    EXPECT_FLOAT_EQ(label->scrollX, 0);
}

TEST_F(TextFieldTest, SettingTheTextTellsOnlyOfChangesAndKeepsTheCaretInside) {
    Tap({0, 0});
    Type("abcdef");
    events.clear();
    field->SetText("abcdef");
    field->SetText("ab");
    EXPECT_EQ(field->StringCaretIndex(), 2);
    field->SetText("");
    EXPECT_EQ(field->CaretPosition(), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed ab", "changed "}));
}

} // namespace
