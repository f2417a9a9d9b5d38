/*
 * Collects small debug behaviours and the two scenes that run them. The terrain scene pairs an
 * editor with a path terrain, whose points it changes and then rebuilds. The item list scene draws
 * an icon for each item key, while behaviours attached to its sheet log the item texts and block
 * the thread briefly on awake.
 */
#include "debug/small_tests.h"

#include <cctype>
#include <chrono>
#include <thread>

#include "core/parse.h"
#include "debug/debug_scenes.h"
#include "engine/camera.h"
#include "engine/input/input.h"
#include "engine/log.h"
#include "look/duck.h"
#include "shell/extension_methods.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

constexpr std::size_t kWordsPerName = 5;
constexpr std::chrono::milliseconds kBlockingWait{50};

// The corners are relative to the terrain's object. With that object at y = -5.8, the top edge
// lies at -1.8.
std::vector<Vec2> box() { return {{-16, 4}, {16, 4}, {16, -4}, {-16, -4}}; }

// `write` turns each text into its logged form, so one walk over the items serves both the plain
// and the camel-case list. Costumes are listed by name only.
std::string listItems(std::string (*write)(std::string_view)) {
    std::string list;
    for (const auto& item : Items::items) {
        list += write(item->name) + '\n';
        if (item->type != Inventory::Types::COSTUME) list += write(item->description) + '\n';
    }
    return list;
}

}  // namespace

void ProceduralInsert::update() {
    if (Input::buttonDown("Fire1")) {
        // Path points are local to the terrain, so its position is taken off the pointer's world
        // position. The shape is rebuilt after each change to the points.
        terrain->addAutoPoint((GetWorldMousePosition(Camera::main()) - terrain->object().position()).xy());
        terrain->rebuild();
    }
    if (Input::buttonDown("Fire2")) {
        terrain->pathPoints = box();
        terrain->rebuild();
    }
}

void TestInventorySaving::awake() {
    // Goes first, because listItems walks Items::items.
    Items::InitItems();
    Log::info("{}", listItems([](std::string_view text) { return std::string(text); }));
    Log::info("{}", listItems(ToCamelCase));
}

std::string TestInventorySaving::ToCamelCase(std::string_view input) {
    std::vector<std::string_view> words = Parse::split(input, ' ');
    // Double spaces leave empty words behind; they must go before the resize, or they would use up
    // places among the five.
    std::erase(words, "");
    // Also pads short names with empty words, so words[0] exists even for empty input and the loop
    // below stops at the first gap.
    words.resize(kWordsPerName);

    std::string name;
    // The first word is lowered entirely, later ones only get a capital: "Duck's top HAT." becomes
    // "ducksTopHAT". The unsigned type matters, because tolower is undefined for negative char
    // values.
    for (const unsigned char letter : words[0]) name += static_cast<char>(std::tolower(letter));
    for (std::size_t i = 1; i < words.size() && !words[i].empty(); ++i) {
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(words[i][0])));
        name += words[i].substr(1);
    }
    std::erase_if(name, [](char c) { return c == ',' || c == '.' || c == '\''; });
    return name;
}

void testenu::loopa() {
    // Sleeps the calling thread itself, so nothing else on it proceeds for these 50 ms.
    std::this_thread::sleep_for(kBlockingWait);
    Log::info("La");
}

Test123::Test123() {
    receive("Hit", [this] { Hit(); });
    receive("AnimationOver", [this] { AnimationOver(); });
}

void buildTerrainTest(Scene& scene) {
    addDebugPage(scene, "Terrain", "X adds the point under the pointer to the ground. Space levels it.");
    const PathTerrain::Style earth{
        .fillColor = Color::hex(0xa06a42), .edgeColor = Color::hex(0x58b84e), .edgeWidth = 0.3f};
    scene.add("editor").with<ProceduralInsert>(scene.add("terrain", {0, -5.8f}).attach<PathTerrain>(box(), earth));
}

void buildItemListTest(Scene& scene) {
    constexpr int kColumns = 13;
    constexpr Vec2 kFirstIcon{-5.5f, 3}, kIconSpacing{0.92f, -1};
    Object& sheet = addDebugSheet(scene, "Item list");
    Object& duck = scene.add("duck", {5.6f, 3.2f, 1}).scaled(0.6f).with<Test123>().with<EditInIsolation>();
    // The duck's avatar doubles as the source of the item icons, so it is made before the loop.
    const AnimationAvatarNoXML& catalogue = makeDuck(duck, {.facing = Facing::left});
    for (int i = 0; const Items::Key& item : Items::keys()) {
        // Thirteen icons fill a row. Item 15 falls in column 2 of row 1, at x = -5.5 + 2 * 0.92 =
        // -3.66 and y = 2.
        const Vec2 place = kFirstIcon + Vec2(i % kColumns, i / kColumns) * kIconSpacing;
        addIcon(sheet, item.word, place, catalogue.itemIcon(item.type, item.id), 0.85f);
        ++i;
    }
    sheet.with<TestInventorySaving>().with<testenu>();
}

}  // namespace mire
