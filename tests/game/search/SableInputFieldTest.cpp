#include "game/search/SableInputField.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"

#include "SceneFixture.h"
#include "backends/headless/RecordingTextInputDevice.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "services/textinput/NativeInputField.h"
#include "services/textinput/NativeTextInput.h"

#include <algorithm>

namespace {

using Kind = engine::PointerEvent::Kind;
using Call = backends::RecordingTextInputDevice::Call;

// Two fields side by side on a 720 x 1280 canvas, and a button below them. At the default
// screen size one canvas unit is one pixel, the canvas centre the screen's (360, 640).
class SableInputFieldTest : public fixtures::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        engine::SceneObject& root = scene->CreateObject("NativeTextInput");
        root.AddComponent<services::NativeTextInput>().device = &keyboard;
        canvas = &scene->CreateObject("Canvas");
        canvas->EnsureRect();
        canvas->AddComponent<engine::Canvas>();
        first = &MakeField("First", {-180, 0});
        second = &MakeField("Second", {180, 0});
        engine::SceneObject& other = Rect("Other", *canvas, {0, -300}, {300, 100});
        other.AddComponent<engine::Image>();
        other.AddComponent<engine::Button>();
        otherObject = &other;
    }

    engine::SceneObject& Rect(const std::string& name, engine::SceneObject& parent,
                              engine::Vector2 at, engine::Vector2 size) {
        engine::SceneObject& object = scene->CreateObject(name, &parent);
        engine::RectTransform& rect = object.EnsureRect();
        rect.anchoredPosition = at;
        rect.sizeDelta = size;
        return object;
    }

    game::SableInputField& MakeField(const std::string& name, engine::Vector2 at) {
        engine::SceneObject& object = Rect(name, *canvas, at, {300, 80});
        object.AddComponent<engine::Image>();
        engine::SceneObject& text = scene->CreateObject("Text", &object);
        text.EnsureRect().Stretch();
        auto& label = text.AddComponent<engine::TextLabel>();
        label.wordWrap = false;
        label.fontSize = 20; // 11 units a character
        label.verticalAlignment = engine::VerticalAlignment::Middle;
        auto& field = object.AddComponent<game::SableInputField>();
        field.textLabel = &label;
        field.caretBlinkRate = 0.85f;
        return field;
    }

    // Screen points: the fields' centres lie at x 180 and 540, y 640.
    void Press(engine::Vector2 at) {
        scene->input.Feed({Kind::Down, 0, at});
        Frames(1);
    }
    void Release(engine::Vector2 at) {
        scene->input.Feed({Kind::Up, 0, at});
        Frames(1);
    }
    void Tap(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    int Count(Call::Kind kind) const {
        return static_cast<int>(std::count_if(keyboard.Calls().begin(), keyboard.Calls().end(),
                                              [kind](const Call& c) { return c.kind == kind; }));
    }
    int LogCount(const std::string& line) const {
        return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
    }
    // Activates by code and lets the delayed select run.
    void Focus(game::SableInputField& field) {
        field.ActivateInputField(nullptr);
        Frames(1);
    }

    backends::RecordingTextInputDevice keyboard;
    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* otherObject = nullptr;
    game::SableInputField* first = nullptr;
    game::SableInputField* second = nullptr;
};

TEST_F(SableInputFieldTest, ActivationSelectsAFrameLaterAndOnlyOnce) {
    scene->Load();
    Frames(1);
    first->ActivateInputField(nullptr);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), &first->Object());
    EXPECT_FALSE(first->IsEditing());
    EXPECT_EQ(first->NativeInput(), nullptr);
    EXPECT_EQ(scene->ui.Selected(), &first->Object());

    first->ActivateInputField(nullptr); // already selected: no second sequence
    Frames(1);
    EXPECT_TRUE(first->IsEditing());
    ASSERT_NE(first->NativeInput(), nullptr);
    Frames(3);
    EXPECT_EQ(Count(Call::Kind::Start), 1);
    EXPECT_TRUE(keyboard.IsActive());
    EXPECT_EQ(LogCount("First onSelect"), 1);
    EXPECT_EQ(first->Object().ChildCount(), 2u); // its text and one native input
}

struct PressCase {
    const char* what;
    engine::Vector2 at;
    bool onlyManualKeyboardHide;
    bool staysSelected;
    bool secondTakesFocus;
};

class SableInputFieldPress : public SableInputFieldTest,
                             public testing::WithParamInterface<PressCase> {};

TEST_P(SableInputFieldPress, PressOutsideGivesFocusUp) {
    const PressCase& c = GetParam();
    first->onlyManualKeyboardHide = c.onlyManualKeyboardHide;
    int deselections = 0;
    first->deselected.Subscribe([&](const std::string&) { ++deselections; });
    scene->Load();
    Frames(1);
    Focus(*first);
    Tap(c.at);
    Frames(1);
    EXPECT_EQ(first->IsSelected(), c.staysSelected);
    EXPECT_EQ(first->IsEditing(), c.staysSelected);
    EXPECT_EQ(first->NativeInput() != nullptr, c.staysSelected);
    EXPECT_EQ(deselections, c.staysSelected ? 0 : 1);
    EXPECT_EQ(LogCount("First OnDeselect ----------"), c.staysSelected ? 0 : 1);
    EXPECT_EQ(LogCount("First onEndEdit"), c.staysSelected ? 0 : 1);
    // A press on the other field hands the focus and the keyboard to it.
    const bool toSecond = c.secondTakesFocus;
    EXPECT_EQ(second->IsSelected(), toSecond);
    EXPECT_EQ(keyboard.IsActive(), c.staysSelected || toSecond);
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), c.staysSelected ? &first->Object()
                                                               : toSecond      ? &second->Object()
                                                                               : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, SableInputFieldPress,
    testing::Values(PressCase{"inside", {200, 650}, false, true, false},
                    PressCase{"outside", {360, 1000}, false, false, false},
                    PressCase{"on the other field", {540, 640}, false, false, true},
                    PressCase{"outside, manual hide", {360, 1000}, true, true, false}),
    [](const testing::TestParamInfo<PressCase>& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(SableInputFieldTest, AnotherSelectionDoesNotTakeFocus) {
    scene->Load();
    Frames(1);
    Focus(*first);
    scene->ui.Select(otherObject);
    Frames(2);
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(first->IsEditing());
    scene->input.FeedText("ab");
    Frames(1);
    EXPECT_EQ(first->Text(), "ab");
}

TEST_F(SableInputFieldTest, SecondActivationMovesTheFocusButLeavesTheFirstSelected) {
    first->onlyManualKeyboardHide = true;
    second->onlyManualKeyboardHide = true;
    scene->Load();
    Frames(1);
    Focus(*first);
    Focus(*second);
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), &second->Object());
    EXPECT_TRUE(first->IsSelected());
    // The first is no longer the focused field, so a press outside it now counts.
    Tap({360, 1000});
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), &second->Object());
}

struct SelectionCase {
    int caret;
    int selectionEnd;
    int caretAfter; // the selection end, when it collapses
};

class SableInputFieldSelection : public SableInputFieldTest,
                                 public testing::WithParamInterface<SelectionCase> {};

TEST_P(SableInputFieldSelection, CollapsesToTheMovingEnd) {
    scene->Load();
    first->SetText("h\xC3\xA9llo world"); // a two-byte letter: positions and indexes differ
    Frames(1);
    first->SetCaretPosition(GetParam().caret);
    first->SetSelectionEndPosition(GetParam().selectionEnd);
    first->PreventTextSelection();
    EXPECT_EQ(first->CaretPosition(), GetParam().caretAfter);
    EXPECT_EQ(first->SelectionEndPosition(), GetParam().selectionEnd);
}

INSTANTIATE_TEST_SUITE_P(Cases, SableInputFieldSelection,
                         testing::Values(SelectionCase{1, 4, 4}, SelectionCase{6, 2, 2},
                                         SelectionCase{0, 11, 11}, SelectionCase{3, 3, 3},
                                         SelectionCase{11, 11, 11}));

TEST_F(SableInputFieldTest, DraggingAndDoubleClickingLeaveNoSelection) {
    scene->Load();
    first->SetText("hello world");
    Frames(1);
    Focus(*first);
    Frames(1);
    // Text starts at the field's left edge (screen x 30), 11 pixels a character.
    Press({52, 640});
    for (float x : {80.0f, 110.0f, 140.0f}) {
        scene->input.Feed({Kind::Move, 0, {x, 640}});
        Frames(1);
        EXPECT_FALSE(first->HasSelection()) << x;
    }
    Release({140, 640});
    EXPECT_EQ(first->CaretPosition(), 10);

    Tap({74, 640});
    Tap({74, 640});
    EXPECT_FALSE(first->HasSelection());
    EXPECT_EQ(first->CaretPosition(), 4);
}

TEST_F(SableInputFieldTest, CaretHoldsStillWhilePressed) {
    scene->Load();
    Frames(1);
    Press({180, 640});
    EXPECT_EQ(first->caretBlinkRate, 0);
    Frames(30);
    EXPECT_TRUE(first->IsCaretVisible());
    Release({180, 640});
    EXPECT_FLOAT_EQ(first->caretBlinkRate, 0.85f);
}

TEST_F(SableInputFieldTest, SubmitHandsFocusOnOnlyWhenThereIsAHandOffField) {
    first->handOffSableInputField = second;
    scene->Load();
    Frames(1);
    for (game::SableInputField* field : {first, second}) {
        Focus(*field);
        scene->input.FeedKey("enter");
        Frames(1);
        EXPECT_FALSE(field->IsSelected());
        EXPECT_EQ(field->NativeInput(), nullptr);
    }
    // The first handed focus to the second, which then gave it up with nowhere to go.
    EXPECT_EQ(LogCount("Second onSelect"), 1);
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), nullptr);
    EXPECT_FALSE(keyboard.IsActive());
}

TEST_F(SableInputFieldTest, SubmitWithHandOffFocusesTheNextField) {
    first->handOffSableInputField = second;
    scene->Load();
    Frames(1);
    Focus(*first);
    scene->input.FeedKey("enter");
    Frames(1);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(game::SableInputField::FocusedSableInputField(), &second->Object());
    Frames(1);
    EXPECT_TRUE(second->IsEditing());
    EXPECT_NE(second->NativeInput(), nullptr);
    EXPECT_TRUE(keyboard.IsActive()); // the first's late end did not close the second's
}

TEST_F(SableInputFieldTest, ClearingTheTextResetsCaretAndNativeText) {
    scene->Load();
    Frames(1);
    Focus(*first);
    scene->input.FeedText("quartz");
    Frames(1);
    ASSERT_NE(first->NativeInput(), nullptr);
    EXPECT_EQ(first->NativeInput()->Text(), "quartz");
    EXPECT_EQ(first->CaretPosition(), 6);
    first->SetText("");
    EXPECT_EQ(first->CaretPosition(), 0);
    EXPECT_EQ(first->NativeInput()->Text(), "");
}

TEST_F(SableInputFieldTest, LosingApplicationFocusEndsNativeEditing) {
    int deselections = 0;
    first->deselected.Subscribe([&](const std::string&) { ++deselections; });
    scene->Load();
    Frames(1);
    Focus(*first);
    scene->Focus(false);
    Frames(1);
    EXPECT_FALSE(first->IsSelected());
    EXPECT_EQ(first->NativeInput(), nullptr);
    EXPECT_EQ(first->Object().ChildCount(), 1u);
    EXPECT_FALSE(keyboard.IsActive());
    EXPECT_EQ(deselections, 1);
    scene->Focus(true);
    Frames(1);
    EXPECT_FALSE(first->IsSelected());
}

TEST_F(SableInputFieldTest, FieldAuthoredWithoutKeyboardNeverShowsOne) {
    first->hideSoftKeyboard = true;
    scene->Load();
    Frames(1);
    Focus(*first);
    scene->input.FeedText("ab");
    Frames(1);
    EXPECT_TRUE(first->IsEditing());
    EXPECT_EQ(first->Text(), "ab");
    EXPECT_EQ(first->NativeInput(), nullptr);
    EXPECT_TRUE(keyboard.Calls().empty());
}

class SableInputFieldAlone : public fixtures::SceneFixture {};

TEST_F(SableInputFieldAlone, MakesTheNativeRootWhenTheSceneHasNone) {
    engine::SceneObject& field = scene->CreateObject("Field");
    field.EnsureRect();
    field.AddComponent<game::SableInputField>();
    EXPECT_EQ(services::NativeTextInput::Find(*scene), nullptr);
    scene->Load();
    services::NativeTextInput* root = services::NativeTextInput::Find(*scene);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->device, nullptr);
}

} // namespace
