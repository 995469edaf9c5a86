#include "game/workplace/UserInterface.h"

#include "engine/core/RequiredLinks.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/TouchArbiter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/rect_utility.h"
#include "engine/util/Random.h"
#include "game/Layer.h"
#include "game/Tag.h"
#include "game/catalogue/ItemDataBase.h"
#include "game/catalogue/ItemDisplay.h"
#include "game/catalogue/ItemInfo.h"
#include "game/encyclopedia/DescriptionPanelControl.h"
#include "game/shell/ButtonsControl.h"
#include "game/workplace/FreeArea.h"
#include "game/workplace/MouseData.h"
#include "game/workplace/SFXManager.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace game {

namespace {
constexpr int kDraggedOrder = 10;

engine::SpriteRenderer* RendererOf(engine::SceneObject& object) {
    return object.GetComponent<engine::SpriteRenderer>();
}
} // namespace

void UserInterface::RequireLinks(engine::RequiredLinks& links) const {
    links.Need("sfxManager", sfxManager)
        .Need("workPlace", workPlace)
        .Need("canvas", canvas)
        .Need("spawnedObject", GetScene().HasTemplate(spawnedObject))
        .Need("descriptionPanelControl", descriptionPanelControl)
        .Need("buttonsControl", buttonsControl)
        .Need("elementDataBase", elementDataBase);
}

void UserInterface::OnFrame() {

    if (!playerControls) return;
    const engine::Input& input = GetScene().input;
    if (input.TouchCount() == 1) {
        switch (input.GetTouch(0).phase) {
        case engine::TouchPhase::Began:
            TouchBegan();
            ++tapCount;
            break;
        case engine::TouchPhase::Moved:
            if (swipedList_)
                FollowListSwipe();
            else if (!swipeUndecided_ || !HandSwipeToList())
                DragBegan();
            break;
        case engine::TouchPhase::Stationary:
            if (!swipedList_) TouchStationary();
            break;
        case engine::TouchPhase::Ended: TouchEnd(); break;
        case engine::TouchPhase::Cancelled: TouchCancel(); break;
        }
    }
    // A second finger ends the touch, in every frame it stays down.
    if (input.TouchCount() > 1) TouchEnd();

    if (tapCount > 0) doubleTapTimer += GetScene().time.frameTime;
    if (tapCount > 1) {
        DoubleTapAction();
        return;
    }
    if (doubleTapTimer > kDoubleTapWindow) CloseDoubleTapWindow();
}

void UserInterface::OnPause(bool pausing) {
    // No object may stay in the dragged state across a pause: finish the touch as a release.
    if (pausing && GetScene().input.TouchCount() > 0) TouchEnd();
}

void UserInterface::TouchBegan() {
    DestroyTempItem();
    engine::BoxCollider2D* hit = RaycastAtTouchPoint();
    engine::ObjectRef<engine::SceneObject>* slot = nullptr;
    engine::SceneObject* touched = hit ? &hit->Object() : nullptr;
    // An item under the finger makes the gesture the work area's, unless what lies over the
    // game or the UI has taken it: then the press is on nothing of the work area's.
    if (touched && (touched->CompareTag(Tag::ListItem) || touched->CompareTag(Tag::WorkItem)) &&
        !GetScene().touches.Claim(engine::TouchArbiter::Claimant::WorkArea))
        touched = nullptr;

    if (touched && touched->CompareTag(Tag::ListItem)) {
        isOnlyTouch = true;
        isDragFromList = true;
        draggedObject = touched;
        MouseData::tempItemBeingDragged = CreateTempItem(touched);
        // Under the finger from the first frame, not at the screen's centre until it moves.
        if (engine::SceneObject* temp = MouseData::tempItemBeingDragged.Get())
            PlaceAtTouchPoint(*temp);
        swipeUndecided_ = true;
        pressPoint_ = TouchPoint();
        const ItemInfo* info = touched->GetComponent<ItemInfo>();
        draggedItem = info ? info->item : nullptr;
        // The lists hold still under a finger that began on a cell; the gesture is the work
        // area's, so the UI drags no list with it.
        for (engine::ScrollView* view : {mineralScrollRect, elementScrollRect})
            if (view) view->StopMovement();
        slot = &doubleTapObjectForCreate;
    } else if (touched && touched->CompareTag(Tag::WorkItem)) {
        isOnlyTouch = true;
        isDragFromWork = true;
        draggedObject = touched;
        // The finger takes the object over: a shake or settling slide still under way would
        // fight the drag.
        GetScene().tweens.Kill(*touched);
        lifted_.position = touched->LocalPosition();
        lifted_.scale = touched->LocalScale();
        if (engine::SpriteRenderer* renderer = RendererOf(*touched)) {
            lifted_.layer = renderer->sortingLayer;
            lifted_.order = renderer->sortingOrder;
            renderer->sortingLayer = Layer::Default;
            renderer->sortingOrder = kDraggedOrder;
        }
        const ItemDisplay* display = touched->GetComponent<ItemDisplay>();
        draggedItem = display ? display->item : nullptr;
        GetScene().tweens.Scale(*touched, {1.05f, 1.05f, 0}, 0.15f);
        slot = &doubleTapObjectForDuplicate;
    } else {
        tapCount = 0;
        doubleTapTimer = 0;
        doubleTapObjectForCreate.Reset();
        doubleTapObjectForDuplicate.Reset();
        return;
    }

    // Later taps of the window keep the first tap's object.
    if (tapCount == 0) *slot = touched;
    if (!sfxManager->isSoundPlayedOnce) {
        sfxManager->DragStartSound();
        sfxManager->isSoundPlayedOnce = true;
    }
}

void UserInterface::DragBegan() {
    isDrag = true;
    stationaryTimer = 0;
    isOnlyTouch = false;
    doubleTapObjectForCreate.Reset();
    doubleTapObjectForDuplicate.Reset();
    tapCount = 0;
    doubleTapTimer = 0;

    engine::SceneObject* dragged = draggedObject.Get();
    // Raycasts must see what lies under the dragged object.
    if (dragged && isDragFromWork)
        if (auto* collider = dragged->GetComponent<engine::BoxCollider2D>())
            collider->SetEnabled(false);

    if (isDragFromList) {
        if (engine::SceneObject* temp = MouseData::tempItemBeingDragged.Get())
            PlaceAtTouchPoint(*temp);
    } else if (isDragFromWork && dragged) {
        PlaceAtTouchPoint(*dragged);
    }

    engine::BoxCollider2D* hit = RaycastAtTouchPoint();
    if (hit && hit->Object().CompareTag(Tag::WorkItem)) {
        if (!isDragFromList && !isDragFromWork) return;
        engine::SceneObject* under = &hit->Object();
        if (highlightedObject.Get() == under) return;
        HideHighlight();
        highlightedObject = under;
        SetHighlight(under, true);
    } else {
        HideHighlight();
    }
}

void UserInterface::TouchStationary() {
    if (!isOnlyTouch) return;
    stationaryTimer += GetScene().time.frameTime;
    if (stationaryTimer < kHoldTime) return;
    isOnlyTouch = false;
    stationaryTimer = 0;

    if (!draggedItem || IsElementLike(draggedItem)) return;
    const Item* held = draggedItem;
    TouchEnd();
    buttonsControl->OpenEncyclopedia(0);
    buttonsControl->encyclopediaList->SetActive(false);
    descriptionPanelControl->item = held;
    descriptionPanelControl->Object().SetActive(true);
}

void UserInterface::TouchEnd() {
    stationaryTimer = 0;
    isOnlyTouch = false;
    HideHighlight();

    engine::BoxCollider2D* hit = RaycastAtTouchPoint();
    engine::SceneObject* under = hit ? &hit->Object() : nullptr;
    engine::SceneObject* dragged = draggedObject.Get();
    const bool fromWork = isDragFromWork && dragged;
    const bool soundOn = sfxManager->isSoundPlayedOnce;
    bool destroyed = false;
    bool scaledBack = false;
    auto throwAway = [&] {
        GetScene().Destroy(dragged);
        destroyed = true;
        if (soundOn) sfxManager->DragFailSound();
    };

    if (!under) {
        if (isDragFromList) {
            if (soundOn) sfxManager->DragFailSound();
        } else if (fromWork) {
            throwAway();
        }
    } else if (isDrag && under->CompareTag(Tag::WorkPlace)) {
        if (isDragFromList) {
            SettleInside(*PlaceNewFromList());
            if (soundOn) sfxManager->DragEndSound();
        } else if (fromWork) {
            Restore(*dragged);
            SettleInside(*dragged);
            if (soundOn) sfxManager->DragEndSound();
        }
    } else if (isDrag &&
               (under->CompareTag(Tag::ListItem) || under->CompareTag(Tag::UIPanelAndButtons))) {
        if (fromWork) throwAway();
    } else if (isDrag && under->CompareTag(Tag::WorkItem)) {
        if (isDragFromList) {
            merge1Object = PlaceNewFromList();
            merge2Object = under;
            MergeOperation.Raise(*this);
        } else if (fromWork) {
            Restore(*dragged);
            // Scaled back before the merge is asked for: a merge's shrink, made later, then
            // overrides it in every frame instead of being overridden for 0.2 s.
            GetScene().tweens.Scale(*dragged, {1, 1, 0}, 0.2f);
            scaledBack = true;
            merge1Object = dragged;
            merge2Object = under;
            MergeOperation.Raise(*this);
        }
    } else if (!isDrag && under->CompareTag(Tag::WorkItem)) {
        if (fromWork) {
            Restore(*dragged);
            if (soundOn) sfxManager->DragEndSound();
        }
    }

    if (dragged && !destroyed && !scaledBack && under && dragged->CompareTag(Tag::WorkItem))
        GetScene().tweens.Scale(*dragged, {1, 1, 0}, 0.2f);
    ForgetTouch();
}

void UserInterface::TouchCancel() {
    stationaryTimer = 0;
    isOnlyTouch = false;
    HideHighlight();
    engine::SceneObject* dragged = draggedObject.Get();
    if (dragged && isDragFromWork && !dragged->IsDestroyPending()) {
        GetScene().tweens.Kill(*dragged);
        dragged->SetLocalPosition(lifted_.position);
        dragged->SetLocalScale(lifted_.scale);
        if (engine::SpriteRenderer* renderer = RendererOf(*dragged)) {
            renderer->sortingLayer = lifted_.layer;
            renderer->sortingOrder = lifted_.order;
        }
        if (auto* collider = dragged->GetComponent<engine::BoxCollider2D>())
            collider->SetEnabled(true);
    }
    // A cancelled touch was no tap either.
    CloseDoubleTapWindow();
    ForgetTouch();
}

bool UserInterface::HandSwipeToList() {
    const engine::Vector2 moved =
        (TouchPoint() - pressPoint_) / engine::CanvasScaleFactor(GetScene().camera);
    if (std::hypot(moved.x, moved.y) < kDirectionDistance) return false;
    swipeUndecided_ = false;
    engine::ScrollView* list = nullptr;
    for (engine::SceneObject* o = draggedObject.Get(); o && !list; o = o->Parent())
        list = o->GetComponent<engine::ScrollView>();
    const float along = list && !list->vertical ? moved.x : moved.y;
    const float across = list && !list->vertical ? moved.y : moved.x;
    if (!list || std::abs(along) <= std::abs(across)) return false;

    // The list scrolls under the finger while it stays in the list's column; the item stays
    // listed, and neither cue nor drop follows unless the finger leaves the column.
    stationaryTimer = 0;
    isOnlyTouch = false;
    HideHighlight();
    CloseDoubleTapWindow();
    sfxManager->isSoundPlayedOnce = false;
    isDragFromList = false;
    DestroyTempItem();
    swipedList_ = list;
    swipeStart_ =
        swipedList_->content ? swipedList_->content->AnchoredPosition() : engine::Vector2{};
    engine::UiPointerEvent event = PointerEvent();
    event.position = pressPoint_;
    swipedList_->OnDragStart(event);
    swipedList_->OnDragMove(PointerEvent());
    return true;
}

void UserInterface::FollowListSwipe() {
    const engine::Rect column = swipedList_->Viewport().WorldRect();
    const engine::Vector2 at = GetScene().camera.ScreenToWorld(TouchPoint());
    const bool inside = swipedList_->vertical ? at.x >= column.x && at.x <= column.Right()
                                              : at.y >= column.y && at.y <= column.Top();
    if (inside) {
        swipedList_->OnDragMove(PointerEvent());
        return;
    }
    // Out of the column: the finger meant the item. The list goes back as it stood.
    engine::ScrollView* list = swipedList_;
    EndListSwipe();
    list->StopMovement();
    if (list->content) list->content->SetAnchoredPosition(swipeStart_);
    isDragFromList = true;
    MouseData::tempItemBeingDragged = CreateTempItemOf(draggedItem);
    sfxManager->isSoundPlayedOnce = true; // the start cue sounded at the press
    DragBegan();
}

void UserInterface::EndListSwipe() {
    if (!swipedList_) return;
    swipedList_->OnDragEnd(PointerEvent());
    swipedList_ = nullptr;
}

engine::UiPointerEvent UserInterface::PointerEvent() const {
    engine::UiPointerEvent event;
    event.position = TouchPoint();
    event.pressPosition = pressPoint_;
    event.time = GetScene().time.sinceStart;
    return event;
}

void UserInterface::ForgetTouch() {
    EndListSwipe();
    sfxManager->isSoundPlayedOnce = false;
    merge1Object.Reset();
    merge2Object.Reset();
    draggedObject.Reset();
    isDrag = false;
    isDragFromWork = false;
    isDragFromList = false;
    swipeUndecided_ = false;
    DestroyTempItem();
}

void UserInterface::DoubleTapAction() {
    engine::BoxCollider2D* hit = RaycastAtTouchPoint();
    engine::SceneObject* under = hit ? &hit->Object() : nullptr;

    if (engine::SceneObject* source = doubleTapObjectForDuplicate.Get();
        source && under == source) {
        const ItemDisplay* display = source->GetComponent<ItemDisplay>();
        engine::SceneObject& copy = SpawnWorkObject(display ? display->item : nullptr);
        // Placed in the work area's own frame, the one the thresholds of NewPosCreate are
        // measured in (the canvas's frame is another).
        copy.SetParent(workPlace, true);
        copy.SetLocalPosition(source->LocalPosition());
        NewPosCreate(&copy);
        copy.SetLocalPosition({newPos.x, newPos.y, 0});
        LandOnFreeSpot(copy);
        if (engine::SpriteRenderer* renderer = RendererOf(copy)) {
            renderer->sortingLayer = Layer::WorkItem;
            renderer->sortingOrder = orderCount++;
        }
    }
    if (engine::SceneObject* cell = doubleTapObjectForCreate.Get(); cell && under == cell) {
        const ItemInfo* info = cell->GetComponent<ItemInfo>();
        engine::SceneObject& created = SpawnWorkObject(info ? info->item : nullptr);
        engine::Random& random = GetScene().random;
        const int x = random.Range(-30, 30);
        const int y = random.Range(-30, 30);
        created.SetLocalPosition({static_cast<float>(x), static_cast<float>(y + 10), 0});
        if (engine::SpriteRenderer* renderer = RendererOf(created)) {
            renderer->sortingLayer = Layer::WorkItem;
            renderer->sortingOrder = orderCount++;
        }
        created.SetParent(workPlace, true);
        LandOnFreeSpot(created);
    }

    CloseDoubleTapWindow();
    sfxManager->isSoundPlayedOnce = false;
}

void UserInterface::CloseDoubleTapWindow() {
    doubleTapObjectForCreate.Reset();
    doubleTapObjectForDuplicate.Reset();
    tapCount = 0;
    doubleTapTimer = 0;
}

void UserInterface::CreateWorkObject(const Item* fusionItem) {
    engine::SceneObject& created = SpawnWorkObject(fusionItem);
    PlaceAtTouchPoint(created);
    engine::SpriteRenderer* renderer = RendererOf(created);
    if (renderer) {
        renderer->sortingLayer = Layer::WorkItem;
        renderer->sortingOrder = orderCount++;
    }
    created.SetParent(workPlace, true);
    // Hidden until the delayed show of the template switches it on.
    if (renderer) renderer->SetEnabled(false);
}

void UserInterface::PlaceRestored(const Item* item, engine::Vector2 position) {
    engine::SceneObject& restored = SpawnWorkObject(item);
    restored.SetParent(workPlace, false);
    if (engine::SpriteRenderer* renderer = RendererOf(restored)) {
        renderer->sortingLayer = Layer::WorkItem;
        renderer->sortingOrder = orderCount++;
    }
    // The screen may be shorter than in the last run.
    if (const auto centres = freeWorkArea ? CentresInside(restored, *freeWorkArea) : std::nullopt)
        position = {std::clamp(position.x, centres->x, centres->Right()),
                    std::clamp(position.y, centres->y, centres->Top())};
    restored.SetAnchoredPosition(position);
}

engine::SceneObject* UserInterface::CreateTempItem(engine::SceneObject* obj) {
    assert(obj && "UserInterface: a drag picture needs its cell");
    if (!obj) return nullptr;
    const ItemInfo* info = obj->GetComponent<ItemInfo>();
    return CreateTempItemOf(info ? info->item : nullptr);
}

engine::SceneObject* UserInterface::CreateTempItemOf(const Item* item) {
    engine::SceneObject& temp = GetScene().CreateObject("TempItem", canvas);
    temp.EnsureRect().sizeDelta = tempObjSize;
    temp.SetWorldPosition({0, 0, 0});
    temp.SetLocalScale({1.05f, 1.05f, 1});
    auto& renderer = temp.AddComponent<engine::SpriteRenderer>();
    if (item) renderer.sprite = item->displayUI;
    renderer.sortingLayer = Layer::Default;
    renderer.sortingOrder = kDraggedOrder;
    return &temp;
}

void UserInterface::NewPosCreate(engine::SceneObject* workObject) {
    assert(workObject && "NewPosCreate needs the object to duplicate");
    if (!workObject) return;
    const engine::Vector3 p = workObject->LocalPosition();
    newPos.x = p.x >= kNearRightEdgeX ? p.x - offsetPos.x : p.x + offsetPos.x;
    newPos.y = p.y >= kNearTopY ? p.y - offsetPos.y : p.y + 3 * offsetPos.y;
}

bool UserInterface::ArrayContain() const {
    if (!draggedItem) return false;

    const auto& list = elementDataBase->ItemList;
    return std::any_of(list.begin(), list.end(),
                       [this](const Item& item) { return &item == draggedItem; });
}

bool UserInterface::IsElementLike(const Item* item) const {
    // The extra elements are in no catalogue the input knows, but have no ingredients either.
    assert(item == draggedItem && "the catalogue test reads draggedItem");
    return ArrayContain() || !item->merge1 || !item->merge2;
}

engine::BoxCollider2D* UserInterface::RaycastAtTouchPoint() const {
    return engine::PointQueryScreen(GetScene(), TouchPoint());
}

engine::Vector2 UserInterface::TouchPoint() const {
    const engine::Input& input = GetScene().input;
    return input.TouchCount() > 0 ? input.GetTouch(0).position : input.PointerPosition();
}

engine::Vector2 UserInterface::TouchPointInCanvas() const {
    const engine::Scene& scene = GetScene();
    if (auto local = engine::ScreenToLocalPoint(*canvas, TouchPoint(), scene.camera)) return *local;
    return scene.camera.ScreenToWorld(TouchPoint());
}

void UserInterface::PlaceAtTouchPoint(engine::SceneObject& object) const {
    const engine::Vector3 local(TouchPointInCanvas());
    object.SetWorldPosition(canvas->TransformPoint(local));
}

engine::SceneObject& UserInterface::SpawnWorkObject(const Item* item) {
    engine::SceneObject& created = GetScene().Instantiate(spawnedObject, canvas);
    if (auto* display = created.GetComponent<ItemDisplay>()) display->item = item;
    if (item) created.SetName(item->itemName);
    return created;
}

engine::SceneObject* UserInterface::PlaceNewFromList() {
    engine::SceneObject& created = SpawnWorkObject(draggedItem);
    PlaceAtTouchPoint(created);
    created.SetParent(workPlace, true);
    if (engine::SpriteRenderer* renderer = RendererOf(created))
        renderer->sortingOrder = orderCount++;
    return &created;
}

void UserInterface::Restore(engine::SceneObject& workObject) {
    if (engine::SpriteRenderer* renderer = RendererOf(workObject)) {
        renderer->sortingLayer = Layer::WorkItem;
        renderer->sortingOrder = orderCount++;
    }
    if (auto* collider = workObject.GetComponent<engine::BoxCollider2D>())
        collider->SetEnabled(true);
}

void UserInterface::SettleInside(engine::SceneObject& workObject) {
    if (!freeWorkArea) return;
    const std::optional<engine::Rect> centres = CentresInside(workObject, *freeWorkArea);
    if (!centres) return;
    const engine::Vector2 at = workObject.AnchoredPosition();
    const engine::Vector2 inside{std::clamp(at.x, centres->x, centres->Right()),
                                 std::clamp(at.y, centres->y, centres->Top())};
    if (inside != at) GetScene().tweens.AnchoredPosition(workObject, inside, kFreeAreaSettleTime);
}

void UserInterface::LandOnFreeSpot(engine::SceneObject& workObject) {
    if (!freeWorkArea) return;
    workObject.SetAnchoredPosition(
        NearestFreeSpot(workObject, workObject.AnchoredPosition(), *freeWorkArea));
}

void UserInterface::SetHighlight(engine::SceneObject* workObject, bool shown) {
    if (!workObject || workObject->ChildCount() == 0) return;
    if (auto* renderer = RendererOf(*workObject->Child(0))) renderer->SetEnabled(shown);
}

void UserInterface::HideHighlight() {
    if (engine::SceneObject* highlighted = highlightedObject.Get())
        SetHighlight(highlighted, false);
    highlightedObject.Reset();
}

void UserInterface::DestroyTempItem() {
    if (engine::SceneObject* temp = MouseData::tempItemBeingDragged.Get()) GetScene().Destroy(temp);
    MouseData::tempItemBeingDragged.Reset();
}

} // namespace game
