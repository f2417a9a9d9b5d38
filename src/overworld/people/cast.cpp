/*
 * Reads the table of NPCs into `CastMember`s and refuses it unless it is consistent. Each entry is
 * read field by field, then checked against the rule of its role and against the texts that exist
 * for its id; `readCast` adds the checks that span entries. The ids double as places in
 * `OverworldGlobals::NPCprogress`, whose size therefore fixes how many members there must be.
 */
#include "overworld/people/cast.h"

#include <bitset>

#include "core/overworld_globals.h"
#include "engine/data.h"
#include "text/translation_list.h"

namespace mire {
namespace {

constexpr int kCastSize = OverworldGlobals::NPCprogress.size();
// `readEnum` turns a position in this list into a `Worlds` value, so the order must be that of the
// enum.
constexpr std::string_view kWorldNames[] = {"farm", "forest", "mountains", "desert", "swamp", "city"};

/// The lines of an NPC's own set that its role speaks.
enum Lines { kNone = 0, kOpening = 1, kRemark = 2, kThird = 4, kGloat = 8, kPages = 16 };

// `lines` holds the bits that must be present; more are allowed, except for a long talk. Without
// limits of its own a role takes any id of the cast.
struct RoleRule {
    std::string_view name;
    int lines;
    int lowestId = 0, highestId = kCastSize - 1;
};

/// In the order of `Role`.
constexpr RoleRule kRoles[] = {
    {"challenger", kOpening | kRemark},
    {"guide", kOpening},
    {"bystander", kRemark},
    {"tutorial", kNone},
    {"trainer", kNone},
    {"wheel", kNone},
    {"saveTransfer", kNone},
    {"teacher", kPages | kRemark, NpcId::kFirstTeacher, NpcId::kLastTeacher},
    {"rambler", kPages | kRemark, NpcId::kRambler, NpcId::kRambler},
    {"builder", kOpening | kRemark | kThird | kPages, NpcId::kBuilder, NpcId::kBuilder},
    {"letter", kOpening | kRemark | kThird, NpcId::kLetterGiver, NpcId::kLetterGiver},
    {"berries", kOpening | kRemark, NpcId::kBerries, NpcId::kBerries},
    {"glasses", kOpening | kRemark, NpcId::kGlasses, NpcId::kGlasses},
    {"blocker", kRemark},
    {"mallard", kOpening | kRemark, NpcId::kMallard, NpcId::kMallard},
    {"witness", kOpening | kRemark},
    {"police", kOpening | kThird | kGloat, NpcId::kPolice, NpcId::kPolice},
};

// The result is the position of the match: "desert" stands at 3 and becomes the enumerator with
// value 3. `name` picks the text to compare when the list holds structs, as `kRoles` does.
template <class Enum, class List, class Name = std::identity>
Enum readEnum(const Data& value, const List& list, Name name = {}) {
    const auto found = std::ranges::find(list, value.text(), name);
    if (found == std::end(list)) value.fail("unknown name");
    return static_cast<Enum>(found - std::begin(list));
}

Inventory::InventoryObject readPrize(const Data& entry) {
    const std::vector<Data> values = entry.items();
    // A list of the wrong length leaves `item` null, so it fails in the same way as an unknown
    // item.
    const Items::Key* item = values.size() == 2 ? Items::findKey(values[0].text()) : nullptr;
    if (!item) entry.fail("expected an item and its level");
    return {.itemId = item->id, .type = item->type, .level = values[1].integer()};
}

// Needs an id of 0 or more, which `check` makes sure of before it calls. An id beyond the texts
// has no lines.
int linesOf(int id) {
    const auto& sets = TranslationList::fromAssets().npcTranslations;
    if (id >= std::ssize(sets)) return kNone;
    const auto has = [](const TranslationList::Translation& text, Lines line) {
        return text.english.empty() ? kNone : line;
    };
    const TranslationList::NPCTranslation& set = sets[id];
    // The bits add up: an opening, a remark and a long talk give 1 | 2 | 16 = 19.
    return has(set.dialogue1, kOpening) | has(set.dialogue2, kRemark) | has(set.dialogue3, kThird) |
           has(set.dialogueAfterBeatingPlayer, kGloat) | (set.longMessages.empty() ? kNone : kPages);
}

void check(const CastMember& member, const Data& entry) {
    const RoleRule& rule = kRoles[static_cast<int>(member.role)];
    if (member.id < rule.lowestId || member.id > rule.highestId) entry.fail("the id does not fit the role");
    const int lines = linesOf(member.id);
    // A teacher needs 16 | 2 = 18. Lines of 19 pass, as 19 & 18 is 18; lines of 17 fail, as 17 &
    // 18 is 16.
    if ((lines & rule.lines) != rule.lines) entry.fail("a line of the role is missing from the texts");
    // A long talk that is no teacher's or builder's ends in the rambler's gift.
    if (lines & kPages & ~rule.lines) entry.fail("the role has no long talk");
    // The two `has` calls are equal when both or neither are given, and both cases are refused.
    // What counts is that the key is there, not its value.
    if (member.fights() && (member.averageLevel <= 0 || entry.has("prize") == entry.has("coins"))) {
        entry.fail("an opponent needs a level, and either a prize or coins");
    }
    // These roles do not fight, so the rule above leaves them out.
    if ((member.role == Role::berries || member.role == Role::glasses) && !member.prize) {
        entry.fail("the quest needs a prize");
    }
}

CastMember readMember(const std::string& name, const Data& entry) {
    CastMember member{readOutfit(entry)};
    member.averageLevel = entry.number("level", 0);
    member.name = name;
    member.id = entry["id"].integer();
    member.world = readEnum<Worlds>(entry["world"], kWorldNames);
    member.role = readEnum<Role>(entry["role"], kRoles, &RoleRule::name);
    member.cave = entry.flag("cave", false);
    if (entry.has("prize")) member.prize = readPrize(entry["prize"]);
    member.coins = entry.integer("coins", 0);
    member.confusedText = entry.text("confused", "");
    // Runs last, because it looks at the id, the role, the level and the prize together.
    check(member, entry);
    return member;
}

}  // namespace

int& progressOf(int npcId) { return OverworldGlobals::NPCprogress.at(npcId); }

std::vector<CastMember> readCast(const Data& table) {
    std::vector<CastMember> members;
    std::bitset<kCastSize> taken;
    for (const std::string& name : table.keys()) {
        const int id = members.emplace_back(readMember(name, table[name])).id;
        // The id is a valid bit here, since `check` has already held it to the range of its role.
        if (taken[id]) table[name].fail("the id is taken");
        taken.set(id);
    }
    // With duplicates ruled out, a full set means exactly `kCastSize` members. They stand in the
    // order of the table's keys, which need not be that of their ids.
    if (!taken.all()) table.fail("an id is not cast");
    return members;
}

const std::vector<CastMember>& cast() {
    // The table is loaded at the first call and kept from then on. If loading throws, the next
    // call tries again.
    static const std::vector<CastMember> members = readCast(Data::load("tables/npcs.toml"));
    return members;
}

const CastMember* findCastMember(std::string_view name) {
    const auto found = std::ranges::find(cast(), name, &CastMember::name);
    // The pointer stays good for the rest of the run, as the list behind `cast` is never changed.
    return found == cast().end() ? nullptr : &*found;
}

}  // namespace mire
