/*
 * Reads the shops' stock from a data table into one ShopStock for each world, refusing bad words
 * and crowded shelves as it goes.
 */
#include "overworld/buildings/shop_stock.h"

#include "engine/data.h"

namespace mire {
namespace {

std::vector<Items::Key> readShelf(const Data& words) {
    std::vector<Items::Key> shelf;
    for (const Data& word : words.items()) {
        const Items::Key* key = Items::findKey(word.text());
        if (!key || key->type == Inventory::Types::QUEST) word.fail("not a weapon, a hat or a costume");
        shelf.push_back(*key);
    }
    if (std::ssize(shelf) > ShopStock::kItemsPerShelf) words.fail("more items than a shelf holds");
    return shelf;
}

ShopStock readShop(const Data& shop) {
    const std::vector<Data> shelves = shop.items();
    // Checked before the copy, because transform writes into an array of exactly three shelves.
    if (std::ssize(shelves) != ShopStock::kShelves) shop.fail("a shop has three shelves");
    ShopStock stock;
    std::ranges::transform(shelves, stock.shelves.begin(), readShelf);
    return stock;
}

}  // namespace

std::array<ShopStock, kWorldCount> readShopStock(const Data& table) {
    // This order must match the Worlds values, which index the result.
    return {readShop(table["farm"]),   readShop(table["forest"]), readShop(table["mountains"]),
            readShop(table["desert"]), readShop(table["swamp"]),  readShop(table["city"])};
}

const std::array<ShopStock, kWorldCount>& shopStock() {
    // Loaded at the first call and kept. If loading throws, nothing is stored and the next call
    // tries again.
    static const auto stock = readShopStock(Data::load("tables/shops.toml"));
    return stock;
}

}  // namespace mire
