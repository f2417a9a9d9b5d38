/*
 * Runs the two speech displays: the sliding panel and the remark above a speaker's head. The show
 * methods only store the text and set switches; the per-frame updates then do the movement, so a
 * display opens and closes gradually through its `i`. A long talk leaves its further pages in the
 * panel's queue, and the continue button moves them into `text`, which the panel compares with its
 * label in each open frame. After the last page the same button carries out what the talk ends in
 * and dismisses the panel.
 */
#include "overworld/people/speech_bubbles.h"

#include "battle/entry/click_to_battle.h"
#include "engine/draw/label.h"
#include "engine/draw/sprite.h"
#include "overworld/camera/camera_links.h"
#include "overworld/people/cast.h"
#include "overworld/people/gifts.h"
#include "shell/extension_methods.h"
#include "text/translator.h"

namespace mire {
namespace {

// Keeps the tint darker than the full inverse of the body colour: a red share of 0.25 becomes (1 -
// 0.25) / 1.5 = 0.5.
constexpr float kTintDivisor = 1.5f;

// A full slide takes half a second.
constexpr float kSlideDistance = 5, kSlidesPerSecond = 2;
constexpr float kTalkSeconds = 1.2f;

// Measured from the speaker's position, so the remark does not follow a speaker that moves after
// it was shown.
constexpr Vec2 kAboveSpeaker{0, 1.5f};
constexpr float kGrowthPerSecond = 1.5f, kShrinkingPerSecond = 2;
/// The tail is at full size, and the text opaque, well before the bubble has grown.
constexpr float kTailLead = 3, kTextLead = 2;
// The share of the bubble that the text may fill, which leaves a border on each side.
constexpr Vec2 kTextShare{0.91f, 0.82f};
/// The bubble stands this far above its object, and keeps this far from the sides of the view.
constexpr float kTailRoom = 0.25f, kViewMargin = 0.15f;
/// The tail keeps this far from the bubble's ends.
constexpr float kCornerRoom = 0.6f;

constexpr int kRamblersGift = 17, kRamblersGiftLevel = 2;

}  // namespace

// The colour tag opens inside the bold tag and is closed before it, so the two stay properly
// nested.
std::string tintBold(std::string text, const DuckLook& speaker) {
    const Color body = speaker.bodyColour();
    const Color tint{(1 - body.r) / kTintDivisor, (1 - body.g) / kTintDivisor, (1 - body.b) / kTintDivisor};
    text = fillPlaceholder(std::move(text), "<b>", "<b><#" + ColorToHex(tint) + ">");
    return fillPlaceholder(std::move(text), "</b>", "</color></b>");
}

// Sets every button set on or off, so none is left over from the previous speaker. `hide` is not
// touched: a panel that has been dismissed stays down even with a new text.
void BigSpeechBubble::ShowMessage(const std::string& message, const DuckLook& anim, bool battle, bool training,
                                  bool wonder, bool mallard, bool saveTransfer) {
    text = message;
    showing = true;
    portray(anim);
    // The training set brings a picture of its own for the place of the portrait.
    duckImage->object().setActive(!training);
    battleButtons->setActive(battle);
    trainingButtons->setActive(training);
    wonderButtons->setActive(wonder);
    saveTransferButtons->setActive(saveTransfer);
    multiButtons->setActive(false);
    emptyButtons->setActive(!battle && !training && !wonder && !saveTransfer);
    battleButton->mallard = mallard;
}

void BigSpeechBubble::ShowMultiMessage(std::queue<std::string> messages, const DuckLook& anim, bool tutorialMessage,
                                       bool rambler, bool agentMessage, int agentId) {
    // Keeps a repeated call from throwing a running talk back to its first page.
    if (showing) return;
    // The queue must not be empty here. Of three pages, the first is shown at once and two are
    // left for the button.
    ShowMessage(messages.front(), anim, false, false, false, false, false);
    emptyButtons->setActive(false);
    multiButtons->setActive(true);
    messages.pop();
    messagesToShow = std::move(messages);
    // These are set after ShowMessage and stay until the last page has been dismissed.
    tutorial = tutorialMessage;
    ramble = rambler;
    agent = agentMessage;
    agentID = agentId;
}

void BigSpeechBubble::portray(const DuckLook& speaker) {
    // Rebuilding the duck is only worthwhile for a different look, and the serialised string tells
    // the looks apart.
    if (duckImage->serialisedString == speaker.toString()) return;
    // Assigns only the look and leaves the rest of the portrait's avatar as it is.
    static_cast<DuckLook&>(*duckImage) = speaker;
    duckImage->UpdateDuck();
}

void BigSpeechBubble::update() {
    // Unscaled time lets the panel slide even when the game's clock is slowed or stopped.
    const float step = kSlidesPerSecond * Time::unscaledDeltaTime();
    const float before = i;
    i = clamp01(isOpen() ? i + step : i - step);
    // A curve value of 0 puts the panel 5 units below its resting place, 1 puts it there, and more
    // than 1 carries it briefly beyond.
    if (i != before) SetLocalPosY(object(), (animationIn.evaluate(i) - 1) * kSlideDistance);
    sheet->setActive(i > 0);
    // Refilled while the panel is down, so that the beak also moves when the same text is shown
    // again and the label does not change.
    if (before == 0) talking_ = kTalkSeconds;
    if (isOpen()) showPage();
}

void BigSpeechBubble::showPage() {
    // The comparison is with the tinted text, since that is what the label holds.
    if (const std::string page = tintBold(text, *duckImage); page != textBox->text()) {
        textBox->setText(page);
        talking_ = kTalkSeconds;
    }
    talking_ -= Time::unscaledDeltaTime();
    duckImage->object().get<AnimationControl>().setCurrentState(talking_ > 0 ? "talk_side" : Animations::standSide);
}

void SmallSpeechBubble::ShowMessage(const std::string& message, const AnimationAvatarNoXML& anim) {
    SetPos(object(), anim.object().position().xy() + kAboveSpeaker);
    textString = message;
    text->setText(tintBold(message, anim));
    showing = true;
}

void SmallSpeechBubble::update() {
    // Growing takes two thirds of a second and shrinking half a second.
    i = clamp01(i + (showing ? kGrowthPerSecond : -kShrinkingPerSecond) * Time::deltaTime());
    bubble->object().parent()->setActive(i > 0);
    if (i > 0) growTo((showing ? animationIn : animationOut).evaluate(i));
}

void SmallSpeechBubble::growTo(float share) {
    const Vec2 size = Vec2{width, height} * share;
    bubble->size = size;
    // Scaling the text, where narrowing its box would do, keeps its lines from being broken anew in every frame.
    text->setBox(Vec2{width, height} * kTextShare);
    text->object().scaled(share);
    text->color.a = std::min(kTextLead * i, 1.f);

    // It grows from its tail, and leans away from the edge of the view.
    const Rect view = Camera::main().bounds();
    // With a full width of 4, the reach is 2.15. In a view that ends at x = 8, a speaker at 7 has
    // the bubble centred on 5.85, a lean of -1.15, within the limit of 2 - 0.6 = 1.4.
    const float x = object().position().x, reach = size.x / 2 + kViewMargin;
    const float maxLean = std::max(size.x / 2 - kCornerRoom, 0.f);
    const float lean = clamp(clamp(x, view.min.x + reach, view.max.x - reach) - x, -maxLean, maxLean);
    SetLocalPos(*bubble->object().parent(), {lean, kTailRoom + size.y / 2});
    // Takes the lean back, so the tail stays over the speaker while the bubble shifts.
    SetLocalPos(*point, {-lean, -size.y / 2});
    point->scaled(std::min(kTailLead * share, 1.f));
}

void ClickToContinueMessage::onMouseUpAsButton() {
    Log::info("click");
    BigSpeechBubble& panel = *CameraLinks::get().bigSpeechBubble;
    // While pages remain, a press only replaces the text; the ending waits for the press on the
    // last page.
    if (!panel.messagesToShow.empty()) {
        panel.text = std::move(panel.messagesToShow.front());
        panel.messagesToShow.pop();
        return;
    }
    Log::info("IT IS {}THE TUTORIAL", panel.tutorial ? "" : "NOT ");
    if (panel.tutorial) {
        tutorialArrow->setActive(true);
        tapHighlight->setActive(true);
    } else if (panel.agent) {
        learnFrom(panel.agentID);
    } else if (panel.ramble) {
        progressOf(NpcId::kRambler) = 1;
        giveItem(kRamblersGift, Inventory::Types::WEAPON, kRamblersGiftLevel);
    }
    // Cleared so that a later talk does not repeat this ending.
    panel.tutorial = panel.agent = panel.ramble = false;
    panel.hide = true;
}

}  // namespace mire
