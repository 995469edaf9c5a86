#include "game/search/SableInputField.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/rect_utility.h"
#include "engine/util/Log.h"
#include "services/textinput/NativeInputField.h"
#include "services/textinput/NativeTextInput.h"

namespace game {

engine::ObjectRef<engine::SceneObject> SableInputField::focusedField_;

void SableInputField::OnCreate() {
    engine::TextField::OnCreate();
    resetOnDeactivation = true;
    hideMobileInput = true;
    selectAllOnFocus = false;
    services::NativeTextInput::Ensure(GetScene());
    _showAndroidNativeKeyboard = !hideSoftKeyboard;
    hideSoftKeyboard = true; // the engine's own keyboard never shows; the native one does
    selectionColor = {0, 0, 0, 0};

    valueChanged.Subscribe([this](const std::string& text) {
        if (!_showAndroidNativeKeyboard || !NativeInput()) return;
        if (text.empty()) SetCaretPosition(0);
        NativeInput()->SetText(text);
    });
    selected.Subscribe([this](const std::string&) {
        Log(" onSelect");
        isSelected_ = true;
        if (_showAndroidNativeKeyboard && !NativeInput())
            _androidMobileInputField = &services::NativeInputField::AttachTo(Object());
    });
    editEnded.Subscribe([this](const std::string&) {
        Log(" onEndEdit");
        if (_showAndroidNativeKeyboard) DestroyNativeInput();
        OnDeselect();
    });
    submitted.Subscribe([this](const std::string&) {
        if (_showAndroidNativeKeyboard) DestroyNativeInput();
        OnDeselect();
        TryActivateSableInputField();
    });
    // Realigns the text to the caret after every change, as after a backspace.
    valueChanged.Subscribe([this](const std::string&) { SetLastKeyWasBackspace(true); });
}

void SableInputField::OnStart() {
    _originalCaretBlinkRate = caretBlinkRate;
    doubleClickDelay = 0;
}

void SableInputField::Log(const char* what) const {
    GetScene().GetLog().Info(Object().Name() + what);
}

void SableInputField::DestroyNativeInput() {
    if (services::NativeInputField* native = NativeInput()) native->Close();
    _androidMobileInputField.Reset();
}

void SableInputField::ActivateInputField(const engine::UiPointerEvent* eventData) {
    if (isSelected_) return;
    isSelected_ = true;
    focusedField_ = &Object();
    std::optional<engine::UiPointerEvent> copy;
    if (eventData) copy = *eventData;
    GetScene().scheduler.Start(this, SelectAfterAFrame(copy));
}

engine::Sequence
SableInputField::SelectAfterAFrame(std::optional<engine::UiPointerEvent> eventData) {
    Select(eventData ? &*eventData : nullptr);
    co_await engine::WaitFrame{};
    engine::TextField::OnSelected(eventData ? &*eventData : nullptr);
}

void SableInputField::OnSelected(const engine::UiPointerEvent* event) { ActivateInputField(event); }

void SableInputField::OnDeselected(const engine::UiPointerEvent*) {}

void SableInputField::OnDeselect() {
    if (!isSelected_) return;
    isSelected_ = false;
    Log(" OnDeselect ----------");
    if (focusedField_ == &Object()) {
        focusedField_.Reset();
        GetScene().ui.SelectNothing();
    }
    engine::TextField::OnDeselected(nullptr);
}

void SableInputField::TryActivateSableInputField() {
    if (handOffSableInputField) handOffSableInputField->ActivateInputField(nullptr);
}

void SableInputField::OnFrame() {
    engine::TextField::OnFrame();
    CheckDeselectionUpdate();
    PreventTextSelection();
}

void SableInputField::CheckDeselectionUpdate() {
    if (!isSelected_) return;
    if (onlyManualKeyboardHide && focusedField_ == &Object()) return;
    const engine::Scene& scene = GetScene();
    if (!scene.input.PrimaryPressBegan()) return;
    if (!engine::RectContainsScreenPoint(Object(), scene.input.PointerPosition(), scene.camera))
        OnDeselect();
}

void SableInputField::PreventTextSelection() {
    const int caret = CaretPosition();
    const int end = SelectionEndPosition();
    int low = 0;
    int high = 0;
    if (caret < end) {
        low = SourceIndexOf(caret);
        high = StringSelectionEndIndex();
    } else {
        if (end >= CharacterCount()) return; // the caret at the end, nothing selected
        low = SourceIndexOf(end);
        high = StringCaretIndex();
    }
    if (high - low < 1) return;
    SetStringCaretIndex(StringSelectionEndIndex());
    if (services::NativeInputField* native = NativeInput()) native->SyncCaretPosition();
}

void SableInputField::OnPress(const engine::UiPointerEvent& event) {
    engine::TextField::OnPress(event);
    caretBlinkRate = 0;
}

void SableInputField::OnRelease(const engine::UiPointerEvent& event) {
    engine::TextField::OnRelease(event);
    caretBlinkRate = _originalCaretBlinkRate;
}

void SableInputField::OnFocus(bool focused) {
    if (focused) return;
    if (_showAndroidNativeKeyboard) DestroyNativeInput();
    OnDeselect();
}

} // namespace game
