/*
 * Builds two pages that put behaviours to work outside the game's own scenes. For the shelf, one
 * Shelf goes by reference through the add functions, and its counter hands out the grid's cells,
 * so the order of the calls is the order on the page. Shelf::add makes the label, a scaled holder
 * and the prop with its sprite, then runs the caller's function before it returns. That is why the
 * lambdas may capture locals by reference, and why one prop can leave objects for a later one. The
 * other page is a small overworld whose camera needs the duck to exist first.
 */
#include "debug/behaviour_shelf.h"

#include <functional>

#include "core/overworld_globals.h"
#include "debug/debug_scenes.h"
#include "engine/animation/animator.h"
#include "engine/camera.h"
#include "engine/draw/label.h"
#include "engine/draw/line.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite.h"
#include "engine/draw/trail.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene.h"
#include "look/blink.h"
#include "look/duck.h"
#include "look/duck_look.h"
#include "overworld/camera/camera_boundaries.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "overworld/movement/player_duck.h"
#include "overworld/terrain/gated_terrain.h"
#include "overworld/terrain/level_pieces.h"
#include "overworld/terrain/overworld_coin.h"
#include "overworld/travel/underground.h"
#include "shell/behaviours/click_actions.h"
#include "shell/behaviours/colour.h"
#include "shell/behaviours/draw_poly.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/behaviours/layout.h"
#include "shell/behaviours/markers.h"
#include "shell/behaviours/patterns.h"
#include "shell/behaviours/placement.h"
#include "shell/behaviours/relays.h"
#include "shell/behaviours/replacer.h"
#include "shell/behaviours/visibility.h"
#include "shell/effects/blur.h"
#include "shell/effects/self_ending.h"
#include "shell/input/gamepad_detector.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/shop_transition.h"
#include "shell/tween/animate.h"
#include "shell/tween/animate2.h"
#include "shell/widgets/widgets.h"
#include "text/translated_labels.h"
#include "training/dojo/world_dojo.h"

namespace mire {
namespace {

// Ten columns 1.24 apart from -5.58 end at +5.58, and seven rows from 3 end at -3, so up to
// seventy cells lie evenly about the sheet's origin. A change to one of these numbers means
// working out the others again.
constexpr int kColumns = 10;
constexpr Vec2 kPitch{1.24f, 1.f};
constexpr Vec2 kFirstCell{-5.58f, 3.f};
// Serves both as the scale of a cell's holder and as the sprite's size inside it. The Replacer's
// old star stands outside any holder and takes it as its own scale.
constexpr float kPropSize = 0.55f;
/// A word that stands for a prop, shrunk to its cell.
const TextStyle kCellText{.size = 0.8f, .box = {2, 1}, .wrap = false};

using Stock = std::function<void(Object& prop)>;

/// Makes one effect after another on its object, in turn from its list, as a scene's spawner would.
class EffectSource : public Behaviour {
public:
    // The list must hold at least one effect, because start() takes a remainder by its size.
    EffectSource(std::vector<Template> effects, float seconds) : effects_(std::move(effects)), period_(seconds) {}

    void start() override {
        // The counter only grows and the remainder picks the entry: with three effects, counts 0,
        // 1, 2, 3 give entries 0, 1, 2, 0. The step happens inside the index, so each call moves
        // on by one.
        invokeRepeating(0, period_, [this] { instantiate(effects_[next_++ % effects_.size()], object()); });
    }

private:
    std::vector<Template> effects_;
    float period_;
    std::size_t next_ = 0;
};

/// The particles are drawn small, for bursts of many.
constexpr float kPuffScale = 1.7f, kSparkScale = 2.2f;
// The time from one puff to the next. A puff has no timed removal as the sparks have, so how long
// it stays rests on its clip.
constexpr float kPuffSeconds = 1.2f;
/// Each spark is made this often, and taken away a little sooner if its clip has left it on screen.
constexpr float kSparkSeconds = 2, kSparkLife = 1.9f;

/// A puff whose clip ends by taking away the whole effect.
Template puffTemplate() {
    // The sprite, the animator and the remover share the child, while the scale is set on that
    // child alone and the effect's root keeps its own.
    return {"puff", [](Object& effect) {
                Object& puff = effect.add("puff").scaled(kPuffScale).with<Sprite>("fx/puff", Color::hex(0xb9dcf5));
                puff.with<Animator>("shelf", "puffAway").with<EffectRemoveSelf>();
            }};
}

/// A spinning spark whose clip freezes, hides or deletes it.
Template sparkTemplate(const char* clip) {
    // The lambda keeps the pointer and not the characters, and it runs again for later sparks, so
    // `clip` must outlive the template. String literals do. The timer sits on the effect's root,
    // apart from the spark that the clip acts on, so a frozen or hidden spark is still cleared
    // away before the next one comes.
    return {"spark", [clip](Object& effect) {
                effect.with<DestroyAfterDelay>(kSparkLife);
                Object& spark = effect.add("spark").scaled(kSparkScale).with<Sprite>("fx/star", Color::hex(0xffc83a));
                spark.with<Animator>("shelf", clip).with<stoper>();
            }};
}

// Holds the sheet by reference, so the sheet must outlive it. Pass it on by reference too: a copy
// would count cells by itself and put later props on top of earlier ones.
struct Shelf {
    Object& sheet;
    int next = 0;

    /// A prop in the next cell, named for what it shows.
    Object& add(const char* name, const Stock& stock, Image image = "ui/star") {
        // The remainder gives the column and the whole division the row. Cell 13 is column 3 of
        // row 1: x = -5.58 + 3 * 1.24 = -1.86 and y = 3 - 1 = 2.
        const Vec2 cell = kFirstCell + Vec2{kPitch.x * static_cast<float>(next % kColumns),
                                            -kPitch.y * static_cast<float>(next / kColumns)};
        ++next;
        // The name hangs on the sheet and not in the holder, so neither the holder's scale nor
        // anything the prop does to itself moves or shrinks it. At 0.45 below the cell's centre it
        // stays clear of the next row, which is 1 lower.
        addLabel(sheet, "name", {cell.x, cell.y - 0.45f}, name, {.size = 0.17f, .box = {1.18f, 0.25f}, .wrap = false});
        // Many of these set their object's local place outright, so each stands in a holder of its own.
        Object& holder = sheet.add("cell", {cell.x, cell.y + 0.05f, -0.2f}).scaled(kPropSize);
        Object& prop = holder.add(name);
        // The sprite comes before the stock function, which may then reach for it, as the
        // PerlinNoise prop does with get<Sprite>().
        prop.with<Sprite>(std::move(image)).get<Sprite>().size = {kPropSize, kPropSize};
        // Runs last, when the prop already stands in its cell, so a stock function can read the
        // prop's world position or its parent and get the final values.
        stock(prop);
        return prop;
    }
};

// Where a behaviour answers to movement, as with RotateWithX, KeepYPosition and FakeMotionBlur, a
// Bob on the same prop supplies it, since the holder itself stays still.
void addMotions(Shelf& shelf) {
    shelf.add("Bob", [](Object& prop) { prop.with<Bob>(Vec2{0.1f, 0.15f}, Vec2{0.05f, 0.07f}); });
    shelf.add(
        "Sway", [](Object& prop) { prop.with<Sway>(2.f, 0.3f); }, "fx/leaf");
    shelf.add("Rotate", [](Object& prop) { prop.attach<IdleMotion::Rotate>().angle = {0, 0, 90}; });
    shelf.add(
        "RotateY", [](Object& prop) { prop.with<RotateY>(120.f); }, "ui/coin");
    shelf.add("RandomRotation", [](Object& prop) { prop.with<RandomRotation>(); });
    shelf.add("RotateWithX", [](Object& prop) {
        prop.with<RotateWithXPosition>(-40).with<Bob>(Vec2{0.3f, 0}, Vec2{0.05f, 0});
    });
    shelf.add(
        "MirrorX", [](Object& prop) { prop.with<MirrorX>(); }, "ui/arrow");
    // The height to keep is the world height of the cell, read once here. The Bob has only a
    // vertical part, so the two work on the same axis.
    shelf.add("KeepYPosition", [](Object& prop) {
        prop.with<KeepYPosition>(prop.position().y).with<Bob>(Vec2{0, 0.3f}, Vec2{0, 0.08f});
    });
    shelf.add("Tree", [](Object& prop) { prop.with<Tree>(std::vector<Image>{"fx/leaf", "ui/heart", "ui/star"}); });
    // This one is given the local x, measured in the holder, where KeepYPosition is given a world
    // height.
    shelf.add("EnterFromSide", [](Object& prop) { prop.with<EnterFromSide>(true, prop.localPosition().x); });
    shelf.add("BounceIn", [](Object& prop) { prop.with<BounceIn>(); });
    // The target is the prop's own holder, which does not move, so the prop has a reason to stay
    // in its cell.
    shelf.add("Follow", [](Object& prop) { prop.with<Follow>(prop.parent()); });
    shelf.add("FakeMotionBlur", [](Object& prop) {
        prop.with<FakeMotionBlur>(3).with<Bob>(Vec2{0.3f, 0}, Vec2{0.15f, 0});
    });
    shelf.add("MoveIfButton (M)", [](Object& prop) { prop.with<MoveIfButtonPressed>(Key::m, 0.3f); });
    shelf.add("Animate2", [](Object& prop) {
        // It swells and settles once, and its end shows the heart.
        Object& done = prop.add("done", {0.45f, 0.4f, -0.1f}).scaled(0.5f).inactive().with<Sprite>("ui/heart");
        // The heart must exist before this line, because the tween's last step refers to it. It
        // starts inactive, so that step is what brings it into view.
        prop.with<Animate2>(TimedTween::to(TimedTween::AnimateProperty::Scale, 1.4f, 0.5f)
                                .played(TimedTween::PlayMode::Bounce)
                                .then(TimedTween::PostAnimationEvent::Activate, done));
    });
}

// Takes the sheet besides the shelf because two of the props work with the sheet's own sprite.
void addColours(Shelf& shelf, Object& sheet) {
    shelf.add("Flash", [](Object& prop) { prop.with<Flash>(0.2f, 1.f, 4.f); });
    shelf.add(
        "Flicker", [](Object& prop) { prop.with<Flicker>(); }, "fx/flame");
    shelf.add("FadeIn", [](Object& prop) { prop.with<FadeIn>(0.5f, 1.f); });
    shelf.add(
        "FadeInText", [](Object& prop) { prop.add("text").with<Label>("Hello", kCellText).with<FadeInText>(); }, "");
    shelf.add(
        "SwampWaterFade", [](Object& prop) { prop.with<SwampWaterFade>(0.5f); }, "ui/disc");
    // The sheet must already carry a Sprite. The reference is kept in two types: MatchColour is
    // given it as a Renderer, and ChangeWingColour as a Sprite. The lambdas capture them by value.
    const Ref<Sprite> panel = sheet.get<Sprite>();
    const Ref<Renderer> source = panel;
    shelf.add(
        "MatchColour", [source](Object& prop) { prop.with<MatchColour>(source, true); }, "ui/disc");
    shelf.add("TrailColour", [](Object& prop) {
        // No gravity, no spin and, on the next line, no velocity: the body is there to be measured
        // and must not drift out of its cell. The collider is a trigger, so it does not push other
        // bodies.
        prop.with<Rigidbody>(BodyOptions{.gravityScale = 0, .angularVelocity = 0}).with<CircleCollider>(0.3f, kTrigger);
        prop.get<Rigidbody>().velocity = {0, 0};
        prop.add("trail").with<Trail>();
        prop.with<TrailColourFromVelocity>(Gradient{{0, {0, 0, 1}}, {1, {1, 0, 0}}}, 2.f);
    });
    shelf.add("ChangeWingColour", [panel](Object& prop) { prop.with<ChangeWingColour>(Image("ui/star"), panel); });
    shelf.add(
        "MatchPlayerColour", [](Object& prop) { prop.with<MatchPlayerColour>(DuckColours::colours); }, "fx/feather");
    shelf.add("Blur", [](Object& prop) { prop.with<Blur>(); });
}

// What several of these show depends on the state of the game when the page opens, such as the
// current world or the inventory, so a missing picture can be the right result.
void addVisibility(Shelf& shelf) {
    shelf.add("HideForWorlds", [](Object& prop) { prop.with<HideForWorlds>(std::vector{Worlds::CITY}); });
    shelf.add("HideIfGamepad", [](Object& prop) { prop.with<HideIfGamepad>(); });
    shelf.add("HideIfMobile", [](Object& prop) { prop.add("mobileOnly").with<HideIfMobile>(); });
    shelf.add("HideIfTimeStopped", [](Object& prop) { prop.with<HideIfTimeStopped>(); });
    shelf.add("HideIfInventory", [](Object& prop) { prop.with<HideIfInventoryIsNotEmpty>(); });
    // The heart is a child handed to the behaviour, which itself sits on the prop. The prop
    // therefore stays as it is when the heart goes.
    shelf.add(
        "HideIfOutOfWorld",
        [](Object& prop) {
            prop.with<HideIfOutOfWorld>(prop.add("inside").with<Sprite>("ui/heart"), std::vector{Worlds::FARM});
        },
        "");
    // The later object is created inactive before the options that list it. The delay of 1 is then
    // what separates the two looks.
    shelf.add("ShowAndHide", [](Object& prop) {
        Object& later = prop.add("later").inactive().with<Sprite>("ui/heart");
        prop.with<ShowAndHideAfterDelay>(ShowAndHideOptions{.delay = 1, .objectsToShow = {later}});
    });
    shelf.add("ChangeSpriteIfCity", [](Object& prop) { prop.with<ChangeSpriteIfCity>(Image("ui/crown")); });
    shelf.add(
        "TextForMobile",
        [](Object& prop) { prop.add("text").with<Label>("Tap", kCellText).with<ChangeTextForMobile>(Word::enter); },
        "");
    shelf.add(
        "TextIfGamepad",
        [](Object& prop) { prop.add("text").with<Label>("Click", kCellText).with<ChangeTextIfGamepad>("Press A"); },
        "");
    // The detector takes its object away as it starts, so the pointer's message stays up.
    shelf.add(
        "GamepadDetector",
        [](Object& prop) {
            prop.setLocalPosition({-0.1f, 0.45f});  // the hand's pivot is its fingertip
            Object& gamepad = prop.add("gamepadMode").inactive().with<Sprite>("ui/roundGreen");
            prop.add("detector").with<GamepadDetector>(gamepad, prop);
        },
        "ui/hand");
    shelf.add(
        "Blink3D",
        [](Object& prop) {
            // Builds a whole duck and then exchanges the behaviour on one eye. makeDuck must leave
            // a descendant named "eye_top" that has a Blink, because the result of the search is
            // used without a test.
            Object& duck = prop.add("duck", {0, -0.6f}).scaled(0.5f);
            makeDuck(duck);
            Object& eye = *duck.findDescendant("eye_top");
            Blink& twin = eye.get<Blink>();
            // Switched off before it is removed, so the old blink does not work on the eye beside
            // the new one, whenever the removal takes effect.
            twin.setEnabled(false);
            twin.remove();
            eye.with<Blink3D>();
        },
        "");
}

// The first prop fills `menu` and `backdrop`, and the next two copy them into their own
// behaviours. Moved ahead of it, those two would receive empty references. The props here get a
// BoxCollider before the behaviour that answers the click or the collision.
void addClicks(Shelf& shelf) {
    // A little menu over its blurred backdrop: the next two cells bring them back.
    Ref<Object> menu, backdrop;
    shelf.add(
        "ClickToCloseMenu",
        [&](Object& prop) {
            // The menu and its backdrop go into the holder beside the button, not under it, so the
            // button's smaller scale and shifted place do not touch them. Their depths of 0.1 and
            // 0.05 put them behind the button at -0.05.
            Object& cell = *prop.parent();
            backdrop = cell.add("blur", {0, 0, 0.1f}).with<Sprite>("ui/disc", Color::hex(0xb7a6e8)).with<Blur>();
            menu = cell.add("menu", {0, 0, 0.05f}).scaled(0.7f).with<Sprite>("ui/heart");
            prop.setLocalPosition({0.45f, 0.38f, -0.05f});
            prop.scaled(0.6f);
            prop.with<BoxCollider>().with<ClickToCloseMenu>(menu, backdrop);
        },
        "ui/close");
    shelf.add("ClickToSetActive", [&](Object& prop) { prop.with<BoxCollider>().with<ClickToSetActive>(backdrop); });
    shelf.add("ClickShowAndHide",
              [&](Object& prop) { prop.with<BoxCollider>().with<ClickToShowAndHide>(menu, backdrop); });
    shelf.add("MakeSoundOnClick", [](Object& prop) { prop.with<BoxCollider>().with<MakeSoundOnClick>(); });
    shelf.add("ClickToAppStore", [](Object& prop) { prop.with<BoxCollider>().with<ClickToAppStore>(""); });
    shelf.add("ClickToScene", [](Object& prop) { prop.with<BoxCollider>().with<ClickToScene>("Debug"); });
    shelf.add(
        "ClickToReturnToOverworld", [](Object& prop) { prop.with<BoxCollider>().with<ClickToReturnToOverworld>(); },
        "ui/home");
    shelf.add(
        "ClickToSettings",
        [](Object& prop) {
            // The gear turns as its drawer of two signs grows out beside it, and both go back at the next click.
            Object& drawer = prop.parent()->add("drawer", {0.8f, 0, -0.1f}).scaled(0);
            for (const auto& [sign, y] : {std::pair{"ui/soundOn", 0.42f}, {"ui/music", -0.42f}}) {
                Object& button = drawer.add("button", {0, y}).scaled(0.6f).with<Sprite>("ui/roundBlue");
                button.add("sign", {0, 0, -0.01f}).with<Sprite>(sign);
            }
            // Neither tween is tied to an event of its own, so the click is what plays them. The
            // drawer's tween is handed over by reference, while the gear's is on the same object
            // as ClickToSettings. Both last 0.25, so they end together.
            auto& slide = drawer.attach<Animate>(Tween::once(0.25f).scaleTo(1).on(Tween::Events::none));
            prop.setLocalPosition({-0.3f, 0});
            prop.with<BoxCollider>()
                .with<Animate>(Tween::once(0.25f).rotationTo(-90).on(Tween::Events::none))
                .with<ClickToSettings>(slide);
        },
        "ui/gear");
    shelf.add("ClickToTraining", [](Object& prop) { prop.with<BoxCollider>().with<ClickToTraining>("Training"); });
    // The two looks of the shop's own wipe, each leading back to the tool scenes.
    shelf.add("ClickToOverworld", [](Object& prop) {
        // The wipe is fully set up first and then made inactive, so it waits for the click that is
        // given its object. Its target is this prop's world position, in the plane.
        ShopTransition& exit = addShopTransition("circle exit");
        exit.targetScene = "Debug";
        exit.targetPosition = prop.position().xy();
        prop.with<BoxCollider>().with<ClickToTransitionToOverworld>(exit.object().inactive());
    });
    shelf.add("ShopShutters", [](Object& prop) {
        ShopTransition& exit = addShopTransition("shutter exit");
        exit.targetScene = "Debug";
        // Both flags go on this wipe only. It gets no target position, unlike the circle above.
        exit.shutters = exit.showLoadingText = true;
        prop.with<BoxCollider>().with<ClickToTransitionToOverworld>(exit.object().inactive());
    });
    shelf.add("ChangeSceneTimer", [](Object& prop) {
        // At 3600 seconds the timer leaves the page open for an hour, so in ordinary use it is the
        // click that matters. The timer must be attached first, since the click behaviour refers
        // to it.
        auto& timer = prop.attach<ChangeSceneAfterDelay>("Debug", 3600.f);
        prop.with<BoxCollider>().with<ClickToChangeTransitionScene>(timer);
    });
    // A kinematic body is not moved by gravity or by hits, so the prop keeps its cell. It names
    // itself as the receiver.
    shelf.add("CollisionSender", [](Object& prop) {
        prop.with<BoxCollider>().with<Rigidbody>(BodyType::kinematic).with<CollisionSender>(prop, "Nothing");
    });
}

// Needs the scene besides the shelf for the Replacer, whose old star has to stand at the scene's
// top level.
void addPlacements(Shelf& shelf, Scene& scene) {
    shelf.add(
        "Midground", [](Object& prop) { prop.with<Midground>(prop.add("strip").with<Sprite>("fx/leaf")); }, "");
    shelf.add("CutsceneHills", [](Object& prop) { prop.add("hills").with<CutsceneHills>(); });
    shelf.add("DuckShadow",
              [](Object& prop) { prop.add("shadow").with<Sprite>("ui/shadow").with<DuckShadow>(prop, -8.f, 8.f); });
    shelf.add("MoveIfDesert", [](Object& prop) { prop.add("corner").with<MoveIfDesert>(1.f, 0.5f); });
    shelf.add(
        "ScaleTextboxToSide",
        [](Object& prop) {
            // The box runs from one side of the view to the other, less the offsets: these keep it to the cell.
            constexpr float kBoxWidth = 2;
            // Half of the view that is left over beside the box. In a view 16 wide and centred on
            // 0 this is (16 - 2) / 2 = 7. For a prop at x = 3 the offsets are 10 and -4, so the
            // box runs from -8 + 10 = 2 to 8 - 4 = 4, which is 2 wide and centred on 3. The camera
            // must already have its final shape.
            const float fromEdge =
                (Camera::main().viewportToWorld({1, 0}).x - Camera::main().viewportToWorld({0, 0}).x - kBoxWidth) / 2;
            const float x = prop.position().x;
            prop.add("text")
                .with<Label>("Side to side", TextStyle{.size = 0.3f, .box = {2, 0.5f}, .wrap = false})
                .with<ScaleTextboxToSide>(x + fromEdge, x - fromEdge);
        },
        "");
    shelf.add("ShopCoinIf4:3",
              [](Object& prop) { prop.with<SwitchShopCoinLocationIf43>(prop.add("narrow").inactive()); });
    shelf.add(
        "DottedLine",
        [](Object& prop) {
            prop.with<Line>().with<DottedLine>(std::vector<Vec2>{{0, 0}, {1, 0.5f}, {2, 0}});
        },
        "");
    shelf.add(
        "Replacer",
        [&scene](Object& prop) {
            // The old star is made before the Replacer, which knows it only by the name "oldStar",
            // so the two strings must agree. It is placed by world position because it is no child
            // of the prop.
            scene.add("oldStar", prop.position()).scaled(kPropSize).with<Sprite>("ui/star");
            prop.with<Replacer>("oldStar", Template{"newStar", [](Object& star) { star.with<Sprite>("ui/heart"); }});
        },
        "");
    shelf.add(
        "KeepCoins",
        [](Object& prop) { prop.add("count").with<Label>("0", TextStyle{.size = 0.8f}).with<KeepCoins>(true); },
        "ui/coin");
    shelf.add(
        "OverworldDuck",
        [](Object& prop) {
            // The duck's parts are built first, and OverworldDuck is then added to the finished
            // object, found again by its name.
            makeDuck(prop.add("duck", {0, -0.6f}).scaled(0.5f), {.overworld = true});
            prop.child("duck").with<OverworldDuck>();
        },
        "");
    shelf.add(
        "EffectRemoveSelf", [](Object& prop) { prop.with<EffectSource>(std::vector{puffTemplate()}, kPuffSeconds); },
        "");
    shelf.add(
        "stoper",
        [](Object& prop) {
            // One source plays the three endings in turn, so the page shows freeze, hide and
            // delete at 0, 2 and 4 seconds and begins again at 6.
            prop.with<EffectSource>(
                std::vector{sparkTemplate("sparkFreeze"), sparkTemplate("sparkHide"), sparkTemplate("sparkDelete")},
                kSparkSeconds);
        },
        "");
    shelf.add("CutsceneShake", [](Object& prop) { prop.with<CutsceneShake>(); });
    shelf.add(
        "AlignGUIWide",
        [](Object& prop) {
            // Stretched at 16:9 and more so in wider views; narrower ones leave it as it was made.
            auto& wide = prop.attach<AlignGUIWide>();
            wide.affectScaleX = true;
            wide.scaleXAtLandscape = 1.6f;
        },
        "ui/arrow");
    shelf.add(
        "PerlinNoise",
        [](Object& prop) {
            // Reuses the sprite that Shelf::add made instead of adding a second one. Its size is
            // set anew here, because the common size is much smaller.
            Sprite& clouds = prop.get<Sprite>();
            clouds.mode = DrawMode::sliced;
            clouds.size = {1.1f, 1.1f};
            prop.with<PerlinNoise>(NoiseOptions{.pixWidth = 24,
                                                .pixHeight = 24,
                                                .speed = {0.6f, 0.25f},
                                                .scale = 3,
                                                .colors = {Gradient{{0, Color::hex(0x5fa8e8)}, {1, Color()}}}});
        },
        "");
    shelf.add(
        "DrawPoly",
        [](Object& prop) {
            // Six corners in order, anticlockwise round the outline. The one at (0, -0.1) lies
            // inside the line between its neighbours, which makes the shape concave and so a
            // fuller trial than a convex one. Corners out of order would make the edges cross.
            const std::vector<Vec2> chevron{{-0.5f, -0.45f}, {0, -0.1f}, {0.5f, -0.45f},
                                            {0.5f, 0.15f},   {0, 0.5f},  {-0.5f, 0.15f}};
            prop.with<PolygonCollider>(chevron).with<Mesh>().with<DrawPoly>();
        },
        "");
    // Markers that mean nothing on this machine.
    shelf.add("Markers", [](Object& prop) {
        prop.with<KeepScale>().with<MoveIfController>().with<MoveIfPC>().with<ScaleToCamera>();
        prop.with<ShowAndHideAreas>().with<SwitchIconIfAppleTV>();
    });
}

/// Outside the grid: it keeps to the right edge of the view, beside the title, whatever the view's shape.
void addSideMarker(Scene& scene) {
    Object& marker = scene.add("AlignToSide", {0, 4.2f, -0.2f}).with<AlignToSide>(AlignToSide::kRight, -1.2f);
    // The arrow is a child so that its scale stays off the name beside it. Both follow when the
    // marker is aligned.
    marker.add("arrow").scaled(kPropSize).with<Sprite>("ui/arrow");
    addLabel(marker, "name", {0, -0.45f}, "AlignToSide", outlinedText(0.2f, {1.8f, 0.3f}));
}

}  // namespace

// The order matters: the camera's links come first, then the duck's starting place, then the duck,
// and only then the boundaries that follow it.
void buildOverworldPieces(Scene& scene) {
    addDebugPage(scene, "Overworld pieces", "Walk the duck: the tall prop, the wall and the camera's line answer it.");
    scene.add("lawn", {0, 0, 10}).with<Sprite>("ui/panel", Vec2{13, 7.4f}, Color::hex(0xa8e08a));
    auto& links = scene.camera().object().attach<CameraLinks>();
    // Written before the duck is made. This is shared state of the overworld, the same value that
    // the debug page's jump to the city sets.
    OverworldGlobals::duckPosition = {-4, 0};
    addPlayerDuck(scene, links);

    auto& boundaries = scene.camera().object().attach<CameraBoundaries>();
    // addPlayerDuck must have filled `links.duck` by now, because it is used here without a test.
    boundaries.target = links.duck->object();
    // Both worlds get the same limits, so crossing the switcher changes the world without changing
    // how far the camera may go. A world that the switcher names needs its entry here.
    boundaries.boundariesOf(Worlds::FARM, Locations::MAIN_WORLD) = {{-12, -6}, {12, 6}};
    boundaries.boundariesOf(Worlds::FOREST, Locations::MAIN_WORLD) = {{-12, -6}, {12, 6}};
    scene.add("switcher", {2.5f, 0}).with<CameraSwitcher>(true, Worlds::FARM, Worlds::FOREST);

    scene.add("tallTree", {0, 1.5f, 1}).with<Sprite>("overworld/farm/oak").with<BigLevelPiece>();
    // The picture and the collider are given the same 2.6 by 0.3, and the -1.5 passed to
    // WallForElevation repeats the wall's own y. Change them together, or what is seen and what is
    // felt come apart.
    scene.add("ledgeWall", {3, -1.5f})
        .with<Sprite>("ui/rounded", Vec2{2.6f, 0.3f}, Color::hex(0x9a6a44))
        .with<BoxCollider>(Vec2{2.6f, 0.3f})
        .with<WallForElevation>(-1.5f, true);
}

// The calls below fix the cells: a prop added in an early group moves all the later ones along by
// one place.
void buildBehaviourShelf(Scene& scene) {
    Object& sheet = addDebugSheet(scene, "Behaviours");
    Shelf shelf{sheet};
    addMotions(shelf);
    addColours(shelf, sheet);
    addVisibility(shelf);
    addClicks(shelf);
    addPlacements(shelf, scene);
    addSideMarker(scene);
    // Left active, unlike the two exits that wait for a click, so it belongs to the opening of the
    // page.
    ShopTransition& intro = addShopTransition("intro");
    intro.intro = intro.shutters = true;
}

}  // namespace mire
