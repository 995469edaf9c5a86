#include "scene/ListsScene.h"

#include "content/art/GamePictures.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/GrowToText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"
#include "game/catalogue/ItemInfo.h"
#include "game/catalogue/gifts.h"
#include "game/discovery/FinaleControl.h"
#include "game/lists/ElementListControl.h"
#include "game/lists/ElementPanelController.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/LeavingNote.h"
#include "game/lists/MineralListControl.h"
#include "game/lists/MineralScrollRect.h"
#include "game/shell/DisplaySettings.h"
#include "game/shell/behaviours/FlexibleGridLayout.h"
#include "game/shell/behaviours/GiftButtonAnimation.h"
#include "game/shell/behaviours/GridDinamikEbat.h"
#include "game/shell/behaviours/MatchColliderSize.h"
#include "game/shell/behaviours/MatchColliderSizeForFlexibleGridChild.h"
#include "game/workplace/SFXManager.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"

#include <memory>

namespace scene {

using namespace authoring;

namespace {

using engine::Vector2;

// A column: its header, then the cells beside the scroll strip on its outer edge. Columns
// stand kGap from the screen's edges, the bar and the bottom, and their cells kGap apart.
constexpr float kColumnWidth = 220;
constexpr float kGap = 8;
constexpr float kHeaderHeight = 64;
constexpr float kStripWidth = 26;
constexpr float kStripLane = kStripWidth + 6; // the strip and the gap beside it
constexpr Vector2 kCellSize{178, 98};
// The cells' inset from the content's sides, which centres them: 3.
constexpr float kCellInset = (kColumnWidth - kGap / 2 - kStripLane - kCellSize.x) / 2;
constexpr float kCellPadding = 6; // the picture from the cell's top, the name from its bottom
constexpr float kCellPictureSize = 60;
constexpr float kCellNameSize = 17;
// The count badge over the picture's top right corner.
constexpr Vector2 kBadgeSize{36, 26};
constexpr Vector2 kBadgeOffset{10, -2}; // out past the picture's right edge, a little down
constexpr float kBadgeTextSize = 17;

// The footer under the work area, laid out from its bottom edge: the progress bar, the
// remaining label, the leaving note, the gift button and the end banner.
constexpr Vector2 kFooterSize{style::kWorkAreaWidth, style::kFooterHeight};
constexpr float kFooterCardWidth = kFooterSize.x - 12; // the note and the banner, 6 in each side
// The note's and the banner's card: above the remaining label, inside the footer.
constexpr Vector2 kFooterCardBottom{0, 108};
constexpr Vector2 kFooterCardSize{kFooterCardWidth, 118};
constexpr Vector2 kGiftButtonSize{112, 112};
constexpr float kGiftY = 172; // the gift button's centre above the footer's bottom

// The new elements panel: a title, two rows of slots, a hint, 28 in from its top and bottom.
constexpr float kPanelMargin = 28;
constexpr float kPanelTextWidth = 560;
constexpr float kSlotSize = 130;
constexpr float kSlotPitch = 170; // a row's width per slot

// Up and down chevrons on the scroll strip: what to drag to move the list.
engine::SpriteRef StripGrip() {
    static const engine::SpriteRef grip = [] {
        const std::string ink = HexColor(style::kMutedText);
        return std::make_shared<const engine::Sprite>(engine::Sprite{
            "lists:strip-grip",
            {24, 96},
            "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='96' viewBox='0 0 24 96'>"
            "<g fill='none' stroke='" +
                ink +
                "' stroke-width='3' stroke-linecap='round' stroke-linejoin='round'>"
                "<path d='M5 22 L12 14 L19 22'/><path d='M5 74 L12 82 L19 74'/></g><g fill='" +
                ink +
                "'><circle cx='12' cy='38' r='2.5'/><circle cx='12' cy='48' r='2.5'/>"
                "<circle cx='12' cy='58' r='2.5'/></g></svg>"});
    }();
    return grip;
}

// The list cell: a rounded face with the item's picture and display name, tagged and with a
// collider so the touch input finds it under the finger.
} // namespace

void ListsScene::RegisterCellTemplate(engine::Scene& scene) {
    scene.RegisterTemplate(
        ListsScene::kCellTemplate,
        [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& cell = s.CreateObject("Cell", parent);
            cell.EnsureRect().sizeDelta = kCellSize;
            cell.SetTag(game::Tag::ListItem);
            Fill(cell, style::kCell, style::kCellCornerRadius);
            auto& info = cell.AddComponent<game::ItemInfo>();
            cell.AddComponent<engine::BoxCollider2D>().SetSize(kCellSize);
            cell.AddComponent<game::MatchColliderSize>();
            auto& layout = cell.AddComponent<engine::LayoutElement>();
            layout.preferredHeight = kCellSize.y;
            info.layoutElement = &layout;

            // The picture above the name, so the longest names fit on one line.
            engine::SceneObject& picture =
                FromTop(s, "Picture", cell, kCellPadding, {kCellPictureSize, kCellPictureSize});
            engine::Image& image = Fill(picture, style::kUntinted, 0, false);
            image.preserveAspect = true;
            info.itemImage = &image;

            engine::SceneObject& name =
                Anchored(s, "Name", cell, kBottom, {0, kCellPadding}, {kCellSize.x - 10, 26});
            info.nameText =
                &Label(name, "", kCellNameSize, style::kText, engine::HorizontalAlignment::Center);
            info.nameText->wordWrap = false;

            // Last, so it draws over the picture; hidden until a list gives it a count.
            engine::SceneObject& badge =
                Placed(s, "Badge", picture, {1, 1}, kBadgeOffset, kBadgeSize);
            Fill(badge, style::kHighlight, kBadgeSize.y / 2, false);
            engine::SceneObject& count = Stretched(s, "Count", badge);
            info.badgeText = &Label(count, "", kBadgeTextSize, style::kBackground,
                                    engine::HorizontalAlignment::Center);
            info.badgeText->bold = true;
            info.badgeText->wordWrap = false;
            info.badge = &badge;
            badge.SetActive(false);
            return cell;
        });
}

namespace {

struct Column {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* header = nullptr;
    engine::ScrollView* scrollView = nullptr;
    engine::RecyclingList* list = nullptr;
    engine::SceneObject* strip = nullptr;
};

// One list column below the bar, on the left (side 0) or the right (side 1): a header with the
// title (the search button joins it), then the scrolling cells with a strip on the outer edge
// that scrolls the list without picking an item up.
Column BuildColumn(engine::Scene& scene, engine::SceneObject& canvas, const std::string& name,
                   const std::string& title, float side) {
    Column column;
    const float outward = side < 0.5f ? 1.0f : -1.0f; // from the outer edge towards the centre
    // The screen's height from under the bar, hanging from its top outer corner.
    engine::SceneObject& root =
        Anchored(scene, name, canvas, {{side, 0}, {side, 1}, {side, 1}},
                 {outward * kGap / 2, -(style::kBarHeight + kGap)},
                 {kColumnWidth - kGap / 2, -(style::kBarHeight + 2 * kGap)});
    Fill(root, style::kPanel, style::kCornerRadius);
    // A drop anywhere on the column, cells or not, throws a work object away.
    root.SetTag(game::Tag::UIPanelAndButtons);
    auto& collider = root.AddComponent<engine::BoxCollider2D>();
    collider.SetSize({kColumnWidth, style::kPastScreenHeight});
    collider.SetOffset({outward * kColumnWidth / 2, -style::kPastScreenHeight / 2});
    column.root = &root;

    // The column below the header.
    engine::SceneObject& list =
        Anchored(scene, "List", root, kStretch, {0, -(kHeaderHeight - kGap) / 2},
                 {0, -(kHeaderHeight + kGap)});
    list.AddComponent<engine::RectMask>();
    auto& scroll = list.AddComponent<engine::ScrollView>();
    column.scrollView = &scroll;

    // The list's width beside the strip's lane.
    engine::SceneObject& content = Anchored(scene, "Content", list, kTopStretch,
                                            {outward * kStripLane / 2, 0}, {-kStripLane, 0});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCellSize;
    grid.spacing = {0, kGap};
    grid.padding = {kCellInset, kCellInset, kCellPadding, kCellPadding};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    scroll.content = &content;

    auto& recycling = list.AddComponent<engine::RecyclingList>();
    recycling.scrollView = &scroll;
    recycling.grid = &grid;
    recycling.cellTemplate = ListsScene::kCellTemplate;
    column.list = &recycling;
    content.AddComponent<game::GridDinamikEbat>();

    // Along the list's outer edge, 4 in from it and 6 from its top and bottom.
    engine::SceneObject& strip =
        Anchored(scene, "ScrollStrip", list, {{side, 0}, {side, 1}, {side, 0.5f}}, {outward * 4, 0},
                 {kStripWidth, -12});
    Fill(strip, style::kPanelRaised, kStripWidth / 2);
    engine::SceneObject& grip = Centred(scene, "Grip", strip, {0, 0}, {20, 80});
    engine::Image& gripImage = Fill(grip, style::kUntinted, 0, false);
    gripImage.sprite = StripGrip();
    gripImage.preserveAspect = true;
    auto& bar = strip.AddComponent<engine::ScrollBar>();
    bar.scrollView = &scroll;
    bar.grip = &grip;
    column.strip = &strip;

    // After the list, so a press at the top of the column lands on the header, not on a cell
    // scrolled beneath it.
    engine::SceneObject& header =
        Anchored(scene, "Header", root, kTopStretch, {0, 0}, {0, kHeaderHeight});
    Fill(header, style::kPanelRaised, style::kCornerRadius);
    engine::SceneObject& caption =
        Anchored(scene, "Title", header, kStretch, {0, 0}, {-2 * style::kSpacing, 0});
    Label(caption, title, style::kBodySize, style::kText).bold = true;
    column.header = &header;
    return column;
}

} // namespace

void ListsScene::BuildOnGameManager(GameWorld& world) {
    elementListControl = &world.GameManager().AddComponent<game::ElementListControl>();
    // Created first to restore progress, but started after merge resolution and the mineral
    // list, whose events it listens to after them.
    elementListControl->startOrder = 1;
}

void ListsScene::BuildMineralListOnGameManager(GameWorld& world) {
    mineralListControl = &world.GameManager().AddComponent<game::MineralListControl>();
}

void ListsScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& canvas = world.MainCanvas();
    RegisterCellTemplate(scene);

    const Column elements = BuildColumn(scene, canvas, "ElementColumn", "Elements", 0);
    elementColumn = elements.root;
    elementHeader = elements.header;
    elementList = elements.list;
    elementScrollView = elements.scrollView;
    elementStrip = elements.strip;
    elementScrollRect = &elementList->Object().AddComponent<game::ElementScrollRect>();
    elementScrollRect->startOrder = 2; // fills once the element list has started
    elementScrollRect->scrollView = elementList;

    const Column minerals = BuildColumn(scene, canvas, "MineralColumn", "Minerals", 1);
    mineralColumn = minerals.root;
    mineralHeader = minerals.header;
    mineralList = minerals.list;
    mineralScrollView = minerals.scrollView;
    mineralStrip = minerals.strip;
    mineralScrollRect = &mineralList->Object().AddComponent<game::MineralScrollRect>();
    mineralScrollRect->startOrder = 2;
    mineralScrollRect->scrollView = mineralList;
    // Until the first discovery the mineral list says how to make one.
    // Over the cells' lane (the mineral column's strip is on its right), clear of the strip.
    engine::SceneObject& note =
        Anchored(scene, "EmptyNote", mineralList->Object(), kTopStretch,
                 {-kStripLane / 2, -style::kSpacing}, {-kStripLane - 16, 220});
    Label(note, std::string(kMineralListEmptyText), style::kSmallSize, style::kMutedText,
          engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
    note.SetActive(false);
    mineralScrollRect->emptyNote = &note;

    BuildFooter(world);
    BuildNewElementsPanel(world);
}

void ListsScene::BuildFooter(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& footer =
        Anchored(scene, "WorkAreaFooter", world.MainCanvas(), kBottom, {0, 0}, kFooterSize);
    // Not work area: a drop here throws away, as on the lists.
    footer.SetTag(game::Tag::UIPanelAndButtons);
    auto& footerCollider = footer.AddComponent<engine::BoxCollider2D>();
    footerCollider.SetSize(kFooterSize);
    footerCollider.SetOffset({0, kFooterSize.y / 2}); // the footer hangs from its bottom edge

    // The grid's cells are W / 8 - 2 x spacing / 8 - padding / 8 wide but stand 7 spacings
    // apart, so its cells reach 5 spacings past the right padding: a right padding 5 spacings
    // wider than the left centres them, and a bar of 8 x 26 + 7 x 4 = 236 fills it exactly.
    constexpr int kSegments = game::gifts::kCount; // one a gift
    constexpr float kSegmentSpacing = 4;
    const Vector2 segmentSize{26, 18};
    engine::SceneObject& bar =
        Anchored(scene, "ProgressBar", footer, kBottom, {0, style::kSpacing},
                 {kSegments * segmentSize.x + (kSegments - 1) * kSegmentSpacing, segmentSize.y});
    auto& grid = bar.AddComponent<game::FlexibleGridLayout>();
    grid.fitType = game::FlexibleGridLayout::FitType::FixedRows;
    grid.rows = 1;
    grid.fitX = true;
    grid.fitY = true;
    grid.spacing = {kSegmentSpacing, 0};
    grid.padding.right = 5 * kSegmentSpacing;
    for (int i = 0; i < kSegments; ++i) {
        engine::SceneObject& segment = scene.CreateObject("Segment" + std::to_string(i), &bar);
        segment.EnsureRect().sizeDelta = segmentSize;
        Fill(segment, style::kUntinted, 0, false).sprite =
            content::ProgressSegment(content::SegmentState::Empty, segmentSize);
        engine::SceneObject& filled = Stretched(scene, "Filled", segment);
        Fill(filled, style::kUntinted, 0, false).sprite =
            content::ProgressSegment(content::SegmentState::Filled, segmentSize);
        filled.SetActive(false);
        // Hides the empty slot beneath it: only a faint outline on the footer's ground.
        engine::SceneObject& unavailable = Stretched(scene, "Unavailable", segment);
        Fill(unavailable, style::kBackground, segmentSize.y / 2, false);
        Fill(Stretched(scene, "Outline", unavailable), style::kUntinted, 0, false).sprite =
            content::ProgressSegment(content::SegmentState::Unavailable, segmentSize);
        unavailable.SetActive(false);
        progressSegments.push_back(&segment);
    }

    engine::SceneObject& remaining =
        Anchored(scene, "RemainingText", footer, kBottom, {0, 42}, {252, 60});
    remainingText =
        &Label(remaining, game::ElementListControl::RemainingText(game::gifts::kStartingQuantity),
               style::kSmallSize, style::kMutedText, engine::HorizontalAlignment::Center);

    // Parked below the screen until a gift is ready; its entrance slides it up.
    giftButton = &Placed(scene, "GiftButton", footer, {0.5f, 0},
                         {0, game::GiftButtonAnimation::kParkedY}, kGiftButtonSize);
    // Round: a translucent amber disc, a smaller glow and the box over them.
    const float round = kGiftButtonSize.x / 2;
    engine::Image& face = Fill(*giftButton, style::kHighlight, round);
    face.color.a = 0.22f;
    giftButton->SetTag(game::Tag::UIPanelAndButtons);
    giftButton->AddComponent<engine::BoxCollider2D>().SetSize(kGiftButtonSize);
    giftButton->AddComponent<game::MatchColliderSize>();
    engine::Button& press = Pressable(*giftButton);
    // Child 0 is the glow behind the box; child 1, the box, is the artwork that shakes.
    engine::SceneObject& glow = Anchored(scene, "Glow", *giftButton, kStretch, {0, 0}, {-14, -14});
    Fill(glow, style::kHighlight, round, false).color.a = 0.18f;
    engine::SceneObject& box = Centred(scene, "Box", *giftButton, {0, 4}, {96, 96});
    engine::Image& boxImage = Fill(box, style::kUntinted, 0, false);
    boxImage.sprite = content::GiftBox();
    boxImage.preserveAspect = true;
    press.targetGraphic = &boxImage;
    auto& animation = giftButton->AddComponent<game::GiftButtonAnimation>();
    animation.posY = kGiftY;
    animation.shakeTime = 3;
    giftButton->SetActive(false);

    // In the footer, clear of the free work area above it: the leaving note's card, which a
    // last discovery's note covers until it goes.
    endBanner = &Anchored(scene, "EndBanner", footer, kBottom, kFooterCardBottom, kFooterCardSize);
    Fill(*endBanner, style::kPanelRaised, style::kCornerRadius, false);
    engine::SceneObject& endText = Anchored(scene, "Text", *endBanner, kStretch, {0, 0},
                                            {-2 * style::kSpacing, -2 * style::kSpacing});
    endBannerText =
        &Label(endText, "", style::kSmallSize, style::kText, engine::HorizontalAlignment::Center);
    // Both cards grow upwards, into the room under the work area, for lines of large text.
    endBanner->AddComponent<engine::GrowToText>().label = endBannerText;
    endBanner->SetActive(false);

    // Above the remaining label, so it hides it not; over the end banner, which outlasts it.
    engine::SceneObject& note =
        Anchored(scene, "LeavingNote", footer, kBottom, kFooterCardBottom, kFooterCardSize);
    Fill(note, style::kPanelRaised, style::kCornerRadius, false);
    engine::SceneObject& noteText =
        Anchored(scene, "Text", note, kStretch, {0, 0}, {-2 * style::kSpacing, -style::kSpacing});
    // Before the note's own layout, which lifts it clear of the gift button by its grown box.
    auto& grow = note.AddComponent<engine::GrowToText>();
    leavingNote = &note.AddComponent<game::LeavingNote>();
    leavingNote->keepClearOf = giftButton;
    leavingNote->label =
        &Label(noteText, "", style::kSmallSize, style::kText, engine::HorizontalAlignment::Center);
    grow.label = leavingNote->label;
    note.SetActive(false);
}

void ListsScene::BuildNewElementsPanel(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& overlay = world.OverlayCanvas();

    newElementsBackdrop = &Stretched(scene, "NewElementsBackdrop", overlay);
    Fill(*newElementsBackdrop, style::kShade);
    newElementsBackdrop->SetTag(game::Tag::UIPanelAndButtons);
    newElementsBackdrop->AddComponent<engine::BoxCollider2D>().SetSize(
        {engine::Camera::kReferenceSize.x, style::kPastScreenHeight});
    newElementsBackdrop->SetActive(false);

    newElementsPanel = &Centred(scene, "NewElementsPanel", overlay, {0, 40}, {620, 600});
    Fill(*newElementsPanel, style::kPanel, style::kCornerRadius);
    newElementsPanel->SetLocalScale({0, 0, 0});
    elementPanelController = &newElementsPanel->AddComponent<game::ElementPanelController>();
    elementPanelController->panelCollider = newElementsBackdrop;
    elementPanelController->panelOpenTime = 0.35f;
    elementPanelController->panelCloseTime = 0.25f;

    engine::SceneObject& title =
        FromTop(scene, "Title", *newElementsPanel, kPanelMargin, {kPanelTextWidth, 48});
    Label(title, "New elements unlocked!", style::kHeadingSize, style::kHighlight,
          engine::HorizontalAlignment::Center)
        .bold = true;

    auto row = [&](const std::string& name, float top, int slots) -> engine::SceneObject& {
        const float width = kSlotPitch * static_cast<float>(slots);
        engine::SceneObject& part =
            FromTop(scene, name, *newElementsPanel, top, {width, kSlotSize});
        auto& grid = part.AddComponent<game::FlexibleGridLayout>();
        grid.fitType = game::FlexibleGridLayout::FitType::FixedRows;
        grid.rows = 1;
        grid.fitX = true;
        grid.fitY = true;
        grid.spacing = {20, 0};
        for (int i = 0; i < slots; ++i) {
            engine::SceneObject& slot = scene.CreateObject("Slot" + std::to_string(i), &part);
            slot.EnsureRect().sizeDelta = {kSlotSize, kSlotSize};
            Fill(slot, style::kUntinted, 0, false).preserveAspect = true;
            slot.SetTag(game::Tag::UIPanelAndButtons);
            slot.AddComponent<engine::BoxCollider2D>();
            slot.AddComponent<game::MatchColliderSizeForFlexibleGridChild>();
            engine::SceneObject& name =
                Placed(scene, "Name", slot, {0.5f, 0}, {0, -4}, {160, 30}, {0.5f, 1});
            Label(name, "", style::kSmallSize, style::kText, engine::HorizontalAlignment::Center);
        }
        return part;
    };
    elementPanelController->elementPanelTopPart = &row("TopRow", 110, 3);
    elementPanelController->elementPanelBottomPart = &row("BottomRow", 300, 2);

    engine::SceneObject& hint = Anchored(scene, "Hint", *newElementsPanel, kBottom,
                                         {0, kPanelMargin}, {kPanelTextWidth, 32});
    Label(hint, "Touch anywhere to continue", style::kSmallSize, style::kMutedText,
          engine::HorizontalAlignment::Center);
    newElementsPanel->SetActive(false);
}

void ListsScene::Link(GameWorld& world) {
    engine::SceneObject* newElements = newElementsPanel;
    game::ElementPanelController* newElementsControl = elementPanelController;
    world.GetScene().overlays.Add({"newElements", "", newElements,
                                   [=] { return newElements->ActiveInHierarchy(); },
                                   [=] { newElementsControl->StartClosing(); }, nullptr});
    content::Catalogue& catalogue = world.GetCatalogue();
    engine::SceneObject* workArea = world.workplace.workArea;

    game::ElementListControl& elements = *elementListControl;
    elements.gameManager = &world.GameManager();
    elements.hintMarketControl = world.hints.hintMarketControl;
    elements.elementDataBase = &catalogue.elementDataBase;
    elements.mineralDataBase = &catalogue.mineralDataBase;
    elements.unlockedMineralList = &world.UnlockedMineralList();
    elements.unlockedElementList = &world.UnlockedElementList();
    elements.extraElementsDataBase = &catalogue.extraElementsDataBase;
    elements.workPlaceTransfrom = workArea;
    elements.elementScrollRect = elementScrollRect;
    elements.elementPanelController = elementPanelController;
    elements.elementRemainingText = remainingText;
    elements.giftButton = giftButton;
    elements.saveControl = &world.GetSaveControl();
    elements.endUIObject = endBanner;
    elements.endUIText = endBannerText;
    elements.listProgressObjects = progressSegments;

    game::MineralListControl& minerals = *mineralListControl;
    minerals.gameManager = &world.GameManager();
    minerals.hintMarketControl = world.hints.hintMarketControl;
    minerals.unlockedMineralList = &world.UnlockedMineralList();
    minerals.mineralDataBase = &catalogue.mineralDataBase;
    minerals.mineralScrollRect = mineralScrollRect;
    minerals.workPlaceTransfrom = workArea;

    // Its time runs only while the game shows: not behind a panel or the gift's panel.
    leavingNote->coveringObjects = {world.discovery.discoveryPanel, world.sidePanels.panelCollider,
                                    newElementsBackdrop};

    elementScrollRect->elementListControl = elementListControl;
    elementScrollRect->displaySettings = world.settings.displaySettings;
    mineralScrollRect->mineralListControl = mineralListControl;
    elementPanelController->interstitialAdsControl = world.hints.interstitialAdsControl;

    game::ElementListControl* control = elementListControl;
    game::SFXManager* sounds = world.workplace.sfxManager;
    giftButton->GetComponent<engine::Button>()->AddAuthoredListener([control, sounds] {
        sounds->GiftButtonSound();
        control->AddGiftElementButton();
    });
    // The end banner opens the finale again.
    if (auto* face = endBanner->GetComponent<engine::Image>()) {
        face->raycastTarget = true;
        game::FinaleControl* finale = world.discovery.finale;
        Pressable(*endBanner, face).AddAuthoredListener([finale] { finale->Show(); });
    }
}

void ListsScene::Dump(const GameWorld&, nlohmann::json& dump) const {
    auto rows = [](const auto& view) {
        nlohmann::json ids = nlohmann::json::array();
        for (const auto& row : view.itemBilgileri)
            ids.push_back(row.item->name);
        return ids;
    };
    dump["elementList"] = rows(*elementScrollRect);
    dump["recipeBadges"] = RecipeBadgesDump();
    dump["mineralList"] = rows(*mineralScrollRect);
    const engine::SceneObject* note = mineralScrollRect->emptyNote;
    dump["mineralListNote"] = note && note->ActiveInHierarchy()
                                  ? nlohmann::json(note->GetComponent<engine::TextLabel>()->text)
                                  : nlohmann::json(nullptr);
    dump["remainingText"] = remainingText->text;
    dump["giftButton"] = giftButton->ActiveInHierarchy();

    nlohmann::json progress = nlohmann::json::array();
    for (const engine::SceneObject* segment : progressSegments) {
        const engine::SceneObject* filled = segment->Child(0);
        const engine::SceneObject* unavailable = segment->Child(1);
        progress.push_back(filled && filled->ActiveSelf()             ? "filled"
                           : unavailable && unavailable->ActiveSelf() ? "unavailable"
                                                                      : "empty");
    }
    dump["progress"] = std::move(progress);
    dump["footerNote"] = leavingNote->Object().ActiveInHierarchy()
                             ? nlohmann::json(leavingNote->label->text)
                             : nlohmann::json(nullptr);
    dump["endBanner"] = endBanner->ActiveInHierarchy() ? nlohmann::json(endBannerText->text)
                                                       : nlohmann::json(nullptr);

    nlohmann::json shown = nlohmann::json::array();
    for (const game::Item* item : elementPanelController->newElementsList)
        shown.push_back(item ? nlohmann::json(item->name) : nlohmann::json(nullptr));
    dump["newElementsPanel"] = {{"open", newElementsPanel->ActiveInHierarchy()},
                                {"ids", std::move(shown)}};
}

nlohmann::json ListsScene::RecipeBadgesDump() const {
    nlohmann::json counts = nlohmann::json::object();
    for (const auto& row : elementScrollRect->itemBilgileri)
        counts[row.item->name] = elementScrollRect->RecipeCount(row.item);
    // What the element cells on the screen show.
    nlohmann::json shown = nlohmann::json::object();
    for (const engine::SceneObject* child : elementList->scrollView->content->Children()) {
        const auto* cell = child->GetComponent<game::ItemInfo>();
        if (!child->ActiveInHierarchy() || !cell || !cell->item || !cell->badge) continue;
        shown[cell->item->name] = cell->badge->ActiveInHierarchy()
                                      ? nlohmann::json(cell->badgeText->text)
                                      : nlohmann::json(nullptr);
    }
    const game::DisplaySettings* settings = elementScrollRect->displaySettings;
    return {{"on", !settings || settings->recipeBadgesOn},
            {"counts", std::move(counts)},
            {"cells", std::move(shown)}};
}

} // namespace scene
