#pragma once

#include "engine/behaviour.h"

namespace mire {

/// Tells the player, over whatever is on screen, that the progress is not being kept: once when saving begins to fail,
/// and again only after a save has worked and then failed anew. Its object outlives every scene, and it shows in real
/// time, in front of pop-ups and the cover, taking no clicks.
class SaveNotice : public Behaviour {
public:
    static constexpr float kShownSeconds = 8;

    static inline Ref<SaveNotice> instance;

    void awake() override;
    void lateUpdate() override;

private:
    void build();
    void place();

    Ref<Object> banner_;
    bool told_ = false;
    /// Seconds for which it has been shown, or more than `kShownSeconds` when it is not.
    float age_ = kShownSeconds;
};

}  // namespace mire
