#include "shell/widgets/hud.h"

#include "engine/camera.h"
#include "shell/widgets/depth.h"

namespace mire {
namespace {

constexpr int kColumns = 3, kAnchors = 9;

/// Puts the first children of `root`, one for each `Anchor`, on the edges of the view.
void layOut(Object& root) {
    scaleWithCamera(root);
    const Vec2 half{kInterfaceHalfHeight * Screen::aspect(), kInterfaceHalfHeight};
    for (int anchor = 0; anchor < kAnchors; ++anchor) {
        const Vec2 side(anchor % kColumns - 1, 1 - anchor / kColumns);
        const Vec3 place = half * side;
        Object& child = root.child(anchor);
        if (child.localPosition() != place) child.setLocalPosition(place);
    }
}

class Hud : public Behaviour {
public:
    void lateUpdate() override { layOut(object()); }
};

/// Adds the `Hud` after all that the scene was built with, so that it steps after whatever zooms the camera.
class LateHud : public Behaviour {
public:
    void start() override { object().with<Hud>(); }
};

Object& addHud(Object& camera) {
    Object& root = camera.add("HUD", {0, 0, Depth::kHud});
    root.setLocalScale({1, 1, Depth::kFlattening});
    for (int anchor = 0; anchor < kAnchors; ++anchor) root.add("anchor");
    layOut(root);
    return root.with<LateHud>();
}

}  // namespace

Object& hud(Anchor anchor) {
    Object& camera = Camera::main().object();
    const Ref<Object> root = camera.findChild("HUD");
    return (root ? *root : addHud(camera)).child(static_cast<int>(anchor));
}

void scaleWithCamera(Object& object) {
    const float scale = Camera::main().orthographicSize / kInterfaceHalfHeight;
    if (object.localScale().xy() != Vec2{scale, scale}) object.scaled(scale);
}

}  // namespace mire
