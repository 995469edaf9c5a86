#pragma once

#include "engine/core/Event.h"
#include "engine/render/Graphic.h"
#include "engine/ui/UiEventHandler.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextInputDevice;
class TextLabel;

// A one-line text entry. Selecting it (a press, or ActivateInputField) starts editing: typed
// text and the "backspace", "enter" (submit) and "escape" (cancel) keys of the engine's
// input reach it while it is the event system's typing target, and the caret blinks in its
// label. Editing ends on submit, cancel, deactivation, or the event system's selection
// moving elsewhere; a field that stops editing gives up the selection, so the next press
// selects it anew. Its own colour is the caret's.
//
// Positions count the label's shown characters (rich-text tags take none), string indexes
// are byte offsets into the text; the caret is the end that stays, the selection end the
// one that moves when the pointer drags. Subclasses extend OnSelected, OnDeselected, OnPress
// and OnRelease, calling these.
class TextField : public Graphic, public UiEventHandler {
public:
    TextLabel* textLabel = nullptr;      // shows the text; its rectangle is the text area
    TextLabel* placeholder = nullptr;    // shown while the text is empty
    TextInputDevice* keyboard = nullptr; // the platform's text entry; none: typing only
    bool interactable = true;
    bool richText = true;
    bool resetOnDeactivation = false; // caret, selection and text scroll go back to the start
    // The device keyboard's own input line; the text entries we run on show none, so this
    // only records what the field wants.
    bool hideMobileInput = false;
    bool selectAllOnFocus = true;
    bool hideSoftKeyboard = false; // never starts the keyboard
    bool restoreOnEscape = true;
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};
    float caretBlinkRate = 0.85f; // blinks a second; 0 keeps the caret steady
    float caretWidth = 2;
    float doubleClickDelay = 0.5f; // two presses closer than this select a word; 0 never
    int characterLimit = 0;        // code points; 0 for none

    Event<TextField, const std::string&> valueChanged;
    Event<TextField, const std::string&> selected;
    Event<TextField, const std::string&> deselected;
    Event<TextField, const std::string&> editEnded;
    Event<TextField, const std::string&> submitted;

    const std::string& Text() const { return text_; }
    // Raises valueChanged when the text differs; the caret stays where it can.
    void SetText(std::string_view text);
    bool IsEditing() const { return editing_; }
    void ActivateInputField();
    void DeactivateInputField();
    // Gives this field's object the event system's selection.
    void Select(const UiPointerEvent* event = nullptr);

    int CaretPosition() const { return PositionOf(caret_); }
    void SetCaretPosition(int position) { caret_ = StringIndexOf(position); }
    int SelectionEndPosition() const { return PositionOf(selectionEnd_); }
    void SetSelectionEndPosition(int position) { selectionEnd_ = StringIndexOf(position); }
    int StringCaretIndex() const { return caret_; }
    void SetStringCaretIndex(int index) { caret_ = Boundary(index); }
    int StringSelectionEndIndex() const { return selectionEnd_; }
    void SetStringSelectionEndIndex(int index) { selectionEnd_ = Boundary(index); }
    bool HasSelection() const { return caret_ != selectionEnd_; }
    // The shown characters and, for each, the byte index of its source character.
    int CharacterCount() const { return static_cast<int>(sources_.size()); }
    int SourceIndexOf(int character) const;
    bool LastKeyWasBackspace() const { return lastKeyWasBackspace_; }
    void SetLastKeyWasBackspace(bool value) { lastKeyWasBackspace_ = value; }
    bool IsCaretVisible() const;

    void CollectDraw(DrawList& list, const std::optional<Rect>& clip) const override;

    bool TakesPresses() const override { return true; }
    bool IsSelectable() const override { return true; }
    void OnPress(const UiPointerEvent& event) override;
    void OnRelease(const UiPointerEvent& event) override;
    void OnSelected(const UiPointerEvent* event) override;
    void OnDeselected(const UiPointerEvent* event) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnLayout() override;
    void OnDeactivate() override;

private:
    void BeginEditing();
    void FinishEditing();
    void Insert(std::string_view typed);
    void Backspace();
    void Submit();
    void Cancel();
    bool DeleteSelection();
    void Changed(); // after an edit: sync, then tell the listeners
    void Sync();    // the shown characters, the label and the placeholder follow the text
    void RestartBlink();
    void KeepCaretInView();
    void SelectWordAround(int position);
    int PositionOf(int stringIndex) const;
    int StringIndexOf(int position) const;
    int Boundary(int index) const;
    int PositionAtScreen(Vector2 screen) const;

    std::string text_;
    std::string original_; // the text when editing began, for a cancel
    std::vector<int> sources_;
    int caret_ = 0;
    int selectionEnd_ = 0;
    bool editing_ = false;
    bool held_ = false;
    Vector2 heldPointer_;
    double lastPressTime_ = -1e9;
    double blinkStart_ = 0;
    bool lastKeyWasBackspace_ = false;
    bool keyboardStarted_ = false;
};

} // namespace engine
