/*
 * Builds the shop scene for the current world and wires up what happens at a sale. buildShop puts
 * in the backdrop, the shelves, the counter, the customer and the keeper, and passes one selector
 * through, so that what can be chosen is registered as it is built. The stock of all six worlds is
 * built at once in inactive groups, which ShowCorrectShopStock holds. A sale comes back through
 * the onSold callback of the buy button: the till jumps, coins fly, and a parcel carries the item
 * to the customer.
 */
#include "engine/draw/particles.h"
#include "engine/draw/sprite.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "overworld/buildings/buildings.h"
#include "overworld/buildings/shop.h"
#include "overworld/buildings/shop_info_bubble.h"
#include "overworld/buildings/shop_stock.h"
#include "overworld/buildings/storefront.h"
#include "shell/backdrop.h"
#include "shell/effects/templates.h"
#include "shell/input/gamepad_button_selector.h"
#include "shell/tween/animate.h"

namespace mire {
namespace {

// What sets one world's shop apart in looks. The order of kDressings must be that of the worlds,
// because ofCurrentWorld picks the entry by index.
struct Dressing {
    const char* backdrop;
    /// The tints of the awning, the runner and the rug, and of the furniture.
    Color cloth, wood;
};

constexpr std::array<Dressing, kWorldCount> kDressings{{
    {"shop/farm", Palette::kRed, {}},
    {"shop/forest", Color::hex(0x5cb356), Color::hex(0xf2ecd0)},
    {"shop/mountains", Color::hex(0x5aa0dc), Color::hex(0xe6eaf6)},
    {"shop/desert", Color::hex(0x3ab8b0), Color::hex(0xffe8d6)},
    {"shop/swamp", Color::hex(0xa4b848), Color::hex(0xcfdcc4)},
    {"shop/city", Color::hex(0xc8486c), Color::hex(0xecd8f0)},
}};

/// A farmer, a gardener, a miner, a cowboy, a swamp dweller and a gentleman.
constexpr std::array<DuckLook, kWorldCount> kKeepers{{
    {.costumeId = 22, .hatId = 22, .colourId = 14, .eyeHue = 0.3f},
    {.costumeId = 7, .eyeId = 2, .hatId = 7, .colourId = 1, .eyeHue = 0.33f},
    {.costumeId = 8, .hatId = 8, .colourId = 7, .eyeHue = 0.6f},
    {.costumeId = 9, .eyeId = 4, .hatId = 9, .colourId = 2, .eyeHue = 0.08f},
    {.costumeId = 12, .eyeId = 3, .hatId = 12, .colourId = 6, .eyeHue = 0.8f},
    {.costumeId = 1, .eyeId = 4, .hatId = 1, .colourId = 18, .eyeHue = 0.55f},
}};

// Depths in this scene fall towards the viewer: the rug lies at 20, the shelves at 10, the keeper
// at 6 behind the counter at 4, and the customer stands before it at 2.
constexpr Vec3 kShelves{-3.2f, -3.95f, 10};
/// The height of each board over the foot of the shelves, from the top.
constexpr std::array<float, ShopStock::kShelves> kBoardHeights{5.22f, 3.24f, 1.26f};
// The size of an entry's button and of its selector option. Its width also sets how far apart the
// items on a full shelf stand.
constexpr Vec2 kEntrySize{1.42f, 1.9f};
/// From an entry's middle to its board.
constexpr float kEntryLift = 0.5f;

// All the keeper's bubbles share this tip, so whichever is shown points at the same spot by the
// duck.
constexpr Vec3 kSpeechTip{4.75f, -0.3f, -2};
constexpr Vec2 kInfoSize{5.95f, 3.7f}, kSpeechSize{5.4f, 1.9f};

/// Carries a sold item in an arc to the customer, who is glad of it.
class Handover : public Behaviour {
public:
    explicit Handover(Performer& customer) : customer_(customer) {}
    void start() override { startRoutine(fly()); }

private:
    Routine fly() {
        constexpr float kSeconds = 0.55f, kArcHeight = 1.6f, kCheerSeconds = 1.2f;
        // The target is taken once, at the start, one unit above the customer's position. It keeps
        // the parcel's own depth, so the flight does not change what the parcel is drawn in front
        // of.
        const Vec3 from = object().position(), to{customer_->object().position().xy() + Vec2{0, 1}, from.z};
        for (float t = 0; t < 1; t += Time::deltaTime() / kSeconds) {
            // The sine is 0 at both ends and 1 halfway, which gives the arc. The scale goes from 1
            // through 1.25 at the middle (1 - 0.25 + 0.5) to 0.5 at the end, so the parcel swells
            // and then shrinks into the customer's hands.
            const float rise = std::sin(t * kPi);
            object().scaled(1 - t / 2 + rise / 2).rotated(t * 360);
            object().setPosition(lerp(from, to, t) + Vec3{0, rise * kArcHeight});
            co_await nextFrame();
        }
        instantiate(Effects::confetti(), to);
        customer_->perform("cheer_side", kCheerSeconds);
        // Must stay last, since the routine belongs to the object that is destroyed here.
        object().destroy();
    }

    Ref<Performer> customer_;
};

// Builds one item on a shelf and returns the entry, which the caller registers with the selector.
// The icon and the price start blank; `listed` keeps references to them, and to the spotlight, the
// holder and the sign, so that the state of the item can be shown later.
Object& addListedItem(Object& group, const Items::Key& key, Vec3 position) {
    Object& entry = group.add(key.word, position);
    Object& face = makeButton(entry, kEntrySize);
    auto& listed = entry.attach<ListedItem>(key.id, key.type);
    listed.spotlight = entry.add("spotlight", {0, 0.15f, 0.2f})
                           .scaled(0.42f)
                           .with<Sprite>("fx/rays", Palette::kOrange)
                           .with<Animate>(Tween::spin(-40))
                           .inactive();

    // Shadow, icon and price tag share this holder, so they can be moved or hidden as one.
    Object& holder = face.add("holder");
    holder.add("shadow", {0, -0.46f, 0.1f}).scaled(1.1f, 0.5f).with<Sprite>("ui/shadow");
    listed.icon = addIcon(holder, "icon", {0, 0.15f}, {}, 1.2f);
    Object& tag = holder.add("tag", {0, -0.68f, -0.1f}).with<Sprite>("shop/tag");
    addIcon(tag, "coin", {-0.35f, -0.01f}, "ui/coin", 0.36f);
    listed.priceText = addLabel(tag, "price", {0.19f, -0.01f}, "", bodyText({0.7f, 0.46f}, 0.35f));
    listed.itemHolder = holder;

    // A child of the entry and not of the holder, so hiding the holder does not hide the sign.
    Object& sign = entry.add("soldOut", {0, 0.2f}).rotated(6).with<Sprite>("shop/soldOut").inactive();
    addLabel(sign, "text", {}, Translator::GetTranslation("soldOut"),
             {.size = 0.27f, .color = Palette::kWhite, .box = {1.1f, 0.5f}, .wrap = false});
    listed.soldOutSign = sign.with<Animate>(Tween::popIn());
    return entry;
}

// Adds the whole stock of one world, hidden, and registers each item as an option. The group lies
// one unit in front of the boards.
Object& addStockGroup(Object& shelves, Worlds world, GamepadButtonSelector& selector) {
    const ShopStock& stock = shopStock()[static_cast<int>(world)];
    Object& group = shelves.add("stock", {0, 0, -1}).inactive();
    for (int row = 0; row < ShopStock::kShelves; ++row) {
        const std::vector<Items::Key>& shelf = stock.shelves[row];
        // Four items stand 1.42 apart, the width of an entry. Fewer spread out, but the divisor
        // never drops below 3.3, so one, two or three items stand about 1.72 apart instead of
        // drifting to the ends. The floor also keeps an empty shelf from dividing by zero.
        const float pitch = kEntrySize.x * ShopStock::kItemsPerShelf / std::max<float>(shelf.size(), 3.3f);
        // Centres the row: four items start at -1.5 * 1.42 = -2.13 and end at 2.13, and a single
        // item stands at 0.
        float x = (1.f - shelf.size()) * pitch / 2;
        for (const Items::Key& key : shelf) {
            selector.addOption(addListedItem(group, key, {x, kBoardHeights[row] + kEntryLift}), kEntrySize);
            x += pitch;
        }
    }
    return group;
}

// Each group must go to the field of its own world, as the choice between them is made through
// these fields.
void addShelves(Scene& scene, const Dressing& dressing, GamepadButtonSelector& selector) {
    Object& shelves = scene.add("shelves", kShelves).with<Sprite>("shop/shelves", dressing.wood);
    Object& awning = shelves.add("awning", {0, 7.05f, -2}).with<Sprite>("shop/awning");
    awning.add("stripes", {0, 0, -0.1f}).with<Sprite>("shop/awningStripes", dressing.cloth);

    auto& stock = shelves.attach<ShowCorrectShopStock>();
    stock.farm = addStockGroup(shelves, Worlds::FARM, selector);
    stock.forest = addStockGroup(shelves, Worlds::FOREST, selector);
    stock.mountain = addStockGroup(shelves, Worlds::MOUNTAINS, selector);
    stock.desert = addStockGroup(shelves, Worlds::DESERT, selector);
    stock.swamp = addStockGroup(shelves, Worlds::SWAMP, selector);
    stock.city = addStockGroup(shelves, Worlds::CITY, selector);
}

/// Returns the till.
Object& addSalesCounter(Scene& scene, const Dressing& dressing) {
    Object& counter = scene.add("counter", {4.1f, -4.75f, 4}).scaled(0.95f).with<Sprite>("shop/counter", dressing.wood);
    counter.add("runner", {0, 0, -0.1f}).with<Sprite>("shop/runner", dressing.cloth);
    addIcon(counter, "emblem", {0, 0.88f, -0.2f}, "ui/coin", 0.5f);

    Object& till = counter.add("till", {-1.55f, 1.58f, 0.1f}).with<Sprite>("shop/till");
    // Does not play by itself: the burst of nine coins waits for onSold, which finds this emitter
    // among the till's children.
    till.add("coins", {0, 1, -1})
        .with<ParticleEmitter>(ParticleOptions{.images = {"ui/coin"},
                                               .burst = 9,
                                               .autoPlay = false,
                                               .spread = 70,
                                               .lifetime = 0.8f,
                                               .speed = {4, 7},
                                               .size = 0.4f,
                                               .spin = {-300, 300},
                                               .gravity = 16});
    return till.with<Animate>(Tween::punch());
}

Object& addRemark(Object& parent, std::string name, const Caption& text) {
    // With the tail 1.05 right of the middle, the body is centred at x = 3.7 and reaches from 1.0
    // to 6.4.
    Object& bubble = addBubble(parent, std::move(name), kSpeechTip, kSpeechSize, 1.05f);
    addLabel(bubble.child("body"), "text", {}, text, bodyText(kSpeechSize - Vec2{0.6f, 0.35f}, TextSize::kButton));
    return bubble;
}

ShopInfoBubble& addKeeper(Scene& scene) {
    Object& duck = scene.add("keeper", {5.1f, -3.8f, 6}).scaled(1.15f);
    // An explicit plain look is passed because leaving it out would make the keeper a copy of the
    // player's duck. The six looks go to Shopkeeper on the next line.
    Performer& keeper = makePerformer(duck, Facing::down, DuckLook{});
    duck.attach<Shopkeeper>().shopkeeperSprites = kKeepers;

    Object& speech = scene.add("speech");
    ShopInfoBubble& info = addShopInfoBubble(speech, kSpeechTip, kInfoSize, 1.25f);
    info.keeper = keeper;
    // Only this remark is left active, so it greets the customer. The caption is blank here and
    // the text object gets a ShopWelcome. The other two stay hidden, and pop up with their own
    // move whenever they are activated.
    info.welcomeBubble = spokenBy(addRemark(speech, "welcome", {}), keeper, "wave_front");
    info.welcomeBubble->child("body/text").with<ShopWelcome>();
    info.thanksBubble =
        spokenBy(addRemark(speech, "thanks", Word::thanksForPurchase), keeper, "cheer_front").inactive();
    info.coinsBubble =
        spokenBy(addRemark(speech, "tooPoor", Word::notEnoughCoinsShop), keeper, "refuse_front").inactive();
    return info;
}

}  // namespace

void buildShop(Scene& scene) {
    const Dressing& dressing = ofCurrentWorld(kDressings);
    addBackdrop(scene, dressing.backdrop);
    scene.add("rug", {-0.6f, -4.55f, 20}).scaled(0.85f).with<Sprite>("shop/rug", dressing.cloth);

    // Made first, because the shelves add their items to it while they are built. The buy button
    // and the way back follow as the last two options.
    GamepadButtonSelector& selector = addStorefrontSelector();
    addShelves(scene, dressing, selector);
    const Ref<Object> till = addSalesCounter(scene, dressing);
    const Ref<Performer> customer = makePerformer(scene.add("customer", {0.6f, -4.7f, 2}).scaled(0.82f), Facing::right);
    const Ref<ShopInfoBubble> info = addKeeper(scene);

    // Runs at each sale, long after buildShop has returned, so it captures Refs by value and none
    // of the local references.
    info->buyButton->attach<ClickToBuy>().onSold = [till, customer, info](const Items::Item& item) {
        till->get<Animate>().Replay();
        till->findInChildren<ParticleEmitter>()->play();
        // The parcel starts where the item's picture is in the info bubble at that moment, at
        // depth -5 and so in front of the bubble. The name is qualified because the parameter
        // `scene` hides the function.
        Object& parcel = mire::scene().add("parcel", {info->itemIcon->object().position().xy(), -5});
        parcel.with<Sprite>(item.icon, Vec2{1.2f, 1.2f}, DrawMode::fitted).with<Handover>(*customer);
    };
    selector.addOption(*info->buyButton, {3.6f, 1.3f});
    selector.addOption(addStorefrontHud(Transition::Type::SHOP_ZOOM), {1.3f, 1.3f});
}

}  // namespace mire
