/*
 * Runs the warning sign that comes before a thrown object. The icon's own opacity serves as its
 * timer: it falls from 1 by the game time passed, and when it would drop below zero the icon
 * launches its copy and destroys itself. The two public templates differ only in their picture.
 */
#include "minigames/common/warn_icon.h"

#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/rigidbody.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr float kGuideOpacity = 0.25f;
constexpr float kFarmHealthHeight = 7;

Template warningTemplate(const char* image, Template guide) {
    return {"warning", [image, guide = std::move(guide)](Object& icon) {
                icon.with<Sprite>(image).with<Animate>(Tween::popIn(0.2f)).attach<WarnIcon>().guide = guide;
            }};
}

}  // namespace

void WarnIcon::moveSetting(Rigidbody& r2d) {
    r2d.gravityScale = GravityScale;
    r2d.velocity = v;
}

void WarnIcon::start() {
    object().get<Sprite>().color.a = 1;
    // The flag is cleared as it is read, so it holds back the guide for this start only.
    if (!std::exchange(cloneMaster, false) && guide) {
        guideLine = instantiate(guide).rotated(object().position().xy().angle());
    }
}

void WarnIcon::update() {
    if (!started) return;
    float& opacity = object().get<Sprite>().color.a;
    const float faded = opacity - Time::deltaTime();
    if (guideLine) guideLine->findInChildren<Sprite>()->color.a = std::max(0.f, faded) * kGuideOpacity;
    // Returns before the write below, so a negative opacity is not stored.
    if (faded < 0) return launch();
    opacity = faded;
}

void WarnIcon::launch() {
    // An icon at (5, 3) launches from (5.5, 3.3).
    Vec3 place = object().position() * kLaunchReach;
    if (farmHealth) place.y = kFarmHealthHeight;
    Object& launched = instantiate(create, place);
    if (const Ref<Trail> trail = launched.findInChildren<Trail>()) trail->clear();
    // Keeps the first letter, so "bomb" becomes "b-obj" and "coin" becomes "c-obj". The games'
    // collision code compares against these names, so a template's first letter matters.
    launched.name = launched.name.substr(0, 1) + "-obj";
    moveSetting(launched.get<Rigidbody>());
    object().destroy();
}

Template hazardWarningTemplate(Template guide) { return warningTemplate("games/common/warnHazard", std::move(guide)); }

Template coinWarningTemplate(Template guide) { return warningTemplate("games/common/warnCoin", std::move(guide)); }

}  // namespace mire
