#include "engine/physics/Physics2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

BoxCollider2D* PointQuery(const Scene& scene, Vector2 worldPoint) {
    BoxCollider2D* best = nullptr;
    DrawRank bestRank;
    for (const Scene::PlacedCollider& placed : scene.ActiveColliders()) {
        if (!placed.box.Contains(worldPoint)) continue;
        BoxCollider2D* collider = placed.collider;
        // The list is in hierarchy order: among equals the later one wins.
        const DrawRank rank = LayerRankOf(collider->Object());
        if (!best || !(rank < bestRank)) {
            best = collider;
            bestRank = rank;
        }
    }
    return best;
}

BoxCollider2D* PointQueryScreen(const Scene& scene, Vector2 screenPoint) {
    return PointQuery(scene, scene.camera.ScreenToWorld(screenPoint));
}

} // namespace engine
