#pragma once

#include <string_view>
#include <vector>

#include "engine/draw/image.h"

namespace mire {

/// The catalogue of the duck's changeable parts. One drawing per facing serves both sprite sets and the icon.
struct DuckGraphics {
    enum class View { front, back, side };

    /// One part as it is seen from each side. An eye has no back.
    struct Views {
        Image front, back, side;

        const Image& operator[](View view) const {
            return view == View::front ? front : view == View::back ? back : side;
        }
    };

    /// All lists go by id - 1, and are empty where an id is not in use.
    std::vector<Views> costumes, hats, hair, eyeBottoms, eyeTops;
    std::vector<Image> costumeIcons, hatIcons, questIcons, weaponIcons;

    Views eyeTopClosed, eyeTopHurt, eyeBottomHurt;
    /// The parts that every duck shares.
    Views wing, foot, shine, cheek, tail;

    static const DuckGraphics& get();
};

/// A sprite by its resource path, as listed in "tables/sprite_paths.toml". Empty if the path is not listed.
Image spriteAtPath(std::string_view path);

}  // namespace mire
