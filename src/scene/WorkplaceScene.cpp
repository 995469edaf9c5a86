#include "scene/WorkplaceScene.h"

#include "content/art/GamePictures.h"
#include "content/catalogue/Catalogue.h"
#include "content/sound/SoundBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/AnimationStates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/rect_utility.h"
#include "game/Layer.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/shell/behaviours/AnimationAutoDestroy.h"
#include "game/shell/behaviours/FixCode.h"
#include "game/workplace/BoardStore.h"
#include "game/workplace/ClearWorkArea.h"
#include "game/workplace/MergeControl.h"
#include "game/workplace/SFXManager.h"
#include "game/workplace/UserInterface.h"
#include "game/workplace/Vibrator.h"
#include "scene/GameWorld.h"
#include "scene/Style.h"
#include "scene/authoring.h"
#include "services/vibration/DeviceVibrationService.h"

#include <memory>

namespace scene {

using namespace authoring;

namespace {

using engine::Vector2;

// The free work area: the column between the lists, from under the button bar down to the
// gift footer; it grows downwards on taller screens.
constexpr float kWorkAreaTop = style::kBarHeight + style::kSpacing;
constexpr float kWorkObjectSize = 92;
// The merge ring reaches 20 past each edge of its work object.
constexpr float kHighlightSize = kWorkObjectSize + 40;
constexpr float kGuideSize = 84;
// Drawn over the work objects on the default layer: the burst, then the guide above it.
constexpr int kMergeEffectOrder = 4;
constexpr int kGuideOrder = 5;
// The merge effect's natural size, for a template scaled by 120 where it is made.
constexpr float kMergeEffectSize = 1.6f;
// The guide object stands this far above the touch point.
constexpr float kGuideRise = 24;
// The bar's collider reaches this far above the bar, past the top of the screen.
constexpr float kBarColliderReach = 400;
// The work area's own frame, measured from the free area's top-left corner. A duplicate goes
// 64 sideways (left from x = 120) and 3 x 48 up (48 down from y = 625): with the origin 10 in
// from the left edge, centres lie at x 36..204 with 120 in the middle, and with the top edge at
// y 815 the highest centre is 769 = 625 + 144. So every copy lies wholly inside the free area,
// even of an object dropped on an edge and hanging over it by half its size.
constexpr Vector2 kFrameOrigin{10, -815};
constexpr Vector2 kDuplicateOffset{64, 48};
// The clear button in the free area's bottom left corner, under the thumb and below where
// duplicates go.
constexpr float kClearButtonSize = 64;
constexpr float kClearButtonInset = 10;

engine::SpriteRef Svg(const std::string& key, Vector2 size, std::string svg) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{key, size, std::move(svg)});
}

// The soft ring that marks the work object a dragged item would merge with: an amber glow
// with a paler rim, drawn on a 128 x 128 grid.
engine::SpriteRef HighlightRing() {
    static const engine::SpriteRef ring = [] {
        const std::string glow = HexColor(style::kHighlight);
        auto stop = [&glow](const std::string& offset, const std::string& opacity) {
            return "<stop offset='" + offset + "' stop-color='" + glow + "' stop-opacity='" +
                   opacity + "'/>";
        };
        return Svg("workplace:highlight", {128, 128},
                   "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' "
                   "viewBox='0 0 128 128'><defs><radialGradient id='g' cx='50%' cy='50%' r='50%'>" +
                       stop("62%", "0") + stop("80%", "0.55") + stop("100%", "0") +
                       "</radialGradient></defs><circle cx='64' cy='64' r='62' fill='url(#g)'/>"
                       "<circle cx='64' cy='64' r='52' fill='none' stroke='" +
                       HexColor(style::kHighlightRim) + "' stroke-width='5'/></svg>");
    }();
    return ring;
}

// The cues are made once per process, when first played, and shared by every scene.
const content::SoundBank& Cues() { return content::SoundBank::Shared(); }

} // namespace

void WorkplaceScene::RegisterTemplates(engine::Scene& scene) {
    scene.RegisterTemplate(
        WorkplaceScene::kWorkObjectTemplate,
        [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& object =
                Centred(s, "WorkObject", parent, {}, {kWorkObjectSize, kWorkObjectSize});
            object.SetTag(game::Tag::WorkItem);
            object.AddComponent<engine::BoxCollider2D>().SetSize(
                {kWorkObjectSize, kWorkObjectSize});
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.sortingLayer = game::Layer::WorkItem;
            object.AddComponent<game::ItemDisplay>();
            object.AddComponent<game::FixCode>().openingTime = 0.7f;
            // Above every work object, below the one being dragged.
            engine::SceneObject& highlight =
                Centred(s, "Highlight", &object, {}, {kHighlightSize, kHighlightSize});
            auto& ring = highlight.AddComponent<engine::SpriteRenderer>();
            ring.sprite = HighlightRing();
            ring.sortingLayer = game::Layer::Default;
            ring.sortingOrder = 0;
            ring.SetEnabled(false);
            return object;
        });

    scene.RegisterTemplate(
        WorkplaceScene::kGuideTemplate,
        [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& object =
                Centred(s, "GuideObject", parent, {}, {kGuideSize, kGuideSize});
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.sortingLayer = game::Layer::Default;
            renderer.sortingOrder = kGuideOrder;
            renderer.color = style::kUntinted;
            renderer.color.a = 0.9f; // a touch see-through
            object.AddComponent<game::ItemDisplay>();
            auto& animation = object.AddComponent<engine::AnimationStates>();
            animation.states.push_back({"Show",
                                        1.4f,
                                        engine::AnimatedProperty::Scale,
                                        {{0, 0.4f}, {0.15f, 1.1f}, {0.3f, 1}, {1.1f, 1}, {1.4f, 0}},
                                        false,
                                        ""});
            animation.shortensForCalm = true;
            object.AddComponent<game::AnimationAutoDestroy>().delay = 0.05f;
            return object;
        });

    scene.RegisterTemplate(
        WorkplaceScene::kMergeEffectTemplate,
        [](engine::Scene& s, engine::SceneObject* parent) -> engine::SceneObject& {
            engine::SceneObject& object = s.CreateObject("MergeEffect", parent);
            auto& renderer = object.AddComponent<engine::SpriteRenderer>();
            renderer.sprite = content::MergeEffect(kMergeEffectSize);
            renderer.sortingLayer = game::Layer::Default;
            renderer.sortingOrder = kMergeEffectOrder;
            // Scaled by 120 where it is made: the burst swells past that and fades to nothing.
            auto& animation = object.AddComponent<engine::AnimationStates>();
            animation.states.push_back({"Burst",
                                        0.9f,
                                        engine::AnimatedProperty::Scale,
                                        {{0, 60}, {0.35f, 140}, {0.7f, 120}, {0.9f, 0}},
                                        false,
                                        ""});
            object.AddComponent<game::AnimationAutoDestroy>().delay = 0.05f;
            return object;
        });
}

void WorkplaceScene::Build(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    RegisterTemplates(scene);

    // The game manager: the element list restores progress before anything else is created.
    world.lists.BuildOnGameManager(world);
    engine::SceneObject& manager = world.GameManager();
    mergeControl = &manager.AddComponent<game::MergeControl>();
    world.lists.BuildMineralListOnGameManager(world);
    userInterface = &manager.AddComponent<game::UserInterface>();
    vibrator = &manager.AddComponent<game::Vibrator>();
    // After the lists, which know by its start which items they offer.
    boardStore = &manager.AddComponent<game::BoardStore>();

    sfxObject = &scene.CreateObject("SFX", &manager);
    sfxSource = &sfxObject->AddComponent<engine::AudioSource>();
    sfxManager = &sfxObject->AddComponent<game::SFXManager>();
    const content::SoundBank& cues = Cues();
    sfxManager->dragStartClip = cues.dragStart;
    sfxManager->dragEndClip = cues.dragEnd;
    sfxManager->dragFailClip = cues.dragFail;
    sfxManager->mergeSuccessClip = cues.mergeSuccess;
    sfxManager->mergeFailClip = cues.mergeFail;
    sfxManager->mergeHasDoneBeforeClip = cues.mergeHasDoneBefore;
    sfxManager->buttonClickClip = cues.buttonClick;
    sfxManager->giftClickClip = cues.giftClick;
    sfxManager->mainButtonClip = cues.mainButton;
    sfxManager->clearButtonClip = cues.clearButton;
    sfxManager->backAndNoButtonClip = cues.backAndNoButton;
    sfxManager->lockedClip = cues.locked;

    // The canvas: a plain ground, then the free work area and, in it, the work area's frame.
    engine::SceneObject& canvas = world.MainCanvas();
    Fill(Stretched(scene, "Background", canvas), style::kBackground, 0, false);

    // The full height less the bar and the footer, centred between them.
    workAreaFrame = &Anchored(scene, "WorkAreaFrame", canvas, {{0.5f, 0}, {0.5f, 1}},
                              {0, (style::kFooterHeight - kWorkAreaTop) / 2},
                              {style::kWorkAreaWidth, -kWorkAreaTop - style::kFooterHeight});
    Fill(*workAreaFrame, style::kWorkArea, style::kCornerRadius, false);
    // Taller than any screen: the bar and the footer, later in the hierarchy, lie over it.
    workAreaFrame->SetTag(game::Tag::WorkPlace);
    workAreaFrame->AddComponent<engine::BoxCollider2D>().SetSize(
        {style::kWorkAreaWidth, style::kPastScreenHeight});

    // The parent of every work object: a point pinned below the free area's top-left corner,
    // so its frame stays put against the bar whatever the screen's height.
    workArea = &Placed(scene, "WorkArea", *workAreaFrame, {0, 1}, kFrameOrigin, {0, 0});

    BuildClearButton(world);

    // The bar along the top: its children are the game's main buttons, nothing else.
    gameButtons =
        &Anchored(scene, "ButtonBar", canvas, kTopStretch, {0, 0}, {0, style::kBarHeight});
    Fill(*gameButtons, style::kPanel);
    gameButtons->SetTag(game::Tag::UIPanelAndButtons);
    auto& barCollider = gameButtons->AddComponent<engine::BoxCollider2D>();
    // Reaches above the bar too, so nothing past the top of the screen counts as work area.
    barCollider.SetSize({engine::Camera::kReferenceSize.x, style::kBarHeight + kBarColliderReach});
    barCollider.SetOffset({0, (kBarColliderReach - style::kBarHeight) / 2});

    vibrationService_ = std::make_unique<services::DeviceVibrationService>(world.Haptics());
    vibrationService = vibrationService_.get();
    vibrator->vibrator = vibrationService;
}

void WorkplaceScene::BuildClearButton(GameWorld& world) {
    engine::Scene& scene = world.GetScene();
    // The overlay's first child: over the work objects, under everything else on the overlay.
    constexpr float kCentre = kClearButtonInset + kClearButtonSize / 2;
    engine::SceneObject& object =
        Placed(scene, "ClearButton", world.OverlayCanvas(), {0.5f, 0},
               {kCentre - style::kWorkAreaWidth / 2, style::kFooterHeight + kCentre},
               {kClearButtonSize, kClearButtonSize});
    // A drop on it is no drop on the work area: the item goes back, as on the lists.
    object.SetTag(game::Tag::UIPanelAndButtons);
    object.AddComponent<engine::BoxCollider2D>().SetSize({kClearButtonSize, kClearButtonSize});
    engine::Image& face = Fill(object, style::kPanelRaised, kClearButtonSize / 2);
    engine::Button& button = Pressable(object, &face);
    engine::SceneObject& iconObject = Centred(scene, "Icon", object, {0, 0}, {36, 36});
    engine::Image& icon = Picture(iconObject);
    icon.sprite = Icon(world, "clear", "clear button");
    icon.raycastTarget = false;
    clearWorkArea = &object.AddComponent<game::ClearWorkArea>();
    clearWorkArea->button = &button;
    game::ClearWorkArea* clear = clearWorkArea;
    button.AddAuthoredListener([clear] { clear->Press(); });
}

void WorkplaceScene::Link(GameWorld& world) {
    content::Catalogue& catalogue = world.GetCatalogue();
    game::UserInterface& input = *userInterface;
    input.sfxManager = sfxManager;
    input.tempObjSize = {kWorkObjectSize, kWorkObjectSize};
    input.workPlace = workArea;
    input.freeWorkArea = workAreaFrame;
    input.spawnedObject = kWorkObjectTemplate;
    input.canvas = &world.MainCanvas();
    input.offsetPos = kDuplicateOffset;
    input.mineralScrollRect = world.lists.mineralScrollView;
    input.elementScrollRect = world.lists.elementScrollView;
    input.descriptionPanelControl = world.encyclopedia.descriptionPanelControl;
    input.buttonsControl = world.sidePanels.buttonsControl;
    input.elementDataBase = &catalogue.elementDataBase;

    game::MergeControl& merge = *mergeControl;
    merge.settings = world.settings.settingsControl;
    merge.soundManager = sfxManager;
    merge.saveControl = &world.GetSaveControl();
    merge.mineralDataBase = &catalogue.mineralDataBase;
    merge.unlockedMineralList = &world.UnlockedMineralList();
    merge.userInterface = userInterface;
    merge.discoveryPanel = world.discovery.discoveryPanel;
    merge.guideObjPrefab = kGuideTemplate;
    merge.offsetY = kGuideRise;
    merge.mergeCFXPrefab = kMergeEffectTemplate;
    merge.newMineralButton = world.discovery.newMineralButton;
    merge.gameButtonsTransform = gameButtons;
    merge.freeWorkArea = workAreaFrame;
    merge.vibrator = vibrator;

    boardStore->boardPath = "/board.json";
    boardStore->userInterface = userInterface;
    boardStore->elementListControl = world.lists.elementListControl;
    boardStore->mineralListControl = world.lists.mineralListControl;
    clearWorkArea->workPlace = workArea;
    clearWorkArea->notification = world.hints.notification;
    clearWorkArea->sfxManager = sfxManager;
}

void WorkplaceScene::Dump(const GameWorld& world, nlohmann::json& dump) const {
    const engine::Scene& scene = world.GetScene();
    const engine::Rect area = engine::ScreenRectOf(*workAreaFrame, scene.camera);
    dump["workArea"] = {{"x", area.x}, {"y", area.y}, {"w", area.width}, {"h", area.height}};
    dump["clearButton"] = {{"interactable", clearWorkArea->button->IsInteractable()}};

    nlohmann::json objects = nlohmann::json::array();
    for (const engine::SceneObject* child : workArea->Children()) {
        if (!child->CompareTag(game::Tag::WorkItem) || child->IsDestroyPending()) continue;
        const auto* display = child->GetComponent<game::ItemDisplay>();
        const auto* renderer = child->GetComponent<engine::SpriteRenderer>();
        const engine::SceneObject* ring = child->Child(0);
        const auto* ringRenderer = ring ? ring->GetComponent<engine::SpriteRenderer>() : nullptr;
        const Vector2 centre = scene.camera.WorldToScreen(child->WorldRect().Center());
        const engine::Vector3 scale = child->LocalScale();
        objects.push_back({
            {"item", display && display->item ? nlohmann::json(display->item->name)
                                              : nlohmann::json(nullptr)},
            {"name", child->Name()},
            {"x", centre.x},
            {"y", centre.y},
            {"layer", renderer ? renderer->sortingLayer.text : ""},
            {"order", renderer ? renderer->sortingOrder : 0},
            {"visible", child->ActiveInHierarchy() && renderer && renderer->Enabled()},
            {"highlighted", ringRenderer && ringRenderer->Enabled()},
            {"scale", {scale.x, scale.y}},
        });
    }
    dump["workObjects"] = std::move(objects);
    dump["board"] = {{"path", boardStore->FilePath()},
                     {"state", game::BoardStore::StateName(boardStore->StartState())},
                     {"restored", boardStore->RestoredCount()},
                     {"savingOn", boardStore->SavingOn()}};
    dump["playerControls"] = userInterface->playerControls;

    nlohmann::json buttons = nlohmann::json::array();
    for (const engine::SceneObject* child : gameButtons->Children()) {
        const auto* button = child->GetComponent<engine::Button>();
        buttons.push_back(
            {{"name", child->Name()}, {"interactable", button && button->interactable}});
    }
    dump["gameButtons"] = std::move(buttons);
}

} // namespace scene
