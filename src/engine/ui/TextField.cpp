#include "engine/ui/TextField.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/TextInputDevice.h"
#include "engine/text/RichText.h"
#include "engine/text/utf8.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/rect_utility.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Typed text without control characters (a single line takes no breaks or tabs).
std::string Printable(std::string_view typed) {
    const std::string clean = SanitizeUtf8(typed);
    std::string printable;
    printable.reserve(clean.size());
    for (char c : clean) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) continue;
        printable += c;
    }
    return printable;
}

// The first `count` code points of `text`.
std::string_view FirstCodePoints(std::string_view text, int count) {
    size_t at = 0;
    for (int i = 0; i < count && at < text.size(); ++i)
        at += static_cast<size_t>(std::max(1, Utf8SequenceAt(text, at)));
    return text.substr(0, at);
}

} // namespace

void TextField::OnCreate() { Sync(); }

int TextField::SourceIndexOf(int character) const {
    if (character < 0 || character >= CharacterCount()) return static_cast<int>(text_.size());
    return sources_[static_cast<size_t>(character)];
}

int TextField::PositionOf(int stringIndex) const {
    return static_cast<int>(std::lower_bound(sources_.begin(), sources_.end(), stringIndex) -
                            sources_.begin());
}

int TextField::StringIndexOf(int position) const {
    return SourceIndexOf(std::clamp(position, 0, CharacterCount()));
}

int TextField::Boundary(int index) const {
    const int clamped = std::clamp(index, 0, static_cast<int>(text_.size()));
    return static_cast<int>(CodePointBoundary(text_, static_cast<size_t>(clamped)));
}

void TextField::SetText(std::string_view text) {
    std::string clean = SanitizeUtf8(text);
    if (characterLimit > 0) clean = std::string(FirstCodePoints(clean, characterLimit));
    if (clean == text_) return;
    text_ = std::move(clean);
    caret_ = Boundary(caret_);
    selectionEnd_ = Boundary(selectionEnd_);
    Changed();
}

void TextField::Changed() {
    Sync();
    RestartBlink();
    valueChanged.Raise(text_);
}

void TextField::Sync() {
    sources_.clear();
    const RichText parsed = RichText::Parse(text_, TextStyle{}, richText);
    for (const StyledRun& run : parsed.Runs())
        sources_.insert(sources_.end(), run.sources.begin(), run.sources.end());
    if (textLabel) {
        textLabel->text = text_;
        textLabel->richText = richText;
    }
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void TextField::RestartBlink() { blinkStart_ = GetScene().time.sinceStart; }

bool TextField::IsCaretVisible() const {
    if (!editing_) return false;
    if (caretBlinkRate <= 0) return true;
    const double period = 1.0 / caretBlinkRate;
    return std::fmod(GetScene().time.sinceStart - blinkStart_, period) < period / 2;
}

void TextField::Select(const UiPointerEvent* event) { GetScene().ui.Select(&Object(), event); }

void TextField::ActivateInputField() {
    if (editing_ || !interactable) return;
    Select();
    if (!editing_) { // it was selected already, so no selection notice came
        BeginEditing();
        selected.Raise(text_);
    }
}

void TextField::DeactivateInputField() { FinishEditing(); }

void TextField::OnSelected(const UiPointerEvent*) {
    if (!interactable) return;
    BeginEditing();
    selected.Raise(text_);
}

void TextField::OnDeselected(const UiPointerEvent*) {
    FinishEditing();
    deselected.Raise(text_);
}

void TextField::BeginEditing() {
    if (editing_ || !interactable) return;
    editing_ = true;
    original_ = text_;
    const int end = static_cast<int>(text_.size());
    caret_ = end;
    selectionEnd_ = selectAllOnFocus ? 0 : end;
    Scene& scene = GetScene();
    scene.ui.SetTypingTarget(this);
    RestartBlink();
    if (keyboard && !hideSoftKeyboard) {
        keyboard->Start(ScreenRectOf(Object(), scene.camera));
        keyboardStarted_ = true;
    }
}

void TextField::FinishEditing() {
    if (!editing_) return;
    editing_ = false;
    held_ = false;
    Scene& scene = GetScene();
    if (keyboardStarted_ && keyboard) keyboard->Stop();
    keyboardStarted_ = false;
    if (scene.ui.TypingTarget() == this) scene.ui.SetTypingTarget(nullptr);
    if (resetOnDeactivation) {
        caret_ = selectionEnd_ = 0;
        if (textLabel) textLabel->scrollX = 0;
    }
    editEnded.Raise(text_);
    if (scene.ui.Selected() == &Object()) scene.ui.SelectNothing();
}

void TextField::OnPress(const UiPointerEvent& event) {
    if (!interactable) return;
    const bool hadFocus = editing_;
    held_ = true;
    heldPointer_ = event.position;
    Select(&event);
    if (hadFocus) {
        const int at = PositionAtScreen(event.position);
        if (event.time - lastPressTime_ < doubleClickDelay) {
            SelectWordAround(at);
        } else {
            SetCaretPosition(at);
            SetSelectionEndPosition(at);
        }
        RestartBlink();
    }
    lastPressTime_ = event.time;
}

void TextField::OnRelease(const UiPointerEvent&) { held_ = false; }

void TextField::OnDeactivate() {
    FinishEditing();
    held_ = false;
}

int TextField::PositionAtScreen(Vector2 screen) const {
    if (!textLabel) return CharacterCount();
    const auto local = ScreenToLocalPoint(textLabel->Object(), screen, GetScene().camera);
    return local ? textLabel->Layout().CaretIndexAt(*local) : CharacterCount();
}

void TextField::SelectWordAround(int position) {
    // Positions and indexes agree on blanks: a tag is never a blank.
    const std::string_view text = text_;
    int from = StringIndexOf(position), to = from;
    while (from > 0 && !IsBlank(text[static_cast<size_t>(from - 1)]))
        --from;
    while (to < static_cast<int>(text.size()) && !IsBlank(text[static_cast<size_t>(to)]))
        ++to;
    caret_ = from;
    selectionEnd_ = to;
}

bool TextField::DeleteSelection() {
    if (!HasSelection()) return false;
    const int from = std::min(caret_, selectionEnd_), to = std::max(caret_, selectionEnd_);
    text_.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
    caret_ = selectionEnd_ = from;
    return true;
}

void TextField::Insert(std::string_view typed) {
    std::string printable = Printable(typed);
    if (printable.empty()) return;
    bool changed = DeleteSelection();
    if (characterLimit > 0) {
        const int room = std::max(0, characterLimit - CodePointCount(text_));
        printable = std::string(FirstCodePoints(printable, room));
    }
    if (!printable.empty()) {
        text_.insert(static_cast<size_t>(caret_), printable);
        caret_ += static_cast<int>(printable.size());
        selectionEnd_ = caret_;
        changed = true;
    }
    lastKeyWasBackspace_ = false;
    if (changed) Changed();
}

void TextField::Backspace() {
    bool changed = DeleteSelection();
    const int position = CaretPosition();
    if (!changed && position > 0) {
        // The shown character before the caret goes, not whatever byte precedes it: behind a
        // closing tag that is the last character inside it.
        const int start = sources_[static_cast<size_t>(position - 1)];
        const int length = std::max(1, Utf8SequenceAt(text_, static_cast<size_t>(start)));
        text_.erase(static_cast<size_t>(start), static_cast<size_t>(length));
        caret_ = selectionEnd_ = start;
        changed = true;
    }
    lastKeyWasBackspace_ = true;
    if (changed) Changed();
}

void TextField::Submit() {
    submitted.Raise(text_);
    FinishEditing();
}

void TextField::Cancel() {
    if (restoreOnEscape && text_ != original_) {
        text_ = original_;
        caret_ = selectionEnd_ = static_cast<int>(text_.size());
        Changed();
    }
    FinishEditing();
}

void TextField::OnFrame() {
    if (!editing_) return;
    Scene& scene = GetScene();
    if (scene.ui.TypingTarget() == this) {
        Insert(scene.input.TypedText());
        const std::vector<std::string> keys = scene.input.Keys();
        for (const std::string& key : keys) {
            if (!editing_) break;
            if (key == "backspace")
                Backspace();
            else if (key == "enter")
                Submit();
            else if (key == "escape")
                Cancel();
        }
    }
    // Dragging while held moves the selection end.
    if (editing_ && held_ && scene.input.TouchCount() > 0) {
        const Vector2 pointer = scene.input.PointerPosition();
        if (!(pointer == heldPointer_)) {
            heldPointer_ = pointer;
            SetSelectionEndPosition(PositionAtScreen(pointer));
        }
    }
}

void TextField::OnLayout() {
    if (textLabel && textLabel->text != text_) textLabel->text = text_;
    KeepCaretInView();
}

void TextField::KeepCaretInView() {
    if (!textLabel || textLabel->wordWrap) return;
    const TextLayout& layout = textLabel->Layout();
    const Rect area = textLabel->Object().LocalRect();
    float scroll = textLabel->scrollX;
    // Offsets from the area's left edge as if nothing were scrolled.
    const float caretX = layout.CaretX(CaretPosition()) + scroll - area.x;
    const float textWidth = layout.Size().x;
    if (caretX - scroll > area.width - caretWidth) scroll = caretX - area.width + caretWidth;
    if (caretX - scroll < 0) scroll = caretX;
    // After a deletion, take back the empty room at the right end.
    if (lastKeyWasBackspace_ && textWidth - scroll < area.width - caretWidth)
        scroll = textWidth - area.width + caretWidth;
    scroll = std::max(0.0f, scroll);
    textLabel->scrollX = scroll;
}

void TextField::CollectDraw(DrawList& list, const std::optional<Rect>& clip) const {
    if (!editing_ || !textLabel) return;
    const TextLayout& layout = textLabel->Layout();
    if (static_cast<int>(layout.Characters().size()) != CharacterCount()) return; // not synced
    const SceneObject& label = textLabel->Object();
    const float alpha = FadeGroup::AlphaAt(Object());
    auto fill = [&](float x0, float x1, const TextLine& line, Color c) {
        const Vector3 a = label.TransformPoint({x0, line.top - line.height, 0});
        const Vector3 b = label.TransformPoint({x1, line.top, 0});
        DrawItem item;
        item.kind = DrawItem::Kind::Fill;
        item.rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
        item.color = {c.r, c.g, c.b, c.a * alpha};
        item.clip = clip;
        list.items.push_back(std::move(item));
    };
    if (HasSelection()) {
        if (selectionColor.a <= 0) return;
        const int from = std::min(CaretPosition(), SelectionEndPosition());
        const int to = std::max(CaretPosition(), SelectionEndPosition());
        const auto& characters = layout.Characters();
        for (int i = from; i < to;) {
            const int line = characters[static_cast<size_t>(i)].line;
            const float x0 = characters[static_cast<size_t>(i)].x;
            float x1 = x0;
            for (; i < to && characters[static_cast<size_t>(i)].line == line; ++i)
                x1 = characters[static_cast<size_t>(i)].x +
                     characters[static_cast<size_t>(i)].advance;
            fill(x0, x1, layout.Lines()[static_cast<size_t>(line)], selectionColor);
        }
        return;
    }
    if (!IsCaretVisible()) return;
    const int position = CaretPosition();
    const float x = layout.CaretX(position);
    fill(x - caretWidth / 2, x + caretWidth / 2,
         layout.Lines()[static_cast<size_t>(layout.CaretLine(position))], color);
}

} // namespace engine
