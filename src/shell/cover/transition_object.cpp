#include "shell/cover/transition_object.h"

#include "core/data_management.h"
#include "core/overworld_globals.h"
#include "engine/camera.h"
#include "engine/draw/graphics.h"
#include "engine/draw/sprite_mask.h"
#include "engine/physics/physics.h"
#include "shell/extension_methods.h"
#include "shell/overworld_link.h"
#include "shell/widgets/depth.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

using Transition::Type;

/// A longer frame is a stall, and would make the cover jump.
constexpr float kLongestFrameSeconds = 0.5f;
constexpr float kLoadedProgress = 0.9f;
/// The new scene's art comes over its first frames behind the cover; a frame that always lacks some is not waited for
/// beyond this.
constexpr float kLongestArtSeconds = 3;
constexpr float kWipeWidth = kWholeView.x, kWipeClosedX = 999;

int maskFor(Type type, int preset) {
    switch (type) {
        case Type::CIRCLE_ZOOM: return 0;
        case Type::SHOP_ZOOM: return 1;
        case Type::TRAINING_ZOOM: return 2;
        case Type::SALON_ZOOM: return 3;
        case Type::BATTLE_ZOOM: return 4;
        case Type::WONDER_ZOOM: return 5;
        default: return preset;
    }
}

}  // namespace

void TransitionObject::Init(const std::string& scene, Type typeIn, Type typeOut, bool showLoadingText) {
    Log::info("initialising transition");
    targetScene = scene;
    showLoading = showLoadingText;
    zoomInMask = maskFor(typeIn, zoomInMask);
    zoomOutMask = maskFor(typeOut, zoomOutMask);
    wipeIn = typeIn == Type::WIPE;
    wipeOut = typeOut == Type::WIPE;
    object().keepAcrossScenes();
    attachToCamera();
    showHole(wipeIn, zoomInMask);
    SetScaleXY(*mask, zoomMasks.at(zoomInMask).startScale);
}

void TransitionObject::lateUpdate() {
    attachToCamera();
    if (oldScene_ == Scenes::loadCount()) {
        if (allowActivationNextFrame_) async_->allowActivation = true;
        return leaveScene();
    }
    if (loading) return awaitLoad();

    if (Time::unscaledDeltaTime() < kLongestFrameSeconds) i += Time::unscaledDeltaTime();
    if (darkening && i > 1) return fullCover();
    if (darkening ? wipeIn : wipeOut) {
        wipe();
    } else {
        zoom();
    }
    if (!darkening && i > 1) hold();
    if (!darkening && i > 2) finish();
}

void TransitionObject::finish() {
    finished_ = true;
    Transition::currentlyTransitioning = false;
    object().setActive(false);
    object().destroy();
}

// A scene that is loaded from elsewhere meanwhile takes the cover with the old camera.
void TransitionObject::onDestroy() {
    if (finished_) return;
    Transition::currentlyTransitioning = false;
    if (frozeTime) Time::timeScale = 1;
}

void TransitionObject::attachToCamera() {
    object().setParent(Camera::main().object());
    object().setLocalPosition({0, 0, Depth::kCover});
    object().setLocalAngles({});
    scaleWithCamera(object());
}

// Whatever had stopped the game goes with its scene, so the next one starts running.
void TransitionObject::leaveScene() {
    object().setParent(nullptr);
    Time::timeScale = 1;
}

void TransitionObject::awaitLoad() {
    loadingText->setActive(true);
    tutorialText->setActive(true);
    if (async_->progress < kLoadedProgress) return;
    allowActivationNextFrame_ = true;
    loading = false;
    oldScene_ = Scenes::loadCount();
}

void TransitionObject::fullCover() {
    DataManagement::Save();
    darkening = false;
    Physics::gravity = Physics::kDefaultGravity;
    startLoadTime_ = Time::unscaledTime();
    if (showLoading) {
        Log::warning("Loading \"{}\" in the background", targetScene);
        async_ = Scenes::loadInBackground(targetScene);
        async_->allowActivation = false;
        loading = true;
    } else {
        Log::info("problem?");
        Scenes::load(targetScene);
        leaveScene();
    }
    i = 1;
    showHole(wipeOut, zoomOutMask);
    SetScaleXY(*mask, 0);
    SetLocalPosX(*wipeMask, kWipeWidth + 1);
}

void TransitionObject::showHole(bool wipe, int zoomMask) {
    wipeMask->setActive(wipe);
    mask->setActive(!wipe);
    const ZoomMask& shape = zoomMasks.at(zoomMask);
    mask->get<SpriteMask>().image = shape.sprite;
    for (const Ref<Sprite>& rim : mask->findAllInChildren<Sprite>()) rim->image = shape.sprite;
    SetLocalRotation(*mask, shape.startRotation);
}

// The clock is advanced a second time, so a wipe takes half as long as a zoom.
void TransitionObject::wipe() {
    if (darkening) SetLocalPosX(*wipeMask, -kWipeWidth * i);
    i += Time::unscaledDeltaTime();
    if (!darkening) SetLocalPosX(*wipeMask, (2 - i) * kWipeWidth);
}

void TransitionObject::zoom() {
    const ZoomMask& shape = zoomMasks.at(darkening ? zoomInMask : zoomOutMask);
    const float openness = i < 1 ? 1 - zoomAnimation.evaluate(i) : zoomOutAnimation.evaluate(i - 1);
    const Vec2 centre = zoomCentre();
    // Off the centre, the hole must be larger to clear the far corner.
    const float reach = 1 + centre.length() / (kWholeView / 2).length();
    SetLocalPos(*mask, centre);
    SetScaleXY(*mask, shape.startScale * reach * openness);
    Rotate(*mask, shape.spinSpeed * Time::unscaledDeltaTime());
}

Vec2 TransitionObject::zoomCentre() const {
    const Ref<OverworldLink> overworld = OverworldLink::find();
    if (!overworld) return {};
    const Vec3 target =
        targetScene == "Battle" ? OverworldGlobals::battleWipePosition : overworld->duckObject().position();
    return object().toLocal(target).xy();
}

// The tip holds the game still; the new scene's art only keeps the cover shut, as the scene would run behind it anyway.
void TransitionObject::hold() {
    const double held = Time::unscaledTime() - startLoadTime_;
    const bool artIn = !Graphics::loadingArt() || held >= kLongestArtSeconds;
    if (held >= minimumLoadTime) {
        tutorialText->setActive(false);
        if (frozeTime) Time::timeScale = 1;
        if (artIn) {
            loadingText->setActive(false);
            return;
        }
    } else if (!Time::paused()) {
        Time::timeScale = 0;
        frozeTime = true;
    }
    i = 1;
    SetScaleXY(*mask, 0);
    SetLocalRotation(*mask, zoomMasks.at(zoomOutMask).startRotation);
    SetLocalPosX(*wipeMask, kWipeClosedX);
}

}  // namespace mire
