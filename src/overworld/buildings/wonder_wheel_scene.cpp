/*
 * Builds the prize wheel's scene and runs the show around it. The building functions hang the
 * parts on WonderWheel, which does the turning and paying, and on WheelShow, which only watches
 * the wheel's flags and speed. WheelShow hides the hint and the way back in time, chases the
 * lights, and celebrates when `span` is set. The two bubbles are the exception: WonderWheel plays
 * them itself.
 */
#include "battle/rewards/you_won_dialogue.h"
#include "engine/camera.h"
#include "engine/data.h"
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "menus/prizes/prize_dialogues.h"
#include "overworld/buildings/buildings.h"
#include "overworld/buildings/storefront.h"
#include "overworld/buildings/wonder_wheel.h"
#include "overworld/people/cast.h"
#include "shell/backdrop.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/input/gamepad_detector.h"
#include "shell/scene_buttons.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

constexpr std::array<const char*, kWorldCount> kBackdrops{"farm/dusk",   "forest/dusk", "mountains/dusk",
                                                          "desert/dusk", "swamp/dusk",  "city/stage"};
// Thirty degrees for each of the twelve wedges.
constexpr float kWedgeDegrees = 360.f / WonderWheel::kSegmentCount;
constexpr int kBulbCount = 24;
constexpr float kRimRadius = 3.68f, kGroundY = -4.9f;
constexpr Vec3 kSpeechTip{5.55f, -1.3f, -3};
constexpr Vec2 kSpeechSize{3.05f, 2.3f};

/// All that is only for show: the lights, the hint, and the cheering once the prize is paid.
class WheelShow : public Behaviour {
public:
    // These are filled in while the scene is built, and must all be set before the show starts.
    Ref<WonderWheel> wheel;
    std::vector<Ref<Sprite>> bulbs, wedges;
    Ref<Performer> host, player;
    Ref<Object> hint, back, done, trophy;

    void start() override { startRoutine(run()); }

    void update() override {
        constexpr float kIdleStepsPerSecond = 3, kWinStepsPerSecond = 10, kStepsPerSpeed = 1.2f, kFastestSteps = 14;
        constexpr Color kLit = Color::hex(0xfffbd8), kUnlit = Color::hex(0xe0923a);
        // The lights chase faster with the wheel: a speed of 5 gives 3 + 6 = 9 steps a second, and
        // from about 9.2 on it stays at 14.
        const float chase =
            std::min(kFastestSteps, kIdleStepsPerSecond + std::abs(wheel->rotationSpeed) * kStepsPerSpeed);
        // Uses unscaled time, so the lights keep running while the game's time is slowed or
        // stopped.
        steps_ += (wheel->span ? kWinStepsPerSecond : chase) * Time::unscaledDeltaTime();
        for (int index = 0; index < kBulbCount; ++index) {
            // Lights every third bulb, and each step moves the pattern on by one. The 24 bulbs
            // divide evenly by three, so there is no seam where the ring closes.
            const bool lit = (index + floorToInt(steps_)) % 3 == 0;
            bulbs[index]->color = lit ? kLit : kUnlit;
            // The glow has to be the bulb's first child for this.
            bulbs[index]->object().child(0).setActive(lit);
        }
    }

private:
    Routine run() {
        // Each wait needs the one before it. A slow drag hides only the hint and leaves the way
        // back; the spin takes that away, and `span` then starts the celebration. A spin by pad
        // passes the first two waits at once.
        co_await until([this] { return wheel->dragging || wheel->spinning; });
        hint->setActive(false);
        co_await until([this] { return wheel->spinning; });
        // Leaving now would forfeit the prize.
        back->setActive(false);
        co_await until([this] { return wheel->span; });
        celebrate();
    }

    void celebrate() {
        constexpr float kCheerSeconds = 4;
        constexpr Color kOutshone = Color::hex(0xa89cb8);
        // Wedges were added in the order of the segments, so the wheel's location is also the
        // index of the winning wedge. The others are dimmed by multiplying their colour, which
        // keeps their hues apart.
        for (int index = 0; index < std::ssize(wedges); ++index) {
            if (index != wheel->GetLocation()) wedges[index]->color = wedges[index]->color * kOutshone;
        }
        // The picture is set before the trophy is shown, so it pops up with the right one.
        // WinPrize has filled in wonIcon by then, in the same call that set `span`.
        trophy->child("icon").get<Sprite>().image = wheel->wonIcon;
        for (const Ref<Object>& shown : {back, done, trophy}) shown->setActive(true);
        host->perform("cheer_front", kCheerSeconds);
        player->perform("cheer_side", kCheerSeconds);
        for (const float x : {-4.5f, 0.f, 4.5f}) instantiate(Effects::confetti(), {x, -1, -2.5f}).scaled(1.4f);
    }

    float steps_ = 0;
};

/// What a wedge promises, upright when it is under the clicker.
void addPrizeSign(Object& wedge, const WonderWheel::Prize& prize) {
    using enum WonderWheel::PrizeTypes;
    const auto filled = [](Word word, int number) {
        return fillPlaceholder(Translator::GetTranslation(word), "<x>", std::to_string(number));
    };
    // Coins show the bare number in large outlined figures, while the other prizes need a
    // translated phrase and so a smaller text.
    if (prize.type == COINS) {
        addLabel(wedge, "amount", {0, 2.82f}, std::to_string(prize.coinValue), outlinedText(0.62f, {1.3f, 0.9f}));
    } else {
        const std::string text =
            prize.type == ITEM ? filled(Word::levelXItem, prize.itemLevel) : filled(Word::xLevels, prize.levelCount);
        addLabel(wedge, "amount", {0, 2.85f}, text, bodyText({1.25f, 0.82f}, 0.33f));
    }
    const char* icon = prize.type == ITEM ? "ui/bag" : prize.type == LEVELS ? "ui/star" : "ui/coins";
    addIcon(wedge, "icon", {0, 1.98f}, icon, 0.76f);
}

// Makes the wheel with its wedges, signs and spokes, and the rim that stands still around it.
// Bounds, prizes and wedges come from one loop, so an index means the same segment in each.
WonderWheel& addWheel(Scene& scene, WheelShow& show) {
    scene.add("stand", {0, 0, 3}).with<Sprite>("wheel/stand");
    Object& disc = scene.add("wheel");
    auto& wheel = disc.attach<WonderWheel>();
    wheel.prizes = WonderWheel::readPrizes(Data::load("tables/wheel.toml"));
    for (const WonderWheel::Prize& prize : wheel.prizes) {
        // The first wedge ends at 30 and has its middle at 15, the second at 60 and 45. Read
        // before the push below, which changes the size.
        const float end = (wheel.segmentAngles.size() + 1) * kWedgeDegrees, middle = end - kWedgeDegrees / 2;
        wheel.segmentAngles.push_back(end);
        // Turned back by its middle, so the wedge stands upright at the top when the wheel's angle
        // is 15, halfway through the range that GetLocation gives to that segment.
        show.wedges.emplace_back(
            disc.add("wedge").rotated(-middle).with<WheelSegment>().attach<Sprite>("wheel/wedge", prize.color));
        // Signs and spokes hang on the disc directly and turn smoothly with it, and only the
        // wedges move in steps.
        addPrizeSign(disc.add("prize", {0, 0, -0.1f}).rotated(-middle), prize);
        disc.add("spoke", {0, 0, -0.4f}).rotated(-end).with<Sprite>("wheel/spoke");
    }
    disc.add("hub", {0, 0, -0.5f}).with<Sprite>("wheel/hub");

    Object& rim = scene.add("rim", {0, 0, -0.3f}).with<Sprite>("wheel/rim");
    for (int index = 0; index < kBulbCount; ++index) {
        // One bulb every 15 degrees. They belong to the rim and not to the disc, so the wheel
        // turns inside them.
        Object& bulb = rim.add("bulb", {Vec2::fromAngle(index * 360.f / kBulbCount) * kRimRadius, -0.2f});
        show.bulbs.emplace_back(bulb.attach<Sprite>("wheel/bulb"));
        // Must be added before any other child, since the show finds the glow as child 0.
        bulb.add("glow", {0, 0, -0.1f}).scaled(0.8f).attach<Sprite>("ui/glow", Color::hex(0xb89040)).additive = true;
    }
    wheel.clicker = scene.add("clicker", {0, 4.15f, -1}).with<Sprite>("wheel/clicker");
    return wheel;
}

void addFairground(Scene& scene) {
    addBackdrop(scene, ofCurrentWorld(kBackdrops)).object().setPosition({0, -1.2f});
    // Each piece is placed twice, mirrored by the sign of `side`.
    for (const float side : {-1.f, 1.f}) {
        scene.add("bunting", {side * 3.4f, 4.95f, 20})
            .scaled(1.1f)
            .rotated(side * 5)
            .with<Sprite>("scenery/city/bunting");
        scene.add("bunting", {side * 9.9f, 5.3f, 20}).scaled(1.1f).with<Sprite>("scenery/city/bunting");
        // The negative width flips the left tent, so that the pair is symmetrical.
        scene.add("tent", {side * 10.3f, -4.3f, 21}).scaled(side * 1.35f, 1.35f).with<Sprite>("scenery/desert/tent");
        scene.add("balloons", {side * 8.1f, -4.4f, 19})
            .with<Sprite>("wheel/balloons")
            .with<IdleBob>(IdleBob::Options{.tiltAmount = 3, .tiltSpeed = 1.2f, .randomStart = true});
    }
}

void addHost(Scene& scene, WonderWheel& wheel, WheelShow& show) {
    // The cast must have this member, as its look is used without a check.
    const DuckLook& look = findCastMember("wheelHost")->look;
    show.host = makePerformer(scene.add("host", {5.55f, kGroundY, 1}).scaled(1.05f), Facing::down, look);
    show.host->perform("wave_front", 2);

    Object& speech = scene.add("speech");
    Object& invitation = addBubble(speech, "invitation", kSpeechTip, kSpeechSize, 0);
    Label& how = addLabel(invitation.child("body"), "text", {}, Word::dragOnTheWheel, bodyText({2.6f, 1.9f}));
    how.object().with<ChangeTextForGamepad>(Word::pressAnyButtonToSpin);
    // The invitation is visible from the start. This animation shrinks it away, and does not run
    // by itself: startSpin plays it.
    wheel.speechBubble = invitation.attach<Animate>(Tween::once(0.2f).scaleTo(0).on(Tween::Events::none));

    Object& congratulations = addBubble(speech, "congratulations", kSpeechTip, kSpeechSize, 0);
    // The general text stands for coins and items. A levels prize replaces it with the skill and
    // the number.
    wheel.congratText = addLabel(congratulations.child("body"), "text", {}, Word::congratulationsWonderWheel,
                                 bodyText({2.7f, 1.9f}, TextSize::kButton));
    // Also waits to be played, which stopAndPay does when the wheel comes to rest.
    wheel.congratsBubble = congratulations.attach<Animate>(Tween::popIn().on(Tween::Events::none));
}

/// A hand that sweeps along the wheel.
Object& addHint(Scene& scene) {
    // Swings from 25 to -35 degrees about the wheel's centre. The hand sits 3.1 out from there, so
    // it sweeps along an arc, and KeepUpright stops it from tilting with the swing.
    Object& hint = scene.add("hint", {0, 0, -2}).rotated(25).with<Animate>(Tween::loop(1.3f).rotationTo(-35));
    hint.add("hand", {3.1f, 0}).scaled(1.3f).with<Sprite>("ui/hand").with<KeepUpright>();
    return hint;
}

/// Shows over the hub what has been won.
Object& addTrophy(Scene& scene) {
    Object& trophy = scene.add("trophy", {0, 0, -2}).with<Animate>(Tween::popIn(0.45f));
    trophy.add("rays", {0, 0, 0.2f}).with<Sprite>("fx/rays").with<Animate>(Tween::spin(-30));
    // A slightly larger dark disc behind the cream one, which shows as a ring around it.
    trophy.add("rim", {0, 0, 0.15f}).scaled(2.62f).with<Sprite>("ui/disc", kInk);
    trophy.add("disc", {0, 0, 0.1f}).scaled(2.5f).with<Sprite>("ui/disc", Palette::kCream);
    // Has no picture yet; celebrate looks this child up by its name and gives it one.
    addIcon(trophy, "icon", {}, {}, 1.6f);
    return trophy.inactive();
}

}  // namespace

void buildWonderWheel(Scene& scene) {
    // The size that moveCamera returns to, so the view does not drift when the scene opens.
    scene.camera().orthographicSize = WonderWheel::kRestingCameraSize;
    addFairground(scene);

    // Made before the wheel and the host, because both builders store their parts in it.
    auto& show = scene.add("show").attach<WheelShow>();
    WonderWheel& wheel = addWheel(scene, show);
    show.wheel = wheel;
    addHost(scene, wheel, show);
    show.player = makePerformer(scene.add("player", {-5.4f, kGroundY, 1}), Facing::right);
    show.hint = addHint(scene);
    show.trophy = addTrophy(scene);

    show.back = addStorefrontHud(Transition::Type::WONDER_ZOOM);
    // Leads to the same place as the way back, but stays hidden until the prize is paid.
    show.done = addButton(hud(Anchor::bottom), "done", {0, 0.8f}, {.text = Word::done, .color = ButtonColor::green})
                    .with<ClickToTransitionToScene>("Overworld", Transition::Type::WONDER_ZOOM)
                    .with<Animate>(Tween::popIn())
                    .inactive();
    wheel.selector = addStorefrontSelector();
    // The only option added here, and so number 0, to which the wheel sends the selector once it
    // is done.
    wheel.selector->addOption(*show.done, {3.2f, 1.4f});

    // Both dialogues must exist before the wheel pays, since payCoins and CollectRandomItem reach
    // them through their `instance`.
    addYouWonDialogue();
    addNewItemDialogue();
}

}  // namespace mire
