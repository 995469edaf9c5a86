#include "engine/physics/Physics2D.h"

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/DrawListBuilder.h"

namespace engine {

BoxCollider2D* PointQuery(const Scene& scene, Vector2 worldPoint) {
    BoxCollider2D* best = nullptr;
    DrawRank bestRank;
    for (const Scene::PlacedCollider& placed : scene.ActiveColliders()) {
        BoxCollider2D* collider = placed.collider;
        if (!collider->ContainsWorldPoint(worldPoint)) continue;
        DrawRank rank = LayerRankOf(collider->Object());
        rank.hierarchy = placed.hierarchy;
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
