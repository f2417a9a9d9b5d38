/*
 * Lets the duck pick up an item by coming near it. `addCollectable` builds the object from an
 * item's word, and `start` hides it if the item is already owned, or else fetches its icon.
 * `update` waits for the duck, then hides the object, opens the pop-up and grants the item, in
 * that order.
 */
#include "menus/prizes/collectable_object.h"

#include "core/items.h"
#include "engine/animation/animator.h"
#include "engine/log.h"
#include "menus/prizes/prize_dialogues.h"
#include "shell/overworld_link.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr float kPickUpDistance = 1;

std::string quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            out += c;
        }
    }
    return out + '"';
}

/// The entry as one line of JSON, for the log.
std::string json(const Inventory::InventoryObject& item) {
    return fmt::format(R"({{"itemId":{},"type":{},"name":{},"description":{},"level":{}}})", item.itemId,
                       static_cast<int>(item.type), quoted(item.name), quoted(item.description), item.level);
}

}  // namespace

void CollectableObject::start() {
    if (Inventory::ContainsInventoryObject(objectDetails.itemId, objectDetails.type)) return object().setActive(false);
    overworld_ = OverworldLink::find();
    // The item database can only be built once the scene holds a duck.
    if (icon) icon->image = Items::GetItemFromIDAndType(objectDetails.itemId, objectDetails.type)->icon;
}

void CollectableObject::update() {
    // Without an overworld there is no duck to measure against, so the item just lies there.
    if (!overworld_) return;
    if (distance(overworld_->duckObject().position().xy(), object().position().xy()) >= kPickUpDistance) return;

    object().setActive(false);
    // A quest item has no level to speak of: the pop-up names it as one.
    const bool quest = objectDetails.type == Inventory::Types::QUEST;
    announceItem(objectDetails.itemId, objectDetails.type, quest ? 0 : objectDetails.level);
    Log::info("About to collect {}", Items::GetItemFromIDAndType(objectDetails.itemId, objectDetails.type)->name);
    // The grant is made in the argument of this log call: without the line the item would be
    // announced but not given.
    Log::info("{}", json(*Inventory::grant(objectDetails.itemId, objectDetails.type, objectDetails.level)));
}

Object& addCollectable(Object& parent, std::string_view itemWord, Vec3 position, int level) {
    const Items::Key* key = Items::findKey(itemWord);
    if (!key) throw std::invalid_argument(fmt::format("No item \"{}\" to collect", itemWord));

    Object& collectable = parent.add(key->word, position);
    collectable.add("shadow").scaled(0.8f).with<Sprite>("ui/shadow");
    Object& hover = collectable.add("hover", {0, 0.6f});
    hover.add("rays").scaled(0.46f).with<Sprite>("fx/rays", Palette::kCream);
    hover.add("glow").scaled(1.3f).with<Sprite>("ui/glow", Palette::kYellow);
    // The image stays empty until `start` takes it from the item database.
    Sprite& icon = hover.add("icon").attach<Sprite>(Image(), Vec2{0.75f, 0.75f}, DrawMode::fitted);

    const Inventory::InventoryObject details{.itemId = key->id, .type = key->type, .name = key->word, .level = level};
    collectable.with<Animator>("menus", "collectable").attach<CollectableObject>(details).icon = icon;
    return collectable;
}

}  // namespace mire
