#include "overworld/travel/wipes.h"

#include "engine/draw/fill.h"
#include "engine/draw/sprite.h"
#include "engine/physics/collider.h"
#include "engine/random.h"
#include "overworld/camera/camera_boundaries.h"
#include "overworld/camera/camera_links.h"
#include "overworld/movement/duck_movement.h"
#include "shell/extension_methods.h"
#include "shell/sfx.h"
#include "shell/tween/animate.h"
#include "shell/widgets/hud.h"

namespace mire {
namespace {

constexpr float kMidpoint = 0.5f;
/// A picture starts this far from the camera, goes this far, and lies this far in front of it.
constexpr float kStartDistance = 20, kTravel = 27, kDepth = 2;
/// The solid part of a picture. It is centred on the view at the midpoint.
constexpr Vec2 kSheetSize{kWholeView.x, 13};
constexpr float kSheetOffset = kStartDistance - kTravel * kMidpoint;
constexpr int kSheetPieces = 26;

CameraBoundaries& cameraBoundaries() { return Camera::main().object().get<CameraBoundaries>(); }

/// Puts the duck there, facing the player, and the camera with it.
void arrive(Vec2 spot, Locations location) {
    const CameraLinks& links = CameraLinks::get();
    DuckMovement& duck = *links.duck;
    duck.setLevel(0);
    duck.placeAt(spot);
    duck.anim->gotoAndPlay(Animations::mStandFront);
    duck.avatar->ChangeDirection(Facing::down);
    links.duckBounce->setEnabled(true);
    links.duckBounce->Replay();

    SetPos(Camera::main().object(), spot);
    cameraBoundaries().currentLocation = location;
    cameraBoundaries().Jump();
}

/// A sheet with a ragged edge above and below and pieces strewn over it. It takes the presses that land on it.
void addSheet(Object& wipe, float y, Color color, const char* edge, const char* piece) {
    Object& sheet = wipe.add("sheet", {0, y}).with<Fill>(kSheetSize, color).with<ClickArea>(kSheetSize);
    const Image rim = edge;
    for (const float side : {1.f, -1.f}) {
        sheet.add("edge", {0, side * kSheetSize.y / 2})
            .scaled(side)
            .with<Sprite>(rim, Vec2{kSheetSize.x, rim.size().y}, DrawMode::tiled);
    }
    RandomStream random(1);
    for (int n = 0; n < kSheetPieces; ++n) {
        const Vec2 spot{kSheetSize.x * ((n + 0.5f) / kSheetPieces - 0.5f),
                        kSheetSize.y * (repeat(n * 0.382f, 1) - 0.5f)};
        sheet.add("piece", spot).scaled(random.range(0.7f, 1.4f)).with<Sprite>(piece);
    }
}

}  // namespace

Object& TravelWipe::launch(const Template& source) {
    return instantiate(source, Camera::main().object(), {0, -kStartDistance, kDepth});
}

void TravelWipe::update() {
    i += speed * Time::unscaledDeltaTime();
    if (!done && i > kMidpoint) {
        i = kMidpoint;
        // A jump that is under way would bring the duck back to its ledge, so the wipe waits for the landing.
        done = CameraLinks::get().duck->enabled();
        if (done) moveDuck();
    }
    SetLocalPosY(object(), heading() * (anim.evaluate(i) * kTravel - kStartDistance));
    if (i > 1) object().destroy();
}

void FlyWipe::moveDuck() {
    const Vec2 exit = city ? kCityExitSpot : kDesertExitSpot;
    arrive(underGroundExit ? exit : destination, Locations::MAIN_WORLD);
    if (!underGroundExit) cameraBoundaries().currentWorld = cameraDestination;
}

void SinkWipe::moveDuck() {
    arrive(city ? kUnderCitySpot : kUnderDesertSpot,
           city ? Locations::UNDERGROUND_CITY : Locations::UNDERGROUND_DESERT);
}

Template flyWipeTemplate() {
    return {"flyWipe", [](Object& wipe) {
                wipe.with<FlyWipe>().with<PlaySoundOnEnable>(SFX::SoundEffect::menuWhoosh);
                addSheet(wipe, kSheetOffset, Color::hex(0xf4fbff), "overworld/ground_wipes/cloudEdge",
                         "overworld/ground_wipes/cloud");
            }};
}

Template sinkWipeTemplate() {
    return {"sinkWipe", [](Object& wipe) {
                wipe.with<SinkWipe>().with<PlaySoundOnEnable>(SFX::SoundEffect::dig);
                addSheet(wipe, -kSheetOffset, Color::hex(0x5b3d33), "overworld/ground_wipes/earthEdge",
                         "overworld/ground_wipes/clod");
            }};
}

}  // namespace mire
