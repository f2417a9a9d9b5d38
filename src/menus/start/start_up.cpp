/*
 * Runs the steps before play: `StartCode` settles the language and loads the data,
 * `ChangeSceneAfterSplash` leaves the splash when its video or still is over, and the other two
 * serve the language and play buttons. Language, item database and progress are shared state, set
 * in that order. The behaviours pick or change a destination and leave the move itself to
 * transitions.
 */
#include "menus/start/start_up.h"

#include "core/data_management.h"
#include "core/items.h"
#include "engine/draw/label.h"
#include "engine/draw/video.h"
#include "engine/system/system.h"
#include "shell/tween/opacity.h"

namespace mire {
namespace {

/// The still image fades in for a second, stays for a second and fades out for a second.
constexpr float kImageSeconds = 3;
constexpr float kHoverScale = 1.1f, kEasingPerFrame = 0.25f, kNotReadyAlpha = 0.25f;

}  // namespace

// The progress comes last, so that the inventory holds the objects of the database in use.
void StartCode::start() {
    Time::timeScale = 1;
    Time::targetFrameRate = Time::kFrameRate;
    if (const auto language = languageOfCode(System::language())) {
        Translator::language = *language;
    } else {
        // An unsupported system language sends the player to choose one; the transition itself is
        // left to start as planned.
        firstTransition->scene = "LanguageSelect";
    }
    Items::InitItems();
    DataManagement::Load();
}

void ChangeSceneAfterSplash::update() {
    if (imageMode) {
        showImage();
    } else {
        watchVideo();
    }
}

void ChangeSceneAfterSplash::watchVideo() {
    if (lastResortTimerEnabled) {
        lastResortTimer -= Time::deltaTime();
        // The timer runs only until the video is first seen playing. If it falls below 0 before
        // that, the still image takes over for good.
        imageMode = lastResortTimer < 0;
    }
    if (object().get<VideoPlayer>().isPlaying()) {
        ready = true;
        // `ready` tells a video that has ended from one that has not begun, since neither is
        // playing.
        lastResortTimerEnabled = false;
    } else if (ready) {
        leave();
    }
}

void ChangeSceneAfterSplash::showImage() {
    i += Time::deltaTime();
    if (i > kImageSeconds) {
        // Holding the time at 3 keeps the opacity at 0 after the end, not below it. For example,
        // 0.5 s gives 0.5, 1.5 s gives 1 and 2.75 s gives 0.25.
        i = kImageSeconds;
        leave();
    }
    image->color.a = std::min({i, 1.f, kImageSeconds - i});
}

void ChangeSceneAfterSplash::leave() {
    // While the transition is refused `done` stays false, so the next update asks again.
    if (!done) done = Transition::TransitionToScene(transIn, transOut, level);
}

void ClickToSetLanguage::onMouseEnter() { targetScale = kHoverScale; }

void ClickToSetLanguage::onMouseDown() {
    if (notReadyYet) return;
    Translator::language = language;
    // The database is built anew after the language is set, so that it is made under the new one.
    Items::InitItems();
    Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::WIPE, "TitleScreen", /*showLoading=*/false);
    targetScale = 1;
}

void ClickToSetLanguage::update() {
    if (notReadyYet) {
        setSpriteOpacity(object(), kNotReadyAlpha);
        setTextOpacity(object(), kNotReadyAlpha);
        object().findInChildren<Label>()->setText("Coming soon");
    } else {
        // Each update covers a quarter of the remaining way: from 1 towards 1.1 it goes to 1.025,
        // then 1.04375. The pace depends on the frame rate.
        object().scaled(lerp(object().localScale().x, targetScale, kEasingPerFrame));
    }
}

void CheckForProgess::start() {
    DataManagement::Load();
    // Called at once, so that the destination is right before the first regular update.
    update();
}

void CheckForProgess::update() {
    // Looked up on every update, so clearing the data while the button is shown changes where it
    // leads.
    object().get<ClickToTransitionToScene>().scene = DataManagement::saveExists() ? "Overworld" : "DuckDesigner";
}

}  // namespace mire
