#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "engine/render/LayerName.h"
#include "engine/ui/UiEventHandler.h"
#include "game/catalogue/Item.h"

#include <cstdint>
#include <string>

namespace engine {
class BoxCollider2D;
class ScrollView;
class SceneObject;
} // namespace engine

namespace game {

class ButtonsControl;
class DescriptionPanelControl;
class ItemDataBase;
class SFXManager;

// The single-finger touch handling of the work area: drags out of the lists and across the work
// area, drops that place, move, throw away or ask for a merge, the double tap that places or
// duplicates, and the one-second hold that opens a mineral's description.
class UserInterface : public engine::Component {
public:
    static constexpr float kDoubleTapWindow = 0.5f;
    static constexpr float kHoldTime = 1.0f;
    // Local coordinates of the work area from which a duplicate goes left, or down.
    static constexpr float kNearRightEdgeX = 120;
    static constexpr float kNearTopY = 625;
    // How far, in canvas units, a finger that began on a list cell moves before the touch is
    // judged: mainly across the list, a pull towards the work area; mainly along it, a swipe
    // that scrolls the list for as long as the finger stays in the list's column, and a pull
    // from where it leaves it.
    static constexpr float kDirectionDistance = 6;

    SFXManager* sfxManager = nullptr;
    engine::Vector2 tempObjSize{100, 100};
    engine::SceneObject* workPlace = nullptr;
    // The free work area: an object dropped half over its edge settles wholly inside it.
    engine::SceneObject* freeWorkArea = nullptr;
    bool isDrag = false;
    bool isDragFromWork = false;
    bool isDragFromList = false;
    engine::ObjectRef<engine::SceneObject> draggedObject;
    const Item* draggedItem = nullptr;
    std::string spawnedObject; // the work-object template
    engine::ObjectRef<engine::SceneObject> merge1Object;
    engine::ObjectRef<engine::SceneObject> merge2Object;
    engine::ObjectRef<engine::SceneObject> doubleTapObjectForCreate;
    engine::ObjectRef<engine::SceneObject> doubleTapObjectForDuplicate;
    engine::ObjectRef<engine::SceneObject> highlightedObject;
    engine::SceneObject* canvas = nullptr;
    // Kept names: the lists' scroll views here, their list views elsewhere (docs/names.md).
    engine::ScrollView* mineralScrollRect = nullptr;
    engine::ScrollView* elementScrollRect = nullptr;
    engine::Event<UserInterface, UserInterface&> MergeOperation;
    bool playerControls = true;
    int32_t tapCount = 0;
    float doubleTapTimer = 0;
    engine::Vector2 offsetPos{60, 40};
    engine::Vector2 newPos{};
    int32_t orderCount = 0;
    float stationaryTimer = 0;
    bool isOnlyTouch = false;
    DescriptionPanelControl* descriptionPanelControl = nullptr;
    ButtonsControl* buttonsControl = nullptr;
    ItemDataBase* elementDataBase = nullptr;

    // The handlers of the first touch's phases.
    void TouchBegan();
    void DragBegan();
    void TouchStationary();
    void TouchEnd();
    // A touch the system took away (focus lost, a dialog, a device reset): nothing is dropped
    // or merged; a lifted work object goes back exactly as it lay, and no cue sounds.
    void TouchCancel();

    // The hidden work object of a newly discovered mineral, at the touch point.
    void CreateWorkObject(const Item* fusionItem);
    // A work object of `item` brought back from an earlier run at `position` (in the work
    // area's frame), moved wholly inside the free area.
    void PlaceRestored(const Item* item, engine::Vector2 position);
    // The picture that follows the finger on a drag out of a list cell.
    engine::SceneObject* CreateTempItem(engine::SceneObject* obj);
    engine::SceneObject* CreateTempItemOf(const Item* item);
    // Where a duplicate of `workObject` goes, into newPos.
    void NewPosCreate(engine::SceneObject* workObject);
    // Whether draggedItem is in the element catalogue.
    bool ArrayContain() const;

protected:
    void RequireLinks(engine::RequiredLinks& links) const override;
    void OnFrame() override;
    void OnPause(bool pausing) override;

private:
    // A finger that began on a cell and moved mainly along its list scrolls the list: the
    // touch (which is the work area's, see engine::TouchArbiter) drives the list's drag itself.
    // True when it did.
    bool HandSwipeToList();
    // Scrolls the list with the finger; once the finger leaves the list's column, puts the list
    // back where it stood and pulls the pressed item out instead.
    void FollowListSwipe();
    // Ends the list's drag (its inertia carries on); none when no swipe is under way.
    void EndListSwipe();
    engine::UiPointerEvent PointerEvent() const;
    void ForgetTouch();
    void DoubleTapAction();
    void CloseDoubleTapWindow();
    engine::BoxCollider2D* RaycastAtTouchPoint() const;
    engine::Vector2 TouchPoint() const;
    // The touch point in the canvas rectangle's local coordinates.
    engine::Vector2 TouchPointInCanvas() const;
    void PlaceAtTouchPoint(engine::SceneObject& object) const;
    // A fresh work object of `item` under the canvas; the caller places and re-parents it.
    engine::SceneObject& SpawnWorkObject(const Item* item);
    // A new work object of draggedItem at the touch point, on the work area.
    engine::SceneObject* PlaceNewFromList();
    void Restore(engine::SceneObject& workObject);
    void SettleInside(engine::SceneObject& workObject);
    // A copy the game places goes to the nearest spot in the free area where it hides nothing.
    void LandOnFreeSpot(engine::SceneObject& workObject);
    void SetHighlight(engine::SceneObject* workObject, bool shown);
    void HideHighlight();
    void DestroyTempItem();
    // Elements have no description: those of the catalogue and any item without ingredients.
    bool IsElementLike(const Item* item) const;

    // How a lifted work object lay before the touch, to put it back when the touch is cancelled.
    struct Lifted {
        engine::Vector3 position;
        engine::Vector3 scale;
        engine::LayerName layer;
        int order = 0;
    };
    Lifted lifted_;
    bool swipeUndecided_ = false; // a touch on a cell that has not yet moved far enough
    engine::Vector2 pressPoint_;  // where that touch began, in screen pixels
    // The list a swipe scrolls, and where its content stood when the swipe began.
    engine::ScrollView* swipedList_ = nullptr;
    engine::Vector2 swipeStart_;
};

} // namespace game
