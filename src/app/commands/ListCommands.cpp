#include "app/commands/ListCommands.h"

#include "app/GameSession.h"
#include "app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/ListCell.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/util/DecimalText.h"
#include "game/lists/ElementScrollRect.h"
#include "game/lists/MineralScrollRect.h"
#include "scene/GameWorld.h"

#include <cmath>
#include <string>

namespace app::commands {

namespace {

using Line = ScriptRunner::Line;

// The drag out of a cell: 24 canvas units sideways over 4 frames, then on to the drop point,
// 0.3 s in all.
constexpr float kPullOut = 24;
constexpr int kPullFrames = 4;
constexpr int kCarryFrames = 14;

// One of the two lists, as the command sees it.
struct ListView {
    engine::RecyclingList* list = nullptr;
    engine::SceneObject* strip = nullptr;
    int row = -1;
};

template <class View> int RowOf(const View& view, const std::string& id) {
    for (size_t i = 0; i < view.itemBilgileri.size(); ++i)
        if (view.itemBilgileri[i].item && view.itemBilgileri[i].item->name == id)
            return static_cast<int>(i);
    return -1;
}

ListView FindRow(scene::GameWorld& world, const std::string& id) {
    scene::ListsScene& lists = world.lists;
    if (int row = RowOf(*lists.elementScrollRect, id); row >= 0)
        return {lists.elementList, lists.elementStrip, row};
    if (int row = RowOf(*lists.mineralScrollRect, id); row >= 0)
        return {lists.mineralList, lists.mineralStrip, row};
    return {};
}

// The cell showing `row`, when it lies wholly inside the list's viewport.
engine::SceneObject* ShownCell(const ListView& view) {
    const engine::Rect port = view.list->Object().WorldRect();
    for (engine::ListCell* cell : view.list->Cells()) {
        if (cell->Row() != view.row || !cell->Object().ActiveInHierarchy()) continue;
        const engine::Rect box = cell->Object().WorldRect();
        if (box.y >= port.y - 0.5f && box.Top() <= port.Top() + 0.5f) return &cell->Object();
    }
    return nullptr;
}

// Whether the row lies above the view, so the list must move down to show it. A cell that
// shows the row in part tells by where it stands (the pooled cells reach past the view's
// edges); otherwise the row comes before or after the cells there are.
bool RowIsAbove(const ListView& view) {
    const float middle = view.list->Object().WorldRect().Center().y;
    int first = -1;
    for (engine::ListCell* cell : view.list->Cells()) {
        if (!cell->Object().ActiveInHierarchy()) continue;
        if (cell->Row() == view.row) return cell->Object().WorldRect().Center().y > middle;
        if (first < 0 || cell->Row() < first) first = cell->Row();
    }
    return first >= 0 && view.row < first;
}

void Stroke(ScriptRunner& runner, engine::Vector2 from, engine::Vector2 to, int frames) {
    runner.Down(from);
    for (int i = 1; i <= frames; ++i)
        runner.Move(engine::Lerp(from, to, static_cast<float>(i) / frames));
    runner.Up();
}

std::string Place(ScriptRunner& runner, GameSession& session, const Line& line) {
    const std::string& id = line.args[0];
    const double x = engine::ParseDecimal(line.args[1]).value_or(0);
    const double y = engine::ParseDecimal(line.args[2]).value_or(0);
    engine::Scene& scene = session.GetScene();
    ListView view = FindRow(session.World(), id);
    if (!view.list) return "no list shows '" + id + "'";

    const engine::ScrollView* scroll = view.list->scrollView
                                           ? view.list->scrollView
                                           : view.list->Object().GetComponent<engine::ScrollView>();
    engine::SceneObject* cell = ShownCell(view);
    // Slow strokes on the strip, each left to come to rest, until the cell is in view.
    for (int stroke = 0; !cell && stroke < 80; ++stroke) {
        if (!view.strip || !view.strip->ActiveInHierarchy())
            return "the list of '" + id + "' cannot be scrolled";
        const engine::Vector2 centre = scene.camera.WorldToScreen(view.strip->WorldRect().Center());
        const float reach = 40 * scene.camera.Scale(); // a few rows of a long list
        // The strip is a scroll bar: up the strip shows what lies above (screen y grows down).
        const float direction = RowIsAbove(view) ? -1.0f : 1.0f;
        Stroke(runner, centre - engine::Vector2{0, direction * reach / 2},
               centre + engine::Vector2{0, direction * reach / 2}, 40);
        for (int i = 0; i < 180 && scroll && (std::abs(scroll->Velocity().y) > 1); ++i)
            runner.Frames(1);
        runner.Frames(2);
        cell = ShownCell(view);
        view = FindRow(session.World(), id); // the rows may have changed meanwhile
        if (!view.list) return "no list shows '" + id + "' any more";
    }
    if (!cell) return "the cell of '" + id + "' never came into view";

    // A finger pulls the item out sideways first: a stroke that starts along the list would
    // scroll it instead.
    const engine::Vector2 from = scene.camera.WorldToScreen(cell->WorldRect().Center());
    const engine::Vector2 to{static_cast<float>(x), static_cast<float>(y)};
    const float side = to.x < from.x ? -1.0f : 1.0f;
    const engine::Vector2 pulled =
        from + engine::Vector2{side * kPullOut * scene.camera.Scale(), 0};
    runner.Down(from);
    for (int i = 1; i <= kPullFrames; ++i)
        runner.Move(engine::Lerp(from, pulled, static_cast<float>(i) / kPullFrames));
    for (int i = 1; i <= kCarryFrames; ++i)
        runner.Move(engine::Lerp(pulled, to, static_cast<float>(i) / kCarryFrames));
    runner.Up();
    return std::string();
}

} // namespace

void AddListCommands(ScriptRunner& runner, GameSession& session) {
    runner.AddCommand(
        "place", {[](const Line& line) {
                      if (line.args.size() != 3) return std::string("expects ID X Y");
                      for (size_t i = 1; i < 3; ++i)
                          if (auto error = ScriptRunner::CheckCoordinate(line.args[i]);
                              !error.empty())
                              return error;
                      return std::string();
                  },
                  [&runner, &session](const Line& line) { return Place(runner, session, line); }});
}

} // namespace app::commands
