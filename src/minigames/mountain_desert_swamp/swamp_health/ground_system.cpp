/*
 * Lays a course of blocks that meet door to door, and runs the drops that fall on it. awake lays
 * the first blocks through addblock, which sets a template at the running edge and names it, so
 * that DesignBlock::start hangs a watcher on it. Once the camera has left the block behind, the
 * watcher has a new one laid and destroys its own, which keeps the number of blocks constant.
 * enterpos, y_deltapos and difficult carry over from block to block.
 */
#include "minigames/mountain_desert_swamp/swamp_health/ground_system.h"

#include <charconv>
#include <optional>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "engine/scene.h"

namespace mire {
namespace {

/// The left edge of each block overlaps the previous one by this much, so no seam shows.
constexpr float kOverlap = 0.025f;
/// Copies that are already drops, or the drop that has just been let go, do not splash a drop point.
constexpr float kFreshDropSeconds = 0.05f;

/// Counts a drop point's `counter` on, and once it passes `interval` lets a deadly drop fall that lasts `seconds`.
void drip(Object& point, float& counter, float interval, const Template& drop, float seconds) {
    counter += Time::deltaTime();
    if (counter <= interval) return;
    counter = 0;
    if (!drop) return;
    Object& falling = instantiate(drop, point.position());
    falling.name = "dead";
    falling.with<RemoveSelf>(seconds);
}

// Empty text gives one empty piece, so the result has at least one element for chooseBlock to
// index.
std::vector<std::string> splitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        pieces.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) return pieces;
        from = comma + 1;
    }
}

/// A whole number with blanks around it allowed, as the table writes them.
std::optional<int> readWhole(const std::string& piece) {
    const std::size_t first = piece.find_first_not_of(" \t");
    const std::size_t last = piece.find_last_not_of(" \t");
    if (first == std::string::npos) return {};
    int value = 0;
    const char* end = piece.data() + last + 1;
    const auto [stop, error] = std::from_chars(piece.data() + first, end, value);
    // The number must fill the whole trimmed piece: " 12 " gives 12, while "1 2" and "7a" give
    // nothing.
    if (error != std::errc() || stop != end) return {};
    return value;
}

}  // namespace

void GroundSystem::awake() {
    for (int i = 0; i < numberOfStartObjects; ++i) {
        addblock(starttype, kKeepDifficulty);
        Log::info("i tried");
    }
    const int templates = static_cast<int>(groundlist.size());
    for (int i = numberOfStartObjects; i < numberOfObjectsAtOnce; ++i) addblock(Random::integer(1, templates - 1));
}

int GroundSystem::chooseBlock() {
    const int templates = static_cast<int>(groundlist.size());
    if (!useDifficultLevel) return Random::integer(1, templates - 1);

    const difficult_index* taken = nullptr;
    for (const difficult_index& row : difficultlist) {
        // The last row below the current difficulty wins, so the rows must rise. With rows at 8,
        // 16 and 26, a difficulty of 17 takes the row of 16, while exactly 16 still takes the row
        // of 8.
        if (row.difficult < difficult) taken = &row;
    }
    const std::vector<std::string> pieces = splitAtCommas(taken ? taken->patAllow : "");
    const int index = Random::integer(0, static_cast<int>(pieces.size()) - 1);
    const std::optional<int> picked = readWhole(pieces[index]);
    // Having no row also ends here, since the empty list yields an empty piece.
    if (!picked) {
        const float threshold = taken ? taken->difficult : difficultlist.empty() ? 0 : difficultlist.front().difficult;
        Log::warning("error At difficult: {}\npat allow: {}\nneed number instead of:[{}]", threshold, index,
                     pieces[index]);
        return 1;
    }
    return *picked == 0 ? Random::integer(1, templates - 1) : *picked;
}

void GroundSystem::addblock(int type, float pdifficult) {
    if (type == 0) {
        if (useDifficultLevel && pdifficult != kKeepDifficulty) difficult = pdifficult;
        type = chooseBlock();
    }
    if (type < 0 || type >= static_cast<int>(groundlist.size())) type = 1;
    Log::info("{}", type);

    Object& block = instantiate(groundlist[type]);
    const DesignBlock& design = block.get<DesignBlock>();
    const float width = design.width;
    y_enterpos = design.enter->localPosition().y;
    const float exitY = design.exit->localPosition().y;

    // The origin is the block's middle: with enterpos -8 and width 10 it lands at -3.0125, and the
    // next enterpos is 1.975. The height puts the "enter" door at y_deltapos.
    block.setPosition({enterpos + (width - kOverlap) / 2, y_deltapos - y_enterpos, block.position().z});
    enterpos += width - kOverlap;
    y_deltapos += exitY - y_enterpos;
    // DesignBlock::start needs to find this name, or the block gets no watcher and stays.
    block.name = DesignBlock::kLaid;
    difficult += 1;
}

void DesignBlock::start() {
    if (object().name != kLaid) return;
    object().with<DesignBlockruntime>();
    const Ref<GroundSystem> ground = Camera::main().object().find<GroundSystem>();
    const float coinrate = ground ? ground->coinrate : 100;
    const std::vector<Ref<Object>> children = object().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // With a coinrate of 70, a draw above 70 removes the coin, about 30 in a hundred; at 100
        // no draw is high enough.
        if ((*child)->name == "coin" && coinrate < Random::range(1, 100)) (*child)->destroy();
    }
}

void DesignBlock::DesignBlockruntime::update() {
    const DesignBlock& design = object().get<DesignBlock>();
    if (Camera::main().object().position().x <= object().position().x + 2 * design.width) return;
    if (object().name != kLaid) return;
    Camera::main().object().get<GroundSystem>().addblock(0, GroundSystem::kKeepDifficulty);
    object().destroy();
}

void droppoint::update() { drip(object(), dropcounter, droptime, dropObject, 1.5f); }

void droppoint::onTriggerEnter(Collider& other) {
    // drip sets dropcounter to zero as it lets a drop go, so the new drop, which starts inside
    // this trigger, causes no splash.
    if (other.object().tag != "Coin" && dropcounter > kFreshDropSeconds) Drop();
}

// Makes just the splash; the falling drops come from update. The duck's control calls this too
// when it runs into the point.
void droppoint::Drop() {
    if (splash) instantiate(splash, object().position());
}

void droppoint1::awake() { dropcounter = Random::range(0, droptime); }

void droppoint1::update() { drip(object(), dropcounter, droptime, dropObject, droplength); }

void RemoveSelf::update() {
    tc += Time::deltaTime();
    if (tc > droplength) object().destroy();
}

}  // namespace mire
