/*
 * Builds the opening scene and plays its story as a chain of coroutines. `buildCutscene` places
 * the props and hands `Opening` references to those it has to move, show or animate. `tell` awaits
 * four acts in turn, while camera pans and fireworks run beside them without holding them up. The
 * end of the story, a click or a gamepad button all set the same flag, which `update` turns into a
 * request for the next scene.
 */
#include "engine/camera.h"
#include "engine/draw/particles.h"
#include "engine/input/input.h"
#include "engine/scene.h"
#include "look/designer/designer.h"
#include "look/duck.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

using Sound = SFX::SoundEffect;

/// What the camera shows.
struct Shot {
    Vec2 centre;
    float halfHeight;
};
// In world units: the nest shot is centred on y -1.5 with a half height of 3, so it covers y from
// -4.5 to 1.5.
constexpr Shot kNestShot{{-6, -1.5f}, 3}, kCityShot{{0.5f, -0.2f}, 4.8f}, kDreamShot{{-0.9f, -0.5f}, 4.1f};

// `kBaleTop` also gives the bale its x and the dream its place, so moving it shifts both; the
// bale's height comes from the backdrop's ground.
constexpr Vec2 kNest{-6, -2.5f}, kBaleFoot{-4.1f, -2.5f}, kBaleTop{-2.7f, -1.55f}, kLane{-0.8f, -2.6f};
constexpr Vec2 kBeyondTheView{13.5f, -2.6f};
constexpr Vec3 kCity{4, -1.25f, 84};
constexpr float kDuckScale = 0.72f;

/// The story, from the egg to the road. The duck is the one just designed.
class Opening : public Behaviour {
public:
    Ref<Object> duck, egg, dream, captionCard;
    Ref<Label> caption;
    Ref<ParticleEmitter> fireworks;

    void start() override {
        // Set at once, so that the view does not wait for the first pan, which starts from
        // wherever the camera is.
        frame(kNestShot);
        startRoutine(tell());
    }

    // Asked again until it is taken, since the click may come while the scene is still being uncovered.
    void update() override {
        // A press lasts one frame, so it is latched here until the transition accepts the request.
        // Disabling the behaviour then stops further requests.
        over_ = over_ || Input::mouseDown() || GamepadDetector::GamepadButtonPushed();
        if (over_ &&
            Transition::TransitionToScene(Transition::Type::WIPE, Transition::Type::CIRCLE_ZOOM, "Overworld")) {
            setEnabled(false);
        }
    }

private:
    Routine tell() {
        co_await hatch();
        co_await spotTheCity();
        co_await dreamOfTheCrown();
        co_await setOut();
        over_ = true;
    }

    Routine hatch() {
        say("opening1");
        co_await seconds(1.9f);
        egg->get<Animator>().play("egg_bursts");
        // The duck is built inactive and waits in the nest until the egg bursts.
        duck->setActive(true);
        pose(Facing::down, "cheer_front");
        instantiate(Effects::feathers(DuckLook::ofPlayer().bodyColour()), {AddY(kNest, 1), -2});
        SFX::PlayRandomSoundEffect(Sound::poof);
        co_await seconds(1.9f);
    }

    Routine spotTheCity() {
        say("opening2");
        // Not awaited, so the camera moves during the hops. The pan must end before the next act
        // starts another, or both would write the camera: this act lasts at least 0.5 + 0.3 + 0.5
        // + 2.9 = 4.2 seconds, well over the pan's 2.2.
        startRoutine(pan(kCityShot, 2.2f));
        startRoutine(setOffFireworks());
        pose(Facing::right, "jump_side");
        co_await move(kBaleFoot, 0.5f, 0.8f);
        pose(Facing::right, "land_side");
        co_await seconds(0.3f);
        pose(Facing::right, "jump_side");
        co_await move(kBaleTop, 0.5f, 0.9f);
        pose(Facing::right, "land_side");
        SFX::PlaySoundEffectWithID(Sound::applause, 0, 0.35f);
        co_await seconds(2.9f);
    }

    Routine dreamOfTheCrown() {
        say("opening3");
        startRoutine(pan(kDreamShot, 1.2f));
        dream->setActive(true);
        SFX::PlayRandomSoundEffect(Sound::bubble);
        co_await seconds(2.4f);
        pose(Facing::right, "cheer_side");
        co_await seconds(1.2f);
        instantiate(Effects::pop(), dream->child("cloud").position()).scaled(2);
        dream->setActive(false);
    }

    Routine setOut() {
        say("opening4");
        startRoutine(pan(kCityShot, 1.5f));
        pose(Facing::right, "jump_side");
        co_await move(kLane, 0.55f, 1.1f);
        instantiate(Effects::dustPuff(), kLane);
        pose(Facing::right, "run_side");
        co_await move(kBeyondTheView, 3.1f);
    }

    Routine setOffFireworks() {
        constexpr std::array kColours{Palette::kYellow, Palette::kRed, Palette::kBlue, Palette::kPurple,
                                      Palette::kGreen};
        // Endless, so it may only be started, never awaited: `tell` would not get past it. The
        // colours repeat after five rockets, so rocket 6 takes index 1, red.
        for (std::size_t rocket = 0;; ++rocket) {
            co_await seconds(Random::range(0.35f, 0.7f));
            // Relative to the city, so the bursts appear at a world y between 1.95 and 3.65, above
            // the skyline's origin. One emitter serves them all, hence place and colours are set
            // before `emit`.
            SetLocalPos(fireworks->object(), {Random::range(-2.2f, 2.2f), Random::range(3.2f, 4.9f)});
            fireworks->options.colors = {kColours[rocket % kColours.size()], Palette::kCream};
            fireworks->emit(30);
            SFX::PlayRandomSoundEffect(Sound::fireworkExplosion, 0.12f);
        }
    }

    /// Carries the duck there, in an arc that high.
    Routine move(Vec2 to, float duration, float height = 0) {
        const Vec2 from = duck->position().xy();
        for (float t = 0; t < 1;) {
            co_await nextFrame();
            // Without the clamp the last frame could overshoot: at t = 1.02 the duck would pass
            // its goal and the arc's term would turn negative.
            t = clamp01(t + Time::deltaTime() / duration);
            // The arc is 0 at both ends and reaches `height` halfway. For a height of 0.8, t =
            // 0.25 lifts the duck by 4 * 0.8 * 0.25 * 0.75 = 0.6, and t = 0.5 by the full 0.8.
            // With the default of 0 it runs straight.
            SetPos(*duck, AddY(lerp(from, to, t), 4 * height * t * (1 - t)));
        }
    }

    Routine pan(Shot to, float duration) {
        // Read once when the pan begins, so each pan carries on from the view the last one left.
        const Shot from{Camera::main().object().position().xy(), Camera::main().orthographicSize};
        const Curve ease = Curve::easeInOut();
        for (float t = 0; t < 1;) {
            co_await nextFrame();
            t += Time::deltaTime() / duration;
            const float way = ease.evaluate(t);
            frame({lerp(from.centre, to.centre, way), lerp(from.halfHeight, to.halfHeight, way)});
        }
    }

    static void frame(Shot shot) {
        SetPos(Camera::main().object(), shot.centre);
        Camera::main().orthographicSize = shot.halfHeight;
    }

    void pose(Facing facing, std::string_view state) {
        duck->get<AnimationAvatarNoXML>().ChangeDirection(facing);
        auto& control = duck->get<AnimationControl>();
        control.startState = state;
        control.animator().play(state);
        // The shadow is the duck's child and would rise with it on a hop, so it shows only while
        // the duck runs along the ground.
        duck->child("shadow").setActive(state == "run_side");
    }

    // Fills in the name that the designer stored before it asked for this scene, then replays the
    // card's arrival, so each act brings its caption in anew.
    void say(std::string_view word) {
        caption->setText(fillPlaceholder(Translator::GetTranslation(word), "<duck_name>", PlayerInfo::name));
        captionCard->get<Animator>().play("caption_arrives");
    }

    bool over_ = false;
};

// The nest is split in two so that the duck, at z 0, stands inside it: the back lies behind at z
// 1, the front before it at -1. The egg is returned, not the nest, because `hatch` plays the burst
// on it.
Object& addNestWithEgg(Scene& scene) {
    Object& nest = scene.add("nest", kNest).scaled(0.46f);
    nest.add("back", {0, 0, 1}).with<Sprite>("designer/nestBack");
    nest.add("front", {0, 0, -1}).with<Sprite>("designer/nestFront");
    Object& egg = scene.add("egg", {kNest, -0.5f});
    egg.add("lowerShell").with<Sprite>("designer/lowerShell");
    egg.add("upperShell").with<Sprite>("designer/upperShell");
    return egg.with<Animator>("opening", "egg_stirs");
}

ParticleEmitter& addCity(Scene& scene) {
    Object& city = scene.add("city", kCity).with<Sprite>("designer/city");
    // `side` flips the position, the tilt and the swing together, so the two beams mirror each
    // other.
    for (const float side : {-1.f, 1.f}) {
        city.add("searchlight", {1.1f * side, 1.4f, 0.5f})
            .rotated(-26 * side)
            .with<Sprite>("designer/searchlight")
            .with<Animate>(Tween::bounce(1.7f).rotationTo(-4 * side).fromRandomStart());
    }
    // Auto-play is off because `setOffFireworks` fires each burst itself.
    return city.add("fireworks", {0, 0, -0.5f})
        .attach<ParticleEmitter>(ParticleOptions{.images = {"fx/star", "fx/dot", "fx/glimmer"},
                                                 .autoPlay = false,
                                                 .lifetime = {0.8f, 1.2f},
                                                 .speed = {1.8f, 2.9f},
                                                 .size = {0.12f, 0.24f},
                                                 .gravity = 0.8f,
                                                 .drag = 2.6f});
}

/// The duck as it sees itself: crowned, in a thought bubble.
Object& addDream(Scene& scene) {
    // This comes to (-1.45, 0.1) in the world, up and to the right of the duck on the bale. It
    // stays inactive until `dreamOfTheCrown`.
    Object& dream = scene.add("dream", {kBaleTop + Vec2{1.25f, 1.65f}, -1}).inactive();
    dream.add("trail").with<Sprite>("designer/thoughtTrail");
    Object& cloud = dream.add("cloud", {1.95f, 1.4f}).with<Sprite>("designer/thought");
    cloud.add("rays").scaled(0.58f).with<Sprite>("fx/rays", Palette::kYellow.withAlpha(0.75f));

    // A copy, so the crown is worn in the dream only and does not enter the player's record.
    DuckLook champion = DuckLook::ofPlayer();
    champion.hatId = Items::findKey("grandTournamentCrown")->id;
    makeDuck(cloud.add("champion", {0, -1.15f, -0.1f}).scaled(0.66f),
             {.look = champion, .facing = Facing::down, .state = "wave_front"});
    addIcon(cloud, "trophy", {-1.25f, -0.45f}, "ui/trophy", 0.85f).object().rotated(10);
    addIcon(cloud, "coins", {1.3f, -0.5f}, "ui/coins", 0.75f);
    return dream.with<Animator>("opening", "dream_arrives");
}

}  // namespace

void buildCutscene(Scene& scene) {
    addBackdrop(scene, "designer/opening");
    scene.add("bale", {kBaleTop.x, Backdrop::kGroundY, 2}).with<Sprite>("scenery/farm/hayBale");

    // The references are filled in after the attach, so the build relies on `start` running later:
    // the first thing the story does is write to `caption`.
    auto& opening = scene.add("opening").attach<Opening>();
    opening.egg = addNestWithEgg(scene);
    opening.fireworks = addCity(scene);
    opening.dream = addDream(scene);
    opening.duck = makeDuck(scene.add("duck", kNest).scaled(kDuckScale).inactive()).object();

    Object& card = addCard(hud(Anchor::bottom), "caption", {0, 1}, {12.4f, 1.45f}).with<Animator>("opening");
    TextStyle style = bodyText({11.8f, 1.2f}, TextSize::kButton);
    style.plain = true;
    opening.captionCard = card;
    opening.caption = addLabel(card, "text", {}, "", style);
    TextStyle skip = outlinedText(TextSize::kBody, {5.6f, 0.6f});
    skip.align = Align::right;
    addLabel(hud(Anchor::topRight), "skip", {-3.2f, -0.55f}, Translator::GetTranslation("clickToSkip"), skip);
}

}  // namespace mire
