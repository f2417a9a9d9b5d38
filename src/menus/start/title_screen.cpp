/*
 * Builds the title screen in one pass: the farm backdrop, the logo, the ducks on the ground and in
 * the air, then the buttons on the view's corners and bottom edge. After that, small behaviours
 * keep it alive, one carrying the flying ducks across the view and another placing the start
 * button. The clear-save button is made before the start button, because the start button measures
 * its own place against it in every frame.
 */
#include "core/items.h"
#include "engine/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "menus/save_buttons.h"
#include "menus/start/start_scenes.h"
#include "menus/start/start_up.h"
#include "shell/backdrop.h"
#include "shell/extension_methods.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

// The result of the search is used unchecked, so the word must be the key of an existing item.
int hat(std::string_view word) { return Items::findKey(word)->id; }

/// Crosses the view from left to right, again and again.
class FlyBy : public Behaviour {
public:
    void update() override {
        const Vec3 place = object().localPosition();
        // Shifting by kRange lets the wrap work on 0 to 30 and then return to -15 to 15. From x =
        // -9 the flock needs 24 / 1.5 = 16 seconds to reach 15, where it starts again at -15.
        const float x = repeat(place.x + kRange + kSpeed * Time::deltaTime(), 2 * kRange) - kRange;
        object().setLocalPosition({x, place.y, place.z});
    }

private:
    static constexpr float kRange = 15, kSpeed = 1.5f;
};

void addLogo(Scene& scene) {
    scene.add("logo", {0, 2.5f, -1})
        .rotated(1)
        .with<Sprite>("title/logo", Vec2{9.4f, 4}, DrawMode::fitted)
        .with<Animate>(Tween::bounce(1.3f).yTo(2.65f))
        .with<Animate>(Tween::bounce(2.1f).rotationFrom(-1));
}

void addDucks(Scene& scene) {
    constexpr float kY = Backdrop::kGroundY - 0.15f;
    const int farmer = hat("farmerHat"), gentleman = hat("topHat");
    makeDuck(scene.add("hero", {0, kY}).scaled(1.15f),
             {.look = DuckLook{.hairId = 1, .colourId = 2}, .facing = Facing::down, .state = "wave_front"});
    makeDuck(scene.add("farmer", {-3.3f, kY}),
             {.look = DuckLook{.costumeId = farmer, .hatId = farmer, .colourId = 14}, .state = "talk_side"});
    makeDuck(scene.add("gentleman", {3.3f, kY}),
             {.look = DuckLook{.costumeId = gentleman, .hatId = gentleman, .colourId = 16}, .facing = Facing::left});

    Object& flock = scene.add("flock", {-9, 3.2f, 60}).with<FlyBy>();
    // Places are relative to the flock, so moving that one object carries all three birds in
    // formation.
    const std::pair<Vec2, int> fliers[] = {{{0, 0}, 1}, {{-1.1f, 0.5f}, 18}, {{-1.5f, -0.3f}, 6}};
    for (const auto& [place, colourId] : fliers) {
        makeDuck(flock.add("flier", place).scaled(0.3f),
                 {.look = DuckLook{.colourId = colourId}, .state = "fly_side", .shadow = false});
    }
}

constexpr Vec2 kStartSize{5.6f, 1.4f};
constexpr float kLeastGap = 0.25f;

/// In the middle, unless the view is too narrow for the button at its left as well: then as little off it as will do.
class MakeRoomBeside : public Behaviour {
public:
    /// At the view's left edge.
    Ref<Object> left;

    explicit MakeRoomBeside(Ref<Object> button) : left(button) {}

    void lateUpdate() override {
        const float leftEnd = left->localPosition().x + left->get<ClickArea>().size().x / 2;
        // The left button's position counts from the view's left edge; taking off half the view's
        // width turns it into a distance from the middle, negative on the left.
        const float fromMiddle = leftEnd - kInterfaceHalfHeight * Screen::aspect();
        // If the left button ends at -1, this gives -1 + 0.25 + 2.8 = 2.05. At -3.05 or further
        // left the result is 0, and the button stays in the middle.
        SetLocalPosX(object(), std::max(0.f, fromMiddle + kLeastGap + kStartSize.x / 2));
    }
};

void addStartButton(Object& clearSave) {
    const ButtonStyle style{
        .text = Word::clickToStart, .icon = "ui/play", .color = ButtonColor::green, .size = kStartSize};
    Object& start = addButton(hud(Anchor::bottom), "start", {0, 1.15f}, style).with<MakeRoomBeside>(clearSave);
    // The designer is the target set at first; CheckForProgess, added next, works on this
    // component and so needs it on the same object.
    start.attach<ClickToTransitionToScene>("DuckDesigner").onSpacePressed = true;
    start.with<CheckForProgess>().with<Animate>(Tween::pulse(1.04f, 0.7f));
}

}  // namespace

void buildTitleScreen(Scene& scene) {
    addBackdrop(scene, "farm/stage");
    addLogo(scene);
    addDucks(scene);

    addStartButton(addClearSaveButton(hud(Anchor::bottomLeft), {0.3f, 0.75f}));
    addMuteButton(hud(Anchor::topRight), {-kCornerInset, -kCornerInset});
    addRoundButton(hud(Anchor::topLeft), "language", {kCornerInset, -kCornerInset}, "ui/language", ButtonColor::blue)
        .with<ClickToTransitionToScene>("LanguageSelect", Transition::Type::WIPE, Transition::Type::WIPE);
}

}  // namespace mire
