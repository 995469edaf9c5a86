#include "scene/EncyclopediaScene.h"

#include "content/art/GamePictures.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/util/Log.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/CombinationButton.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/encyclopedia/EncyclopediaButton.h"
#include "game/encyclopedia/EncyclopediaItem.h"
#include "game/encyclopedia/EncyclopediaListControl.h"
#include "game/encyclopedia/EncyclopediaScrollRect.h"
#include "game/encyclopedia/EncyclopediaStorage.h"
#include "game/encyclopedia/FamilyFilter.h"
#include "game/search/SearchEncyclopediaInput.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/behaviours/LockedPress.h"
#include "game/workplace/SFXManager.h"
#include "scene/GameWorld.h"
#include "scene/SearchScene.h"
#include "scene/SidePanelsScene.h"
#include "scene/Style.h"
#include "scene/WorkplaceScene.h"
#include "scene/authoring.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

namespace scene {

using namespace authoring;

namespace {

using engine::HorizontalAlignment;
using engine::Vector2;

constexpr const char* kCellTemplate = "EncyclopediaCell";
constexpr const char* kRowTemplate = "WhatMakesRow";
constexpr int kAuthoredRows = 3;
constexpr float kContentTop = SidePanelsScene::kBodyContentTop;
constexpr float kMargin = 24;

// The list: the search field, the showcase shelf, then three columns of cells, centred in
// the body's width less the shared spacing each side.
constexpr float kSearchHeight = 72;
constexpr Vector2 kStoneSize{112, 118};
constexpr int kColumns = 3;
constexpr Vector2 kCellSize{214, 236};
constexpr Vector2 kCellSpacing{10, 12};
// 13: what the cells and their gaps leave of the list's width, halved.
constexpr float kListWidth = engine::Camera::kReferenceSize.x - 2 * style::kSpacing;
constexpr float kCellInset =
    (kListWidth - kColumns * kCellSize.x - (kColumns - 1) * kCellSpacing.x) / 2;

// The page: sections 40 in from its sides, each heading's card 80 below the heading.
constexpr float kPageMargin = 40;
constexpr float kHeadingToCard = 80;
constexpr float kCardPadding = 10; // above and below a property card's lines
constexpr float kPageNameSize = 52;
constexpr float kPageTextSize = 28;
constexpr Vector2 kBackSize{200, 68};
// The page's sections by their tops: the picture on its card (20 in), the name, the
// description, the recipe and the two kinds of properties (each a heading over its card), the
// picture's copyright, then what the mineral makes.
constexpr float kPictureCardTop = 24;
constexpr float kPictureCardSize = 600;
constexpr float kNameTop = 650;
constexpr float kDescriptionTop = 750;
constexpr float kRecipeTop = 1270;
constexpr float kChemicalTop = 1740;
constexpr float kPhysicalTop = 2120;
constexpr float kCopyrightTop = 3240;
constexpr float kWhatMakesTop = 3590;
// The page's fixed sections end here; the "what it makes" rows follow, 269 units each, and
// the page keeps 40 units below them: the page's authored heights, 3771 + 269 x rows.
constexpr float kRowsTop = game::DescriptionPanelControl::kBaseContentHeight - 40;
constexpr float kRowSpacing = 24;
constexpr float kRowSlotX = 230; // the product left and the partner right of the shown one
constexpr float kRowSlotY = 22;

// A pressable ingredient or product: its picture carries the button, child 0 its label.
engine::SceneObject& Slot(engine::Scene& scene, const std::string& name,
                          engine::SceneObject& parent, Vector2 position, float size,
                          game::DescriptionPanelControl& page) {
    engine::SceneObject& slot = Centred(scene, name, parent, position, {size, size});
    engine::Image& image = Picture(slot);
    auto& combination = slot.AddComponent<game::CombinationButton>();
    combination.description = &page;
    Pressable(slot, &image).AddAuthoredListener([&combination] { combination.CombinationPage(); });
    // Under the picture, wider than it.
    engine::SceneObject& label =
        Centred(scene, "Label", slot, {0, -size / 2 - 30}, {size + 70, 56});
    Label(label, "", style::kSmallSize, style::kText, HorizontalAlignment::Center).bold = true;
    return slot;
}

engine::TextLabel& Heading(engine::Scene& scene, engine::SceneObject& parent,
                           const std::string& name, float top, const std::string& text) {
    engine::SceneObject& object = TopStrip(scene, name, parent, top, 64, kPageMargin);
    return Label(object, text, style::kHeadingSize, style::kHighlight, HorizontalAlignment::Left);
}

} // namespace

void EncyclopediaScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    content::Catalogue& catalogue = world.GetCatalogue();
    engine::SceneObject& group = *world.sidePanels.encyclopediaGroup;
    engine::SceneObject& body = *world.sidePanels.encyclopediaList;
    engine::SceneObject& top = *world.sidePanels.encyclopediaTop;

    encyclopediaStorage = &group.AddComponent<game::EncyclopediaStorage>();
    encyclopediaStorage->lockImage = content::LockPicture();
    encyclopediaStorage->unlockedItemList = &world.UnlockedMineralList();
    encyclopediaStorage->itemDataBase = &catalogue.mineralDataBase;

    // On the top bar's right, across from the title.
    engine::SceneObject& counter =
        Placed(scene, "Counter", top, {1, 0.5f}, {-SidePanelsScene::kTopBarInset, 0}, {260, 110},
               {1, 0.5f});
    discoveredText =
        &Label(counter, "", style::kSmallSize, style::kMutedText, HorizontalAlignment::Right);

    // The list body: the search field, a shelf of famous stones, then the scrolling grid.
    searchSlot = &TopStrip(scene, "Search", body, kContentTop, kSearchHeight, kMargin);
    constexpr float kShelfTop = kContentTop + kSearchHeight + 14;
    constexpr float kShelfHeight = 132;
    engine::SceneObject& shelf =
        TopStrip(scene, "Showcase", body, kShelfTop, kShelfHeight, kMargin);
    Fill(shelf, style::kPanelRaised, style::kCornerRadius).raycastTarget = false;
    constexpr std::array<const char*, 5> kShowcase = {"Diamond", "Ruby", "Sapphire", "Emerald",
                                                      "Amethyst"};
    for (size_t i = 0; i < kShowcase.size(); ++i) {
        const game::Item* item = catalogue.FindItem(kShowcase[i]);
        if (!item) {
            scene.GetLog().Warning(std::string("encyclopedia: the showcase mineral ") +
                                   kShowcase[i] + " is not in the catalogue");
            continue;
        }
        // Each in the middle of its share of the shelf.
        const float slot = (static_cast<float>(i) + 0.5f) / static_cast<float>(kShowcase.size());
        engine::SceneObject& stone =
            Placed(scene, kShowcase[i], shelf, {slot, 0.5f}, {0, 0}, kStoneSize);
        engine::Image& face = Fill(stone, style::kCell, style::kCornerRadius);
        engine::SceneObject& caption =
            Centred(scene, "Caption", stone, {0, -44}, {kStoneSize.x, 26});
        Label(caption, item->displayName, style::kCaptionSize, style::kMutedText,
              HorizontalAlignment::Center);
        // The picture above the caption, and its lock over it until the stone is found.
        constexpr Vector2 kStoneFace{0, 12};
        Picture(Centred(scene, "Picture", stone, kStoneFace, {78, 78})).raycastTarget = false;
        auto& lock = Picture(Centred(scene, "Lock", stone, kStoneFace, {70, 70}));
        lock.sprite = content::LockPicture();
        lock.raycastTarget = false;
        Pressable(stone, &face);
        auto& button = stone.AddComponent<game::EncyclopediaButton>();
        button.item = item;
        button.unlockedItemList = &world.UnlockedMineralList();
        auto& locked = stone.AddComponent<game::LockedPress>();
        locked.shakeTarget = &lock.Object();
        locked.sFXManager = world.workplace.sfxManager;
        showcase.push_back(&button);
    }

    // The families under the shelf: a chip per catalogue category, four to a row.
    constexpr float kFamiliesTop = kShelfTop + kShelfHeight + 10;
    constexpr int kChipColumns = 4;
    constexpr float kChipGap = 6;
    constexpr float kChipHeight = 54; // two lines of large text; a row grows for a third
    constexpr float kFamiliesWidth = engine::Camera::kReferenceSize.x - 2 * kMargin;
    constexpr float kChipWidth = (kFamiliesWidth - (kChipColumns - 1) * kChipGap) / kChipColumns;
    const std::vector<std::string> families =
        game::FamilyFilter::Categories(catalogue.mineralDataBase);
    const int chipRows = (static_cast<int>(families.size()) + kChipColumns - 1) / kChipColumns;
    const float familiesHeight =
        static_cast<float>(chipRows) * (kChipHeight + kChipGap) - (chipRows > 0 ? kChipGap : 0);
    engine::SceneObject& familyStrip =
        TopStrip(scene, "Families", body, kFamiliesTop, familiesHeight, kMargin);
    familyFilter = &familyStrip.AddComponent<game::FamilyFilter>();
    familyFilter->itemDataBase = &catalogue.mineralDataBase;
    familyFilter->unlockedItemList = &world.UnlockedMineralList();
    familyFilter->columns = kChipColumns;
    familyFilter->chipHeight = kChipHeight;
    familyFilter->chipGap = kChipGap;
    for (size_t i = 0; i < families.size(); ++i) {
        const float column = static_cast<float>(static_cast<int>(i) % kChipColumns);
        const float row = static_cast<float>(static_cast<int>(i) / kChipColumns);
        engine::SceneObject& chip =
            Anchored(scene, families[i], familyStrip, {{0, 1}, {0, 1}, {0, 1}},
                     {column * (kChipWidth + kChipGap), -row * (kChipHeight + kChipGap)},
                     {kChipWidth, kChipHeight});
        engine::Image& face = Fill(chip, style::kCell, style::kCellCornerRadius);
        // Child 0: the mark of the chosen family, an accent rim behind the text.
        engine::SceneObject& chosen = Stretched(scene, "Chosen", chip);
        Fill(chosen, style::kAccent, style::kCellCornerRadius, false);
        chosen.SetActive(false);
        engine::SceneObject& caption = Stretched(scene, "Label", chip);
        engine::TextLabel& label = Label(caption, families[i], style::kCaptionSize, style::kText,
                                         HorizontalAlignment::Center);
        label.bold = true;
        game::FamilyFilter* filter = familyFilter;
        Pressable(chip, &face).AddAuthoredListener([filter, i] { filter->Press(i); });
        familyFilter->chips.push_back({families[i], &chip, &label});
    }

    const float kListTop = kFamiliesTop + familiesHeight + 12;
    // The rest of the body, the shared spacing in from its sides and bottom.
    engine::SceneObject& viewport =
        Anchored(scene, "Viewport", body, kStretchFromTop, {0, -kListTop},
                 {-2 * style::kSpacing, -kListTop - style::kSpacing});
    viewport.AddComponent<engine::RectMask>();
    familyFilter->below = &viewport;
    engine::SceneObject& cells = TopStrip(scene, "Content", viewport, 0, 0, 0);
    auto& grid = cells.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCellSize;
    grid.spacing = kCellSpacing;
    grid.padding = {kCellInset, 0, 8, 8};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = kColumns;

    auto& scroll = body.AddComponent<engine::ScrollView>();
    scroll.content = &cells;
    scroll.viewport = &viewport;
    auto& list = body.AddComponent<engine::RecyclingList>();
    list.scrollView = &scroll;
    list.grid = &grid;
    list.cellTemplate = kCellTemplate;
    game::SFXManager* sounds = world.workplace.sfxManager;
    scene.RegisterTemplate(
        kCellTemplate,
        [sounds](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& cell = s.CreateObject("Cell", parent);
            cell.EnsureRect().sizeDelta = kCellSize;
            engine::Image& face = Fill(cell, style::kCell, style::kCornerRadius);
            engine::Image& picture = Picture(Centred(s, "Picture", cell, {0, 24}, {150, 150}));
            picture.raycastTarget = false;
            engine::SceneObject& name = Centred(s, "Name", cell, {0, -82}, {200, 56});
            engine::TextLabel& label =
                Label(name, "", style::kSmallSize, style::kText, HorizontalAlignment::Center);
            label.bold = true;
            engine::Button& button = Pressable(cell, &face);
            auto& item = cell.AddComponent<game::EncyclopediaItem>();
            item.nameText = &label;
            item.mineralImage = &picture;
            item.buton = &button;
            item.layoutElement = &cell.AddComponent<engine::LayoutElement>();
            auto& locked = cell.AddComponent<game::LockedPress>();
            locked.shakeTarget = &picture.Object();
            locked.sFXManager = sounds;
            return cell;
        });
    encyclopediaScrollRect = &body.AddComponent<game::EncyclopediaScrollRect>();
    encyclopediaScrollRect->scrollView = &list;
    encyclopediaScrollRect->encyclopediaStorage = encyclopediaStorage;
    encyclopediaListControl = &body.AddComponent<game::EncyclopediaListControl>();
    encyclopediaListControl->encyclopediaScrollRect = encyclopediaScrollRect;
    encyclopediaListControl->unlockedItemList = &world.UnlockedMineralList();
    encyclopediaListControl->itemDataBase = &catalogue.mineralDataBase;
    encyclopediaListControl->discoveredText = discoveredText;
    encyclopediaListControl->familyFilter = familyFilter;

    BuildDescription(world);
}

void EncyclopediaScene::BuildDescription(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    content::Catalogue& catalogue = world.GetCatalogue();
    engine::SceneObject& group = *world.sidePanels.encyclopediaGroup;

    // Over the list body's open place, drawn under the encyclopedia's top bar.
    descriptionPanel =
        &Anchored(scene, "Description", group, kStretchFromTop,
                  {0, game::ButtonsControl::kBodyOpenY}, {0, game::ButtonsControl::kBodyOpenY});
    descriptionPanel->SetSiblingIndex(world.sidePanels.encyclopediaList->SiblingIndex() + 1);
    engine::SceneObject& panel = *descriptionPanel;
    Fill(panel, style::kPanel);

    // Under the back button.
    constexpr float kPageTop = kContentTop + 84;
    engine::SceneObject& viewport =
        Anchored(scene, "Viewport", panel, kStretchFromTop, {0, -kPageTop}, {0, -kPageTop});
    viewport.AddComponent<engine::RectMask>();
    engine::SceneObject& content = TopStrip(scene, "Content", viewport, 0, 0, 0);
    content.AddComponent<engine::LayoutElement>().preferredHeight =
        game::DescriptionPanelControl::kBaseContentHeight;
    content.AddComponent<engine::SizeFitter>();

    auto& scroll = panel.AddComponent<engine::ScrollView>();
    scroll.content = &content;
    scroll.viewport = &viewport;
    auto& page = panel.AddComponent<game::DescriptionPanelControl>();
    descriptionPanelControl = &page;

    // Back to the list, above the page.
    {
        engine::SceneObject& back =
            Placed(scene, "Back", panel, {0, 1}, {kMargin, -kContentTop}, kBackSize, {0, 1});
        engine::Image& face = Fill(back, style::kPanelRaised, style::kCornerRadius);
        Label(Centred(scene, "Label", back, {0, 0}, kBackSize), "Back", style::kBodySize,
              style::kText, HorizontalAlignment::Center)
            .bold = true;
        game::DescriptionPanelControl* pageControl = &page;
        Pressable(back, &face).AddAuthoredListener([pageControl] { pageControl->Back(); });
        backButton = back.GetComponent<engine::Button>();
        GrowHitArea(scene, back, kBackSize);
    }

    // The page, top to bottom.
    Fill(FromTop(scene, "PictureCard", content, kPictureCardTop,
                 {kPictureCardSize, kPictureCardSize}),
         style::kPanelRaised, style::kCornerRadius)
        .raycastTarget = false;
    page.encyclopediaMainDisplay =
        &Picture(FromTop(scene, "Picture", content, kPictureCardTop + 20,
                         {kPictureCardSize - 40, kPictureCardSize - 40}));
    page.encyclopediaMainDisplay->raycastTarget = false;
    {
        engine::TextLabel& name =
            Label(TopStrip(scene, "Name", content, kNameTop, 80, kPageMargin), "", kPageNameSize,
                  style::kText, HorizontalAlignment::Center);
        name.bold = true;
        page.itemNameText = &name;
    }
    page.itemDescriptionText = &Label(
        TopStrip(scene, "Description", content, kDescriptionTop, 480, kPageMargin), "",
        kPageTextSize, style::kText, HorizontalAlignment::Left, engine::VerticalAlignment::Top);

    Heading(scene, content, "RecipeHeading", kRecipeTop, "Recipe");
    {
        engine::SceneObject& recipe =
            TopStrip(scene, "Recipe", content, kRecipeTop + kHeadingToCard, 340, kPageMargin);
        Fill(recipe, style::kPanelRaised, style::kCornerRadius).raycastTarget = false;
        // The two ingredients either side of the plus, above their labels.
        constexpr float kIngredientX = 170;
        constexpr float kIngredientY = 30;
        constexpr float kIngredientSize = 200;
        page.merge1Display =
            Slot(scene, "Merge1", recipe, {-kIngredientX, kIngredientY}, kIngredientSize, page)
                .GetComponent<engine::Image>();
        Label(Centred(scene, "Plus", recipe, {0, kIngredientY}, {80, 80}), "+", style::kTitleSize,
              style::kAccent, HorizontalAlignment::Center)
            .bold = true;
        page.merge2Display =
            Slot(scene, "Merge2", recipe, {kIngredientX, kIngredientY}, kIngredientSize, page)
                .GetComponent<engine::Image>();
    }

    // The properties stand on cards, one line of the card per property.
    auto propertyCard = [&](const std::string& name, float cardTop, float pitch,
                            const std::vector<std::string>& lines) -> engine::SceneObject& {
        engine::SceneObject& card =
            TopStrip(scene, name, content, cardTop,
                     pitch * static_cast<float>(lines.size()) + 2 * kCardPadding, kPageMargin);
        Fill(card, style::kPanelRaised, style::kCornerRadius).raycastTarget = false;
        for (size_t i = 0; i < lines.size(); ++i)
            Label(TopStrip(scene, lines[i], card, kCardPadding + static_cast<float>(i) * pitch,
                           pitch, 28),
                  "", kPageTextSize, style::kText, HorizontalAlignment::Left);
        return card;
    };
    Heading(scene, content, "ChemicalHeading", kChemicalTop, "Chemical properties");
    page.chemicalProperties = &propertyCard("ChemicalProperties", kChemicalTop + kHeadingToCard,
                                            110, {"Category", "Formula"});
    Heading(scene, content, "PhysicalHeading", kPhysicalTop, "Physical properties");
    page.physicalProperties =
        &propertyCard("PhysicalProperties", kPhysicalTop + kHeadingToCard, 122,
                      {"CrystalSystem", "CrystalHabit", "CrystalClass", "Colors", "Density",
                       "Diaphaneity", "MohsHardness", "Luster"});

    engine::TextLabel& copyright =
        Label(TopStrip(scene, "Copyright", content, kCopyrightTop, 120, kPageMargin), "",
              style::kSmallSize, style::kMutedText, HorizontalAlignment::Left);
    copyright.italic = true;
    page.copyrightText = &copyright;

    Heading(scene, content, "WhatMakesHeading", kWhatMakesTop, "What it makes");
    Label(TopStrip(scene, "WhatMakesNote", content, kWhatMakesTop + 70, 56, kPageMargin),
          "The minerals this one is an ingredient of", style::kSmallSize, style::kMutedText,
          HorizontalAlignment::Left);

    engine::SceneObject& rows = TopStrip(scene, "WhatMakes", content, kRowsTop, 0, kMargin);
    auto& stack = rows.AddComponent<engine::VerticalLayoutGroup>();
    stack.spacing = kRowSpacing;
    stack.controlChildHeight = false;
    page.whatMakesParent = &rows;
    page.whatMakesPrefab = kRowTemplate;
    game::DescriptionPanelControl* pagePtr = &page;
    scene.RegisterTemplate(
        kRowTemplate,
        [pagePtr](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& row = s.CreateObject("Row", parent);
            row.EnsureRect().sizeDelta = {0,
                                          game::DescriptionPanelControl::kRowHeight - kRowSpacing};
            Fill(row, style::kCell, style::kCornerRadius).raycastTarget = false;
            // Children 0 to 2 are the product, the shown mineral and its partner; the signs
            // stand halfway between them.
            constexpr float kSlotSize = 140;
            constexpr Vector2 kSignSize{60, 60};
            Slot(s, "Product", row, {-kRowSlotX, kRowSlotY}, kSlotSize, *pagePtr);
            Slot(s, "Shown", row, {0, kRowSlotY}, kSlotSize, *pagePtr);
            Slot(s, "Partner", row, {kRowSlotX, kRowSlotY}, kSlotSize, *pagePtr);
            Label(Centred(s, "Equals", row, {-kRowSlotX / 2, kRowSlotY}, kSignSize), "=",
                  style::kTitleSize, style::kAccent, HorizontalAlignment::Center);
            Label(Centred(s, "Plus", row, {kRowSlotX / 2, kRowSlotY}, kSignSize), "+",
                  style::kTitleSize, style::kAccent, HorizontalAlignment::Center);
            return row;
        });
    for (int i = 0; i < kAuthoredRows; ++i)
        scene.Instantiate(kRowTemplate, &rows);

    page.mineralDataBase = &catalogue.mineralDataBase;
    page.unlockedMineralList = &world.UnlockedMineralList();
    page.unlockedElementList = &world.UnlockedElementList();
    page.unDiscoveredSprite = content::UndiscoveredPicture();
    page.contentRect = &content;
    page.encyclopediaList = world.sidePanels.encyclopediaList;
    panel.SetActive(false);
}

void EncyclopediaScene::Link(GameWorld& world) {
    engine::OverlayStack& overlays = world.GetScene().overlays;
    engine::SceneObject* page = descriptionPanel;
    engine::Button* pageBack = backButton;
    overlays.Add({"description", "", page, [=] { return page->ActiveInHierarchy(); },
                  [=] { pageBack->Click(); }, nullptr});
    // A chosen family narrows the encyclopedia's grid; Back shows every family first.
    game::FamilyFilter* families = familyFilter;
    const engine::OverlayStack::Overlay* encyclopedia = overlays.Find("encyclopedia");
    overlays.Add({"family", "", &families->Object(),
                  [=] { return encyclopedia->isOpen() && !families->Selected().empty(); },
                  [=] { families->Clear(); }, nullptr});
    game::SFXManager* sfx = world.workplace.sfxManager;
    encyclopediaScrollRect->descriptionPanelControl = descriptionPanelControl;
    encyclopediaScrollRect->sFXManager = sfx;
    encyclopediaListControl->input = world.search.encyclopediaField;
    familyFilter->search = world.search.searchEncyclopediaInput;
    for (game::EncyclopediaButton* button : showcase) {
        button->descriptionPanel = descriptionPanelControl;
        button->sFXManager = sfx;
    }
    backButton->AddAuthoredListener([sfx] { sfx->BackAndNoButtonSound(); });
}

void EncyclopediaScene::Dump(const GameWorld&, nlohmann::json& dump) const {
    nlohmann::json chips = nlohmann::json::array();
    for (const game::FamilyFilter::Chip& chip : familyFilter->chips)
        chips.push_back({{"category", chip.category},
                         {"found", chip.found},
                         {"total", chip.total},
                         {"label", chip.label->text},
                         {"shown", chip.object->ActiveInHierarchy()}});
    dump["families"] = {{"selected", familyFilter->Selected().empty()
                                         ? nlohmann::json(nullptr)
                                         : nlohmann::json(familyFilter->Selected())},
                        {"chips", std::move(chips)}};
    const game::EncyclopediaStorage& storage = *encyclopediaStorage;
    // Rows with a cell report what the cell shows; the others what a cell would.
    std::map<const game::Item*, const game::EncyclopediaItem*> cells;
    for (engine::ListCell* cell : encyclopediaScrollRect->scrollView->Cells())
        if (auto* entry = dynamic_cast<const game::EncyclopediaItem*>(cell))
            cells[entry->item] = entry;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : encyclopediaScrollRect->itemBilgileri) {
        bool locked = !storage.IsUnlocked(row.item);
        bool pressable = !locked;
        if (auto found = cells.find(row.item); found != cells.end()) {
            const game::EncyclopediaItem& cell = *found->second;
            locked = cell.mineralImage && cell.mineralImage->sprite == storage.lockImage;
            const auto* button = cell.Object().GetComponent<engine::Button>();
            pressable = button && button->Enabled() && button->interactable;
        }
        rows.push_back({{"id", row.item->name},
                        {"label", row.isim},
                        {"locked", locked},
                        {"pressable", pressable}});
    }
    nlohmann::json order = nlohmann::json::array();
    for (const game::Item* item : storage.contentList)
        order.push_back(item->name);
    nlohmann::json shelf = nlohmann::json::array();
    for (const game::EncyclopediaButton* button : showcase) {
        const auto* control = button->Object().GetComponent<engine::Button>();
        shelf.push_back(
            {{"id", button->item->name}, {"pressable", control && control->IsInteractable()}});
    }
    dump["encyclopedia"] = {
        {"shown", encyclopediaScrollRect->Object().ActiveInHierarchy()},
        {"counter", discoveredText->text},
        {"rows", rows},
        {"order", order},
        {"showcase", shelf},
    };

    const game::DescriptionPanelControl& page = *descriptionPanelControl;
    auto text = [](const engine::TextLabel* label) {
        return label ? nlohmann::json(label->text) : nlohmann::json();
    };
    auto childText = [&](const engine::SceneObject* group, size_t index) {
        const engine::SceneObject* child = group ? group->Child(index) : nullptr;
        return text(child ? child->GetComponent<engine::TextLabel>() : nullptr);
    };
    auto slotText = [&](const engine::SceneObject* slot) { return childText(slot, 0); };
    auto slotItem = [](const engine::SceneObject* slot) {
        const auto* button = slot ? slot->GetComponent<game::CombinationButton>() : nullptr;
        return button && button->item ? nlohmann::json(button->item->name) : nlohmann::json();
    };
    nlohmann::json physical = nlohmann::json::array();
    for (size_t i = 0; i < page.physicalProperties->Children().size(); ++i) // a line each
        physical.push_back(childText(page.physicalProperties, i));
    nlohmann::json whatMakes = nlohmann::json::array();
    for (const engine::SceneObject* row : page.whatMakesParent->Children()) {
        if (!row->ActiveSelf()) continue;
        whatMakes.push_back({{"product", slotText(row->Child(0))},
                             {"shown", slotText(row->Child(1))},
                             {"partner", slotText(row->Child(2))},
                             {"productItem", slotItem(row->Child(0))},
                             {"partnerItem", slotItem(row->Child(2))}});
    }
    const auto* height = page.contentRect->GetComponent<engine::LayoutElement>();
    std::vector<std::string> history;
    for (const game::DescriptionPanelControl::Visit& visit : page.history)
        history.push_back(visit.item->name);
    dump["descriptionPanel"] = {
        {"open", descriptionPanel->ActiveInHierarchy()},
        {"item", page.item ? nlohmann::json(page.item->name) : nlohmann::json()},
        {"labels",
         {{"name", text(page.itemNameText)},
          {"description", text(page.itemDescriptionText)},
          {"merge1", slotText(page.merge1Display ? &page.merge1Display->Object() : nullptr)},
          {"merge2", slotText(page.merge2Display ? &page.merge2Display->Object() : nullptr)},
          {"copyright", text(page.copyrightText)},
          {"category", childText(page.chemicalProperties, 0)},
          {"formula", childText(page.chemicalProperties, 1)},
          {"physical", physical}}},
        {"whatMakes", whatMakes},
        {"contentHeight", height ? height->preferredHeight : 0.0f},
        {"history", history},
    };
}

} // namespace scene
