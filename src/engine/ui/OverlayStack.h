#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// Everything that lies over the game (dialogs, service screens, panels, pages, search boxes) on
// one stack. Each overlay is registered where the scene builds it and takes its place on the
// stack from where its object draws: the last drawn is the top. Back closes the top open one,
// the game's blocker (the shared panel collider) is on exactly while an open overlay blocks
// the game, and the dump lists the open ones, top first. Adding a panel is one registration.
class OverlayStack {
public:
    struct Overlay {
        std::string name;           // in the dump
        std::string closedName;     // in the "back" event; the name when empty
        const SceneObject* drawnBy; // the overlay's root: where it draws is its place
        std::function<bool()> isOpen;
        // Closes it as its own close would; may do nothing while it is on its way in or out,
        // for the press still belongs to it.
        std::function<void()> close;
        // Whether, open, it holds the game beneath under the blocker; none for an overlay that
        // blocks with a backdrop of its own (the dialog, the new elements panel, the screens).
        std::function<bool()> blocksGame;

        const std::string& ClosedName() const { return closedName.empty() ? name : closedName; }
    };

    explicit OverlayStack(const Scene& scene) : scene_(scene) {}

    void Add(Overlay overlay);
    // The object switched on while an open overlay blocks the game, off otherwise.
    void SetBlocker(SceneObject* blocker) { blocker_ = blocker; }

    // Every registered overlay, top first (the last drawn; among overlays on one object, the
    // first registered).
    std::vector<const Overlay*> Stack() const;
    // The open overlays, top first.
    std::vector<const Overlay*> Open() const;
    // Whether an open overlay blocks the game.
    bool BlocksGame() const;
    // The first registered overlay of that name (null when none is).
    const Overlay* Find(const std::string& name) const;
    // Closes the top open overlay and returns it; null when nothing is open.
    const Overlay* CloseTop();
    // Switches the blocker to what the open overlays ask for. Run where an overlay opens or
    // closes, so that the game is held from that moment, and by the scene at each frame's end.
    void Refresh() const;

private:
    std::vector<const Overlay*> InDrawOrder(std::vector<const Overlay*> overlays) const;

    const Scene& scene_;
    std::deque<Overlay> overlays_; // a deque: Find and Open hand out pointers into it
    SceneObject* blocker_ = nullptr;
};

} // namespace engine
