/*
 * Drives one layered duck and spawns others. In each frame update() picks a state from the held
 * keys, unless AtState is set; the dropdown sets it through ChangeAction, and an empty string
 * gives control back to the keys. The remaining methods are called from buttons, and change the
 * duck's avatar or create a new one from a document.
 */
#include "debug/test_animation.h"

#include "engine/input/input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "look/duck.h"

namespace mire {
namespace {

using KV_API::AnimationAvatar;

constexpr float kSpawnHalfWidth = 5, kSpawnDepth = 500, kDepthPerDuck = 0.005f;
constexpr Color kRed{1, 0, 0};

/// Of the keys that are held, the last in this list wins.
constexpr struct {
    Key key;
    const char* state;
    float facing = 0;
} kDrivingKeys[] = {
    {Key::w, "walk_back"},   {Key::a, "walk_side", -1},  {Key::s, "walk_front"},        {Key::d, "walk_side", 1},
    {Key::up, "stand_back"}, {Key::down, "stand_front"}, {Key::left, "stand_side", -1}, {Key::right, "stand_side", 1},
};

}  // namespace

// Stores the document under the key that newDuckStringXML names in "PlayerPrefs:MyDuck", so this
// must run before that button is used.
void TestAnimation::awake() { KV_API::PlayerPrefs_History::SetString("MyDuck", MyDuckAvatar.text()); }

void TestAnimation::update() {
    if (!duck) return;
    const char* state = "stand_front";
    // There is no break, so a later row replaces the state. Holding A and Up gives "stand_back",
    // but the duck still turns left, as only rows with a facing touch the scale.
    for (const auto& row : kDrivingKeys) {
        if (!Input::keyHeld(row.key)) continue;
        state = row.state;
        const Vec3 scale = duck->localScale();
        // Taking abs first keeps repeated frames from flipping the duck back: with x = -0.45, a
        // facing of 1 gives 0.45 and -1 gives -0.45.
        if (row.facing != 0)
            duck->setLocalScale({row.facing * std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    }
    duck->get<AnimationControl>().gotoAndPlay(AtState.empty() ? state : AtState);
}

void TestAnimation::AvatarStringXML() { Log::info("{}", avatar().toXMLString()); }

void TestAnimation::Test() {
    Log::info("Test");
    const auto layer = [this](const std::string& path) { return avatar().avatar.find("/duck_all/DuckBody/" + path); };
    // A layer that is not found gives null and is skipped, here and below.
    for (auto* clothes : {layer("DuckFace/hat"), layer("costume")}) {
        if (clothes) clothes->sprite = 2;
    }
    auto* const wingTop = layer("wing_top_obj/wing_top");
    if (wingTop) Log::info("{}", wingTop->path);
    for (auto* feathers : {layer("body"), wingTop, layer("wing_under_obj/wing_under")}) {
        if (feathers) feathers->setColorSetting(kRed);
    }
    AvatarStringXML();
    AvatarUpdate();
}

void TestAnimation::newDuckXML() {
    AnimationAvatar::CreateNewAvatar(duckMasterTemplate, nextSpawnPoint(), testDuckXML);
}

void TestAnimation::newDuckStringXML() {
    AnimationAvatar::CreateNewAvatar(duckMasterTemplate, nextSpawnPoint(), "PlayerPrefs:MyDuck");
}

Vec3 TestAnimation::nextSpawnPoint() {
    ++depth;
    // `depth` starts at 1 and rises first, so the first duck stands at 500 - 0.005 * 2 = 499.99
    // and the next at 499.985.
    return {Random::range(-kSpawnHalfWidth, kSpawnHalfWidth), 0, kSpawnDepth - kDepthPerDuck * depth};
}

void TestAnimation::ChangeAction() {
    // Stays set after this call, so update() goes on playing the chosen state whatever keys are
    // held.
    AtState = DropDown->selected();
    const auto names = [this](std::string_view facing) { return AtState.find(facing) != AtState.npos; };
    if (const auto look = scene().find<AnimationAvatarNoXML>()) {
        // "walk_back" turns the other duck up and "stand_front" down; a state with neither word,
        // such as "walk_side", turns it right.
        look->ChangeDirection(names("front") ? Facing::down : names("back") ? Facing::up : Facing::right);
    }
    duck->get<AnimationControl>().gotoAndPlay(AtState);
}

}  // namespace mire
