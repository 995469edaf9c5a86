/*
 * Sets up the hint economy's adverts, the hints panel's content, the notification dialog and, when
 * the platform lends no advert service, an offline one with its own full-screen card. Build
 * creates the objects and keeps pointers to them; Link runs after all parts are built, so it can
 * connect them to panels and controls that other parts own. The advert service reaches the hint
 * market through the ads manager. The offline service has a pointer of its own, which later steps
 * test before touching the card. Dump reads the live labels and components back into JSON.
 */
#include "scene/HintsScene.h"

#include "content/advertising/AdvertisingSettings.h"
#include "content/catalogue/Catalogue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/AssetReader.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/Tag.h"
#include "game/discovery/DiscoveryPanelController.h"
#include "game/hints/AdsManager.h"
#include "game/hints/AdsTimeControl.h"
#include "game/hints/HintMarketControl.h"
#include "game/hints/InterstitialAdsControl.h"
#include "game/shell/Notification.h"
#include "game/workplace/SFXManager.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"
#include "services/advertising/AdvertCard.h"
#include "services/advertising/OfflineAdvertisingService.h"
#include "services/gameservices/AchievementsScreen.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

namespace scene {

using namespace authoring;

namespace {

constexpr const char* kAdvertisingSettings = "advertising.json";
// Feeds both the ads manager's platform and the offline placement names, so a change here reaches
// both.
constexpr const char* kAdvertisingPlatform = "Android";
constexpr float kAdvertLoadingSeconds = 2;
constexpr float kRewardedSeconds = 15;
constexpr float kInterstitialSeconds = 5;

using engine::Vector2;

// The hints panel's content, from its top: the intro, the allowance card (its caption, the
// amount, the time and its caption), the hint button and the footnote.
constexpr Vector2 kHintContentSize{620, 760};
// Tops are distances down from the content's top edge. Placements negate them, because y grows
// upwards.
constexpr float kAllowanceTop = 120;
constexpr Vector2 kAllowanceSize{560, 260};
constexpr float kAllowanceTextWidth = kAllowanceSize.x - 40;
constexpr float kAmountSize = 64; // the allowance's figure, the panel's largest type
// 120 + 260 + 40 = 420, which leaves a gap of 40 under the allowance card. The footnote then
// starts at 420 + 112 + 28 = 560 and, at 90 tall, ends at 650 within the content's 760.
constexpr float kHintButtonTop = kAllowanceTop + kAllowanceSize.y + 40;
constexpr Vector2 kHintButtonSize{460, 112};
constexpr float kFootnoteTop = kHintButtonTop + kHintButtonSize.y + 28;

// The notification dialog: a title bar over the body with the text and the two buttons.
constexpr Vector2 kDialogSize{560, 360};
constexpr float kDialogY = 40; // a little above the screen's centre
constexpr float kTitleBarHeight = 100;
// 100 + 10 = 110, so the body gets the remaining 360 - 110 = 250 units of the dialog.
constexpr float kBodyTop = kTitleBarHeight + 10; // the body starts 10 under the title bar
constexpr Vector2 kDialogButtonSize{220, 80};
constexpr float kDialogButtonX = 125; // either side of the centre, 30 apart

// The advert card's frame, laid out from its top (heading, picture, title, fact) and its
// bottom (countdown, close button); texts keep 30 from its sides.
constexpr Vector2 kFrameSize{620, 1040};
constexpr float kFrameTextWidth = kFrameSize.x - 60;
constexpr float kCardPictureTop = 80;
constexpr float kCardPictureSize = 260;
// 80 + 260 + 20 = 360 for the title, and 360 + 56 + 20 = 436 for the fact. Resizing the picture or
// the title moves everything beneath it, but the frame's height stays fixed.
constexpr float kCardTitleTop = kCardPictureTop + kCardPictureSize + 20;
constexpr float kCardTitleHeight = 56;
constexpr float kCardFactTop = kCardTitleTop + kCardTitleHeight + 20;

// Places a box of the given size and fills it with centred text. With stretching anchors the size
// is added to the parent's, so zero fills the parent and a negative width leaves a margin.
engine::TextLabel& MakeLabel(engine::Scene& scene, const std::string& name,
                             engine::SceneObject& parent, Anchors anchors, Vector2 position,
                             Vector2 size, const std::string& text, float fontSize,
                             engine::Color color, bool bold = false) {
    engine::TextLabel& label = Label(Anchored(scene, name, parent, anchors, position, size), text,
                                     fontSize, color, engine::HorizontalAlignment::Center);
    label.bold = bold;
    return label;
}

// A rounded button face with a centred label; returns the label.
engine::TextLabel& MakeButton(engine::Scene& scene, const std::string& name,
                              engine::SceneObject& parent, Anchors anchors, Vector2 position,
                              Vector2 size, const std::string& text, engine::Color face,
                              engine::Color ink) {
    engine::SceneObject& object = Anchored(scene, name, parent, anchors, position, size);
    Fill(object, face, style::kCornerRadius);
    Pressable(object);
    // The label is a direct child of the button's object, and callers rely on that: they take the
    // returned label's parent to reach the Button component. Putting an object between the two
    // would break each of those lookups.
    return MakeLabel(scene, "Text", object, kStretch, {}, {}, text, style::kHeadingSize, ink, true);
}

// A short grow-in, so the dialog and the card arrive rather than blink on.
engine::AnimationStates& AddAppearing(engine::SceneObject& object, const std::string& state) {
    // The state is found by name, so the name passed in has to be the one its player asks for.
    auto& states = object.AddComponent<engine::AnimationStates>();
    engine::AnimationState grow;
    grow.name = state;
    grow.length = 0.2f;
    grow.property = engine::AnimatedProperty::Scale;
    // Starts at 85% size, overshoots to 104% at 0.12 s and settles at 100% at 0.2 s. The last key
    // reads grow.length, so the length has to be set before the keys.
    grow.keys = {{0, 0.85f}, {0.12f, 1.04f}, {grow.length, 1}};
    states.states.push_back(std::move(grow));
    return states;
}

// A fact for every mineral, then the general ones, which the card shows with the encyclopedia's
// book.
std::vector<services::OfflineAdvertisingService::Fact>
CardFacts(const GameWorld& world, const content::AdvertisingSettings& settings) {
    // Gives one entry per catalogue mineral, discovered or not; telling them apart is left to the
    // isDiscovered callback set in BuildAdvert.
    const content::Catalogue& catalogue = world.GetCatalogue();
    std::vector<services::OfflineAdvertisingService::Fact> facts;
    for (const game::Item& mineral : catalogue.mineralDataBase.ItemList) {
        std::string details;
        auto add = [&details](const std::string& label, const std::string& value) {
            if (value.empty()) return;
            if (!details.empty()) details += "   ";
            details += label + value;
        };
        // Empty properties are skipped along with their label and separator. Hardness 7, density
        // 2.65 and system Trigonal give "Hardness 7   Density 2.65 g/cm<sup>3</sup>   Trigonal";
        // without a density the line is "Hardness 7   Trigonal".
        add("Hardness ", mineral.mohsHardness);
        // Needs its own check: with the unit appended the value is no longer empty, so add would
        // let a bare unit through.
        if (!mineral.density.empty()) add("Density ", mineral.density + " g/cm<sup>3</sup>");
        add("", mineral.crystalSystem);
        std::string text = mineral.description;
        // A mineral with none of the three properties keeps its plain description, with no
        // trailing blank lines or empty colour tag.
        if (!details.empty())
            text += "\n\n<color=" + HexColor(style::kMutedText) + ">" + details + "</color>";
        // The heading falls back to itemName when there is no display name. The last field is the
        // mineral's name, the same key isDiscovered compares, so it must not be swapped for the
        // displayed one.
        facts.push_back({mineral.displayName.empty() ? mineral.itemName : mineral.displayName,
                         std::move(text), mineral.displayUI, mineral.name});
    }
    // Fetched once and shared by the general facts, which have no mineral picture and carry an
    // empty id.
    const engine::SpriteRef book = Icon(world, "encyclopedia", "advert card");
    for (const content::AdvertisingSettings::GeneralFact& fact : settings.generalFacts)
        facts.push_back({fact.title, fact.text, book, ""});
    return facts;
}

} // namespace

// Runs after the side panels' Build, whose panel it fills, and before the settings part's.
// Anything needed from a later part has to wait for Link.
void HintsScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();

    // The bridge, its pacing and the hint market live beside the progress record.
    advertisingObject = &scene.CreateObject("Advertising", &world.GameManager());
    // An empty game id (settings unreadable, and logged) leaves every advert unready.
    const content::AdvertisingSettings settings =
        content::AdvertisingSettings::Load(world.Assets(), kAdvertisingSettings, scene.GetLog());
    adsManager = &advertisingObject->AddComponent<game::AdsManager>();
    adsManager->gameId = settings.gameId;
    adsManager->platform = kAdvertisingPlatform;
    interstitialAdsControl = &advertisingObject->AddComponent<game::InterstitialAdsControl>();
    interstitialAdsControl->time = settings.interstitialPeriodSeconds;
    interstitialAdsControl->firstAfterDiscoveries = settings.firstInterstitialAfterDiscoveries;
    interstitialAdsControl->firstAfterSeconds = settings.firstInterstitialAfterSeconds;
    // Points at the world's own list rather than a snapshot, so discoveries made during play are
    // visible through it.
    interstitialAdsControl->mineralList = &world.UnlockedMineralList();
    // Left unconnected here; Link fills in its references once the other parts exist.
    hintMarketControl = &advertisingObject->AddComponent<game::HintMarketControl>();

    BuildHintsPanel(world);
    BuildNotification(world);
    // With a lent service no card is built and the advertising pointer stays null, which is what
    // Link and Dump test. The advertisingService pointer is set on both branches.
    if (services::AdvertisingService* lent = world.LentAdvertising())
        advertisingService = lent;
    else
        BuildAdvert(world, settings);
}

// Fills a panel owned by the side panels part, which GameWorld declares, and so builds, ahead of
// this one. Moving this part above it would trip the assert below, or dereference null where
// asserts are compiled out.
void HintsScene::BuildHintsPanel(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject* panel = world.sidePanels.hmPanel;
    assert(panel && "the side panels build the hints panel before its content");

    // On the panel's body, so the allowance is credited each time the panel opens.
    adsTimeControl = &panel->AddComponent<game::AdsTimeControl>();

    engine::SceneObject& content =
        Anchored(scene, "HintContent", *panel, kTop, {0, -SidePanelsScene::kBodyContentTop},
                 kHintContentSize);
    MakeLabel(scene, "Intro", content, kTop, {0, 0}, {kHintContentSize.x - 40, 90},
              "Stuck? Watch a short video and the next mineral you can already make is yours.",
              style::kBodySize, style::kMutedText);

    // Inside the card's 260 units the rows run 22 to 52, 58 to 138, 156 to 196 and 200 to 230, so
    // a taller figure has 18 units to grow before it meets the time.
    engine::SceneObject& allowance =
        Anchored(scene, "Allowance", content, kTop, {0, -kAllowanceTop}, kAllowanceSize);
    Fill(allowance, style::kPanelRaised, style::kCornerRadius);
    MakeLabel(scene, "Caption", allowance, kTop, {0, -22}, {kAllowanceTextWidth, 30},
              "VIDEOS AVAILABLE", style::kSmallSize, style::kMutedText, true);
    // The text is only the authored starting value. The control keeps the label, and Dump reports
    // whatever that label holds at the time.
    adsTimeControl->amountText =
        &MakeLabel(scene, "AmountText", allowance, kTop, {0, -58}, {kAllowanceTextWidth, 80}, "5/5",
                   kAmountSize, style::kHighlight, true);
    adsTimeControl->timeText =
        &MakeLabel(scene, "TimeText", allowance, kTop, {0, -156}, {kAllowanceTextWidth, 40},
                   "TIME: 03:00:00", style::kHeadingSize, style::kText);
    MakeLabel(scene, "TimeCaption", allowance, kTop, {0, -200}, {kAllowanceTextWidth, 30},
              "until the next video", style::kSmallSize, style::kMutedText);

    engine::TextLabel& hintLabel =
        MakeButton(scene, "HintButton", content, kTop, {0, -kHintButtonTop}, kHintButtonSize,
                   "GET A HINT", style::kHighlight, style::kBackground);
    // Keeps the button's object rather than its label, because Link looks up the Button component
    // on it.
    hintButton = hintLabel.Object().Parent();

    MakeLabel(scene, "Footnote", content, kTop, {0, -kFootnoteTop}, {kAllowanceSize.x, 90},
              "Each hint costs one video. A video comes back every three hours, up to five.",
              style::kSmallSize, style::kMutedText);
}

// Builds one dialog whose title and description start empty, for its callers to fill. The shade is
// made first so that it lies behind the two panels, which are later siblings.
void HintsScene::BuildNotification(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    notificationObject = &Anchored(scene, "Notification", world.OverlayCanvas(), kCentre,
                                   {0, kDialogY}, kDialogSize);
    notification = &notificationObject->AddComponent<game::Notification>();
    AddAppearing(*notificationObject, game::Notification::kStartState);

    // Dims the game and takes the touches meant for it; a touch here lies outside the dialog.
    // Centred on the screen, not on the dialog.
    constexpr Vector2 kWholeScreen{style::kPastAnyScreen, style::kPastAnyScreen};
    // The dialog sits 40 above the screen's centre and the shade 40 below the dialog's, so the two
    // offsets cancel. Using the same constant for both keeps the shade centred if the dialog
    // moves.
    engine::SceneObject& shade =
        Anchored(scene, "Shade", *notificationObject, kCentre, {0, -kDialogY}, kWholeScreen);
    Fill(shade, style::kShade);
    shade.AddComponent<engine::BoxCollider2D>().SetSize(kWholeScreen);

    // Its anchored Y is its centre's, half its height under the dialog's top.
    engine::SceneObject& top = Anchored(scene, "TopPanel", *notificationObject, {{0, 1}, {1, 1}},
                                        {0, -kTitleBarHeight / 2}, {0, kTitleBarHeight});
    Fill(top, style::kPanelRaised, style::kCornerRadius);
    // Both panels carry this tag and the shade does not, which is what distinguishes a touch on
    // the dialog from one outside it.
    top.SetTag(game::Tag::Notification);
    top.AddComponent<engine::BoxCollider2D>().SetSize({kDialogSize.x, kTitleBarHeight});
    notification->topPanel = &top;
    // Stretched over the title bar and 40 narrower, which leaves 520 of the dialog's 560 units for
    // the title.
    notification->title = &MakeLabel(scene, "Title", top, kStretch, {}, {-40, 0}, "",
                                     style::kHeadingSize, style::kHighlight, true);
    engine::SceneObject& accent =
        Anchored(scene, "Accent", top, kBottom, {0, 0}, {480, style::kAccentLine});
    // Purely decorative, so it takes no touches from the bar behind it.
    Fill(accent, style::kAccent).raycastTarget = false;

    // The dialog below the title bar.
    engine::SceneObject& down = Anchored(scene, "DownPanel", *notificationObject, kStretch,
                                         {0, -kBodyTop / 2}, {0, -kBodyTop});
    Fill(down, style::kPanel, style::kCornerRadius);
    down.SetTag(game::Tag::Notification);
    // The collider's size is given in absolute units, 560 by 250, and has to follow the stretched
    // panel's: a change to the dialog's size or the body's top must go through the shared
    // constants to keep them equal.
    down.AddComponent<engine::BoxCollider2D>().SetSize({kDialogSize.x, kDialogSize.y - kBodyTop});
    notification->downPanel = &down;
    // At the anchored Y the hint messages give it; each caller sets its own.
    notification->description =
        &Label(Anchored(scene, "Description", down, kTopStretch, {0, -35}, {-64, 420}), "",
               style::kBodySize, style::kText, engine::HorizontalAlignment::Center,
               engine::VerticalAlignment::Top);

    notification->yesButtonText =
        &MakeButton(scene, "YesButton", down, kBottom, {-kDialogButtonX, 24}, kDialogButtonSize,
                    "Yes", style::kAccent, style::kBackground);
    notification->yesButton =
        notification->yesButtonText->Object().Parent()->GetComponent<engine::Button>();
    notification->noButtonText =
        &MakeButton(scene, "NoButton", down, kBottom, {kDialogButtonX, 24}, kDialogButtonSize, "No",
                    style::kPanelRaised, style::kText);
    notification->noButton =
        notification->noButtonText->Object().Parent()->GetComponent<engine::Button>();
    // Captures a copy of the object's pointer, not this part. Link adds the sound to the same
    // button separately.
    notification->noButton->AddAuthoredListener(
        [dialog = notificationObject] { dialog->SetActive(false); });
    GrowHitArea(scene, notification->yesButton->Object(), kDialogButtonSize);
    GrowHitArea(scene, notification->noButton->Object(), kDialogButtonSize);

    notificationObject->SetActive(false);
}

// Runs only when no service was lent. The service sits on a host object that stays active, while
// the card beneath it is the piece that starts hidden.
void HintsScene::BuildAdvert(GameWorld& world, const content::AdvertisingSettings& settings) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& host = Anchored(scene, "Advert", world.OverlayCanvas(), kStretch, {}, {});
    advertising = &host.AddComponent<services::OfflineAdvertisingService>();
    // The same object under two pointers: this one is what the ads manager is given, whichever
    // provider is in use, while advertising gives access to the card and marks the service as the
    // scene's own.
    advertisingService = advertising;
    advertising->loadingSeconds = kAdvertLoadingSeconds;
    // Made a std::string because a string literal and a const char* cannot be joined with +.
    const std::string platform = kAdvertisingPlatform;
    // The names come out as "Rewarded_Android", lasting 15 seconds, and "Interstitial_Android",
    // lasting 5.
    advertising->placements = {{"Rewarded_" + platform, kRewardedSeconds, true},
                               {"Interstitial_" + platform, kInterstitialSeconds, false}};
    advertising->facts = CardFacts(world, settings);
    const game::UnlockedItemList* found = &world.UnlockedMineralList();
    // Searches the live list on each call, so a mineral found a moment ago already counts. An
    // empty list gives false. The captured pointer refers to a member of the world, which
    // therefore has to outlive the calls.
    advertising->isDiscovered = [found](const std::string& id) {
        return std::any_of(found->listSO.begin(), found->listSO.end(),
                           [&id](const game::Item* item) { return item->name == id; });
    };

    advertCard = &Anchored(scene, "Card", host, kStretch, {}, {});
    Fill(*advertCard, style::kBackground);
    // Nothing under the card may be touched while it shows.
    advertCard->AddComponent<engine::BoxCollider2D>().SetSize(
        {style::kPastAnyScreen, style::kPastAnyScreen});
    auto& card = advertCard->AddComponent<services::AdvertCard>();
    advertising->card = &card;

    engine::SceneObject& frame = Anchored(scene, "Frame", *advertCard, kCentre, {0, 0}, kFrameSize);
    Fill(frame, style::kPanel, style::kCornerRadius);
    // The animation is on the frame, not the card, so the full-screen background stays still while
    // the frame grows.
    AddAppearing(frame, "show");
    card.headingText = &MakeLabel(scene, "Heading", frame, kTop, {0, -28}, {kFrameTextWidth, 30},
                                  "", style::kSmallSize, style::kMutedText, true);
    engine::SceneObject& picture = Anchored(scene, "Picture", frame, kTop, {0, -kCardPictureTop},
                                            {kCardPictureSize, kCardPictureSize});
    card.picture = &Picture(picture);
    card.picture->raycastTarget = false;
    card.titleText =
        &MakeLabel(scene, "Title", frame, kTop, {0, -kCardTitleTop},
                   {kFrameTextWidth, kCardTitleHeight}, "", style::kTitleSize, style::kText, true);
    card.factText = &Label(Anchored(scene, "Fact", frame, kTop, {0, -kCardFactTop}, {540, 380}), "",
                           style::kBodySize, style::kText, engine::HorizontalAlignment::Center,
                           engine::VerticalAlignment::Top);
    // Spans 150 to 190 from the frame's bottom, or 850 to 890 from its top. The fact's box ends at
    // 436 + 380 = 816, leaving 34 between them, and the close button ends at 128, leaving 22.
    card.countdownText =
        &MakeLabel(scene, "Countdown", frame, kBottom, {0, 150}, {kFrameTextWidth, 40}, "",
                   style::kHeadingSize, style::kHighlight, true);
    card.closeText = &MakeButton(scene, "CloseButton", frame, kBottom, {0, 32}, {400, 96}, "Close",
                                 style::kPanelRaised, style::kText);
    // A skipped hint advert gives no hint, and the video it cost stays spent.
    card.rewardedSkipText = "Skip: no hint given";
    card.closeButton = card.closeText->Object().Parent()->GetComponent<engine::Button>();
    // Closing goes through the service instead of hiding the card directly, so the service learns
    // that the advert was dismissed.
    card.closeButton->AddAuthoredListener([service = advertising] { service->Close(); });

    advertCard->SetActive(false);
}

// Each pointer handed out here belongs to an object made in some part's Build, which is why none
// of this can move there: the order of the parts would then decide which pointers were still null.
void HintsScene::Link(GameWorld& world) {
    engine::OverlayStack& overlays = world.GetScene().overlays;
    // A local copy, so that [=] captures the dialog's pointer and not this.
    game::Notification* dialog = notification;
    // The entry asks the dialog itself whether it is open, so there is no separate flag to keep in
    // step. Closing from here hides the object directly and so does not run the No button's
    // listeners or its sound.
    overlays.Add({"notification", "", &dialog->Object(),
                  [=] { return dialog->Object().ActiveInHierarchy(); },
                  [=] { dialog->Object().SetActive(false); }, // as a touch outside it does
                  nullptr});
    game::HintMarketControl& market = *hintMarketControl;
    market.soundManager = world.workplace.sfxManager;
    market.adsManager = adsManager;
    market.saveControl = &world.GetSaveControl();
    market.mineralDataBase = &world.GetCatalogue().mineralDataBase;
    market.elementList = &world.UnlockedElementList();
    market.mineralList = &world.UnlockedMineralList();
    market.discoveryPanel = world.discovery.discoveryPanel;
    market.notification = notification;
    market.buttonsControl = world.sidePanels.buttonsControl;
    market.encyclopediaStorage = world.encyclopedia.encyclopediaStorage;
    market.adsTimeControl = adsTimeControl;
    market.giftButton = world.lists.giftButton;
    interstitialAdsControl->hintMarketControl = &market;
    // Takes the lent service or the scene's own, so the market and its pacing work the same way
    // with either.
    adsManager->advertising = advertisingService;

    auto* hint = hintButton->GetComponent<engine::Button>();
    game::SFXManager* sfx = world.workplace.sfxManager;
    hint->AddAuthoredListener([sfx] { sfx->ButtonSound(); });
    notification->noButton->AddAuthoredListener([sfx] { sfx->BackAndNoButtonSound(); });
    // The reference names the component itself, so the capture stays valid after Link returns.
    hint->AddAuthoredListener([&market] { market.HintButton(); });
    // A lent provider has no card in the scene to order or to register as an overlay.
    if (advertising) LinkAdvert(world);
}

// Places the host among the overlay canvas's children, where a later sibling is drawn over an
// earlier one. The tutorial and the opening screen belong to the settings part, built after this
// one, so their positions can be read only at this stage.
void HintsScene::LinkAdvert(GameWorld& world) {
    game::SFXManager* sfx = world.workplace.sfxManager;
    advertising->card->closeButton->AddAuthoredListener([sfx] { sfx->ButtonSound(); });

    // The card covers the panels, the dialog and the tutorial, and stays under the screens the
    // player opens over everything (the achievements screen, the opening screen).
    engine::SceneObject& host = advertising->Object();
    engine::SceneObject* overlay = &world.OverlayCanvas();
    // Has to come before any index is read: with the host at the end, moving it later does not
    // shift the siblings the indices refer to.
    host.SetAsLastSibling();
    // Gives -1 for a null object or one parented elsewhere. Such an object neither raises the
    // floor nor passes the test against it, so it drops out of the ordering.
    auto indexOnOverlay = [overlay](const engine::SceneObject* object) {
        return object && object->Parent() == overlay ? object->SiblingIndex() : -1;
    };
    // The higher of the two things the card has to cover.
    const int floor =
        std::max(indexOnOverlay(notificationObject), indexOnOverlay(world.settings.tutorialPanel));
    int before = -1;
    // Finds the lowest screen above the floor. With the dialog at 3, the tutorial at 5,
    // achievements at 6 and opening at 7, the floor is 5 and before becomes 6. A screen below the
    // floor is passed over, since going under it would also put the card under the dialog or the
    // tutorial.
    for (const engine::SceneObject* above :
         {world.discovery.achievementsScreen ? &world.discovery.achievementsScreen->Object()
                                             : nullptr,
          world.settings.openingScreen}) {
        const int index = indexOnOverlay(above);
        if (index > floor && (before < 0 || index < before)) before = index;
    }
    // Taking index 6 pushes the achievements screen to 7 and the opening screen to 8. If no screen
    // qualified, before is still -1 and the host stays last.
    if (before >= 0) host.SetSiblingIndex(before);

    services::OfflineAdvertisingService* adverts = advertising;
    // Asks the service, not the host object, whether it is open, because the host is active even
    // when no advert shows.
    world.GetScene().overlays.Add({"advert", "", &host, [=] { return adverts->IsShowing(); },
                                   [=] {
                                       // Clicks the real button so that its listeners run, both
                                       // the sound and the service's Close, just as for a player's
                                       // press.
                                       if (adverts->card && adverts->card->closeButton)
                                           adverts->card->closeButton->Click();
                                   },
                                   nullptr});
}

// Reads state without changing it. The hints and notification objects must have been built, while
// a null label or an absent offline service is reported with empty values.
void HintsScene::Dump(const GameWorld&, nlohmann::json& dump) const {
    const auto text = [](const engine::TextLabel* label) {
        return label ? label->text : std::string();
    };
    // Each inner pair starts with a string, which makes nlohmann build an object from the braces
    // rather than an array.
    dump["hints"] = {
        {"amountText", text(adsTimeControl->amountText)},
        {"timeText", text(adsTimeControl->timeText)},
        {"secondsAmount", adsTimeControl->secondsAmount},
        {"rewardedReady", adsManager->IsRewardedAdReady()},
        {"interstitialArmed", interstitialAdsControl->isAdsPlayable},
    };
    // The dialog's openness takes its parents into account, but the buttons report their own
    // switch, so yesShown can be true while the dialog is closed.
    const game::Notification& dialog = *notification;
    dump["notification"] = {
        {"open", notificationObject->ActiveInHierarchy()},
        {"title", text(dialog.title)},
        {"description", text(dialog.description)},
        {"yesShown", dialog.yesButton->Object().ActiveSelf()},
        {"noShown", dialog.noButton->Object().ActiveSelf()},
        {"dialogY", notificationObject->AnchoredPosition().y},
        {"downPanelY", dialog.downPanel->AnchoredPosition().y},
    };
    // With a lent service these read false, an empty string and 0 even while that provider shows
    // an advert, because only the scene's own service is consulted.
    dump["advert"] = {
        {"showing", advertising && advertising->IsShowing()},
        {"placement", advertising ? advertising->ShowingPlacement() : std::string()},
        {"secondsLeft", advertising ? advertising->SecondsLeft() : 0},
    };
}

} // namespace scene
