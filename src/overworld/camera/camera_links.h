#pragma once

#include "engine/camera.h"

namespace mire {

class Animate;
class BigSpeechBubble;
class DuckMovement;
class OverworldSFX;
class SmallSpeechBubble;

/// On the overworld's camera: how its behaviours reach the duck and the speech bubbles. The links are set while the
/// scene is built, so they hold from the first creation step on.
class CameraLinks : public Component {
public:
    Ref<DuckMovement> duck;
    Ref<BigSpeechBubble> bigSpeechBubble;
    Ref<SmallSpeechBubble> smallSpeechBubble;
    /// Drops the duck in from above.
    Ref<Animate> duckBounce;
    Ref<OverworldSFX> sfx;

    /// Throws in any other scene.
    static CameraLinks& get() { return Camera::main().object().get<CameraLinks>(); }
};

}  // namespace mire
