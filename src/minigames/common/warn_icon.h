#pragma once

#include "engine/behaviour.h"
#include "engine/template.h"

namespace mire {

class Rigidbody;

/// What a `WarnIcon` names its copy of a template that begins with "b" (a ball, a bomb) and with "c" (a coin).
inline constexpr const char *kLaunchedHazard = "b-obj", *kLaunchedCoin = "c-obj";

/// Announces a throw. Once `started` it fades for a second of game time, launches a copy of `create` from a tenth
/// further out from the world's origin than itself, and is gone.
///
///     auto& icon = instantiate(hazardWarningTemplate(), place).get<WarnIcon>();
///     icon.create = ball;
///     icon.v = {-6, 4};
///     icon.started = true;
class WarnIcon : public Behaviour {
public:
    /// Where the copy starts, as a multiple of the icon's position.
    static constexpr float kLaunchReach = 1.1f;

    bool started = false;
    /// It makes no guide line.
    bool cloneMaster = false;
    /// The copy starts at a height of 7.
    bool farmHealth = false;
    /// It must have a `Rigidbody`.
    Template create;
    Vec2 v;
    float GravityScale = 0;
    /// A line along x from the world's origin, which is turned to point at the icon. May be empty.
    Template guide;
    Ref<Object> guideLine;

    virtual void moveSetting(Rigidbody& r2d);

    void start() override;
    void update() override;

private:
    void launch();
};

/// A spiky red sign, and a round golden one.
Template hazardWarningTemplate(Template guide = {});
Template coinWarningTemplate(Template guide = {});

}  // namespace mire
