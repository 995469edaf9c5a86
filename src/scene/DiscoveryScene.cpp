#include "scene/DiscoveryScene.h"

#include "content/art/GamePictures.h"
#include "content/art/Icons.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "game/Tag.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/discovery/Achievements.h"
#include "game/discovery/CollectionRecord.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/discovery/FinaleControl.h"
#include "game/discovery/NewMineralButton.h"
#include "game/discovery/achievementprogress.h"
#include "game/workplace/SFXManager.h"
#include "scene/EncyclopediaScene.h"
#include "scene/GameWorld.h"
#include "scene/HintsScene.h"
#include "scene/ListsScene.h"
#include "scene/SidePanelsScene.h"
#include "scene/Style.h"
#include "scene/WorkplaceScene.h"
#include "scene/authoring.h"
#include "services/gameservices/AchievementBanner.h"
#include "services/gameservices/AchievementsScreen.h"
#include "services/gameservices/OfflineGameServices.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace scene {

using namespace authoring;

namespace {

using engine::HorizontalAlignment;
using engine::Vector2;

// The discovery panel, laid out from its top edge: heading, picture, name, discovery text, the
// final line and the button, the hint along its bottom; texts keep 30 from its sides.
constexpr Vector2 kPanelSize{600, 860};
constexpr float kPanelCornerRadius = 28; // rounder than the side panels: it pops up
constexpr float kPanelMargin = 30;
constexpr float kTextWidth = kPanelSize.x - 2 * kPanelMargin;
constexpr float kHeadingTop = 28;
constexpr float kHeadingHeight = 60;
constexpr float kPictureTop = kHeadingTop + kHeadingHeight + 12;
constexpr float kPictureSize = 340;
constexpr float kNameTop = kPictureTop + kPictureSize + 10;
constexpr float kLineHeight = 64; // the name and the final line
constexpr float kDescriptionTop = kNameTop + kLineHeight + 2;
constexpr float kDescriptionHeight = 100;
constexpr float kFinalNoteTop = kDescriptionTop + kDescriptionHeight + 4;
constexpr float kButtonTop = kFinalNoteTop + kLineHeight + 12;
constexpr Vector2 kButtonSize{400, style::kButtonHeight};

// The offline achievements screen: a heading and a summary, a row per achievement (the badge,
// the title over the description, the state on the right), two buttons along the bottom.
constexpr float kScreenMargin = 40;
constexpr float kScreenHeadingHeight = 72;
constexpr float kSummaryTop = kScreenMargin + kScreenHeadingHeight + 4;
constexpr float kSummaryHeight = 44;
constexpr float kRowsTop = kSummaryTop + kSummaryHeight + 20;
constexpr float kRowPitch = 72;
constexpr float kRowMargin = 32;
constexpr float kRowTextLeft = 76;   // right of the badge
constexpr float kRowStateRoom = 200; // what the texts leave the state on the right
constexpr Vector2 kBottomButtonSize{300, style::kButtonHeight};
constexpr float kBottomButtonX = 170; // either side of the centre, 40 apart

// The achievement banner: an accent stripe, the badge, the heading over the name.
constexpr Vector2 kBannerSize{680, 92};
constexpr float kBannerTextLeft = 96;
constexpr float kBannerTextWidth = 480;

} // namespace

void DiscoveryScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    content::Catalogue& catalogue = world.GetCatalogue();
    engine::SceneObject& overlay = world.OverlayCanvas();

    // The panel grows from nothing over the shared panel collider, its backdrop.
    discoveryPanel = &Centred(scene, "DiscoveryPanel", overlay, {0, 20}, kPanelSize);
    discoveryPanel->SetLocalScale({0, 0, 0});
    Fill(*discoveryPanel, style::kPanelRaised, kPanelCornerRadius);
    {
        engine::Scene& s = scene;
        engine::SceneObject& panel = *discoveryPanel;
        auto& picture = FromTop(s, "Picture", panel, kPictureTop, {kPictureSize, kPictureSize})
                            .AddComponent<engine::Image>(); // child 0: the mineral
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        Label(TopStrip(s, "Heading", panel, kHeadingTop, kHeadingHeight, kPanelMargin),
              "New mineral discovered!", style::kHeadingSize, style::kHighlight,
              HorizontalAlignment::Center)
            .bold = true;
        engine::TextLabel& name =
            Label(FromTop(s, "Name", panel, kNameTop, {kTextWidth, kLineHeight}), "",
                  style::kTitleSize + 4, style::kText, HorizontalAlignment::Center);
        name.bold = true;
        engine::TextLabel& text = Label(
            FromTop(s, "Description", panel, kDescriptionTop, {kTextWidth, kDescriptionHeight}), "",
            style::kBodySize, style::kMutedText, HorizontalAlignment::Center);
        engine::SceneObject& finalLine =
            FromTop(s, "FinalNote", panel, kFinalNoteTop, {kTextWidth, kLineHeight});
        engine::TextLabel& finalText =
            Label(finalLine, "", style::kSmallSize, style::kSuccess, HorizontalAlignment::Center);
        finalLine.SetActive(false);

        engine::SceneObject& buttonObject =
            FromTop(s, "NewMineralButton", panel, kButtonTop, kButtonSize);
        CaptionButton(s, buttonObject, "Open in Encyclopedia", style::kAccent);
        engine::SceneObject& collider = Stretched(s, "Collider", buttonObject);
        collider.SetTag(game::Tag::NewMineralButton);
        collider.AddComponent<engine::BoxCollider2D>().SetSize(kButtonSize);
        newMineralButton = &buttonObject.AddComponent<game::NewMineralButton>();
        newMineralButton->colliderButton = &collider;

        Label(TopStrip(s, "Hint", panel, kPanelSize.y - 48, 32, kPanelMargin),
              "Touch anywhere else to continue", style::kCaptionSize, style::kMutedText,
              HorizontalAlignment::Center);

        discoveryPanelController = &panel.AddComponent<game::DiscoveryPanelController>();
        game::DiscoveryPanelController& controller = *discoveryPanelController;
        controller.itemNameText = &name;
        controller.discoveredDescriptionText = &text;
        controller.finalNoteText = &finalText;
        controller.mineralDataBase = &catalogue.mineralDataBase;
        controller.panelOpenTime = 0.45f;
        controller.panelCloseTime = 0.3f;
        controller.newMineralButton = newMineralButton;
        controller.unlockedMineralList = &world.UnlockedMineralList();
        controller.rubyAndSapphireVarietyList = catalogue.rubyAndSapphireVarietyList;
        controller.mozaniteVarietyList = catalogue.mozaniteVarietyList;
        controller.oxideMineralList = catalogue.oxideMineralList;
        controller.phosphateMineralList = catalogue.phosphateMineralList;
        controller.halideMineralList = catalogue.halideMineralList;
        controller.sulfateMineralList = catalogue.sulfateMineralList;
        controller.carbonateMineralList = catalogue.carbonateMineralList;
        controller.silicateMineralList = catalogue.silicateMineralList;
        controller.sulfideMineralList = catalogue.sulfideMineralList;
        panel.SetActive(false);
    }

    BuildAchievements(world);
    BuildFinale(world);
}

void DiscoveryScene::BuildFinale(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    const size_t count = world.GetCatalogue().mineralDataBase.ItemList.size();
    collectionRecord = &world.GameManager().AddComponent<game::CollectionRecord>();
    collectionRecord->recordPath = "/collection.json";

    // Over the game, opaque, and catching every touch, as the achievements screen does.
    engine::SceneObject& screen = Stretched(scene, "Finale", world.OverlayCanvas());
    Fill(screen, style::kBackground);
    screen.SetTag(game::Tag::UIPanelAndButtons);
    screen.AddComponent<engine::BoxCollider2D>().SetSize(
        {style::kPastAnyScreen, style::kPastAnyScreen});
    finale = &screen.AddComponent<game::FinaleControl>();
    game::FinaleControl& control = *finale;
    constexpr float kMargin = 24;
    Label(TopStrip(scene, "Title", screen, 36, 56, kMargin), "The collection is complete",
          style::kTitleSize, style::kHighlight, HorizontalAlignment::Center)
        .bold = true;
    Label(TopStrip(scene, "Count", screen, 96, 36, kMargin),
          std::to_string(count) + " / " + std::to_string(count) + " minerals", style::kBodySize,
          style::kMutedText, HorizontalAlignment::Center);

    // Every picture, thirteen a row, in the encyclopedia's order.
    constexpr int kColumns = 13;
    constexpr float kGridTop = 144;
    const float cell = (engine::Camera::kReferenceSize.x - 2 * kMargin) / kColumns;
    engine::SceneObject& grid = TopStrip(scene, "Collection", screen, kGridTop,
                                         cell * std::ceil(float(count) / kColumns), kMargin);
    for (size_t i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i % kColumns) + 0.5f) * cell;
        const float y = (static_cast<float>(i / kColumns) + 0.5f) * cell;
        engine::SceneObject& slot = Placed(scene, "Mineral" + std::to_string(i + 1), grid, {0, 1},
                                           {x, -y}, {cell - 4, cell - 4});
        engine::Image& picture = Picture(slot);
        picture.raycastTarget = false;
        control.pictures.push_back(&picture);
    }

    const float figuresTop = kGridTop + cell * std::ceil(float(count) / kColumns) + 24;
    constexpr float kLine = 40;
    auto figure = [&](const std::string& name, float line) {
        return &Label(TopStrip(scene, name, screen, figuresTop + line * kLine, kLine, kMargin), "",
                      style::kBodySize, style::kText, HorizontalAlignment::Center);
    };
    control.timeText = figure("TimePlayed", 0);
    control.hintsText = figure("HintsUsed", 1);
    control.firstText = figure("FirstFind", 2);
    control.lastText = figure("LastFind", 3);

    engine::SceneObject& button = FromTop(scene, "EncyclopediaButton", screen,
                                          figuresTop + 4 * kLine + 24, {420, style::kButtonHeight});
    control.encyclopediaButton =
        &CaptionButton(scene, button, "Open the encyclopedia", style::kAccent);
    control.encyclopediaButton->AddAuthoredListener([&control] { control.OpenEncyclopedia(); });
    GrowHitArea(scene, button, {420, style::kButtonHeight});
    Label(FromTop(scene, "Hint", screen, figuresTop + 4 * kLine + 24 + style::kButtonHeight + 16,
                  {600, 32}),
          "Touch anywhere else to close", style::kCaptionSize, style::kMutedText,
          HorizontalAlignment::Center);
    screen.SetActive(false);
}

void DiscoveryScene::BuildAchievements(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    content::Catalogue& catalogue = world.GetCatalogue();

    engine::SceneObject& services = scene.CreateObject("GameServices", &world.GameManager());
    achievements = &services.AddComponent<game::Achievements>();
    achievements->client = world.GameServices();
    for (const content::Catalogue::Achievement& entry : catalogue.achievements)
        achievements->ID_Array.push_back(entry.id);
    // A platform's own client draws its own screen.
    services::OfflineGameServices* offline = world.OfflineGameServices();
    if (offline) BuildAchievementsScreen(world, *offline);

    // Its button takes the bar's fourth place.
    engine::SceneObject& bar = *world.workplace.gameButtons;
    achievementsButton =
        &Placed(scene, "AchievementsButton", bar, BarPlace(3), {0, 0}, style::kBarButtonSize);
    {
        engine::Button& button = Pressable(
            *achievementsButton, &BarButtonFace(world, *achievementsButton, "achievements",
                                                "Achievements", "discovery"));
        game::Achievements* reporter = achievements;
        button.AddAuthoredListener([reporter] { reporter->ShowAchievements(); });
        // Signed out, the client offers to sign in instead (the reporter shows nothing then).
        if (offline) button.AddAuthoredListener([offline] { offline->OfferSignIn(); });
        GrowHitArea(scene, *achievementsButton, style::kBarButtonSize);
    }
}

void DiscoveryScene::BuildAchievementsScreen(GameWorld& world,
                                             services::OfflineGameServices& client) {
    engine::Scene& scene = world.GetScene();
    content::Catalogue& catalogue = world.GetCatalogue();
    std::vector<services::OfflineGameServices::AchievementInfo> infos;
    for (const content::Catalogue::Achievement& entry : catalogue.achievements)
        infos.push_back({entry.id, entry.title, entry.description});

    // The offline client's own screen, over the game.
    engine::SceneObject& screenObject =
        Stretched(scene, "AchievementsScreen", world.OverlayCanvas());
    Fill(screenObject, style::kBackground);
    screenObject.SetTag(game::Tag::UIPanelAndButtons);
    screenObject.AddComponent<engine::BoxCollider2D>().SetSize(
        {style::kPastAnyScreen, style::kPastAnyScreen});
    achievementsScreen = &screenObject.AddComponent<services::AchievementsScreen>();
    services::AchievementsScreen& screen = *achievementsScreen;
    screen.client = &client;
    screen.heading =
        &Label(TopStrip(scene, "Heading", screenObject, kScreenMargin, kScreenHeadingHeight,
                        kScreenMargin),
               "Achievements", style::kTitleSize, style::kText, HorizontalAlignment::Left);
    screen.heading->bold = true;
    screen.summary =
        &Label(TopStrip(scene, "Summary", screenObject, kSummaryTop, kSummaryHeight, kScreenMargin),
               "", style::kBodySize, style::kMutedText, HorizontalAlignment::Left);
    screen.unlockedBadge = Icon(world, "achievements", "discovery");
    screen.lockedBadge = content::LockPicture();
    screen.unlockedColor = style::kSuccess;
    screen.lockedColor = style::kMutedText;
    // The goals in achievement number order: the discovery milestones, then the families, as
    // the discovery panel checks them.
    std::vector<game::AchievementGoal> goals;
    for (size_t target : game::kDiscoveryMilestones)
        goals.push_back(game::MilestoneGoal(target));
    goals.push_back(game::FamilyGoal("Corundum gems", catalogue.rubyAndSapphireVarietyList));
    goals.push_back(game::FamilyGoal("Beryl gems", catalogue.mozaniteVarietyList));
    goals.push_back(game::FamilyGoal("Oxides", catalogue.oxideMineralList));
    goals.push_back(game::FamilyGoal("Phosphates", catalogue.phosphateMineralList));
    goals.push_back(game::FamilyGoal("Halides", catalogue.halideMineralList));
    goals.push_back(game::FamilyGoal("Sulfates", catalogue.sulfateMineralList));
    goals.push_back(game::FamilyGoal("Carbonates", catalogue.carbonateMineralList));
    goals.push_back(game::FamilyGoal("Sulfides", catalogue.sulfideMineralList));
    goals.push_back(game::FamilyGoal("Silicates", catalogue.silicateMineralList));
    std::vector<game::AchievementGoal> unnamed = goals;
    for (game::AchievementGoal& goal : unnamed)
        goal.name.clear();
    screen.countOf = [goals = std::move(unnamed),
                      discovered = &world.UnlockedMineralList()](size_t index) {
        return index < goals.size() ? game::ProgressText(goals[index], discovered->listSO)
                                    : std::string();
    };
    screen.progressOf = [goals = std::move(goals),
                         discovered = &world.UnlockedMineralList()](size_t index) {
        return index < goals.size() ? game::ProgressText(goals[index], discovered->listSO)
                                    : std::string();
    };

    engine::SceneObject& list = Stretched(scene, "List", screenObject);
    screen.listGroup = &list;
    for (size_t i = 0; i < catalogue.achievements.size(); ++i) {
        engine::SceneObject& row =
            TopStrip(scene, "Row" + std::to_string(i + 1), list,
                     kRowsTop + static_cast<float>(i) * kRowPitch, kRowPitch - 8, kRowMargin);
        Fill(row, style::kCell, style::kCellCornerRadius).raycastTarget = false;
        services::AchievementsScreen::Row entry;
        entry.object = &row;
        engine::SceneObject& badge = Placed(scene, "Badge", row, {0, 0.5f}, {38, 0}, {46, 46});
        entry.badge = &Picture(badge);
        entry.badge->raycastTarget = false;
        // The title over the description, each on half the row's height.
        constexpr Vector2 kTextSize{-kRowTextLeft - kRowStateRoom, 0};
        engine::SceneObject& title = Anchored(scene, "Title", row, {{0, 0.5f}, {1, 1}, {0, 0.5f}},
                                              {kRowTextLeft, -2}, kTextSize);
        entry.title =
            &Label(title, "", style::kSmallSize + 2, style::kText, HorizontalAlignment::Left);
        entry.title->bold = true;
        engine::SceneObject& description =
            Anchored(scene, "Description", row, {{0, 0}, {1, 0.5f}, {0, 0.5f}}, {kRowTextLeft, 2},
                     kTextSize);
        entry.description = &Label(description, "", style::kCaptionSize, style::kMutedText,
                                   HorizontalAlignment::Left);
        engine::SceneObject& state =
            Anchored(scene, "State", row, {{1, 0}, {1, 1}, {1, 0.5f}}, {-20, 0}, {190, 0});
        entry.state =
            &Label(state, "", style::kCaptionSize, style::kHighlight, HorizontalAlignment::Right);
        screen.rows.push_back(entry);
    }

    // The bottom row: signing out (with the list) and closing.
    auto bottomButton = [&](const std::string& name, engine::SceneObject& parent, float x,
                            const std::string& caption, engine::Color face) -> engine::Button& {
        engine::SceneObject& object =
            Anchored(scene, name, parent, kBottom, {x, kRowMargin}, kBottomButtonSize);
        engine::Button& button = CaptionButton(scene, object, caption, face);
        GrowHitArea(scene, object, kBottomButtonSize);
        return button;
    };
    screen.signOutButton =
        &bottomButton("SignOut", list, -kBottomButtonX, "Sign out", style::kPanelRaised);

    engine::SceneObject& offer = Stretched(scene, "Offer", screenObject);
    screen.offerGroup = &offer;
    // The message above the screen's centre, the button as far below it.
    constexpr float kOfferY = 80;
    Label(Centred(scene, "Message", offer, {0, kOfferY}, {600, 200}),
          "Sign in to keep your achievements, each with the day you earned it.", style::kBodySize,
          style::kText, HorizontalAlignment::Center);
    screen.signInButton = &CaptionButton(
        scene, Centred(scene, "SignIn", offer, {0, -kOfferY}, {360, style::kButtonHeight}),
        "Sign in", style::kAccent);
    GrowHitArea(scene, *offer.FindChild("SignIn"), {360, style::kButtonHeight});
    offer.SetActive(false);

    screen.closeButton =
        &bottomButton("Close", screenObject, kBottomButtonX, "Close", style::kAccent);
    screenObject.SetActive(false);

    client.Attach(scene.DataDir(), scene.GetLog(), scene.Clock(), std::move(infos), &screen);
    BuildBanner(world, client);
}

void DiscoveryScene::BuildBanner(GameWorld& world, services::OfflineGameServices& client) {
    engine::Scene& scene = world.GetScene();
    // Over the button bar, which a discovery locks anyway, and far above the discovery panel
    // and its button; nothing in it takes a touch, so the bar stays usable under it.
    engine::SceneObject& object =
        FromTop(scene, "AchievementBanner", world.OverlayCanvas(), 10, kBannerSize);
    Fill(object, style::kPanelRaised, style::kCornerRadius, false);
    constexpr float kStripeWidth = 8;
    engine::SceneObject& accent = Placed(scene, "Accent", object, {0, 0.5f}, {0, 0},
                                         {kStripeWidth, kBannerSize.y}, {0, 0.5f});
    Fill(accent, style::kHighlight, kStripeWidth / 2, false);
    engine::SceneObject& badge = Placed(scene, "Badge", object, {0, 0.5f}, {52, 0}, {52, 52});
    auto& icon = Picture(badge);
    icon.sprite = Icon(world, "achievements", "achievement banner");
    icon.raycastTarget = false;
    banner = &object.AddComponent<services::AchievementBanner>();
    banner->client = &client;
    banner->heading =
        &Label(Placed(scene, "Heading", object, {0, 1}, {kBannerTextLeft, -14},
                      {kBannerTextWidth, 26}, {0, 1}),
               services::AchievementBanner::kHeading, style::kCaptionSize, style::kHighlight);
    banner->heading->bold = true;
    banner->name = &Label(Placed(scene, "Name", object, {0, 0}, {kBannerTextLeft, 12},
                                 {kBannerTextWidth, 40}, {0, 0}),
                          "", style::kBodySize, style::kText);
    banner->name->bold = true;
    auto& states = object.AddComponent<engine::AnimationStates>();
    engine::AnimationState appear;
    appear.name = services::AchievementBanner::kAppearState;
    appear.length = 0.25f;
    appear.property = engine::AnimatedProperty::Alpha;
    appear.keys = {{0, 0}, {appear.length, 1}};
    states.states.push_back(std::move(appear));
    banner->appearing = &states;
    object.SetActive(false);
    client.AttachBanner(banner);
}

void DiscoveryScene::Link(GameWorld& world) {
    engine::OverlayStack& overlays = world.GetScene().overlays;
    overlays.Add(discoveryPanelController->AsOverlay());
    // The finale covers the game once the last discovery's panel has gone; Back closes it.
    game::FinaleControl* finaleControl = finale;
    overlays.Add({"finale", "", &finaleControl->Object(), [=] { return finaleControl->Showing(); },
                  [=] { finaleControl->Close(); }, nullptr});
    // The offline achievements screen covers the game and the panels; Back is its Close.
    if (services::AchievementsScreen* screen = achievementsScreen)
        overlays.Add({"achievements", "", &screen->Object(), [=] { return screen->Showing(); },
                      [=] { screen->closeButton->Click(); }, nullptr});
    game::DiscoveryPanelController& controller = *discoveryPanelController;
    controller.panelCollider = world.sidePanels.panelCollider;
    controller.encyclopediaScrollRect = world.encyclopedia.encyclopediaScrollRect;
    controller.userInterface = world.workplace.userInterface;
    controller.elementListControl = world.lists.elementListControl;
    controller.gameButtonsTransform = world.workplace.gameButtons;
    controller.interstitialAdsControl = world.hints.interstitialAdsControl;
    controller.achievements = achievements;
    controller.leavingNote = world.lists.leavingNote;
    controller.finale = finale;

    collectionRecord->mergeControl = world.workplace.mergeControl;
    collectionRecord->hintMarketControl = world.hints.hintMarketControl;
    finale->record = collectionRecord;
    finale->unlockedMineralList = &world.UnlockedMineralList();
    finale->encyclopediaStorage = world.encyclopedia.encyclopediaStorage;
    finale->buttonsControl = world.sidePanels.buttonsControl;

    game::NewMineralButton& button = *newMineralButton;
    button.descriptionPanel = world.encyclopedia.descriptionPanel;
    button.sFXManager = world.workplace.sfxManager;
    button.buttonsControl = world.sidePanels.buttonsControl;
    button.userInterface = world.workplace.userInterface;
    button.gameButtonsTransform = world.workplace.gameButtons;
    button.interstitialAdsControl = world.hints.interstitialAdsControl;

    game::SFXManager* sfx = world.workplace.sfxManager;
    if (auto* bar = achievementsButton->GetComponent<engine::Button>())
        bar->AddAuthoredListener([sfx] { sfx->MainButtonSound(); });

    // Over every panel and the advert card, as the platform's own banner would be. Only the
    // offline client has one built here.
    if (banner) banner->Object().SetAsLastSibling();
}

void DiscoveryScene::Dump(const GameWorld& world, nlohmann::json& dump) const {
    const game::DiscoveryPanelController& controller = *discoveryPanelController;
    const engine::Vector3 scale = discoveryPanel->LocalScale();
    dump["discoveryPanel"] = {
        {"open", discoveryPanel->ActiveSelf()},
        {"item", controller.item ? nlohmann::json(controller.item->name) : nlohmann::json()},
        {"name", controller.itemNameText->text},
        {"description", controller.discoveredDescriptionText->text},
        {"isOpening", controller.isOpening},
        {"final", controller.isFinal},
        {"finalNote", controller.finalNoteText->Object().ActiveSelf()
                          ? nlohmann::json(controller.finalNoteText->text)
                          : nlohmann::json(nullptr)},
        {"scale", scale.x},
    };
    dump["finale"] = {
        {"open", finale->Showing()},
        {"timePlayed", finale->timeText->text},
        {"hintsUsed", finale->hintsText->text},
        {"firstFind", finale->firstText->text},
        {"lastFind", finale->lastText->text},
    };
    dump["collectionRecord"] = {
        {"path", collectionRecord->FilePath()},
        {"playSeconds", std::round(collectionRecord->playSeconds * 1000) / 1000},
        {"hintsUsed", collectionRecord->hintsUsed},
        {"savingOn", collectionRecord->SavingOn()},
    };
    const services::OfflineGameServices* offline = world.OfflineGameServices();
    if (!offline) return; // a platform's client keeps its profile to itself
    std::vector<int> reported;
    const std::vector<std::string> unlocked = offline->UnlockedIds();
    for (size_t i = 0; i < achievements->ID_Array.size(); ++i)
        if (std::find(unlocked.begin(), unlocked.end(), achievements->ID_Array[i]) !=
            unlocked.end())
            reported.push_back(static_cast<int>(i) + 1);
    dump["achievements"] = reported;
    std::vector<std::string> progress;
    for (size_t i = 0; i < achievements->ID_Array.size(); ++i)
        progress.push_back(achievementsScreen->progressOf(i));
    dump["achievementProgress"] = progress;
    dump["gameServices"] = {
        {"signedIn", offline->Authenticated()},
        {"banner",
         banner->Showing().empty() ? nlohmann::json() : nlohmann::json(banner->Showing())},
        {"screen", achievementsScreen->Showing()
                       ? (achievementsScreen->listGroup->ActiveSelf() ? "list" : "offer")
                       : "hidden"},
    };
}

} // namespace scene
