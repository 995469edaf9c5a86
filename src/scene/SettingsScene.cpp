#include "scene/SettingsScene.h"

#include "content/art/GamePictures.h"
#include "content/art/Icons.h"
#include "content/art/TutorialPictures.h"
#include "content/catalogue/Catalogue.h"
#include "content/sound/MusicLoop.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/util/Log.h"
#include "game/Tag.h"
#include "game/catalogue/SaveControl.h"
#include "game/shell/ButtonGroup.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/DisplaySettings.h"
#include "game/shell/OpeningManager.h"
#include "game/shell/SettingsControl.h"
#include "game/shell/StorageNotice.h"
#include "game/shell/TutorialControl.h"
#include "game/shell/behaviours/SwitchStateLabel.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>

namespace scene {

using namespace authoring;

namespace {

using engine::Vector2;

// The settings panel: rows of switches, then headed groups of buttons, 48 in from its sides.
constexpr float kSwitchesTop = 164;
constexpr float kRowHeight = 84;
constexpr float kRowGap = 14;
// The word "On" or "Off" at a switch row's right end.
constexpr float kStateWidth = 90;
constexpr float kMargin = 48;
constexpr float kHeadingMargin = 56; // the small headings and the note stand further in
constexpr float kHeadingHeight = 56; // a heading's line, its text 8 down in it

// The tutorial card's buttons: Skip in its top right corner, the others along its bottom.
constexpr Vector2 kSkipSize{140, 56};
constexpr Vector2 kPageButtonSize{220, 88};
constexpr float kPageButtonX = 150; // the Back and Next buttons' centres from the sides
constexpr float kPageButtonY = 70;

// The loading ring: dots round the opening screen's loading place, drawn 96 x 96.
constexpr int kLoadingDots = 8;
constexpr float kLoadingSize = 96;
constexpr float kLoadingY = -260; // under the title, where the touch prompt later shows

// One frame of the loading ring: the lit dot at `lit`, the two behind it fading.
engine::SpriteRef LoadingFrame(int lit) {
    std::ostringstream svg;
    svg << "<svg xmlns='http://www.w3.org/2000/svg' width='96' height='96' viewBox='0 0 96 96'>";
    for (int i = 0; i < kLoadingDots; ++i) {
        const double angle = (i * 360.0 / kLoadingDots - 90.0) * 3.14159265358979 / 180.0;
        const int behind = (lit - i + kLoadingDots) % kLoadingDots;
        const double opacity = behind == 0 ? 1.0 : behind == 1 ? 0.6 : behind == 2 ? 0.35 : 0.15;
        svg << "<circle cx='" << 48 + 34 * std::cos(angle) << "' cy='" << 48 + 34 * std::sin(angle)
            << "' r='8' fill='" << HexColor(style::kAccent) << "' fill-opacity='" << opacity
            << "'/>";
    }
    svg << "</svg>";
    return std::make_shared<const engine::Sprite>(
        engine::Sprite{"loading:" + std::to_string(lit), {kLoadingSize, kLoadingSize}, svg.str()});
}

const char* IconName(const engine::SpriteRef& sprite) {
    if (!sprite) return "";
    const std::string& key = sprite->key;
    return key.rfind("icon:", 0) == 0 ? key.c_str() + 5 : key.c_str();
}

} // namespace

void SettingsScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();

    // The switches' state lives on the game manager, so that it runs (fade-in, pause) whether
    // the settings panel is shown or not.
    engine::SceneObject& holder = scene.CreateObject("Settings", &world.GameManager());
    musicSource = &holder.AddComponent<engine::AudioSource>();
    musicSource->clip = content::MusicLoop::Shared();
    musicSource->loop = true;
    settingsControl = &holder.AddComponent<game::SettingsControl>();
    storageNotice = &holder.AddComponent<game::StorageNotice>();
    game::SettingsControl& settings = *settingsControl;
    settings.saveControl = &world.GetSaveControl();
    settings.musicSource = musicSource;
    settings.musicOnImage = Icon(world, "music-on", "settings");
    settings.musicOffImage = Icon(world, "music-off", "settings");
    settings.soundOnImage = Icon(world, "sound-on", "settings");
    settings.soundOffImage = Icon(world, "sound-off", "settings");
    settings.vibrationOnImage = Icon(world, "vibration-on", "settings");
    settings.vibrationOffImage = Icon(world, "vibration-off", "settings");
    displaySettings = &holder.AddComponent<game::DisplaySettings>();
    displaySettings->recipeBadgesOnImage = Icon(world, "badges-on", "settings");
    displaySettings->recipeBadgesOffImage = Icon(world, "badges-off", "settings");
    displaySettings->reduceMotionOnImage = Icon(world, "motion-reduced", "settings");
    displaySettings->reduceMotionOffImage = Icon(world, "motion-full", "settings");
    displaySettings->largeTextOnImage = Icon(world, "text-large", "settings");
    displaySettings->largeTextOffImage = Icon(world, "text-normal", "settings");

    BuildTutorial(world); // first: the panel's "How to play" shows it
    BuildPanel(world);
    BuildOpeningScreen(world);
}

void SettingsScene::BuildPanel(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    engine::SceneObject& content =
        Stretched(scene, "SettingsContent", *world.sidePanels.settingsPanel);
    game::SettingsControl& settings = *settingsControl;

    // The switches: the whole row is the switch, its first child shows the icon. The sound
    // switches first, then the display ones.
    struct Switch {
        const char* name;
        const char* caption;
        engine::SceneObject** slot;
        std::function<void()> press;
        std::function<bool()> on;
    };
    game::DisplaySettings& display = *displaySettings;
    const Switch switches[] = {
        {"Music", "Music", &settings.musicButton, [&settings] { settings.MusicButton(); },
         [&settings] { return !settings.isMusicMuted; }},
        {"Sound", "Sound effects", &settings.soundButton, [&settings] { settings.SoundButton(); },
         [&settings] { return !settings.isSfxMuted; }},
        {"Vibration", "Vibration", &settings.vibrationButton,
         [&settings] { settings.VibrationButton(); },
         [&settings] { return settings.isVibrationOn; }},
        {"RecipeBadges", "Recipe counts", &display.recipeBadgesButton,
         [&display] { display.RecipeBadgesButton(); },
         [&display] { return display.recipeBadgesOn; }},
        {"ReduceMotion", "Reduce motion", &display.reduceMotionButton,
         [&display] { display.ReduceMotionButton(); },
         [&display] { return display.reduceMotionOn; }},
        {"LargeText", "Large text", &display.largeTextButton,
         [&display] { display.LargeTextButton(); }, [&display] { return display.largeTextOn; }},
    };
    float top = kSwitchesTop;
    for (const Switch& s : switches) {
        engine::SceneObject& row = TopStrip(scene, s.name, content, top, kRowHeight, kMargin);
        Fill(row, style::kPanelRaised, style::kCornerRadius);
        auto& button = row.AddComponent<engine::Button>();
        button.pressedTint = style::kPressedTint;
        button.AddAuthoredListener(s.press);

        engine::SceneObject& icon = Placed(scene, "Icon", row, {0, 0.5f}, {76, 0}, {64, 64});
        Fill(icon, style::kAccent).raycastTarget = false;
        // Right of the icon.
        engine::SceneObject& caption = Anchored(scene, "Caption", row, kStretch,
                                                {64 - kStateWidth / 2, 0}, {-176 - kStateWidth, 0});
        Label(caption, s.caption, style::kHeadingSize, style::kText);
        // The state in words at the row's right end, beside the icon's picture of it.
        engine::SceneObject& state =
            Placed(scene, "State", row, {1, 0.5f}, {-24 - kStateWidth / 2, 0}, {kStateWidth, 64});
        auto& word = state.AddComponent<game::SwitchStateLabel>();
        word.label = &Label(state, "", style::kHeadingSize, style::kMutedText,
                            engine::HorizontalAlignment::Right);
        word.isOn = s.on;
        GrowHitArea(scene, row, {kMinTouchTarget, kRowHeight}, {0, kRowGap - 2});
        *s.slot = &row;
        top += kRowHeight + kRowGap;
    }

    Label(TopStrip(scene, "AboutHeading", content, top + 8, 40, kHeadingMargin), "About",
          style::kSmallSize, style::kMutedText);
    top += kHeadingHeight;
    // How to play and Credits side by side, half the row each.
    constexpr Vector2 kHalfRow{-(kMargin + kRowGap / 2), style::kButtonHeight};
    howToPlayButton = &Anchored(scene, "HowToPlay", content, {{0, 1}, {0.5f, 1}, {0, 1}},
                                {kMargin, -top}, kHalfRow);
    game::TutorialControl* tutorial = tutorialControl;
    CaptionButton(scene, *howToPlayButton, "How to play", style::kAccent)
        .AddAuthoredListener([tutorial] { tutorial->ShowAgain(); });
    GrowHitArea(scene, *howToPlayButton, {kMinTouchTarget, style::kButtonHeight});
    engine::SceneObject& credits = Anchored(scene, "Credits", content, {{0.5f, 1}, {1, 1}, {1, 1}},
                                            {-kMargin, -top}, kHalfRow);
    creditsButton = &credits;
    CaptionButton(scene, credits, "Credits", style::kAccent).AddAuthoredListener([&settings] {
        settings.ContactMeNotification();
    });
    GrowHitArea(scene, credits, {kMinTouchTarget, style::kButtonHeight});
    top += style::kButtonHeight + kRowGap;
    Label(TopStrip(scene, "ProgressHeading", content, top + 8, 40, kHeadingMargin), "Progress",
          style::kSmallSize, style::kMutedText);
    top += kHeadingHeight;
    engine::SceneObject& reset =
        TopStrip(scene, "Reset", content, top, style::kButtonHeight, kMargin);
    resetButton = &reset;
    CaptionButton(scene, reset, "Reset progress", style::kDanger).AddAuthoredListener([&settings] {
        settings.ResetNotification();
    });
    GrowHitArea(scene, reset, {kMinTouchTarget, style::kButtonHeight});
    top += style::kButtonHeight + style::kSpacing;
    engine::SceneObject& note = TopStrip(scene, "ResetNote", content, top, 64, kHeadingMargin);
    Label(note, "Resetting forgets every mineral found and every gift opened.", style::kSmallSize,
          style::kMutedText, engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
}

void SettingsScene::BuildTutorial(GameWorld& world) {
    engine::Scene& scene = world.GetScene();

    tutorialPanel = &Stretched(scene, "Tutorial", world.OverlayCanvas());
    Fill(*tutorialPanel, style::kShade); // takes the presses meant for the game below
    // Laid out from the top: the picture, the title, the text; the buttons from the bottom.
    // The picture is drawn a fifth larger than its natural size, to fill the card's width.
    constexpr Vector2 kPictureSize{content::kTutorialPictureWidth * 1.2f,
                                   content::kTutorialPictureHeight * 1.2f};
    constexpr float kPictureTop = 84;
    constexpr float kTitleTop = kPictureTop + kPictureSize.y + 20;
    constexpr float kTextTop = kTitleTop + 72;
    constexpr float kTextHeight = 150; // four lines
    // Below the text: the page number and the buttons under it.
    constexpr float kPageNumberY = 140;
    constexpr Vector2 kCardSize{620, kTextTop + kTextHeight + 170};
    engine::SceneObject& card = Centred(scene, "Card", *tutorialPanel, {0, 0}, kCardSize);
    Fill(card, style::kPanel, style::kCornerRadius);
    tutorialPages = &card.AddComponent<game::ButtonGroup>();
    tutorialControl = &card.AddComponent<game::TutorialControl>();
    tutorialControl->tutorialPanel = tutorialPanel;
    tutorialControl->pages = tutorialPages;
    tutorialControl->settingsControl = settingsControl;

    struct Page {
        content::TutorialTopic topic;
        const char* title;
        const char* text;
    };
    using Topic = content::TutorialTopic;
    const Page pages[] = {
        {Topic::DragOut, "Drag out",
         "Drag an element from the list on the left and drop it on the work area in the "
         "middle."},
        {Topic::Merge, "Merge",
         "Drop one item onto another. When the pair is a recipe, they merge into a new "
         "mineral, which joins the list on the right."},
        {Topic::Duplicate, "Double tap",
         "Double tap an item on the work area for a copy of it, to use it again."},
        {Topic::Hold, "Hold",
         "Hold your finger on an item for a second to open its page in the encyclopedia."},
        {Topic::ThrowAway, "Throw away",
         "Done with an item? Drag it off the work area and let go over a list to throw it "
         "away."},
        {Topic::Scroll, "Scroll",
         "Swipe up or down on a list to scroll it, or drag the strip at its edge. A sideways "
         "drag pulls an item out."},
        {Topic::Gifts, "Gifts",
         "Discoveries fill the bar at the bottom of the work area. When it is full, a gift "
         "waits there: open it for five new elements."},
        {Topic::Hints, "Hints",
         "Stuck? A hint hands you a mineral you can already make. Each hint costs a short "
         "video, and hints refill over time."},
    };
    const auto rgb = [](engine::Color c) { return content::RgbColor{c.r, c.g, c.b}; };
    const content::TutorialPalette palette{
        rgb(style::kWorkArea),  rgb(style::kPanelRaised), rgb(style::kCell),
        rgb(style::kAccent),    rgb(style::kHighlight),   rgb(style::kText),
        rgb(style::kMutedText), rgb(style::kDanger),      rgb(style::kSuccess)};

    const int count = static_cast<int>(std::size(pages));
    game::TutorialControl* control = tutorialControl;
    for (int i = 0; i < count; ++i) {
        engine::SceneObject& page = Stretched(scene, "Page" + std::to_string(i + 1), card);
        tutorialPages->objectsToSwap.push_back(&page);
        page.SetActive(i == 0);

        engine::SceneObject& picture = FromTop(scene, "Picture", page, kPictureTop, kPictureSize);
        engine::Image& image = Fill(picture, style::kUntinted, 0, false);
        image.sprite = content::TutorialPicture(pages[i].topic, palette);
        image.preserveAspect = true;

        Label(TopStrip(scene, "Title", page, kTitleTop, 64, 40), pages[i].title, style::kTitleSize,
              style::kText, engine::HorizontalAlignment::Center)
            .bold = true;
        Label(TopStrip(scene, "Text", page, kTextTop, kTextHeight, 48), pages[i].text,
              style::kBodySize, style::kMutedText, engine::HorizontalAlignment::Center,
              engine::VerticalAlignment::Top);
        Label(Placed(scene, "PageNumber", page, {0.5f, 0}, {0, kPageNumberY}, {200, 32}),
              std::to_string(i + 1) + " / " + std::to_string(count), style::kSmallSize,
              style::kMutedText, engine::HorizontalAlignment::Center);

        const bool first = i == 0, last = i == count - 1;
        // Every page but the last (whose own button ends it) can be skipped.
        if (!last)
            CaptionButton(
                scene,
                Placed(scene, "Skip", page, {1, 1},
                       {-(kSkipSize.x / 2 + style::kSpacing), -(kSkipSize.y / 2 + style::kSpacing)},
                       kSkipSize),
                "Skip", style::kPanelRaised, style::kMutedText)
                .AddAuthoredListener([control] { control->End(); });
        if (!last) GrowHitArea(scene, *page.FindChild("Skip"), kSkipSize);
        if (!first)
            CaptionButton(
                scene,
                Placed(scene, "Back", page, {0, 0}, {kPageButtonX, kPageButtonY}, kPageButtonSize),
                "Back", style::kPanelRaised)
                .AddAuthoredListener([control] { control->PreviousPage(); });
        if (!first) GrowHitArea(scene, *page.FindChild("Back"), kPageButtonSize);
        // In the same place on every page, the first's included, so a player tapping through
        // never has to look for it.
        engine::SceneObject& next = Placed(scene, last ? "Finish" : "Next", page, {1, 0},
                                           {-kPageButtonX, kPageButtonY}, kPageButtonSize);
        engine::Button& nextButton =
            CaptionButton(scene, next, last ? "Let's play" : "Next", style::kAccent);
        GrowHitArea(scene, next, kPageButtonSize);
        if (last)
            nextButton.AddAuthoredListener([control] { control->End(); });
        else
            nextButton.AddAuthoredListener([control] { control->NextPage(); });
    }
    settingsControl->tutorialPanel = tutorialPanel;
}

void SettingsScene::BuildOpeningScreen(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    openingScreen = &Stretched(scene, "OpeningScreen", world.OverlayCanvas());
    Fill(*openingScreen, style::kBackground); // covers the game and takes its presses
    // ... and the touch input's too: nothing under it takes a touch until it is gone.
    openingScreen->SetTag(game::Tag::UIPanelAndButtons);
    openingScreen->AddComponent<engine::BoxCollider2D>().SetSize(
        {style::kPastAnyScreen, style::kPastAnyScreen});

    engine::SceneObject& opening = Stretched(scene, "Opening", *openingScreen);
    openingManager = &opening.AddComponent<game::OpeningManager>();
    game::OpeningManager& manager = *openingManager;
    for (int i = 0; i < kLoadingDots; ++i)
        manager.loadingList.push_back(LoadingFrame(i));
    manager.timeCount = 0.1f;

    // Round the screen's centre: the crystal, the title and subtitle, the loading ring.
    engine::SceneObject& crystal = Centred(scene, "Crystal", opening, {0, 180}, {260, 260});
    engine::Image& crystalImage = Fill(crystal, style::kText);
    crystalImage.preserveAspect = true;
    crystalImage.raycastTarget = false;
    if (const game::Item* amethyst = world.GetCatalogue().FindItem("Amethyst"))
        crystalImage.sprite = amethyst->displayUI;
    else
        crystalImage.color = style::kBackground;

    constexpr float kGameTitleSize = 72;
    engine::SceneObject& title = Centred(scene, "Title", opening, {0, -10}, {600, 90});
    Label(title, "Druse", kGameTitleSize, style::kText, engine::HorizontalAlignment::Center).bold =
        true;
    engine::SceneObject& subtitle = Centred(scene, "Subtitle", opening, {0, -80}, {600, 40});
    Label(subtitle, "A puzzle game about minerals", style::kBodySize, style::kMutedText,
          engine::HorizontalAlignment::Center);

    manager.imagesParent = &opening;
    engine::SceneObject& loading =
        Centred(scene, "Loading", opening, {0, kLoadingY}, {kLoadingSize, kLoadingSize});
    manager.loadingImage = &Fill(loading, style::kText);
    manager.loadingImage->sprite = manager.loadingList.front();
    manager.loadingImage->raycastTarget = false;

    // Shown by the opening animation once loading is over.
    engine::SceneObject& prompt =
        Centred(scene, "TouchToStart", opening, {0, kLoadingY}, {600, 48});
    Label(prompt, "Touch to start", style::kHeadingSize, style::kAccent,
          engine::HorizontalAlignment::Center);
    prompt.AddComponent<engine::FadeGroup>().alpha = 0;
    auto& animator = prompt.AddComponent<engine::AnimationStates>();
    animator.states = {
        {"Loading", 0, engine::AnimatedProperty::Alpha, {{0, 0}}, false, ""},
        {"Opened", 0.6f, engine::AnimatedProperty::Alpha, {{0, 0}, {0.6f, 1}}, false, "Pulse"},
        {"Pulse",
         1.6f,
         engine::AnimatedProperty::Alpha,
         {{0, 1}, {0.8f, 0.55f}, {1.6f, 1}},
         true,
         ""},
    };
    animator.transitions = {{"Start", "Loading", "Opened"}};
    // The pulse runs for as long as the screen waits for a touch: ten steps a second look as
    // smooth on a text this soft and let the window sleep between them.
    animator.stepsPerSecond = 10;
    manager.m_Animator = &animator;
}

void SettingsScene::Link(GameWorld& world) {
    // The tutorial lies over the panels; Back skips it, as its Skip does. Until it is finished
    // it holds the game under the shared panel collider.
    engine::SceneObject* tutorial = tutorialPanel;
    game::TutorialControl* control = tutorialControl;
    game::SaveControl* save = &world.GetSaveControl();
    world.GetScene().overlays.Add({"tutorial", "", tutorial,
                                   [=] { return tutorial->ActiveInHierarchy(); },
                                   [=] { control->End(); }, [=] { return !save->isTutorialEnd; }});
    game::SettingsControl& settings = *settingsControl;
    settings.buttonGroup = world.sidePanels.buttonsControl;
    settings.buttonsControl = world.sidePanels.buttonsControl;
    settings.userInterface = world.workplace.userInterface;
    settings.mineralListControl = world.lists.mineralListControl;
    settings.elementListControl = world.lists.elementListControl;
    settings.encyclopediaStorage = world.encyclopedia.encyclopediaStorage;
    settings.sfxSource = world.workplace.sfxSource;
    settings.notification = world.hints.notification;
    settings.vibrator = world.workplace.vibrator;
    settings.leavingNote = world.lists.leavingNote;
    settings.collectionRecord = world.discovery.collectionRecord;
    displaySettings->elementScrollRect = world.lists.elementScrollRect;
    storageNotice->notification = world.hints.notification;
    storageNotice->saveControl = &world.GetSaveControl();
    storageNotice->collectionRecord = world.discovery.collectionRecord;
    storageNotice->coveringScreens = {openingScreen, tutorialPanel};
    storageNotice->gameServices = world.OfflineGameServices(); // null with a platform's client
    storageNotice->board = world.workplace.boardStore;
    // The opening screen covers everything built on the overlay.
    openingScreen->SetAsLastSibling();
}

void SettingsScene::Dump(const GameWorld& world, nlohmann::json& dump) const {
    const game::SettingsControl& settings = *settingsControl;
    auto iconOf = [](const engine::SceneObject* button) -> std::string {
        if (!button || !button->Child(0)) return "";
        const auto* image = button->Child(0)->GetComponent<engine::Image>();
        return image ? IconName(image->sprite) : "";
    };
    dump["settings"] = {
        {"musicMuted", settings.isMusicMuted},
        {"sfxMuted", settings.isSfxMuted},
        {"vibrationOn", settings.isVibrationOn},
        {"musicVolume", std::round(double{musicSource->Volume()} * 1000) / 1000},
        {"musicPlaying", musicSource->IsPlaying()},
        {"musicSourceMuted", musicSource->Muted()},
        {"sfxSourceMuted", settings.sfxSource->Muted()},
        {"fadingIn", settings.isIncreaseMusic},
        {"musicIcon", iconOf(settings.musicButton)},
        {"soundIcon", iconOf(settings.soundButton)},
        {"vibrationIcon", iconOf(settings.vibrationButton)},
    };
    dump["display"] = {{"recipeBadges", displaySettings->recipeBadgesOn},
                       {"recipeBadgesIcon", iconOf(displaySettings->recipeBadgesButton)},
                       {"reduceMotion", displaySettings->reduceMotionOn},
                       {"reduceMotionIcon", iconOf(displaySettings->reduceMotionButton)},
                       {"motionLimit", world.GetScene().tweens.motionLimit},
                       {"largeText", displaySettings->largeTextOn},
                       {"largeTextIcon", iconOf(displaySettings->largeTextButton)},
                       {"minTextSize", world.GetScene().minTextSize}};
    dump["tutorial"] = {{"shown", tutorialPanel->ActiveInHierarchy()},
                        {"page", tutorialControl->Page()},
                        {"finished", world.GetSaveControl().isTutorialEnd},
                        {"pages", tutorialControl->PageCount()},
                        {"shownAgain", tutorialControl->isShownAgain}};
    dump["openingScreen"] = {{"shown", openingScreen->ActiveInHierarchy()},
                             {"touchAble", openingManager->touchAble},
                             {"loading", openingManager->loadingImage->Enabled()}};
    dump["prefs"] = world.GetScene().Prefs().Entries();
}

} // namespace scene
