#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

/// The player's duck and purse. All of it is saved.
namespace mire::PlayerInfo {

inline constexpr int kEyeCount = 12, kHairCount = 12, kColourCount = 20;
inline constexpr int kDefaultEyeId = 1;
inline constexpr float kDefaultEyeHue = 0.5f;

inline std::string name;
/// Change it through `addCoins`.
inline int coins = 0;

/// Item ids; 0 is none.
inline int costumeId = 0, hatId = 0, weaponId = 0;

inline int eyeId = kDefaultEyeId;
inline float eyeHue = kDefaultEyeHue;
/// 0 is none.
inline int hairId = 0;
inline int textureId = 0;
inline int colourId = 0;

/// Pays or, with a negative amount, charges. The purse stops at the ends of its range.
inline void addCoins(int amount) {
    using Limits = std::numeric_limits<int>;
    coins = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{coins} + amount, Limits::min(), Limits::max()));
}

}  // namespace mire::PlayerInfo
