/*
 * Builds the avatar toolkit's two debug scenes. In the first, a template makes layered ducks, and
 * a TestAnimation harness drives one of them from the keys, a grid of buttons and a dropdown. In
 * the second, clicking an item on a shelf passes its object to a shared stat pop-up. The helpers
 * above the two build functions assemble the duck's layers, the controls and the pop-up, and the
 * callbacks reach their targets through Refs.
 */
#include "debug/debug_scenes.h"
#include "debug/test_animation.h"
#include "engine/camera.h"
#include "look/duck.h"
#include "look/toolkit/inventory_prototype.h"
#include "shell/backdrop.h"
#include "shell/widgets/widgets.h"

namespace mire {
namespace {

using namespace KV_API;
using namespace KV_API::QRZ_invetory;

/// The layers of one duck must fit between it and the next that is spawned.
constexpr float kLayerSpace = 0.0004f;

// The toolkit orders layers by depth and, at equal depth, as they are added.
void addLayers(Object& rig) {
    const auto addLayer = [](Object& parent, const char* name) { parent.add(name).with<Sprite>(); };
    // Layers are added from back to front: the feet, the far wing, the body, the costume, the face
    // and the near wing. Moving a line changes what covers what. The names also form paths such as
    // "/duck_all/DuckBody/DuckFace/hat", which TestAnimation::Test looks up, so a renamed layer is
    // no longer found there.
    addLayer(rig.add("foot_under_obj", {-0.28f, 0.3f}), "foot_under");
    addLayer(rig.add("foot_top_obj", {0.28f, 0.3f}), "foot_top");
    Object& body = rig.add("DuckBody");
    addLayer(body.add("wing_under_obj", {-0.68f, 0.98f}), "wing_under");
    addLayer(body, "body");
    addLayer(body, "costume");
    Object& face = body.add("DuckFace", {0, 1.64f});
    for (const char* name : {"eye_bottom", "eye_top", "hat"}) addLayer(face, name);
    addLayer(face.add("beak_obj"), "beak");
    addLayer(body.add("wing_top_obj", {0.68f, 0.98f}), "wing_top");
}

void buildLayeredDuck(Object& duck) {
    Object& rig = duck.add("duck_all").with<Animator>("layered_duck");
    addLayers(rig);
    auto& avatar = duck.with<AC>(rig, "stand_front").attach<AnimationAvatar>();
    avatar.ani = rig;
    // At one step each, the ten layers take 10 * 0.0004 = 0.004, which fits within the 0.005
    // between two spawned ducks.
    avatar.space = kLayerSpace;
    for (const char* layer : {"body", "wing_under", "wing_top", "foot_under", "foot_top"}) {
        avatar.layerSideReplacer.push_back({layer, 'b', 'f'});
    }
}

void addControls(TestAnimation& test) {
    const std::pair<const char*, void (TestAnimation::*)()> operations[] = {
        {"AvatarXML", &TestAnimation::AvatarXML},
        {"AvatarUpdate", &TestAnimation::AvatarUpdate},
        {"AvatarStringXML", &TestAnimation::AvatarStringXML},
        {"Test", &TestAnimation::Test},
        {"newDuckXML", &TestAnimation::newDuckXML},
        {"newDuckStringXML", &TestAnimation::newDuckStringXML},
    };
    // The callbacks outlive this function, so they hold a Ref instead of the `test` parameter.
    const Ref<TestAnimation> page = test;
    for (int i = 0; const auto& [name, operation] : operations) {
        // Three buttons to a row: number 4 is in the middle of the second row, at x = 0 and y =
        // 2.4 - 0.95 = 1.45. The lambda copies the member pointer, because the table is gone once
        // this function returns.
        addButton(hud(Anchor::bottom), name, Vec2((i % 3 - 1) * 3.9f, 2.4f - i / 3 * 0.95f),
                  {.text = name, .size = {3.7f, 0.85f}}, [page, call = operation] { (*page.*call)(); });
        ++i;
    }
    // The options serve as state names for gotoAndPlay, and ChangeAction reads the facing from the
    // "front" or "back" in them. The first is what the head shows at the start.
    test.DropDown = hud(Anchor::topRight)
                        .add("states", {-1.9f, -0.75f})
                        .attach<Dropdown>(std::vector<std::string>{"stand_front", "stand_side", "stand_back",
                                                                   "walk_front", "walk_side", "walk_back"});
    test.DropDown->onValueChanged = [page] { page->ChangeAction(); };
    // An empty state makes update() follow the keys again.
    addButton(hud(Anchor::topLeft), "keyboard", {1.9f, -2.1f},
              {.text = "Use the keys", .color = ButtonColor::blue, .size = {3.2f, 0.9f}},
              [page] { page->changeState(""); });
}

InvetoryPupupEvent& addStatPopUp(Scene& scene) {
    constexpr Vec2 kSize{3.6f, 4.2f};
    constexpr float kRowHeight = 0.33f;
    // At scale 0 the card exists but cannot be seen until something enlarges it.
    Object& card = addCard(scene.add("stats", {0, 0, -2}), "popup", {}, kSize).scaled(0);
    auto& popUp = card.attach<InvetoryPupupEvent>();
    popUp.popup = card;
    popUp.top = card.add("top", {0, kSize.y / 2});
    popUp.bottom = card.add("bottom", {0, -kSize.y / 2});
    popUp.popup_itemname = addLabel(card, "name", {0, 1.65f}, "", bodyText({3.2f, 0.5f}));
    // The array fixes the number of rows, and each gets an empty icon and text. Row 2 sits at y =
    // 1.15 - 2 * 0.33 = 0.49.
    for (int i = 0; Ref<Object> & row : popUp.pupup_itemstat) {
        row = card.add("row", {0, 1.15f - kRowHeight * i++});
        addIcon(*row, "Image", {-1.3f, 0}, {}, kRowHeight);
        addLabel(*row, "text", {0.25f, 0}, "", bodyText({2.6f, kRowHeight}, TextSize::kSmall, Align::left));
    }
    for (const char* icon :
         {"ui/skillPower", "ui/skillSpeed", "ui/skillDefence", "ui/skillHealth", "ui/skillSpecial"}) {
        // Being inactive, these are not drawn; they keep the icon sprites at hand for the pop-up.
        popUp.pupup_staticon.push_back(card.add("icon").with<Sprite>(icon).inactive());
    }
    return popUp;
}

}  // namespace

void buildAvatarTest(Scene& scene) {
    // Spawned ducks stand on y = 0, at a depth beyond the backdrop's usual one.
    scene.camera().object().setPosition({0, 1, -10});
    addDebugPage(scene, "Avatar toolkit", "WASD walks the layered duck and the arrows turn it.");
    // The ground line moves to y = 0, where ducks spawn, and the backdrop to depth 500. Spawned
    // ducks start at 499.99 and come nearer from there, so they stay in front of it.
    scene.find<Backdrop>()->object().setPosition({0, -Backdrop::kGroundY, 500});

    auto& test = scene.add("harness").attach<TestAnimation>();
    // Set before instantiate below, and kept by the harness, so the first duck and those spawned
    // by button are built alike.
    test.duckMasterTemplate = {"duck", buildLayeredDuck};
    test.testDuckXML = {"toolkit/test_duck.xml"};
    test.MyDuckAvatar = {"toolkit/my_duck.xml"};
    test.duck = instantiate(test.duckMasterTemplate, {-1.5f, -0.3f});
    // Set on this duck only. The template carries no document, and spawned ducks get theirs in the
    // call to CreateNewAvatar.
    test.duck->get<AnimationAvatar>().XML = test.testDuckXML;
    test.duck->get<AnimationAvatar>().XMLFileLoad = true;
    // This duck has the AnimationAvatarNoXML that ChangeAction finds in the scene and turns along
    // with the dropdown.
    makeDuck(scene.add("player", {1.5f, -0.3f}), {.facing = Facing::down});
    addControls(test);
}

void buildInventoryPrototype(Scene& scene) {
    addDebugPage(scene, "Inventory prototype", "Click an item to list its stats.");
    // Made first, because the item buttons, the hide button and the opener all refer to it.
    const Ref<InvetoryPupupEvent> popUp = addStatPopUp(scene);
    Object& shelf = scene.add("shelf").with<InvetorySystem>();
    const auto addItem = [&](const char* name, Vec2 position, Image icon) -> itemxml& {
        Object& slot = addItemSlot(shelf, name, position, icon, 1.5f, [] {}).object();
        // The handler needs the slot's own object, which exists only once addItemSlot has
        // returned. The slot is therefore made with an empty handler that is replaced here.
        slot.get<Button>().onClick = [popUp, item = Ref<Object>(slot)] { popUp->showpopup(*item); };
        auto& item = slot.attach<itemxml>();
        item.show = true;
        return item;
    };
    // The items cover three sources of data: a file shared by the first two, a document passed as
    // text for the suit, and values written in code for the mallet.
    addItem("slot:Top hat", {-4, 2.4f}, "duck/topHat_front").XMLFile = {"toolkit/items.xml"};
    addItem("slot:Hockey mask", {0, 2.4f}, "duck/iceHockeyMask_front").XMLFile = {"toolkit/items.xml"};
    addItem("suit", {4, 2.4f}, "duck/suit_front").XMLString = TextAsset{"toolkit/suit.xml"}.text();
    addItem("mallet", {-4, -3.4f}, "items/mallet").data = {.name = "Mallet", .statlist = {{"power", 5, "Power", 0}}};
    addButton(shelf, "hide", {4.6f, -3.6f}, {.text = "Hide"}, [popUp] { popUp->hidepopup(); });

    // Gets the card and the shelf as plain objects, unlike the item buttons, which call the
    // pop-up's method themselves.
    auto& opener = shelf.attach<InvetoryEvent>();
    opener.popup = popUp->object();
    opener.targetobj = shelf;
}

}  // namespace mire
