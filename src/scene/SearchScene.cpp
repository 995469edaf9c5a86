#include "scene/SearchScene.h"

#include "content/art/Icons.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/device/TextInputDevice.h"
#include "engine/render/Canvas.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "game/search/SableInputField.h"
#include "game/search/SearchElementInput.h"
#include "game/search/SearchEncyclopediaInput.h"
#include "game/search/SearchMineralInput.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"
#include "services/textinput/NativeInputField.h"
#include "services/textinput/NativeTextInput.h"

namespace scene {

using namespace authoring;

namespace {

// A field: the glyph's place at its left, 12 in, then its text, kTextGap from the glyph's
// place and from the field's right end.
constexpr float kIconSize = 40;
constexpr float kTextGap = 16;
constexpr float kSearchButtonSize = 60;
constexpr float kSearchHeaderHeight = 64; // the list column's header
// The field waits above its strip (clipped away) and slides down into it.
constexpr float kHiddenY = 120;

// The field's text is typed, not authored: one line, no markup.
engine::TextLabel& FieldText(engine::SceneObject& object, const std::string& text,
                             engine::Color color) {
    engine::TextLabel& label = Label(object, text, style::kBodySize, color);
    label.wordWrap = false;
    label.richText = false;
    return label;
}

// A rounded field with a search glyph, its text and a placeholder, filling `parent`.
game::SableInputField& MakeField(GameWorld& world, const std::string& name,
                                 engine::SceneObject& parent, const std::string& prompt) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& object = Stretched(scene, name, parent);
    Fill(object, style::kCell, style::kCornerRadius);

    // The glyph a little smaller than its place.
    engine::SceneObject& icon = Placed(scene, "Icon", object, {0, 0.5f}, {12 + kIconSize / 2, 0},
                                       {kIconSize * 0.7f, kIconSize * 0.7f});
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.sprite = Icon(world, "search", "search");
    iconImage.color = style::kMutedText;
    iconImage.preserveAspect = true;
    iconImage.raycastTarget = false;

    // Between the glyph and the field's right end; a mask clips only what lies under it, so
    // the text is a child of its area and a long one never runs over the glyph or the edge.
    auto textArea = [&](const std::string& areaName) -> engine::SceneObject& {
        engine::SceneObject& area =
            Anchored(scene, areaName, object, kStretch, {(kIconSize + kTextGap) / 2, 0},
                     {-(kIconSize + kTextGap) - kTextGap, 0});
        area.AddComponent<engine::RectMask>();
        return Stretched(scene, "Label", area);
    };
    engine::TextLabel& placeholderLabel =
        FieldText(textArea("Placeholder"), prompt, style::kMutedText);
    placeholderLabel.italic = true;
    engine::TextLabel& textLabel = FieldText(textArea("Text"), "", style::kText);

    auto& field = object.AddComponent<game::SableInputField>();
    field.textLabel = &textLabel;
    field.placeholder = &placeholderLabel;
    field.richText = false;
    field.color = style::kAccent; // the caret
    field.caretWidth = 3;
    field.characterLimit = 40;
    return field;
}

// The search button on the right of a list's header strip: a round face with the glyph, and
// an animation that bounces it when it opens the box.
engine::SceneObject& MakeSearchButton(GameWorld& world, const std::string& name,
                                      engine::SceneObject& header) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& object =
        Placed(scene, name, header, {1, 0.5f}, {-40, 0}, {kSearchButtonSize, kSearchButtonSize});
    Fill(object, style::kAccent, kSearchButtonSize / 2);
    Pressable(object);

    engine::SceneObject& glyph = scene.CreateObject("Icon", &object);
    glyph.EnsureRect().sizeDelta = {36, 36};
    auto& glyphImage = glyph.AddComponent<engine::Image>();
    glyphImage.sprite = Icon(world, "search", "search");
    glyphImage.color = style::kText;
    glyphImage.preserveAspect = true;
    glyphImage.raycastTarget = false;
    // Wider to a finger; no taller than the header it sits in, with the list's cells beneath.
    GrowHitArea(scene, object, {kSearchButtonSize, kSearchButtonSize},
                {kMinTouchTarget, kSearchHeaderHeight - kSearchButtonSize});

    auto& animator = object.AddComponent<engine::AnimationStates>();
    animator.states = {
        {"Idle", 0, engine::AnimatedProperty::Scale, {{0, 1}}, false, ""},
        {"Opened",
         0.25f,
         engine::AnimatedProperty::Scale,
         {{0, 1}, {0.1f, 0.8f}, {0.25f, 1}},
         false,
         "Idle"},
    };
    animator.transitions = {{"Opened", "Idle", "Opened"}};
    return object;
}

// The strip the field slides through: the header's full height, so the open field covers the
// round search button (kSearchButtonSize tall) whole; it clips the field outside it.
engine::SceneObject& MakeSlot(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& header) {
    engine::SceneObject& slot = Anchored(scene, name, header, kStretch, {0, 0}, {-8, 0});
    slot.AddComponent<engine::RectMask>();
    return slot;
}

// Where a search that finds only used-up items says so: the top of the column, under its header.
engine::TextLabel& MakeUsedUpNote(engine::Scene& scene, engine::SceneObject& header) {
    // Clear of the scroll strip along either edge.
    constexpr float kNoteHeight = 150, kNoteMargin = 36;
    engine::SceneObject& note =
        TopStrip(scene, "UsedUpNote", *header.Parent(), header.Rect().sizeDelta.y + style::kSpacing,
                 kNoteHeight, kNoteMargin);
    engine::TextLabel& label =
        Label(note, "", style::kSmallSize, style::kMutedText, engine::HorizontalAlignment::Center,
              engine::VerticalAlignment::Top);
    note.SetActive(false);
    return label;
}

template <class Box>
void Author(Box& box, game::SableInputField& field, engine::SceneObject& button) {
    box.usedUpNote = &MakeUsedUpNote(field.GetScene(), *button.Parent());
    box.input = &field;
    box.searchUIObject = &button;
    box.openingTime = 0.35f;
    box.closingTime = 0.25f;
    box.startPosY = kHiddenY;
    box.openPosY = 0;
    box.closePosY = kHiddenY;
    field.Object().SetAnchoredPosition({0, kHiddenY});
    field.Object().SetActive(false);

    Box* target = &box;
    auto* animator = button.GetComponent<engine::AnimationStates>();
    button.GetComponent<engine::Button>()->AddAuthoredListener([target, animator] {
        animator->SetTrigger("Opened");
        target->SearchButton();
    });
    field.valueChanged.Subscribe([target](const std::string&) { target->OnEdit(); });
    field.deselected.Subscribe([target](const std::string&) { target->OnDeselect(); });
}

nlohmann::json FieldState(const game::SableInputField* field) {
    if (!field) return nullptr;
    return {{"text", field->Text()},
            {"focused", field->IsSelected()},
            {"editing", field->IsEditing()},
            {"active", field->Object().ActiveInHierarchy()},
            {"nativeInput", field->NativeInput() != nullptr}};
}

template <class Box> nlohmann::json BoxState(const Box* box) {
    nlohmann::json state = FieldState(box ? box->input : nullptr);
    if (!box) return state;
    state["open"] = box->isInputOpen;
    state["arriving"] = box->isArrived;
    state["results"] = box->listOfMove.size();
    state["usedUpNote"] = box->usedUpNote->Object().ActiveSelf()
                              ? nlohmann::json(box->usedUpNote->text)
                              : nlohmann::json(nullptr);
    state["positionY"] = box->input->Object().AnchoredPosition().y;
    if (auto* button = box->searchUIObject->template GetComponent<engine::Button>())
        state["buttonEnabled"] = button->Enabled();
    return state;
}

} // namespace

void SearchScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();

    // The native text entry's one root, lending the platform's keyboard to the fields.
    engine::SceneObject& root = scene.CreateObject("NativeTextInput");
    nativeTextInput = &root.AddComponent<services::NativeTextInput>();
    nativeTextInput->device = world.TextInput();

    engine::SceneObject* elementHeader = world.lists.elementHeader;
    engine::SceneObject* mineralHeader = world.lists.mineralHeader;

    elementSearchButton = &MakeSearchButton(world, "SearchButton", *elementHeader);
    engine::SceneObject& elementSlot = MakeSlot(scene, "SearchBox", *elementHeader);
    elementField = &MakeField(world, "ElementSearchField", elementSlot, "Search");
    searchElementInput = &elementSlot.AddComponent<game::SearchElementInput>();
    Author(*searchElementInput, *elementField, *elementSearchButton);

    mineralSearchButton = &MakeSearchButton(world, "SearchButton", *mineralHeader);
    engine::SceneObject& mineralSlot = MakeSlot(scene, "SearchBox", *mineralHeader);
    mineralField = &MakeField(world, "MineralSearchField", mineralSlot, "Search");
    searchMineralInput = &mineralSlot.AddComponent<game::SearchMineralInput>();
    Author(*searchMineralInput, *mineralField, *mineralSearchButton);

    engine::SceneObject* encyclopediaSlot = world.encyclopedia.searchSlot;
    encyclopediaField =
        &MakeField(world, "EncyclopediaSearchField", *encyclopediaSlot, "Search minerals");
    searchEncyclopediaInput = &encyclopediaSlot->AddComponent<game::SearchEncyclopediaInput>();
    searchEncyclopediaInput->input = encyclopediaField;
    game::SearchEncyclopediaInput* encyclopediaBox = searchEncyclopediaInput;
    encyclopediaField->valueChanged.Subscribe(
        [encyclopediaBox](const std::string&) { encyclopediaBox->OnEdit(); });
}

void SearchScene::Link(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    const std::pair<const char*, game::ListSearchInput*> boxes[] = {
        {"elementSearch", searchElementInput}, {"mineralSearch", searchMineralInput}};
    for (const auto& entry : boxes) {
        game::ListSearchInput* box = entry.second;
        // Closing starts when the field loses focus; while it slides in or out, wait.
        scene.overlays.Add({entry.first, "search", &box->Object(), [=] { return box->isInputOpen; },
                            [=, &scene] {
                                if (scene.ui.Selected() == &box->input->Object())
                                    scene.ui.SelectNothing();
                            },
                            nullptr});
    }
    const std::vector<game::MineralGroup>* groups = &world.GetCatalogue().mineralGroups;
    searchElementInput->mineralGroups = groups;
    searchMineralInput->mineralGroups = groups;
    searchEncyclopediaInput->mineralGroups = groups;
    searchElementInput->elementListControl = world.lists.elementListControl;
    searchElementInput->elementScrollRect = world.lists.elementScrollRect;
    searchMineralInput->mineralListControl = world.lists.mineralListControl;
    searchMineralInput->mineralScrollRect = world.lists.mineralScrollRect;
    searchEncyclopediaInput->encyclopediaScrollRect = world.encyclopedia.encyclopediaScrollRect;
    searchEncyclopediaInput->encyclopediaStorage = world.encyclopedia.encyclopediaStorage;
    searchEncyclopediaInput->familyFilter = world.encyclopedia.familyFilter;
}

void SearchScene::Dump(const GameWorld& world, nlohmann::json& dump) const {
    nlohmann::json groups = nlohmann::json::array();
    for (const game::MineralGroup& group : world.GetCatalogue().mineralGroups) {
        nlohmann::json members = nlohmann::json::array();
        for (const game::Item* member : group.members)
            members.push_back(member->name);
        groups.push_back({{"name", group.name}, {"members", std::move(members)}});
    }
    dump["mineralGroups"] = std::move(groups);
    nlohmann::json encyclopedia = FieldState(encyclopediaField);
    encyclopedia["results"] = searchEncyclopediaInput->listOfMove.size();
    engine::SceneObject* focused = game::SableInputField::FocusedSableInputField();
    dump["search"] = {
        {"element", BoxState(searchElementInput)},
        {"mineral", BoxState(searchMineralInput)},
        {"encyclopedia", encyclopedia},
        {"focusedField", focused ? nlohmann::json(focused->Name()) : nlohmann::json(nullptr)},
        {"keyboardShown", nativeTextInput->device && nativeTextInput->device->IsActive()},
    };
}

} // namespace scene
