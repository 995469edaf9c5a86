#pragma once

#include "SceneFixture.h"
#include "backends/headless/RecordingHapticDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/Layer.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/catalogue/ItemInfo.h"
#include "game/catalogue/SaveControl.h"
#include "game/catalogue/UnlockedItemList.h"
#include "game/encyclopedia/DescriptionPage.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/shell/SettingsControl.h"
#include "game/workplace/MergeControl.h"
#include "game/workplace/SFXManager.h"
#include "game/workplace/UserInterface.h"
#include "game/workplace/Vibrator.h"
#include "scene/ListsScene.h"
#include "scene/ProgressRecord.h"
#include "scene/WorkplaceScene.h"
#include "services/vibration/DeviceVibrationService.h"

#include <memory>
#include <string>
#include <vector>

namespace fixtures {

// A small work area on the real templates: the area in the middle, a column of list cells on
// the left, a panel on the right, the touch input with its sounds, and (when asked for) merge
// resolution. A finger is driven through the engine's input, one phase a frame; points are
// given in world (canvas) units and turned into screen pixels on the 720 x 1280 screen.
class WorkplaceFixture : public SceneFixture {
protected:
    static constexpr float kCellX = -245;
    static constexpr float kPanelX = 245;
    // Between the work area and the columns: no collider at all.
    static constexpr engine::Vector2 kNowhere{132, 0};

    void SetUp() override {
        SceneFixture::SetUp();
        // The item records: three elements, an extra element, two minerals.
        elements.ItemList.reserve(3);
        for (const char* name : {"Oxygen", "Silicon", "Iron"})
            AddItem(elements, name);
        extras.ItemList.reserve(1);
        AddItem(extras, "Helium");
        minerals.ItemList.reserve(2);
        AddItem(minerals, "Quartz", &Element(0), &Element(1));
        AddItem(minerals, "Ozone", &Element(0), &Element(0));

        eventToken =
            events.AddListener([this](const std::string& type, const nlohmann::json& fields) {
                if (type == "sound") cues.push_back(fields["cue"].get<std::string>());
                if (type == "sound" && fields.contains("delay"))
                    delays.push_back(fields["delay"].get<double>());
                if (type == "merge") merges.push_back(fields);
            });

        scene::WorkplaceScene::RegisterTemplates(*scene);
        scene::ListsScene::RegisterCellTemplate(*scene);
        scene->sortingLayers = game::Layer::Order();
        canvas = &scene->CreateObject("Canvas");
        canvas->EnsureRect();
        canvas->AddComponent<engine::Canvas>().sortingLayer = game::Layer::Background;

        workArea = &scene->CreateObject("WorkArea", canvas);
        workArea->EnsureRect().sizeDelta = {260, 1280};
        workArea->SetTag(game::Tag::WorkPlace);
        workArea->AddComponent<engine::BoxCollider2D>().SetSize({260, 1280});

        list = &scene->CreateObject("List", canvas);
        list->EnsureRect().sizeDelta = {220, 1280};
        list->SetLocalPosition({kCellX, 0, 0});
        const game::Item* listed[] = {&Element(0), &Element(1), &Element(2), &extras.ItemList[0],
                                      &Mineral(0)};
        for (const game::Item* item : listed) {
            engine::SceneObject& cell = scene->Instantiate(scene::ListsScene::kCellTemplate, list);
            cell.GetComponent<game::ItemInfo>()->item = item;
            cell.SetLocalPosition({0, 400 - 100.0f * static_cast<float>(cells.size()), 0});
            cells.push_back(&cell);
        }

        panel = &scene->CreateObject("Panel", canvas);
        panel->EnsureRect().sizeDelta = {220, 1280};
        panel->SetLocalPosition({kPanelX, 0, 0});
        panel->SetTag(game::Tag::UIPanelAndButtons);
        panel->AddComponent<engine::BoxCollider2D>().SetSize({220, 1280});

        bar = &scene->CreateObject("Bar", canvas);
        for (const char* name : {"Hints", "Encyclopedia", "Settings"})
            scene->CreateObject(name, bar).AddComponent<engine::Button>();

        // The side panels and the mineral page hold no colliders here: they only come and go.
        encyclopediaList = &scene->CreateObject("EncyclopediaList", canvas);
        description = &scene->CreateObject("Description", canvas);
        descriptionPanel = &description->AddComponent<game::DescriptionPanelControl>();
        engine::SceneObject& page = scene->CreateObject("Content", description);
        page.EnsureRect();
        DescriptionPage::Link(*scene, *descriptionPanel, page, *encyclopediaList, minerals,
                              unlockedMinerals);
        description->SetActive(false);
        discovery = &scene->CreateObject("Discovery", canvas);
        discovery->SetActive(false);

        manager = &scene->CreateObject("GameManager");
        save = &scene::ProgressRecord{unlockedElements, elements, unlockedMinerals, minerals}.Build(
            *manager);
        buttons = &manager->AddComponent<game::ButtonsControl>();
        buttons->workPlace = workArea;
        buttons->PanelCollider = &scene->CreateObject("PanelCollider", canvas);
        buttons->hmPanel = &scene->CreateObject("HintsPanel", canvas);
        buttons->hmTop = &scene->CreateObject("HintsTop", canvas);
        buttons->hmButton = bar->Child(0)->GetComponent<engine::Button>();
        buttons->encyclopediaList = encyclopediaList;
        buttons->encyclopediaTop = &scene->CreateObject("EncyclopediaTop", canvas);
        buttons->encyclopediaButton = bar->Child(1)->GetComponent<engine::Button>();
        buttons->settingsPanel = &scene->CreateObject("SettingsPanel", canvas);
        buttons->settingsTop = &scene->CreateObject("SettingsTop", canvas);
        buttons->settingButton = bar->Child(2)->GetComponent<engine::Button>();
        buttons->descriptionPanel = description;
        input = &manager->AddComponent<game::UserInterface>();
        vibrator = &manager->AddComponent<game::Vibrator>();
        vibration = std::make_unique<services::DeviceVibrationService>(&haptics);
        vibrator->vibrator = vibration.get();
        engine::SceneObject& sfxObject = scene->CreateObject("SFX", manager);
        sfxObject.AddComponent<engine::AudioSource>();
        sfx = &sfxObject.AddComponent<game::SFXManager>();
        sfx->dragStartClip = Clip("dragStart", 0.2);
        sfx->dragEndClip = Clip("dragEnd", 0.25);
        sfx->dragFailClip = Clip("dragFail", 0.3);
        sfx->mergeSuccessClip = Clip("mergeSuccess", 0.8);
        sfx->mergeFailClip = Clip("mergeFail", 0.4);
        sfx->mergeHasDoneBeforeClip = Clip("mergeHasDoneBefore", 0.5);
        sfx->buttonClickClip = Clip("buttonClick", 0.1);

        input->sfxManager = sfx;
        buttons->soundManager = sfx;
        input->tempObjSize = {92, 92};
        input->workPlace = workArea;
        input->spawnedObject = scene::WorkplaceScene::kWorkObjectTemplate;
        input->canvas = canvas;
        input->offsetPos = {64, 40};
        input->descriptionPanelControl = descriptionPanel;
        input->buttonsControl = buttons;
        input->elementDataBase = &elements;
    }

    void TearDown() override {
        events.RemoveListener(eventToken);
        SceneFixture::TearDown();
    }

    // Adds merge resolution, as the game has it on the game manager.
    void AddMergeControl() {
        merge = &manager->AddComponent<game::MergeControl>();
        merge->settings = &settings;
        merge->soundManager = sfx;
        merge->saveControl = save;
        merge->mineralDataBase = &minerals;
        merge->unlockedMineralList = &unlockedMinerals;
        merge->userInterface = input;
        merge->discoveryPanel = discovery;
        merge->guideObjPrefab = scene::WorkplaceScene::kGuideTemplate;
        merge->offsetY = 24;
        merge->mergeCFXPrefab = scene::WorkplaceScene::kMergeEffectTemplate;
        merge->gameButtonsTransform = bar;
        merge->vibrator = vibrator;
    }

    // Loads the scene and runs its first frame.
    void Start() {
        scene->Load();
        Frames(1);
        // Linked as the game links them, or the parts under test would stay off.
        for (const engine::MissingLink& link : scene->MissingLinks())
            ADD_FAILURE() << link.Describe();
    }

    const game::Item& Element(size_t i) const { return elements.ItemList[i]; }
    const game::Item& Mineral(size_t i) const { return minerals.ItemList[i]; }

    static engine::Vector2 Screen(engine::Vector2 world) { return {360 + world.x, 640 - world.y}; }
    engine::Vector2 CellPoint(size_t i) const { return cells[i]->WorldPosition().XY(); }

    // A work object of `item` at the world point, as the game places one.
    engine::SceneObject& Place(const game::Item& item, engine::Vector2 world) {
        engine::SceneObject& object =
            scene->Instantiate(scene::WorkplaceScene::kWorkObjectTemplate, canvas);
        object.GetComponent<game::ItemDisplay>()->item = &item;
        object.SetName(item.itemName);
        object.SetWorldPosition(engine::Vector3(world));
        object.SetParent(workArea, true);
        object.GetComponent<engine::SpriteRenderer>()->sortingOrder = input->orderCount++;
        return object;
    }

    void Down(engine::Vector2 world, int id = 0) {
        finger = world;
        scene->input.Feed({engine::PointerEvent::Kind::Down, id, Screen(world)});
        Frames(1);
    }
    void MoveTo(engine::Vector2 world, int steps = 6) {
        const engine::Vector2 from = finger;
        for (int i = 1; i <= steps; ++i) {
            finger = engine::Lerp(from, world, static_cast<float>(i) / steps);
            scene->input.Feed({engine::PointerEvent::Kind::Move, 0, Screen(finger)});
            Frames(1);
        }
    }
    void Up(int id = 0) {
        scene->input.Feed({engine::PointerEvent::Kind::Up, id, Screen(finger)});
        Frames(1);
    }
    // The system takes the finger away (a lost focus, a dialog): no release comes.
    void Cancel(int id = 0) {
        scene->input.Feed({engine::PointerEvent::Kind::Cancel, id, Screen(finger)});
        Frames(1);
    }
    void Tap(engine::Vector2 world) {
        Down(world);
        Up();
    }
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        Down(from);
        MoveTo(to);
        Up();
    }

    std::vector<engine::SceneObject*> WorkObjects() const {
        std::vector<engine::SceneObject*> found;
        for (engine::SceneObject* child : workArea->Children())
            if (child->CompareTag(game::Tag::WorkItem) && !child->IsDestroyPending())
                found.push_back(child);
        return found;
    }
    static const game::Item* ItemOf(const engine::SceneObject* object) {
        return object->GetComponent<game::ItemDisplay>()->item;
    }
    static engine::SpriteRenderer& RendererOf(engine::SceneObject* object) {
        return *object->GetComponent<engine::SpriteRenderer>();
    }
    static bool Highlighted(engine::SceneObject* object) {
        return object->Child(0)->GetComponent<engine::SpriteRenderer>()->Enabled();
    }
    size_t ObjectsNamed(const std::string& name) const {
        size_t count = 0;
        scene->ForEachObject([&](engine::SceneObject& o) { count += o.Name() == name; });
        return count;
    }

    engine::AudioClipRef Clip(const std::string& name, double seconds) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->sampleRate = 1000;
        clip->samples.assign(static_cast<size_t>(seconds * 1000), 0);
        return clip;
    }

    game::ItemDataBase elements, extras, minerals;
    game::UnlockedItemList unlockedElements, unlockedMinerals;
    game::SettingsControl settings; // only its vibration switch is read
    backends::RecordingHapticDevice haptics;
    std::unique_ptr<services::DeviceVibrationService> vibration;

    engine::SceneObject* canvas = nullptr;
    engine::SceneObject* workArea = nullptr;
    engine::SceneObject* list = nullptr;
    std::vector<engine::SceneObject*> cells; // Oxygen, Silicon, Iron, Helium, Quartz
    engine::SceneObject* panel = nullptr;
    engine::SceneObject* bar = nullptr;
    engine::SceneObject* encyclopediaList = nullptr;
    engine::SceneObject* description = nullptr;
    engine::SceneObject* discovery = nullptr;
    engine::SceneObject* manager = nullptr;
    game::DescriptionPanelControl* descriptionPanel = nullptr;
    game::SaveControl* save = nullptr;
    game::ButtonsControl* buttons = nullptr;
    game::UserInterface* input = nullptr;
    game::Vibrator* vibrator = nullptr;
    game::SFXManager* sfx = nullptr;
    game::MergeControl* merge = nullptr;

    int eventToken = 0;
    std::vector<std::string> cues;
    std::vector<double> delays;
    std::vector<nlohmann::json> merges;
    engine::Vector2 finger;

private:
    static game::Item& AddItem(game::ItemDataBase& dataBase, const std::string& name,
                               const game::Item* first = nullptr,
                               const game::Item* second = nullptr) {
        game::Item& item = dataBase.ItemList.emplace_back();
        item.name = name;
        item.itemName = name;
        item.displayName = name;
        item.merge1 = first;
        item.merge2 = second;
        item.displayUI = std::make_shared<const engine::Sprite>(
            engine::Sprite{"test:" + name, {64, 64}, "<svg/>"});
        return item;
    }
};

} // namespace fixtures
