#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/curve.h"
#include "engine/draw/image.h"
#include "shell/transition.h"

namespace mire {

struct SceneLoad;

/// Runs one transition, in real time: cover, save, load, hold for the tip and the new scene's art, uncover. It outlives
/// the scene change.
class TransitionObject : public Behaviour {
public:
    /// One shape of the hole.
    struct ZoomMask {
        Image sprite;
        /// The hole's scale when the view is open.
        float startScale = 1;
        /// In degrees, and degrees a second.
        float startRotation = 0, spinSpeed = 0;
    };

    /// The hole of a zoom, and the view-sized hole of a wipe.
    Ref<Object> mask, wipeMask;
    Ref<Object> loadingText, tutorialText;
    std::vector<ZoomMask> zoomMasks;
    int zoomInMask = 0, zoomOutMask = 0;
    Curve zoomAnimation, zoomOutAnimation;
    /// Seconds from the full cover for which the view stays covered at least.
    float minimumLoadTime = 0;

    std::string targetScene;
    bool showLoading = true;
    bool wipeIn = false, wipeOut = false;
    /// The clock: 0 to 1 covers, 1 to 2 uncovers.
    float i = 0;
    bool darkening = true, loading = false;
    /// It set the time scale to 0 and owes the 1 back.
    bool frozeTime = false;

    void Init(const std::string& scene, Transition::Type typeIn, Transition::Type typeOut, bool showLoadingText);
    /// Ends it here and now.
    void finish();

    void lateUpdate() override;
    void onDestroy() override;

private:
    void attachToCamera();
    void leaveScene();
    void awaitLoad();
    void fullCover();
    void showHole(bool wipe, int zoomMask);
    void wipe();
    void zoom();
    Vec2 zoomCentre() const;
    void hold();

    std::shared_ptr<SceneLoad> async_;
    /// The number of the load that it is leaving; a name would not tell a reload from the scene before it.
    int oldScene_ = -1;
    double startLoadTime_ = 0;
    bool allowActivationNextFrame_ = false, finished_ = false;
};

}  // namespace mire
