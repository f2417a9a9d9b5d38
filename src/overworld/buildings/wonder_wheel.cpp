/*
 * Runs the prize wheel from the first drag to the payment. In each frame update moves the camera,
 * takes the speed from the pointer, turns the wheel, slows it and flaps the clicker. A fast
 * release or a pad button sets `spinning`, and only a spinning wheel that has almost stopped
 * reaches stopAndPay. That sets `span`, after which update leaves the wheel alone, so one visit
 * pays once. WinPrize then hands out levels, an item or coins, and leaves a picture of it in
 * wonIcon.
 */
#include "overworld/buildings/wonder_wheel.h"

#include "battle/rewards/you_won_dialogue.h"
#include "core/items.h"
#include "core/player_info.h"
#include "engine/camera.h"
#include "engine/data.h"
#include "engine/draw/label.h"
#include "engine/input/input.h"
#include "engine/time.h"
#include "menus/prizes/prize_dialogues.h"
#include "overworld/buildings/wonder_wheel_guy.h"
#include "shell/extension_methods.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/input/gamepad_detector.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/skill_bar.h"
#include "text/translator.h"

namespace mire {
namespace {

constexpr float kFirstAngle = 280;
// At 0.99 a frame, a spin that starts at 10 degrees a frame needs about 619 frames to fall below
// the stopping speed, and turns nearly 1000 degrees on the way.
constexpr float kSpeedKeptPerFrame = 0.99f, kTopSpeed = 50;
/// A release above the first speed spins the wheel; the camera closes in below the second, and it stops at the third.
constexpr float kFlickSpeed = 1, kZoomSpeed = 0.5f, kStopSpeed = 0.02f;
constexpr int kSlowestPadSpin = 10, kFastestPadSpin = 19;

constexpr Vec3 kRestingCamera{0, 0, -10}, kZoomedCamera{0, 2.29f, -10};
constexpr float kZoomedCameraSize = 2.8f, kZoomInPerFrame = 1.f / 16, kZoomOutPerFrame = 1.f / 4;

constexpr float kClickerReturnPerFrame = 1.f / 16, kLeastKick = 20, kKickPerSpeed = 10, kGreatestKick = 50;
constexpr float kSegmentStep = 0.2f;

constexpr int kXPPerLevel = 100;
/// From these on, a prize has the next greater fanfare.
constexpr int kManyCoins = 100, kFineItemLevel = 3, kManyLevels = 16;
// The value is passed on as a number to choose the sound, so the order matters.
enum Fanfare { kGrand, kGood, kModest };

void play(Fanfare fanfare) {
    SFX::PlaySoundEffectWithID(SFX::SoundEffect::wonderWheelPrize, fanfare, 1, 1, 0, /*lowerMusicVolume=*/true);
}

// Leaves out the crown, quest items, and whatever the player already has. The crown is looked up
// by its word, which must therefore stay in the item list.
bool canBeWon(const Items::Item& item) {
    // The ending is shown only to a champion who has no crown yet, so the wheel must not hand it out first.
    const Items::Key& crown = *Items::findKey("grandTournamentCrown");
    if (item.itemId == crown.id && item.type == crown.type) return false;
    return item.winnable && item.type != Inventory::Types::QUEST && !Inventory::Contains(item.name);
}

WonderWheel::Prize readPrize(const Data& row) {
    using enum WonderWheel::PrizeTypes;
    // The columns decide the type: "item" comes before "levels", and a row with neither pays
    // coins.
    const WonderWheel::Prize prize{.name = row["name"].text(),
                                   .type = row.has("item")     ? ITEM
                                           : row.has("levels") ? LEVELS
                                                               : COINS,
                                   .coinValue = row.integer("coins", 0),
                                   .itemLevel = row.integer("item", 0),
                                   .levelCount = row.integer("levels", 0),
                                   .color = row["color"].color()};
    // An item prize needs coins too, because WinPrize falls back on them when there is no item
    // left to win.
    if ((prize.type == LEVELS ? prize.levelCount : prize.coinValue) <= 0) row.fail("it pays nothing");
    if (prize.type == ITEM && (prize.itemLevel < 1 || prize.itemLevel > Inventory::kMaxLevel)) {
        row.fail("no item has that level");
    }
    return prize;
}

}  // namespace

std::vector<WonderWheel::Prize> WonderWheel::readPrizes(const Data& table) {
    std::vector<Prize> all;
    for (const Data& row : table["prizes"].items()) all.push_back(readPrize(row));
    if (std::ssize(all) != kSegmentCount) table["prizes"].fail("the wheel has twelve wedges");
    return all;
}

void WonderWheel::awake() {
    SetRotation(object(), kFirstAngle);
    // Read after the angle is set, since the segment follows from it.
    currentLocation = GetLocation();
    // Coming in is enough to close this spot for a while, whether or not the wheel is spun.
    WonderWheelGuy::markVisited();
}

int WonderWheel::GetLocation() const {
    // Finds the first bound above the angle, so the bounds must ascend. With bounds at 30, 60 and
    // so on, the first angle of 280 lies below 300, which is segment 9, and exactly 30 already
    // counts as segment 1.
    const auto bound = std::ranges::upper_bound(segmentAngles, normalisedRotation(object().angle()));
    return bound == segmentAngles.end() ? -1 : static_cast<int>(bound - segmentAngles.begin());
}

void WonderWheel::update() {
    // Comes before the early return, so the camera still draws back after the prize is paid.
    moveCamera();
    if (span) {
        // Keeps the selector on its first option once the wheel is done, except while time is
        // stopped.
        if (Time::timeScale > 0) selector->GoToSelection(0);
        return;
    }

    // Goes before the turn, so that the speed found from the pointer brings the wheel under it in
    // the same frame.
    followPointer();
    Rotate(object(), rotationSpeed);
    rotationSpeed = clamp(rotationSpeed * kSpeedKeptPerFrame, -kTopSpeed, kTopSpeed);
    flapClicker();
    // Both tests ask for `spinning`; otherwise a wheel at rest, or one dragged slowly, would zoom
    // in and pay.
    if (spinning && std::abs(rotationSpeed) < kZoomSpeed) cameraZoom = true;
    if (spinning && std::abs(rotationSpeed) < kStopSpeed) return stopAndPay();

    // A pad has no flick to measure, so a button press draws the speed at random. It takes effect
    // in the next frame.
    if (GamepadDetector::gamepadMode && GamepadDetector::GamepadButtonPushed()) {
        startSpin();
        rotationSpeed = Random::integer(kSlowestPadSpin, kFastestPadSpin);
    }
}

void WonderWheel::moveCamera() const {
    Camera& camera = Camera::main();
    const float share = cameraZoom ? kZoomInPerFrame : kZoomOutPerFrame;
    // Covers a fixed share of the remaining way each frame, so the move starts fast and eases out:
    // the size goes from 5.4 to about 5.24 in the first frame of zooming in.
    camera.object().setPosition(lerp(camera.object().position(), cameraZoom ? kZoomedCamera : kRestingCamera, share));
    camera.orthographicSize = lerp(camera.orthographicSize, cameraZoom ? kZoomedCameraSize : kRestingCameraSize, share);
}

void WonderWheel::followPointer() {
    const float pointer = (GetWorldMousePosition(Camera::main()) - object().position()).xy().angle();
    // The short way round: a whole turn left in the difference would pass for a mighty flick.
    if (dragging) rotationSpeed = deltaAngle(object().angle(), pointer + startRotation);

    // A spinning wheel cannot be grabbed, so its outcome cannot be steered by dragging.
    const bool held = Input::mouseHeld() && !spinning;
    if (held && !dragging) startRotation = object().angle() - pointer;
    // `dragging` still holds the last frame's value here, which is how a release is noticed. A
    // slower release lets the wheel coast to rest without a prize, and it can be dragged again.
    if (!held && dragging && std::abs(rotationSpeed) > kFlickSpeed) startSpin();
    dragging = held;
}

void WonderWheel::startSpin() {
    spinning = true;
    speechBubble->Play();
}

void WonderWheel::flapClicker() {
    clickerRotation -= clickerRotation * kClickerReturnPerFrame;
    const int segment = GetLocation();
    // Stores the new segment and compares the old one in a single step, so each change kicks the
    // clicker and ticks once.
    if (std::exchange(currentLocation, segment) != segment) {
        // A speed of 2 kicks by 40 degrees, and from 3 on the kick stays at 50. The clicker is
        // thrown against the sign of the speed, and the tick is higher the faster the wheel turns.
        const float kick = std::min(kGreatestKick, std::abs(rotationSpeed) * kKickPerSpeed + kLeastKick);
        clickerRotation = -Sign(rotationSpeed) * kick;
        constexpr float kTickVolume = 0.7f;
        const float pitch = 1 + inverseLerp(0, kTopSpeed, std::abs(rotationSpeed));
        SFX::PlaySoundEffectWithID(SFX::SoundEffect::pinwheel, 0, kTickVolume, pitch);
    }
    SetRotation(*clicker, clickerRotation);
}

void WonderWheel::stopAndPay() {
    spinning = cameraZoom = false;
    // Set before the prize is handed out, so no later frame can get here again. The speed is
    // zeroed too, which keeps the winning segment fixed for whoever asks afterwards.
    span = true;
    rotationSpeed = clickerRotation = 0;
    SetRotation(*clicker, 0);
    congratsBubble->Play();
    WinPrize(GetLocation());
}

// Throws for an id outside the list, including the -1 that GetLocation can return.
void WonderWheel::WinPrize(int id) {
    const Prize& prize = prizes.at(id);
    Log::info("You won {}", prize.name);
    if (prize.type == PrizeTypes::LEVELS) {
        IncreaseRandomSkillLevel(prize.levelCount);
        play(kModest);
        play(prize.levelCount >= kManyLevels ? kGrand : kGood);
    } else if (prize.type == PrizeTypes::ITEM && CollectRandomItem(prize.itemLevel)) {
        play(prize.itemLevel >= kFineItemLevel ? kGrand : kGood);
    } else {
        payCoins(prize.coinValue);
    }
}

void WonderWheel::payCoins(int amount) {
    PlayerInfo::addCoins(amount);
    wonIcon = "ui/coins";
    YouWonDialogue::instance->object().setActive(true);
    // In the player's language, as after a battle.
    YouWonDialogue::instance->Init(amount);
    // Coins never get the grand fanfare, however many there are.
    play(amount >= kManyCoins ? kGood : kModest);
}

bool WonderWheel::CollectRandomItem(int level) {
    if (Items::items.empty()) Items::InitItems();
    std::vector<const Items::Item*> candidates;
    for (const auto& item : Items::items) {
        if (canBeWon(*item)) candidates.push_back(item.get());
    }
    // Has to come before the pick, which needs at least one candidate. Nothing has been granted
    // yet, so the caller is free to pay coins instead.
    if (candidates.empty()) return false;

    const Items::Item& item = *Random::pick(candidates);
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::wonderWheelPrize);
    std::string kind(Inventory::kindName(item.type));
    for (char& letter : kind) letter = static_cast<char>(std::tolower(letter));
    Log::info("You won {} {}", item.name, kind);

    Inventory::grant(item.itemId, item.type, level);
    wonIcon = item.icon;
    NewItemDialogue::instance->object().setActive(true);
    NewItemDialogue::instance->Init(item.itemId, item.type, level);
    return true;
}

// Each skill is paired with a pointer to its experience, so one pick settles both what is raised
// and what the text and picture show. Sixteen levels add 1600 points.
void WonderWheel::IncreaseRandomSkillLevel(int amount) {
    using enum Levels::Skills;
    const std::pair<Levels::Skills, float*> skills[] = {{health, &Levels::healthXP},
                                                        {speed, &Levels::speedXP},
                                                        {special, &Levels::specialXP},
                                                        {defence, &Levels::defenceXP},
                                                        {power, &Levels::powerXP}};
    SFX::PlayRandomSoundEffect(SFX::SoundEffect::wonderWheelPrize);
    const auto [skill, xp] = Random::pick(skills);
    *xp += amount * kXPPerLevel;
    wonIcon = skillIcon(skill);
    const std::string text =
        fillPlaceholder(Translator::GetTranslation(Word::grantLevels), "<x>", std::to_string(amount));
    congratText->setText(fillPlaceholder(text, "<skill>", Translator::GetTranslation(skillWord(skill))));
}

// The wedge's own angle within the wheel, kept because lateUpdate overwrites the rotation.
void WheelSegment::awake() { restAngle_ = object().localAngles().z; }

// Rounded from the parent's angle, not its own: the roundings would add up, and show another prize than is paid.
void WheelSegment::lateUpdate() {
    object().setPosition({});
    // An angle of 265.33 is 1326.65 steps, which rounds to 1327 and gives 265.4.
    SetRotation(object(), roundToInt((object().parent()->angle() + restAngle_) / kSegmentStep) * kSegmentStep);
}

}  // namespace mire
