#pragma once

#include "engine/draw/text_style.h"

namespace mire {

namespace Palette {

inline constexpr Color kWhite{};
inline constexpr Color kCream = Color::hex(0xfff8e8);
/// For text that matters less than that in `kInk`.
inline constexpr Color kFadedInk = Color::hex(0x8a7468);
inline constexpr Color kYellow = Color::hex(0xffc93c);
inline constexpr Color kOrange = Color::hex(0xf08a24);
inline constexpr Color kRed = Color::hex(0xe5564b);
inline constexpr Color kGreen = Color::hex(0x5fc649);
inline constexpr Color kBlue = Color::hex(0x3fa9e0);
inline constexpr Color kPurple = Color::hex(0x9c6ad6);
/// Text on cream that tells of a gain or a loss.
inline constexpr Color kGood = Color::hex(0x2f8a3a), kBad = Color::hex(0xcd3f3a);
/// Behind text in bright colours, such as rank letters and leaderboard rows, that a cream sheet cannot carry. Deeper
/// than ink, so that even their darkest, a violet, stands out from it by 3:1 or more.
inline constexpr Color kPlate = Color::hex(0x2a1d24);
/// Laid over what is behind a pop-up.
inline constexpr Color kDim = Color::hex(0x2a1d38).withAlpha(0.55f);

}  // namespace Palette

namespace TextSize {

inline constexpr float kSmall = 0.3f, kBody = 0.38f, kButton = 0.42f, kTitle = 0.5f, kBanner = 0.9f;

}  // namespace TextSize

/// Ink on a panel, wrapped and shrunk to fit `box`.
constexpr TextStyle bodyText(Vec2 box, float size = TextSize::kBody, Align align = Align::centre) {
    return {.size = size, .align = align, .box = box};
}

/// Outlined, to be read over scenery.
constexpr TextStyle outlinedText(float size, Vec2 box = {}, Color color = Palette::kWhite) {
    constexpr float kOutlinePerSize = 0.13f;
    return {.size = size, .color = color, .box = box, .outline = size * kOutlinePerSize};
}

}  // namespace mire
