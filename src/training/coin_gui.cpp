/*
 * Runs the coin counter of a training game. An added amount normally goes to both the count and
 * the purse, then to the label and its shadow. The effects only set a larger scale or a red
 * colour, and `update` eases both back frame by frame. `addCoinGUI` attaches the counter first and
 * fills in its labels and sound afterwards, which must be done before `start` and `update` use
 * them.
 */
#include "training/coin_gui.h"

#include "core/player_info.h"
#include "engine/animation/animator.h"
#include "engine/draw/particles.h"
#include "engine/scene.h"
#include "shell/effects/self_ending.h"
#include "shell/sfx.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kPopScale = 1.5f, kRestScale = 1.05f;
/// The share of the way back that one frame covers.
constexpr float kShrinkPerFrame = 0.25f, kWhitenPerFrame = 1.f / 16;
constexpr Color kLossColour{1, 0, 0};

Template coinSoundTemplate() {
    // Each sound is an object of its own that goes after a second, so quick pickups do not share
    // one.
    return {"coinSFX", [](Object& sound) {
                sound.attach<PlaySoundOnEnable>(SFX::SoundEffect::coin).random = true;
                sound.with<DestroyAfterDelay>(1.f);
            }};
}

}  // namespace

CoinGUI& CoinGUI::inScene() {
    // Searches only while no counter is known; normally `awake` has already set it.
    if (!current_) current_ = scene().find<CoinGUI>();
    return *current_;
}

void CoinGUI::awake() { current_ = *this; }

void CoinGUI::start() {
    showCount();
    // The name must match that in `coinCollectTemplate`. `AddCoins` uses the effect, so it has to
    // come after this.
    coinCollectFX = Resources::load("CoinCollectFX");
}

void CoinGUI::AddCoins(int amount, Vec2 location, float fxScale) {
    coins += amount;
    instantiate(coinCollectFX, location).setLocalScale({fxScale, fxScale, fxScale});
    // With 3 coins, a loss of 5 gives -2, so the count becomes 0 and the purse is not touched. A
    // loss of 3 gives 0 and is taken from both.
    if (coins < 0) {
        coins = 0;
        return showCount();
    }
    PlayerInfo::addCoins(amount);
    // An amount of zero plays neither effect, and the label can stay since the count has not
    // changed.
    if (amount > 0) CoinFX();
    if (amount < 0) BadCoinFX();
}

void collectCoin(Object& coin, float fxScale) {
    CoinGUI::inScene().AddCoins(1, coin.position().xy(), fxScale);
    coin.destroy();
}

// Pops and sounds like a gain even when the new count is lower.
void CoinGUI::SetCoins(int val) {
    coins = val;
    CoinFX();
}

void CoinGUI::CoinFX() {
    showCount();
    coinText->object().scaled(kPopScale);
    instantiate(coinSFX);
}

void CoinGUI::BadCoinFX() {
    showCount();
    coinText->color = kLossColour;
    coinText->object().scaled(kPopScale);
}

void CoinGUI::update() {
    const float scale = coinText->object().localScale().x;
    // From 1.5 the scale goes to 1.375, then 1.281, and rests at about 1.04 after nine frames, the
    // first value below the limit. Without the limit it would creep towards 1 for many frames
    // more.
    if (scale > kRestScale) coinText->object().scaled(lerp(scale, 1, kShrinkPerFrame));
    coinText->color = lerp(coinText->color, Palette::kWhite, kWhitenPerFrame);
}

void CoinGUI::showCount() {
    coinText->setText(std::to_string(coins));
    // The shadow is a label of its own, so it must change along with the text or the old number
    // would show behind the new.
    coinTextShadow->setText(coinText->text());
}

CoinGUI& addCoinGUI(Object& parent, Vec3 position) {
    Counter& pill = addCounter(parent, "coins", position, "ui/coin");
    auto& counter = pill.object().attach<CoinGUI>();
    counter.coinSFX = coinSoundTemplate();

    TextStyle style = outlinedText(0.54f, pill.label->style().box);
    style.outline = 0.045f;
    style.wrap = false;
    counter.coinText = pill.label;
    counter.coinText->setStyle(style);
    counter.coinText->color = style.color;

    // The style is reused with only its colour changed, so the shadow has the same box and outline
    // and its digits line up with the text.
    style.color = kInk;
    const Vec3 behind = pill.label->object().localPosition() + Vec3{0, -0.025f, -1.5f * Depth::kLayer};
    counter.coinTextShadow = addLabel(pill.object(), "shadow", behind, "0", style);
    return counter;
}

Template coinCollectTemplate() {
    return {"CoinCollectFX", [](Object& effect) {
                effect.add("ring", {0, 0, -2}).with<Sprite>("fx/ring", Color::hex(0xffe98a));
                effect.add("prize", {0, 0, -2.2f}).with<Sprite>("ui/coin");
                effect.add("sparkles", {0, 0, -2.1f})
                    .with<ParticleEmitter>(ParticleOptions{.images = {"fx/glimmer", "fx/star"},
                                                           .burst = 8,
                                                           .unscaledTime = true,
                                                           .radius = 0.25f,
                                                           .lifetime = {0.3f, 0.45f},
                                                           .speed = {3, 5},
                                                           .size = {0.22f, 0.42f},
                                                           .spin = {-200, 200},
                                                           .colors = {Palette::kYellow, Palette::kWhite},
                                                           .drag = 5});
                // The animator comes last because `attach` returns the component, whose flag is
                // set here. Like the sparkles it runs on unscaled time, so the whole effect keeps
                // its pace when game time is slowed.
                effect.with<DestroyAfterAnimation>().attach<Animator>("training", "coinCollect").unscaledTime = true;
            }};
}

}  // namespace mire
