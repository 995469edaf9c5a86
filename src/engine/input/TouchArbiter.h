#pragma once

#include <optional>

namespace engine {

class Input;

// Who owns the first touch's gesture, from its press to its release. The claimants are offered
// a gesture in one order: what lies open over the game (it claims at the press while an open
// overlay blocks the game), then the UI (a press on a button or a field, a drag of a scroll
// view), then the work area (a press on one of its items or a list cell). The first to claim
// keeps the whole gesture, and the others leave it alone: the UI starts no drag of a gesture
// the work area owns, and the work area takes no gesture the UI or an overlay owns. The UI
// still presses, releases and clicks what lies under the finger, which is the overlays' way
// of taking touches.
class TouchArbiter {
public:
    enum class Claimant { Overlays, Ui, WorkArea };

    // Follows the first touch: its press starts a gesture that nobody owns yet. Runs in the
    // input step, before anything claims.
    void Step(const Input& input);
    // Whether this frame's press started the gesture.
    bool JustPressed() const { return justPressed_; }
    // Takes the gesture for `claimant` unless another has it; true when it is the claimant's.
    bool Claim(Claimant claimant);
    // Whether `claimant` may act on the gesture: it owns it, or nobody does yet.
    bool MayTake(Claimant claimant) const { return !owner_ || *owner_ == claimant; }
    std::optional<Claimant> Owner() const { return owner_; }

private:
    std::optional<Claimant> owner_;
    bool justPressed_ = false;
};

} // namespace engine
