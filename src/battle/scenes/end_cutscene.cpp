/*
 * Stages the crowning of the champion as a timed ceremony in front of a crowd. buildEndCutscene
 * sets up the champion, crown, halo, closing texts and exit button in advance, most of them
 * inactive, and stores them in Coronation, whose coroutine switches them on in turn. Its
 * references must therefore be filled before its start runs. The fireworks keep to a timer of
 * their own and need nothing from the ceremony.
 */
#include "battle/entry/tournaments.h"
#include "battle/rewards/ko.h"
#include "battle/scenes/battle_scenes.h"
#include "battle/scenes/crowd.h"
#include "engine/draw/particles.h"
#include "engine/scene.h"
#include "look/duck.h"
#include "shell/backdrop.h"
#include "shell/effects/glimmer.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_detector.h"
#include "shell/scene_buttons.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr Vec2 kRostrumTop{0, -2.2f};
constexpr float kChampionScale = 1.35f;
constexpr float kGreetingSeconds = 2.5f, kDescentSeconds = 3, kReadingSeconds = 4.5f;

/// Congratulates the duck by name on its object's label.
class EndCutsceneNameText : public Behaviour {
public:
    void start() override {
        const std::string cheer = Translator::GetTranslation(Word::endCutscene1);
        // The exclamation mark is added here, so the translated phrase needs none at its end.
        object().get<Label>().setText(fillPlaceholder(cheer, "<duck_name>", PlayerInfo::name) + "!");
    }
};

/// The order of the ceremony.
class Coronation : public Behaviour {
public:
    Ref<AnimationAvatarNoXML> champion;
    Ref<Object> crown, halo, exit;
    std::array<Ref<Object>, 3> texts;

    void start() override {
        // The time scale is global, so the ceremony sets its normal pace itself and does not rely
        // on what was set before.
        Time::timeScale = 1;
        startRoutine(ceremony());
    }

private:
    // The steps follow one another by waiting: the greeting until 2.5 seconds, the crown's descent
    // until 5.5, the second text until 10, then the third, and the exit button at 11.
    Routine ceremony() {
        show(0);
        SFX::PlaySoundEffectWithID(SFX::SoundEffect::applause);
        co_await seconds(kGreetingSeconds);

        // The crown comes down from the sky, where the line of text would hide it.
        show(kNoText);
        champion->object().get<AnimationControl>().gotoAndPlay("stand_front");
        crown->setActive(true);
        // The crown's tween lasts kDescentSeconds as well, so the wait ends as the crown lands.
        // Keep both on that constant, or the duck is crowned too early or too late.
        co_await seconds(kDescentSeconds);

        crownChampion();
        show(1);
        co_await seconds(kReadingSeconds);

        show(2);
        co_await seconds(1);
        exit->setActive(true);
    }

    static constexpr int kNoText = -1;

    // Shows the text with this index and hides the others. kNoText equals no index, so it hides
    // all three.
    void show(int text) {
        for (int i = 0; i < std::ssize(texts); ++i) texts[i]->setActive(i == text);
    }

    // Swaps the loose crown for the same hat on the duck itself, so that it moves with the head
    // during the cheer. The new hatId has to be in place before UpdateDuck is called.
    void crownChampion() {
        crown->destroy();
        halo->setActive(true);
        champion->hatId = kCrownHatId;
        champion->UpdateDuck();
        champion->object().get<AnimationControl>().gotoAndPlay("cheer_front");
        for (const float x : {-5.f, -2.5f, 2.5f, 5.f}) instantiate(Effects::confetti(), {x, -3.5f, -2}).scaled(1.7f);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::newSkillLearnt);
        SFX::PlaySoundEffectWithID(SFX::SoundEffect::applause);
    }
};

/// Bursts in the sky, now here and now there.
class Fireworks : public Behaviour {
public:
    void start() override {
        // The first burst comes after 0.4 seconds, the next ones 0.55 seconds apart.
        invokeRepeating(0.4f, 0.55f, [this] { burst(); });
    }

private:
    void burst() {
        constexpr std::array kColours{Color::hex(0xffd23e), Color::hex(0xff7a9a), Color::hex(0x7ee0ff),
                                      Color::hex(0xa0f078)};
        constexpr int kSparks = 48;
        // The sign flips before it is used, so the first burst is on the left, at x from -9 to -3,
        // and the second on the right, from 3 to 9. The sound gets the same sign, as -0.5 or 0.5.
        side_ = -side_;
        object().setPosition({side_ * Random::range(3, 9), Random::range(1, 4), object().position().z});
        auto& sparks = object().get<ParticleEmitter>();
        // Place and colour are set before emit, so that the new sparks start with both.
        sparks.options.colors = {Random::pick(kColours), Color{}};
        sparks.emit(kSparks);
        SFX::PlayRandomSoundEffect(SFX::SoundEffect::fireworkExplosion, 0.15f, 1, side_ / 2);
    }

    float side_ = 1;
};

// The three cards share one spot and would cover each other, so they start inactive and
// Coronation::show keeps at most one of them visible.
Object& addClosingText(Object& parent, const Caption& text) {
    constexpr Vec2 kSize{11.4f, 1.6f};
    Object& card = addCard(parent, "closing text", {0, -1.15f}, kSize).inactive().with<Animate>(Tween::popIn());
    for (const float side : {-1.f, 1.f}) addIcon(card, "star", {side * kSize.x / 2, 0}, "ui/star", 1);
    TextStyle style = bodyText({kSize.x - 1.5f, kSize.y - 0.3f}, 0.56f);
    style.plain = true;
    addLabel(card, "text", {}, text, style);
    return card;
}

void addChampion(Scene& scene, Coronation& coronation) {
    scene.add("rostrum", {kRostrumTop, 2}).with<Sprite>("battle/stadium/rostrum");
    DuckLook bareHeaded = DuckLook::ofPlayer();
    // Hat 0 means none. Ids count from 1, hence the - 1 where the crown's sprite is looked up
    // below.
    bareHeaded.hatId = 0;
    Object& duck = scene.add("champion", kRostrumTop).scaled(kChampionScale);
    coronation.champion = makeDuck(duck, {.look = bareHeaded, .facing = Facing::down, .state = "wave_front"});

    // A hat's pivot is the centre of the head.
    const Vec2 head = coronation.champion->head->position().xy();
    // The crown has the champion's scale, so its size does not jump when the worn hat takes its
    // place.
    coronation.crown = scene.add("crown", {head, -1})
                           .scaled(kChampionScale)
                           .inactive()
                           .with<Sprite>(DuckGraphics::get().hats[kCrownHatId - 1].front)
                           .with<Animate>(Tween::once(kDescentSeconds).yFrom(5, Curve::easeOut()))
                           .with<GlimmerFX>(GlimmerOptions{.numberOfGlimmers = 5, .glimmerCentreOffset = {0, 0.9f}});
    // At z 4 the rays lie behind the rostrum at 2 and the duck, but in front of the crowd, whose
    // nearest row is at 62.
    coronation.halo = scene.add("halo", {head, 4})
                          .scaled(2)
                          .inactive()
                          .with<Sprite>("fx/rays", Palette::kYellow.withAlpha(0.75f))
                          .with<Animate>(Tween::spin(15))
                          .with<Animate>(Tween::popIn(0.5f));
}

/// The City's three finalists cheer with the rest.
void addRunnersUp(Scene& scene) {
    constexpr std::array<Vec2, 3> kPlaces{{{-5.2f, -3.6f}, {2.75f, -2.98f}, {-2.75f, -2.98f}}};
    // The finalists are the opponents of the last tournament in the list, and back() needs that
    // list to hold at least one.
    const std::vector<TournamentBattle>& finalists = allTournaments().back().battles;
    // The smaller count decides: with two battles the third place stays empty, with four the last
    // opponent is left out.
    for (std::size_t i = 0; i < std::min(kPlaces.size(), finalists.size()); ++i) {
        // Those left of the middle look right and the others left, so that all face the champion.
        const Facing facing = kPlaces[i].x < 0 ? Facing::right : Facing::left;
        makeDuck(scene.add("finalist", {kPlaces[i], 1}).scaled(0.8f),
                 {.look = finalists[i].look, .facing = facing, .state = "cheer_side"});
    }
    scene.add("cup", {5.1f, -3.65f, 1}).with<Sprite>("battle/hall/cup");
}

}  // namespace

void buildEndCutscene(Scene& scene) {
    addBackdrop(scene, "battle/grand");
    addCrowd(scene, Color::hex(0xcfc6ee));
    scene.add("fireworks", {0, 0, 20})
        .with<Fireworks>()
        .with<ParticleEmitter>(ParticleOptions{.images = {"fx/spark"},
                                               .lifetime = {0.7f, 1.1f},
                                               .speed = {3.5f, 5.5f},
                                               .size = {0.5f, 0.8f},
                                               .gravity = 1.6f,
                                               .drag = 2.2f,
                                               .faceVelocity = true});

    auto& coronation = scene.add("coronation").attach<Coronation>();
    addChampion(scene, coronation);
    addRunnersUp(scene);
    Object& top = hud(Anchor::top);
    // The order here is the index that show takes. The first card starts empty because its words
    // contain the player's name; the EndCutsceneNameText added below fills it.
    coronation.texts = {addClosingText(top, ""), addClosingText(top, Word::endCutscene2),
                        addClosingText(top, Word::endCutscene3)};
    coronation.texts[0]->child("text").with<EndCutsceneNameText>();
    coronation.exit =
        addButton(hud(Anchor::bottom), "next", {0, 0.7f},
                  {.text = Word::next, .icon = "ui/next", .color = ButtonColor::green, .size = {3.6f, 1.12f}})
            .inactive()
            .with<PressAnyButtonToStart>()
            .with<Animate>(Tween::popIn());
    // It is there only once the crown is on, so Space cannot skip the ceremony.
    coronation.exit->attach<ClickToTransitionToScene>("Overworld").onSpacePressed = true;
}

}  // namespace mire
