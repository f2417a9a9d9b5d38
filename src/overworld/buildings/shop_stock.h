#pragma once

#include <array>
#include <vector>

#include "core/items.h"
#include "core/worlds.h"

namespace mire {

class Data;

/// What one shop sells: its shelves from the top, each from the left.
struct ShopStock {
    static constexpr int kShelves = 3, kItemsPerShelf = 4;

    std::array<std::vector<Items::Key>, kShelves> shelves;
};

/// By world. Throws, naming the line, at a word that is no weapon, hat or costume, or at more than fits.
std::array<ShopStock, kWorldCount> readShopStock(const Data& table);
/// That of "tables/shops.toml".
const std::array<ShopStock, kWorldCount>& shopStock();

}  // namespace mire
