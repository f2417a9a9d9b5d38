/*
 * Builds the catalogue of drawings for the duck's parts, and looks up other sprites by path. Image
 * names are composed from a part and a view; the item keys fill the clothes and icons, and
 * counting loops fill hair and eyes. The catalogue is made once, at the first `get`, and is
 * constant from then on.
 */
#include "look/duck_graphics.h"

#include <fmt/core.h>

#include "core/items.h"
#include "core/player_info.h"
#include "engine/data.h"

namespace mire {
namespace {

using Inventory::Types;
using Views = DuckGraphics::Views;

// Part "hair3" seen from the "front" gives "duck/hair3_front".
Image drawing(std::string_view part, std::string_view view) { return fmt::format("duck/{}_{}", part, view); }

Views allRound(std::string_view part) { return {drawing(part, "front"), drawing(part, "back"), drawing(part, "side")}; }
Views onTheFace(std::string_view part) { return {drawing(part, "front"), {}, drawing(part, "side")}; }
Views sameFromBehind(std::string_view part) {
    return {drawing(part, "front"), drawing(part, "front"), drawing(part, "side")};
}

// Grows the list when needed: id 4 in an empty list makes four entries, the first three empty. Ids
// must start at 1. The reference holds until the same list grows again.
template <class T>
T& entry(std::vector<T>& list, int id) {
    if (std::ssize(list) < id) list.resize(id);
    return list[id - 1];
}

void addItem(DuckGraphics& graphics, const Items::Key& item) {
    // Weapons and quest items have an icon but no views. Of the rest, whatever is not a hat is
    // filed as a costume.
    if (item.type == Types::WEAPON || item.type == Types::QUEST) {
        entry(item.type == Types::WEAPON ? graphics.weaponIcons : graphics.questIcons, item.id) = "items/" + item.word;
        return;
    }
    const bool hat = item.type == Types::HAT;
    const Views& views = entry(hat ? graphics.hats : graphics.costumes, item.id) = allRound(item.word);
    // Grows an icon list, not the list that `views` points into, so that reference is still valid
    // here.
    entry(hat ? graphics.hatIcons : graphics.costumeIcons, item.id) = views.front;
}

DuckGraphics makeCatalogue() {
    DuckGraphics graphics{
        .eyeTopClosed = {"duck/eyeTopFrontClosed", {}, "duck/eyeTopSideClosed"},
        .eyeTopHurt = {"duck/eyeTopFrontHurt", {}, "duck/eyeTopSideHurt"},
        .eyeBottomHurt = {"duck/eyeBottomFrontHurt", {}, "duck/eyeBottomSideHurt"},
        .wing = sameFromBehind("wing"),
        .foot = sameFromBehind("foot"),
        .shine = sameFromBehind("shine"),
        .cheek = onTheFace("cheek"),
        .tail = {.back = drawing("tail", "back")},
    };
    for (const Items::Key& item : Items::keys()) addItem(graphics, item);
    // Appending from id 1 upwards puts each id at place id - 1, as the lists require.
    for (int id = 1; id <= PlayerInfo::kHairCount; ++id) graphics.hair.push_back(allRound(fmt::format("hair{}", id)));
    for (int id = 1; id <= PlayerInfo::kEyeCount; ++id) {
        graphics.eyeBottoms.push_back(onTheFace(fmt::format("eye{}_bottom", id)));
        graphics.eyeTops.push_back(onTheFace(fmt::format("eye{}_top", id)));
    }
    return graphics;
}

}  // namespace

const DuckGraphics& DuckGraphics::get() {
    static const DuckGraphics catalogue = makeCatalogue();
    return catalogue;
}

Image spriteAtPath(std::string_view path) {
    static const Data paths = Data::load("tables/sprite_paths.toml");
    return paths.text(path, "");
}

}  // namespace mire
