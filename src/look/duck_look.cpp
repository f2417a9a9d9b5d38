/*
 * Converts a duck's look to and from its look string, and picks colours and random looks. The
 * string's field order is that of the struct's members, so `ofPlayer`, `fromString` and `toString`
 * have to change together.
 */
#include "look/duck_look.h"

#include <fmt/core.h>

#include "core/parse.h"
#include "engine/random.h"

namespace mire {

DuckLook DuckLook::ofPlayer() {
    return {PlayerInfo::costumeId, PlayerInfo::eyeId,    PlayerInfo::hatId, PlayerInfo::hairId,
            PlayerInfo::textureId, PlayerInfo::colourId, PlayerInfo::eyeHue};
}

DuckLook DuckLook::fromString(std::string_view lookString) {
    DuckLook look;
    const std::array ids{&look.costumeId, &look.eyeId, &look.hatId, &look.hairId, &look.textureId, &look.colourId};
    std::vector<std::string_view> fields = Parse::split(lookString, '|');
    // Pads a short string with empty fields and cuts surplus ones, so `back()` below is the
    // seventh field, the hue.
    fields.resize(ids.size() + 1);
    for (std::size_t i = 0; i < ids.size(); ++i) *ids[i] = Parse::integer(fields[i]).value_or(*ids[i]);
    if (const auto hue = Parse::number(fields.back()); hue && std::isfinite(*hue)) look.eyeHue = clamp01(*hue);
    return look;
}

std::string DuckLook::toString() const {
    // A hue of 0.456 becomes 46, then 0.46.
    return fmt::format("{}|{}|{}|{}|{}|{}|{}", costumeId, eyeId, hatId, hairId, textureId, colourId,
                       roundToInt(eyeHue * 100) / 100.0);
}

Color DuckLook::bodyColour() const {
    return DuckColours::colours[colourId >= 0 && colourId < PlayerInfo::kColourCount ? colourId : 0];
}

void DuckLook::Randomise() {
    colourId = Random::integer(0, PlayerInfo::kColourCount - 1);
    // Hair may be 0, which has no drawing in the catalogue; eye ids start at 1.
    hairId = Random::integer(0, PlayerInfo::kHairCount);
    eyeId = Random::integer(1, PlayerInfo::kEyeCount);
    eyeHue = Random::value();
}

}  // namespace mire
