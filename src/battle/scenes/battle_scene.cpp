/*
 * Puts together the scene in which two ducks fight. addFight lays down the arena, both fighters,
 * the control on the camera and the gauges, and returns the pair; buildBattle then adds the card
 * and sign that open the fight, while the canvas test pauses it and lays a panel over it. Both
 * ducks must exist before addSide runs, because each side stores references into the other duck. A
 * fighter's direction is 1 for the player and -1 for the enemy, and the gauges take its negative
 * as their screen side.
 */
#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "battle/rewards/ko.h"
#include "battle/scenes/arena.h"
#include "battle/scenes/battle_scenes.h"
#include "battle/screens/battle_signs.h"
#include "battle/screens/fighter_gauges.h"
#include "battle/screens/pre_battle_card.h"
#include "battle/screens/timing_circle.h"
#include "engine/camera.h"
#include "engine/physics/rigidbody.h"
#include "shell/behaviours/idle_motion.h"
#include "shell/tween/animate.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

/// Brings a knocked-out duck to rest on the platform.
constexpr float kTumbleDrag = 2.4f;

/// Stars that circle over a dazed head.
class DazeStars : public Behaviour {
public:
    static constexpr int kCount = 4;

    explicit DazeStars(Object& head) : head_(head) {}

    void lateUpdate() override {
        constexpr float kDegreesPerSecond = 260;
        constexpr Vec2 kOrbit{0.95f, 0.24f};
        // The stars are not children of the head, so they copy its position each frame and do not
        // turn or flip with the duck.
        object().setPosition(head_->position() + Vec3{0, 1.15f, -0.1f});
        for (int i = 0; i < kCount; ++i) {
            // The four stars stay 90 degrees apart, and a full turn takes 360 / 260, or about 1.4
            // seconds.
            const Vec2 bearing = Vec2::fromAngle(Time::sceneTime() * kDegreesPerSecond + 360.f * i / kCount);
            // bearing.y gives the depth of the ring: at the top a star shrinks to 0.33 and moves
            // back by 0.05, at the bottom it grows to 0.57 and comes forward.
            object().child(i).scaled(0.45f - 0.12f * bearing.y).setLocalPosition({bearing * kOrbit, bearing.y * 0.05f});
        }
    }

private:
    Ref<Object> head_;
};

Object& addDazeStars(Scene& scene, const BattleDuck& duck) {
    Object& stars = scene.add("stars").inactive().with<DazeStars>(*duck.avatar->head);
    for (int i = 0; i < DazeStars::kCount; ++i) stars.add("star").with<Sprite>("ui/star");
    return stars;
}

DuckOptions lookOf(bool isPlayer) { return isPlayer ? DuckOptions{} : DuckOptions{.look = Battle::enemyAvatar}; }

BattleDuck& addFighter(Scene& scene, bool isPlayer) {
    const float direction = isPlayer ? 1 : -1;
    Object& root = scene.add(isPlayer ? "P" : "E", {-direction * BattleDuck::kStand.x, BattleDuck::kStand.y});
    // The negative x scale mirrors all that hangs below the enemy's root, so both ducks are built
    // by the same steps.
    root.scaled(direction, 1)
        .with<Rigidbody>(BodyOptions{
            .type = BodyType::kinematic, .gravityScale = 0, .drag = kTumbleDrag, .angularDrag = kTumbleDrag});
    auto& duck = root.attach<BattleDuck>();
    duck.isPlayer = isPlayer;
    duck.direction = direction;
    duck.weaponId = isPlayer ? PlayerInfo::weaponId : Battle::enemyWeaponId();

    Object& look = root.add("body").add("look").scaled(BattleDuck::kScale);
    DuckOptions options = lookOf(isPlayer);
    options.clips = "arena";
    duck.avatar = makeDuck(look, options);
    duck.duckAnimation = look.get<AnimationControl>();
    duck.bulletSR = duck.avatar->bullet->get<Sprite>();
    armRig(*duck.duckAnimation->ani);
    look.child("shadow").with<KeepUpright>();
    // Bound to no event, this waits until it is played by hand; addSide passes it to the opponent
    // as enemyHitAnimation.
    look.with<Animate>(Tween::once(1).rotationTo(0, {{0, 0}, {0.25f, 1}, {1, 0}}).on(Tween::Events::none));
    return duck;
}

// Runs once for each duck with the roles swapped. It fills the control's slots at duck.side() and
// crosses the hooks: `other` receives the animation and the bar of the duck that it fights. The
// player has direction 1, so its gauges go to side -1, the left.
void addSide(Scene& scene, Object& bars, BattleControl& control, BattleDuck& duck, BattleDuck& other) {
    const int side = duck.side();
    const std::string name = duck.isPlayer ? PlayerInfo::name : Translator::GetTranslation("rival");
    control.duck[side] = duck;
    control.stars[side] = addDazeStars(scene, duck);
    control.hpgage[side] = addHitPointBar(bars, -duck.direction, name, lookOf(duck.isPlayer));
    control.specialGUI[side] = addSpecialGauge(hud(Anchor::bottom), -duck.direction, duck.isPlayer);

    duck.control = control;
    duck.enemy = other;
    other.enemyHitAnimation = duck.avatar->object().get<Animate>();
    other.enemyHpBar = control.hpgage[side]->object().get<Animate>();
}

struct Fight {
    BattleDuck &player, &enemy;
};

/// The arena, both ducks with their gauges and the screens of the fight: all but what opens it.
Fight addFight(Scene& scene, Object& hitPointBars) {
    addArena(scene, currentArena());
    scene.add("Battle").attach<Battle>().damageUI = damageNumber();

    BattleDuck& player = addFighter(scene, /*isPlayer=*/true);
    BattleDuck& enemy = addFighter(scene, /*isPlayer=*/false);
    auto& control = scene.camera().object().attach<BattleControl>();
    addSide(scene, hitPointBars, control, player, enemy);
    addSide(scene, hitPointBars, control, enemy, player);
    control.quitButton = addQuitButton(hud(Anchor::bottom), {0, 0.7f});
    control.spUI = addTimingCircle(hud());
    control.ko = addKoScreen(hud(), player).object();
    return {player, enemy};
}

}  // namespace

void buildBattle(Scene& scene) {
    const auto [player, enemy] = addFight(scene, hud(Anchor::top));
    NewEnemyApproaching& card = addPreBattleCard(hud());
    card.ready = addReadySign(hud());
    card.player = player;
    card.enemy = enemy;
}

void buildBattleCanvasTest(Scene& scene) {
    // The hit point bars hang in this inactive panel, which the canvas receives as its hpPanel.
    Object& bars = hud(Anchor::top).add("hpPanel").inactive();
    addFight(scene, bars);
    BattleControl::pause = true;
    addBattleCanvas(hud()).hpPanel = bars;
}

void defineBattles() {
    Scenes::define("Battle", buildBattle);
    Scenes::define("Tournament", buildTournament);
    Scenes::define("EndCutscene", buildEndCutscene);
}

}  // namespace mire
