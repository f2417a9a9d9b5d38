/*
 * Plays one stretch of the game through a player's clicks, taps and walks, and answers with a JSON
 * account of it. Campaign::play() brings the game to the overworld, looks at the current world,
 * then either trains there or plays the world's leg, and saves before it reports. Decisions come
 * straight from the game's own globals (levels, progress, purse, inventory), so a later stretch
 * picks up from what is saved. A watcher on the Playtest books changes of the purse meanwhile. A
 * step that cannot be done throws through fail(), which skips both the save and the report.
 */
#include "playtest/campaign.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "battle/battle_control.h"
#include "battle/battle_duck.h"
#include "core/inventory.h"
#include "core/items.h"
#include "core/levels.h"
#include "core/overworld_globals.h"
#include "core/player_info.h"
#include "core/training_game.h"
#include "engine/camera.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "overworld/buildings/shop_stock.h"
#include "overworld/camera/camera_links.h"
#include "overworld/people/cast.h"
#include "overworld/people/gifts.h"
#include "overworld/people/npc.h"
#include "overworld/people/speech_bubbles.h"
#include "playtest/band.h"
#include "playtest/game_hooks.h"
#include "playtest/playtest.h"
#include "playtest/reports.h"
#include "playtest/walker.h"
#include "shell/transition.h"

namespace mire {
namespace {

using Json = nlohmann::ordered_json;
using Inventory::Types;
namespace Globals = OverworldGlobals;

// Nothing in here catches this, so it ends the whole stretch. Use it for steps that the road
// cannot do without; setbacks that play can survive go into the book's `lost` list instead.
[[noreturn]] void fail(const std::string& problem) { throw std::runtime_error(problem); }

// ---- What the guide knows of the road

/// A world's stretch of the road: what lies about that is worth picking up, and who is worth beating, in order.
struct Leg {
    Worlds world;
    // Each word has to be known both to Items::findKey(), whose result is dereferenced unchecked,
    // and to Walker::placeOf().
    std::vector<const char*> finds;
    // Names of cast members: findCastMember() is dereferenced for each of them, so a misspelt one
    // is not caught here.
    std::vector<const char*> challengers;
};

// legOf() picks a leg by the world's number and does not compare the `world` field, so the entries
// must stay in the order of the Worlds values.
const std::array kRoad{
    Leg{Worlds::FARM, {"farmerHat"}, {"pip", "melonFan", "partyGuest", "farmer"}},
    Leg{Worlds::FOREST, {"ivyHat", "boomerang"}, {"puddleJumper", "gardener", "thrower"}},
    Leg{Worlds::MOUNTAINS, {"steelHelmet", "iceHockeyMask"}, {"goalie", "scamp", "miner", "hero"}},
    Leg{Worlds::DESERT, {"flamethrower"}, {"clown", "outlaw", "stormChaser"}},
    Leg{Worlds::SWAMP, {"bubbleWrapSuit"}, {"shrub", "sidekick", "witch", "plumber"}},
    Leg{Worlds::CITY, {}, {"rockStar", "robot", "knight"}},
};

// Runs parallel to Levels::kSkills: trainSkill() uses one index for the skill and for its button.
// grindCoins() also counts on the first being the button for Skills::power.
constexpr std::array kSkillButtons{"Power", "Speed", "Defence", "Health", "Special"};
// Indexed by the world's number less 2, and the same index is added to NpcId::kFirstTeacher, so
// the order matters twice.
constexpr std::array kTeachers{"jumpScout", "climbScout", "flyScout", "swimScout"};

int worldNumber(Worlds world) { return static_cast<int>(world); }
/// The tournament desk's, as it shows it.
int fee(Worlds world) { return 5 * (static_cast<int>(world) + 1); }
// There is no upper check, so callers must keep the City out; play() and playLeg() both test for
// it before they get here.
Worlds nextWorld(Worlds world) { return static_cast<Worlds>(worldNumber(world) + 1); }
const Leg& legOf(Worlds world) { return kRoad.at(static_cast<std::size_t>(worldNumber(world))); }
std::string worldName(Worlds world) { return WorldMap::get().areaOf(world).name; }

/// The level that the world's dojo trains up to, as its board says.
int capLevel(Worlds world) { return std::min(5, worldNumber(world) + 1) * 20; }
// Every skill has to be at the cap. For world number 2 that is min(5, 3) * 20 = 60; from number 4
// on it stays at 100.
bool trained(Worlds world) {
    return std::ranges::all_of(Levels::kSkills,
                               [&](Levels::Skills skill) { return Levels::GetLevel(skill) >= capLevel(world); });
}
// The progress list has no slot for world number 0: asking for it would turn the index into -1 and
// make at() throw. playLeg() therefore leaves the Farm out.
bool tournamentWon(Worlds world) { return Globals::tournamentProgress.at(worldNumber(world) - 1) > 0; }
// Both are needed because the City's teacher is visited after its tournament; a save made between
// the two still has a leg to play.
bool finished() { return tournamentWon(Worlds::CITY) && Globals::canSwim; }

// ---- What gear is worth, as the shop's and the inventory's cards show it

float weaponScore(const Items::Weapon& weapon) {
    const auto at = [&](int stat) { return weapon.GetUpgradedStat(stat); };
    // Specials count for less than plain hits. With upgraded stats of 10 base, 5 elemental, 20
    // special and 10 special elemental the score is 15 + 0.3 * 30 = 24.
    constexpr float kShareOfSpecials = 0.3f;
    return at(weapon.baseDamage) + at(weapon.elementalDamage) +
           kShareOfSpecials * (at(weapon.specialDamage) + at(weapon.specialElementalDamage));
}

/// The element of the weapon that the next opponent wields, as its card shows it; none between fights.
Items::Element dressedAgainst = Items::Element::none;

// The score depends on `dressedAgainst` as well as on the armour, so scores taken before and after
// that changes cannot be compared.
float armourScore(const Items::Armour& armour) {
    const auto at = [&](float stat) { return armour.GetUpgradedStat(stat); };
    const std::map<Items::Element, float> protection{{Items::Element::fire, at(armour.fireProtection)},
                                                     {Items::Element::water, at(armour.waterProtection)},
                                                     {Items::Element::earth, at(armour.earthProtection)},
                                                     {Items::Element::electricity, at(armour.electricityProtection)}};
    // Against a known element the other three protections count for nothing. An element without an
    // entry in the map would make at() throw.
    if (dressedAgainst != Items::Element::none) return at(armour.baseProtection) + protection.at(dressedAgainst);
    // With base 8, fire 4, earth 8 and nothing else, the general score is 8 + 0.25 * 12 = 11,
    // while against earth the same piece scores 8 + 8 = 16.
    constexpr float kShareOfElements = 0.25f;
    float elements = 0;
    for (const auto& [element, share] : protection) elements += share;
    return at(armour.baseProtection) + kShareOfElements * elements;
}

// Having nothing scores 0: weapon id 0, or an armour id that finds no armour. bestOwned() starts
// from id 0 and so can compare it with real items.
float scoreOf(int id, Types type) {
    if (type == Types::WEAPON) return id == 0 ? 0 : weaponScore(*Items::getWeapon(id));
    const auto armour = Items::getArmour(id, type);
    return armour ? armourScore(*armour) : 0;
}

/// The same item at another level, for judging an upgrade or a purchase.
float scoreAtLevel(int id, Types type, int level) {
    const auto item = Items::GetItemFromIDAndType(id, type);
    // scoreOf() looks the item up again by id and type, so the wanted level has to sit on the
    // shared item during that call. It must be put back before anything else reads the item, or
    // the duck's gear would seem to change level.
    const int owned = std::exchange(item->level, level);
    const float score = scoreOf(id, type);
    item->level = owned;
    return score;
}

// Gives a reference into PlayerInfo, where 0 stands for nothing worn or wielded. Types other than
// weapon and hat fall through to the costume, so pass only those in kGear.
int& equippedId(Types type) {
    switch (type) {
        case Types::WEAPON: return PlayerInfo::weaponId;
        case Types::HAT: return PlayerInfo::hatId;
        default: return PlayerInfo::costumeId;
    }
}

constexpr std::array kGear{Types::WEAPON, Types::HAT, Types::COSTUME};

/// The best that the duck owns of that kind; 0 for none.
int bestOwned(Types type) {
    // The comparison is strict, so of two equal items the one earlier in the inventory wins, and
    // repeated calls settle on the same piece.
    int best = 0;
    for (const Inventory::Entry& entry : Inventory::inventory) {
        if (entry->type == type && scoreOf(entry->itemId, type) > scoreOf(best, type)) best = entry->itemId;
    }
    return best;
}

/// What the shop's dearest weapon, hat and costume cost together.
int shopsBest(Worlds world) {
    // A kind not met before starts at 0 through the map's operator[]. Weapons at 40 and 90, a hat
    // at 30 and a costume at 50 give 90 + 30 + 50 = 170, whether or not the duck owns them or
    // would want them.
    std::map<Types, int> dearest;
    for (const auto& shelf : shopStock().at(static_cast<std::size_t>(worldNumber(world))).shelves) {
        for (const Items::Key& key : shelf) {
            dearest[key.type] = std::max(dearest[key.type], Items::GetItemFromIDAndType(key.id, key.type)->cost);
        }
    }
    int sum = 0;
    for (const auto& [type, cost] : dearest) sum += cost;
    return sum;
}

// ---- The book: what this stretch of play took and paid

struct Book {
    double startTime = Time::unscaledTime();
    // The purse as watch() last saw it. It starts at what the duck already holds, so that old
    // coins are not booked as earned.
    int coins = PlayerInfo::coins;
    std::map<std::string, int> earned, spent;
    Json bought = Json::array(), grinding = Json::array(), lost = Json::array();
    // `worlds` is keyed by the world's name and has two writers: watch() adds the coins, shop()
    // the state of the purse at the shop.
    Json seen = Json::array(), fights = Json::array(), worlds = Json::object();
    std::set<std::string> played;

    /// Sorts every change of the purse by what the duck is doing, and by world.
    void watch() {
        // The exchange stores the new balance and hands back the old one, so 100 followed by 120
        // gives +20 and the next call gives 0. A gain and a loss between two calls are seen as
        // their sum.
        const int change = PlayerInfo::coins - std::exchange(coins, PlayerInfo::coins);
        if (change == 0) return;
        const std::string& where = scene().name();
        // Games are pooled under "training" and fights under "battles"; other scenes keep their
        // own name, so coins picked up on the map are filed under "Overworld".
        const bool training = TrainingGame::worldIn(where) || where == "RadiZozider";
        const std::string source = training ? "training" : where == "Battle" ? "battles" : where;
        (change > 0 ? earned[source] : spent[source]) += std::abs(change);
        // A world not booked before is a null value here. contains() answers false on it, and the
        // assignment below turns it into an object.
        Json& world = worlds[WorldMap::get().areaOf(Globals::currentWorld).name];
        const char* way = change > 0 ? "earned" : "spent";
        world[way] = (world.contains(way) ? world[way].get<int>() : 0) + std::abs(change);
    }
};

// ---- The player

class Campaign {
public:
    // The watcher captures this object's address, so a Campaign must stay where it was built for
    // as long as it is installed.
    explicit Campaign(Playtest& playtest) : playtest_(playtest), walker_(playtest) {
        playtest_.watcher = [this] { book_.watch(); };
    }
    // Takes the watcher away before the book it writes to is gone, also when fail() unwinds
    // through here.
    ~Campaign() { playtest_.watcher = {}; }

    std::string play();

private:
    Playtest& playtest_;
    Walker walker_;
    Book book_;
    std::string stop_;

    // -- hands and eyes

    Player& player() { return playtest_.player; }
    void wait(float seconds) { playtest_.wait(seconds); }
    // Tests before each step and once more after the last, so a condition that already holds costs
    // no frames, and one that comes true on the final frame still counts.
    bool waitFor(const std::function<bool()>& condition, float seconds) {
        for (int frames = roundToInt(seconds * Time::kFrameRate); frames > 0; --frames) {
            if (condition()) return true;
            playtest_.step();
        }
        return condition();
    }
    // Compares whole names, so looking for "slot1" is not satisfied by "slot12".
    static bool sees(std::string_view name) { return std::ranges::count(clickableNames(), name) > 0; }
    void press(std::string_view name) {
        player().click(name);
        playtest_.settle();
    }
    // The throwing form of Playtest::until(). Where a miss is to be tried again, as in enter(),
    // the plain one is called instead.
    void until(const std::string& sceneName, float seconds = 30) {
        if (!playtest_.until(sceneName, seconds)) fail("waited for " + sceneName + " in " + scene().name());
    }
    void backOnTheMap() {
        until("Overworld");
        wait(1);
        walker_.closeWhatIsOpen();
    }

    // -- the road

    void reachTheMap();
    void designADuck();
    void train(Worlds world);
    void trainSkill(Worlds world, std::size_t skill);
    void grindCoins(const std::string& reason);
    void playLeg(Worlds world);
    void pickUpFinds(Worlds world);
    /// Steps onto it, if the duck can, and reads what pops up.
    void pickUp(Cell at) {
        constexpr float kOnIt = 0.3f;
        // A failed walk is not reported from here. The quests notice it later, when their progress
        // has not moved.
        walker_.walkNear(at, kOnIt, 150);
        wait(0.5f);
        walker_.closeWhatIsOpen();
    }
    void fightChallengers(Worlds world);
    void doQuests(Worlds world);
    void winTournament(Worlds world);
    void learnFromTeacher(Worlds world);
    void goOn(Worlds world);

    // -- people

    bool talkTo(Worlds world, const char* name);
    bool fight(const std::string& who);
    bool challenge(Worlds world, const char* name);
    bool mallardQuest();

    // -- buildings and gear

    void enter(Cell door, const std::string& sceneName);
    void leave();
    void shop(Worlds world);
    void equipBest();
    /// Wears what best keeps off the element of that weapon, as a player who has read the opponent's card would.
    void dressFor(int weaponId) {
        // An id of 0 or less is an opponent without a weapon, which brings back the general
        // scoring. The element stays set after the fight, so upgrades bought after a loss are
        // judged against the same opponent.
        dressedAgainst = weaponId > 0 ? Items::getWeapon(weaponId)->element : Items::Element::none;
        equipBest();
    }
    // `spare` has no influence on what is bought; it only marks the entry in the report.
    bool upgradeSomething(int keep, bool spare = false);
    bool openSlotOf(int id, Types type);

    Json report() const;
};

// ---- Start-up and the designer

void Campaign::reachTheMap() {
    // Each look reacts to whatever scene is up and assumes no order of screens, so a new game and
    // an old save both get through. Two hundred looks half a second apart give about 100 seconds,
    // besides the time that the branches take.
    for (int look = 0; look < 200; ++look) {
        const std::string& now = scene().name();
        if (now == "Overworld" && GameHooks::isUncovered()) return wait(1);
        if (now == "TitleScreen" && GameHooks::isUncovered() && sees("start")) {
            press("start");
        } else if (now == "DuckDesigner" && GameHooks::isUncovered()) {
            designADuck();
        } else if (now == "Cutscene" && GameHooks::isUncovered()) {
            player().tap(Player::inView(0.5f, 0.5f));
        } else if (now == "LanguageSelect" && GameHooks::isUncovered() && sees("english")) {
            press("english");
        }
        wait(0.5f);
    }
    fail("never reached the overworld from " + scene().name());
}

void Campaign::designADuck() {
    stop_ = "a new duck";
    // Three choices are each confirmed with "next" before the name is typed.
    for (const char* choice : {"colour3", "next", "hair4", "next", "eye5", "next"}) press(choice);
    player().type("Pip");
    playtest_.settle();
    press("next");
    until("Cutscene");
}

// ---- Training

void Campaign::enter(Cell door, const std::string& sceneName) {
    // The duck stops on the cell below the door and then taps the door itself.
    if (!walker_.walkTo(door + kDown, 120)) fail("cannot reach the door of " + sceneName);
    // A tap may go unheeded, so it is repeated up to three times with 10 seconds for each. The
    // until() after the loop gives a last wait and throws if the scene still has not come.
    for (int tap = 0; tap < 3 && scene().name() != sceneName; ++tap) {
        player().tap(Player::over(door.centre()));
        playtest_.until(sceneName, 10);
    }
    until(sceneName);
    wait(1);
}

void Campaign::leave() {
    press("back");
    backOnTheMap();
}

void Campaign::train(Worlds world) {
    if (trained(world)) return;
    enter(Walker::doorOf(world, "Training"), "Training");
    for (std::size_t skill = 0; skill < Levels::kSkills.size(); ++skill) trainSkill(world, skill);
    leave();
}

void Campaign::trainSkill(Worlds world, std::size_t skill) {
    if (Levels::GetLevel(Levels::kSkills[skill]) >= capLevel(world)) return;
    const std::string game = TrainingGame{world, Levels::kSkills[skill]}.sceneName();
    press(kSkillButtons[skill]);
    until(game);
    book_.played.insert(game);
    constexpr int kMostRuns = 60;
    // The level is tested again right after the bot's run: one that reaches the cap must leave
    // before the checks below, since its game may not have ended yet. The wait after the loop
    // covers that case.
    for (int run = 1; Levels::GetLevel(Levels::kSkills[skill]) < capLevel(world); ++run) {
        playtest_.runBot(kLongestRunSeconds);
        if (Levels::GetLevel(Levels::kSkills[skill]) >= capLevel(world)) break;
        if (!GameHooks::hasEnded()) fail(game + " did not end");
        // Tested before the retry, so the sixtieth run is the last, and a game that hardly pays
        // cannot keep the stretch going for ever.
        if (run == kMostRuns) fail(game + " is still short of its cap after " + std::to_string(run) + " runs");
        wait(1);
        press("retry");
        until(game);
    }
    if (!waitFor(GameHooks::hasEnded, kLongestRunSeconds)) fail(game + " did not end at its cap");
    wait(1);
    press("back");
    until("Training");
}

/// Plays one of the world's games again for its coins alone; in the City, in the grand dojo, past level 100.
void Campaign::grindCoins(const std::string& reason) {
    const bool city = Globals::currentWorld == Worlds::CITY;
    const std::string dojo = city ? "GrandDojo" : "Training";
    // The City is clamped to the Swamp, so the grand dojo is asked for the Swamp's power game.
    const std::string game =
        TrainingGame{std::min(Globals::currentWorld, Worlds::SWAMP), Levels::Skills::power}.sceneName();
    const double start = Time::unscaledTime();
    const int coins = PlayerInfo::coins;
    enter(Walker::doorOf(Globals::currentWorld, dojo), dojo);
    // The grand dojo lists games by scene name and wants "play" as well; an ordinary dojo has a
    // button for each skill.
    press(city ? game : kSkillButtons[0]);
    if (city) press("play");
    constexpr int kRuns = 4;
    for (int run = 1; run <= kRuns; ++run) {
        until(game);
        playtest_.runBot(kLongestRunSeconds);
        if (!waitFor(GameHooks::hasEnded, kLongestRunSeconds)) fail(game + " did not end");
        wait(1);
        // The first three runs press "retry", for which the loop's until() waits again; the fourth
        // presses "back" to the dojo.
        press(run < kRuns ? "retry" : "back");
    }
    until(dojo);
    leave();
    // Dividing by 6, rounding and dividing by 10 gives minutes to one decimal: 95 seconds become
    // 15.8, then 16, then 1.6. The coins are counted from before the walk to the dojo.
    book_.grinding.push_back({{"for", reason},
                              {"world", worldName(Globals::currentWorld)},
                              {"game", game},
                              {"minutes", std::round((Time::unscaledTime() - start) / 6) / 10},
                              {"coins", PlayerInfo::coins - coins}});
}

// ---- People

bool Campaign::talkTo(Worlds world, const char* name) {
    // Both halves are needed: the open bubble does not say whose words it shows, and a person's
    // message flag can stay set when the bubble has closed.
    const auto talking = [name] {
        const Ref<Object> person = scene().findNamed(name);
        return person && person->get<NPC>().showingMessage && CameraLinks::get().bigSpeechBubble->isOpen();
    };
    const Cell at = Walker::placeOf(world, name);
    for (int approach = 0; approach < 3; ++approach) {
        if (walker_.walkTo(at, 150, talking) && waitFor(talking, 1)) {
            wait(0.6f);
            return true;
        }
        // One who has had its say, and was waved away or fought, speaks again to a duck that steps off and back.
        const Ref<Object> person = scene().findNamed(name);
        // Without a message the duck never got this person to speak, so no further approach is
        // made. Only a message left over from before is worth stepping off for.
        if (!person || !person->get<NPC>().showingMessage) return false;
        walker_.walkNear(Cell::at(Walker::duckAt()) + kDown + kDown, 0.3f, 10);
    }
    return false;
}

/// From the card's button to the knock-out, with the bot tapping the circle. True for a win.
bool Campaign::fight(const std::string& who) {
    // The caller must already have asked for the battle. This returns as soon as the KO screen
    // begins to give way, and leaves it to the caller to await the next fight, the map or the
    // ending.
    until("Battle");
    press("fight");
    const double start = Time::unscaledTime();
    playtest_.runBot(300);
    if (!GameHooks::hasEnded()) fail("a battle did not end");
    const BattleControl& battle = Camera::main().object().get<BattleControl>();
    // The outcome is read while the battle scene is still up, because `battle` refers to an object
    // in it.
    const bool won = battle.duck[BattleControl::player]->enemyDead;
    // Each duck keeps the other's hit points.
    const float left = battle.duck[BattleControl::enemy]->enemyHp / battle.HP[BattleControl::player];
    const Items::Key* weapon = Items::findKey(PlayerInfo::weaponId, Types::WEAPON);
    // "left" is a percentage of the duck's full hit points, never below 0: 30 of 120 is booked as
    // 25.
    book_.fights.push_back({{"who", who},
                            {"world", worldName(Globals::currentWorld)},
                            {"weapon", weapon ? weapon->word : "none"},
                            {"won", won},
                            {"left", std::round(100 * std::max(0.f, left))},
                            {"seconds", std::round(Time::unscaledTime() - start)}});
    if (!waitFor([] { return Transition::currentlyTransitioning; }, 10)) fail("the KO screen led nowhere");
    return won;
}

/// Beats somebody, upgrading once after a loss.
bool Campaign::challenge(Worlds world, const char* name) {
    const CastMember& member = *findCastMember(name);
    dressFor(member.weaponId);
    // Progress of 0 means not yet beaten, so somebody beaten in an earlier stretch is not fought
    // again.
    for (int attempt = 0; attempt < 2 && progressOf(member.id) == 0; ++attempt) {
        // Being out of reach is booked and not fatal, since most of the road goes on without this
        // win. goOn() checks for itself the one who has to be beaten.
        if (!talkTo(world, name)) {
            book_.lost.push_back({{"who", name}, {"why", "out of reach"}});
            return false;
        }
        if (!sees("battle")) fail(std::string(name) + " offers no battle");
        press("battle");
        const bool won = fight(name);
        backOnTheMap();
        if (won) return true;
        // The duck's total over its five skills is divided by five to stand beside the opponent's
        // average level: 230 gives 46.
        book_.lost.push_back({{"who", name}, {"level", member.averageLevel}, {"duck", Levels::GetTotalLevel() / 5}});
        if (!upgradeSomething(0)) return false;
    }
    return progressOf(member.id) > 0;
}

void Campaign::fightChallengers(Worlds world) {
    for (const char* name : legOf(world).challengers) {
        // Asked here as well as in challenge(), which would otherwise open the inventory to change
        // clothes for somebody already beaten.
        if (progressOf(findCastMember(name)->id) == 0) challenge(world, name);
    }
}

void Campaign::pickUpFinds(Worlds world) {
    for (const char* word : legOf(world).finds) {
        const Items::Key& key = *Items::findKey(word);
        const Cell at = Walker::placeOf(world, word);
        // Some are a swimmer's secret, for later.
        if (Inventory::Contains(key.id, key.type) || !Walker::walkableFrom(Cell::at(Walker::duckAt())).contains(at))
            continue;
        pickUp(at);
    }
}

// The stages run in a fixed order: the witness, the mallard's gang, a first visit to the officer,
// the loot, then the officer's fight. Each is guarded by the story's progress, so a save made
// halfway resumes at the first stage still open.
bool Campaign::mallardQuest() {
    constexpr Worlds kDesert = Worlds::DESERT;
    if (progressOf(NpcId::kPolice) >= Story::kPoliceBeaten) return true;
    if (progressOf(NpcId::kMallard) == 0) {
        if (!talkTo(kDesert, "witness")) fail("cannot reach the witness");
        walker_.closeWhatIsOpen();
        // The duck dresses once for the whole run of fights, with the last opponent in mind.
        dressFor(mallardRun().back().weaponId);
        for (int attempt = 0; attempt < 4 && progressOf(NpcId::kMallard) == 0; ++attempt) {
            if (!talkTo(kDesert, "mallard")) fail("cannot reach the mallard");
            press("battle");
            bool won = true;
            // The first loss ends the run, and the next attempt starts again from the first round.
            for (std::size_t round = 0; won && round < mallardRun().size(); ++round) won = fight("mallard's gang");
            backOnTheMap();
            if (!won) {
                book_.lost.push_back({{"who", "mallard's gang"}, {"duck", Levels::GetTotalLevel() / 5}});
                if (!upgradeSomething(0)) grindCoins("the mallard's gang");
            }
        }
        if (progressOf(NpcId::kMallard) == 0)
            fail("the mallard's gang cannot be beaten: " + book_.fights.dump() + book_.bought.dump() +
                 book_.grinding.dump());
    }
    if (progressOf(NpcId::kPolice) == 0) {
        walker_.walkTo(Walker::placeOf(kDesert, "officer"), 150);
        wait(1);
        walker_.closeWhatIsOpen();
    }
    if (progressOf(NpcId::kMallard) < Story::kLootPassedOn) {
        if (!talkTo(kDesert, "mallard")) fail("cannot reach the mallard for the loot");
        walker_.closeWhatIsOpen();
    }
    // The officer may wield another element than the gang, so the gear is chosen anew.
    dressFor(findCastMember("officer")->weaponId);
    for (int attempt = 0; attempt < 3 && progressOf(NpcId::kPolice) < Story::kPoliceBeaten; ++attempt) {
        if (!talkTo(kDesert, "officer")) fail("cannot reach the officer");
        press("battle");
        const bool won = fight("officer");
        backOnTheMap();
        if (!won) {
            book_.lost.push_back({{"who", "officer"}, {"duck", Levels::GetTotalLevel() / 5}});
            if (!upgradeSomething(0)) grindCoins("the officer");
        }
    }
    return progressOf(NpcId::kPolice) >= Story::kPoliceBeaten;
}

void Campaign::doQuests(Worlds world) {
    const auto placeOf = [world](std::string_view name) { return Walker::placeOf(world, name); };
    switch (world) {
        case Worlds::FARM:
            if (progressOf(NpcId::kBuilder) > 0) break;
            // The materials have to be in hand before the visit, which hands them over without any
            // button.
            for (const char* material : {"rope", "wood", "hammer"}) pickUp(placeOf(material));
            walker_.walkTo(placeOf("builder"), 150);
            wait(2);
            walker_.closeWhatIsOpen();
            if (progressOf(NpcId::kBuilder) == 0) fail("the builder did not mend the bridge");
            break;
        case Worlds::FOREST:
            if (progressOf(NpcId::kBerries) == 0) {
                talkTo(world, "jamMaker");
                walker_.closeWhatIsOpen();
                for (const char* berries : {"redBerries", "blueBerries", "greenBerries"}) pickUp(placeOf(berries));
                talkTo(world, "jamMaker");
                wait(1);
                walker_.closeWhatIsOpen();
                if (progressOf(NpcId::kBerries) == 0) fail("the jam maker took no berries");
            }
            if (progressOf(NpcId::kLetterGiver) == 0) {
                walker_.walkTo(placeOf("letterWriter"), 150);
                wait(1.5f);
                walker_.closeWhatIsOpen();
                if (!waitFor([] { return progressOf(NpcId::kLetterGiver) > 0; }, 10)) fail("no letter was given");
            }
            // The builder's progress has more than one stage: above 0 the bridge is mended, and
            // only kLetterDelivered closes the letter.
            if (progressOf(NpcId::kBuilder) < Story::kLetterDelivered) {
                walker_.walkTo(Walker::placeOf(Worlds::FARM, "builder"), 300);
                wait(1.5f);
                walker_.closeWhatIsOpen();
                if (!waitFor([] { return progressOf(NpcId::kBuilder) == Story::kLetterDelivered; }, 10))
                    fail("the builder took no letter");
                // The letter took the duck to the Farm. The rest of the leg, and what is booked
                // under the current world, expects it back in the Forest.
                walker_.walkTo(WorldMap::get().areaOf(Worlds::FOREST).landing, 300);
            }
            break;
        case Worlds::DESERT:
            if (!mallardQuest()) fail("the mallard's quest is not done");
            break;
        case Worlds::SWAMP:
            if (progressOf(NpcId::kGlasses) > 0) break;
            talkTo(world, "professor");
            walker_.closeWhatIsOpen();
            pickUp(placeOf("glasses"));
            talkTo(world, "professor");
            waitFor([] { return progressOf(NpcId::kGlasses) > 0; }, 10);
            wait(3);
            walker_.closeWhatIsOpen();
            if (progressOf(NpcId::kGlasses) == 0) fail("the professor took no glasses");
            break;
        default: break;
    }
}

// ---- Shops and gear

/// Buys the best of each kind that the shop has, where it beats what the duck owns and the purse allows it.
void Campaign::shop(Worlds world) {
    Json& visit = book_.worlds[worldName(world)];
    // playLeg() shops twice in one leg; only the first visit records what the duck arrived with.
    if (!visit.contains("atTheShop")) visit["atTheShop"] = PlayerInfo::coins;
    visit["shopsBest"] = shopsBest(world);
    std::vector<const Items::Key*> wanted;
    // The tournament's fee is set aside first: 200 coins in world number 3, whose fee is 20, leave
    // 180. With less than the fee in hand this goes negative and nothing is chosen.
    int purse = PlayerInfo::coins - fee(world);
    // Weapon, hat and costume draw on the same purse in that order, so a dear weapon can leave
    // nothing for the others.
    for (const Types type : kGear) {
        const Items::Key* best = nullptr;
        float bestScore = scoreOf(bestOwned(type), type);
        for (const auto& shelf : shopStock().at(static_cast<std::size_t>(worldNumber(world))).shelves) {
            for (const Items::Key& key : shelf) {
                const int cost = Items::GetItemFromIDAndType(key.id, key.type)->cost;
                if (key.type != type || Inventory::Contains(key.id, key.type) || cost > purse) continue;
                // A new piece is judged at level 1, while what the duck owns counts at the level
                // it has been raised to.
                const float score = scoreAtLevel(key.id, key.type, 1);
                if (score > bestScore) bestScore = score, best = &key;
            }
        }
        if (best) {
            wanted.push_back(best);
            purse -= Items::GetItemFromIDAndType(best->id, best->type)->cost;
        }
    }
    if (wanted.empty()) return;
    enter(Walker::doorOf(world, "Shop"), "Shop");
    for (const Items::Key* key : wanted) {
        const int cost = Items::GetItemFromIDAndType(key->id, key->type)->cost;
        press(key->word);
        wait(0.5f);
        press("buy");
        wait(1);
        if (sees("okay")) press("okay");
        // The inventory decides whether the purchase is booked; one that did not go through is
        // passed over.
        if (Inventory::Contains(key->id, key->type))
            book_.bought.push_back({{"item", key->word}, {"coins", cost}, {"in", worldName(world)}});
    }
    leave();
}

/// Opens the inventory on the item's card, scrolling the grid to it.
bool Campaign::openSlotOf(int id, Types type) {
    const auto entry = std::ranges::find_if(Inventory::inventory, [&](const Inventory::Entry& owned) {
        return owned->itemId == id && owned->type == type;
    });
    if (entry == Inventory::inventory.end()) return false;
    // The slot's number is the item's position in the inventory, so the eighth entry is "slot7".
    const std::string slot = fmt::format("slot{}", entry - Inventory::inventory.begin());
    if (!sees("close")) {
        press("inventory");
        wait(0.5f);
    }
    // The first six drags scroll one way and the other six scroll back, so the slot is found on
    // either side of where the grid stood.
    for (int drag = 0; drag < 12 && !sees(slot); ++drag) {
        const float from = drag < 6 ? 0.3f : 0.7f, to = drag < 6 ? 0.6f : 0.4f;
        player().press(Player::inView(0.2f, from));
        playtest_.step();
        // The pointer passes through the halfway point with a step on each side, so that the game
        // sees a drag and not a jump.
        player().moveTo(Player::inView(0.2f, (from + to) / 2));
        playtest_.step();
        player().moveTo(Player::inView(0.2f, to));
        player().release();
        playtest_.settle();
        wait(0.3f);
    }
    if (!sees(slot)) return false;
    press(slot);
    wait(0.3f);
    return true;
}

void Campaign::equipBest() {
    for (const Types type : kGear) {
        const int best = bestOwned(type);
        if (best == 0 || equippedId(type) == best) continue;
        // No further button is pressed to put the item on: choosing its slot is the whole of it.
        // The inventory stays open between pieces and is closed after the loop.
        openSlotOf(best, type);
        if (sees("closeItem")) press("closeItem");
    }
    if (sees("close")) press("close");
    wait(0.3f);
}

/// Raises a piece of what the duck wears or wields by a level, the piece that gains most for its price, keeping `keep`
/// coins. False if none can be afforded.
bool Campaign::upgradeSomething(int keep, bool spare) {
    // Comes first so that the coins go into the piece the duck will really use.
    equipBest();
    Types bestType{};
    float bestGain = 0;
    for (const Types type : kGear) {
        const int id = equippedId(type);
        if (id == 0) continue;
        const auto item = Items::GetItemFromIDAndType(id, type);
        // Level 5 is the top. With 300 coins and 250 to keep, an upgrade for 60 is passed over, as
        // only 50 are free.
        if (item->level >= 5 || item->upgradeCost() > PlayerInfo::coins - keep) continue;
        // The share by which the score grows, per coin: from 20 to 25 for 50 coins is 0.005, from
        // 8 to 9 for 10 coins is 0.0125, so the second is preferred.
        const float gain = (scoreAtLevel(id, type, item->level + 1) - scoreOf(id, type)) / scoreOf(id, type) /
                           static_cast<float>(item->upgradeCost());
        if (gain > bestGain) bestGain = gain, bestType = type;
    }
    if (bestGain <= 0) return false;
    const int id = equippedId(bestType);
    const auto item = Items::GetItemFromIDAndType(id, bestType);
    // Copied before the press because the upgrade changes both; the check below and the report
    // need the old values.
    const int level = item->level, cost = item->upgradeCost();
    if (!openSlotOf(id, bestType) || !sees("upgrade")) fail("no upgrade button for " + item->name);
    press("upgrade");
    wait(0.3f);
    if (sees("closeItem")) press("closeItem");
    if (sees("close")) press("close");
    wait(0.3f);
    if (item->level != level + 1) fail("the upgrade of " + item->name + " did not take");
    book_.bought.push_back({{"item", Items::findKey(id, bestType)->word},
                            {"upgrade", level + 1},
                            {"coins", cost},
                            {"in", worldName(Globals::currentWorld)},
                            {"spare", spare}});
    return true;
}

// ---- Tournaments, teachers and the way on

void Campaign::winTournament(Worlds world) {
    constexpr int kMostTries = 8;
    // The world must have a tournament, as the search result is used unchecked. The gear is chosen
    // for the last entrant and worn through all rounds.
    const auto& entrants = std::ranges::find(allTournaments(), world, &Tournament::world)->battles;
    dressFor(entrants.back().weaponId);
    for (int attempt = 0; attempt < kMostTries && !tournamentWon(world); ++attempt) {
        enter(Walker::doorOf(world, "Tournament"), "Tournament");
        press("enter");
        // A transition that starts within two seconds is the sign that the desk let the duck in.
        if (!waitFor([] { return Transition::currentlyTransitioning; }, 2)) fail("the desk turned the duck away");
        bool won = true;
        for (int round = 0; won && round < 3; ++round) won = fight(worldName(world) + " tournament");
        // Winning in the City leads through the ending, which has to be clicked away before the
        // map comes back.
        if (won && world == Worlds::CITY) {
            until("EndCutscene");
            book_.seen.push_back("ending");
            if (!waitFor([] { return sees("next"); }, 60)) fail("the ending offers no way on");
            press("next");
        }
        backOnTheMap();
        if (won) break;
        book_.lost.push_back({{"who", worldName(world) + " tournament"}, {"duck", Levels::GetTotalLevel() / 5}});
        // Holds back the fee for another entry. Each success raises a piece by one level and
        // levels stop at 5, so the loop ends.
        while (upgradeSomething(fee(world))) {
        }
        if (!upgradeSomething(0)) grindCoins(worldName(world) + " tournament");
    }
    if (!tournamentWon(world)) fail("the " + worldName(world) + " tournament cannot be won");
}

void Campaign::learnFromTeacher(Worlds world) {
    // Number 2 gives the first teacher and number 5 the fourth; the first two worlds come out
    // negative and have none.
    const int teacher = worldNumber(world) - 2;
    if (teacher < 0 || abilityTaughtBy(NpcId::kFirstTeacher + teacher)) return;
    const char* name = kTeachers.at(static_cast<std::size_t>(teacher));
    for (int attempt = 0; attempt < 3 && !abilityTaughtBy(NpcId::kFirstTeacher + teacher); ++attempt) {
        walker_.walkTo(Walker::placeOf(world, name), 150);
        wait(1);
        // A lesson may open one message after another, so closing is repeated. Whether it worked
        // is judged by the ability alone.
        for (int page = 0; page < 5; ++page) {
            walker_.closeWhatIsOpen();
            wait(0.5f);
        }
    }
    if (!abilityTaughtBy(NpcId::kFirstTeacher + teacher)) fail(std::string(name) + " taught nothing");
}

void Campaign::goOn(Worlds world) {
    if (world == Worlds::FOREST) {
        // The answer is dropped on purpose: the progress below also covers a gatekeeper beaten in
        // an earlier stretch.
        challenge(world, "gatekeeper");
        if (progressOf(findCastMember("gatekeeper")->id) == 0) fail("the gatekeeper still bars the pass");
    }
    const Worlds next = nextWorld(world);
    if (next == Worlds::CITY) {
        press("fly");
        wait(0.5f);
        press("flyToCity");
        until("Overworld");
        wait(1);
    } else {
        // The walk is given a test that holds as soon as the game counts the duck as being in the
        // next world, so it need not reach the landing itself.
        walker_.walkTo(WorldMap::get().areaOf(next).landing, 400, [next] { return Globals::currentWorld == next; });
        wait(1);
    }
    if (Globals::currentWorld != next) fail("the way from " + worldName(world) + " leads nowhere");
}

void Campaign::playLeg(Worlds world) {
    // Shopping is judged on all-round protection, so the element of an earlier opponent must be
    // cleared, here and again after the challengers.
    dressedAgainst = Items::Element::none;
    // Free finds come before the shop, which buys only what beats the gear already owned.
    pickUpFinds(world);
    shop(world);
    equipBest();
    doQuests(world);
    fightChallengers(world);
    dressedAgainst = Items::Element::none;
    // A second visit, for what the quests and fights have paid since the first.
    shop(world);
    equipBest();
    // What is left over, beyond the next world's best and its fee, goes into the gear.
    const int keep = world == Worlds::CITY ? fee(world) : shopsBest(nextWorld(world)) + fee(nextWorld(world));
    while (upgradeSomething(keep, /*spare=*/true)) {
    }
    if (world != Worlds::FARM) {
        winTournament(world);
        learnFromTeacher(world);
    }
    if (world != Worlds::CITY) goOn(world);
}

// ---- One stretch of play

std::string Campaign::play() {
    reachTheMap();
    // Kept from before the play, since goOn() changes the current world. A world usually takes two
    // stretches, one to train and one to play its leg; the City goes straight to its leg.
    const Worlds world = Globals::currentWorld;
    if (finished()) {
        stop_ = "the end";
    } else if (!trained(world) && world != Worlds::CITY) {
        stop_ = worldName(world) + ": trained";
        train(world);
    } else {
        stop_ = world == Worlds::CITY ? "City: the crown" : worldName(world) + ": on to " + worldName(nextWorld(world));
        playLeg(world);
    }
    // Lets the next stretch begin where this one stops.
    GameHooks::saveOnQuit();
    // Written on one line. The replace handler swaps invalid UTF-8 for a substitute character,
    // where the default would throw and lose the report.
    return report().dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Campaign::report() const {
    Json levels = Json::array();
    for (const Levels::Skills skill : Levels::kSkills) levels.push_back(Levels::GetLevel(skill));
    // Adds up yes-or-no answers to a count from 0 to 5. The builder can count twice, for the
    // bridge and for the letter: with both done and the berries delivered the sum is 3.
    const int quests = (progressOf(NpcId::kBuilder) > 0) + (progressOf(NpcId::kBuilder) >= Story::kLetterDelivered) +
                       (progressOf(NpcId::kBerries) > 0) + (progressOf(NpcId::kGlasses) > 0) +
                       (progressOf(NpcId::kPolice) >= Story::kPoliceBeaten);
    int tournaments = 0;
    for (const int won : Globals::tournamentProgress) tournaments += won > 0;
    using namespace Globals;
    // "finished" is worked out afresh here, so the stretch that completes the game reports true
    // although its "stop" still names the City's leg.
    return {{"stop", stop_},
            {"world", worldName(Globals::currentWorld)},
            {"seconds", std::round(Time::unscaledTime() - book_.startTime)},
            {"earned", book_.earned},
            {"spent", book_.spent},
            {"bought", book_.bought},
            {"grinding", book_.grinding},
            {"lost", book_.lost},
            {"seen", book_.seen},
            {"fights", book_.fights},
            {"worlds", book_.worlds},
            {"coins", PlayerInfo::coins},
            {"levels", levels},
            {"trained", book_.played},
            {"quests", quests},
            {"abilities", canJump + canClimb + canFly + canSwim},
            {"tournaments", tournaments},
            {"finished", finished()}};
}

}  // namespace

// The temporary Campaign lives until play() has returned, and its end removes the watcher from the
// playtest.
std::string playCampaign(Playtest& playtest) { return Campaign(playtest).play(); }

}  // namespace mire
