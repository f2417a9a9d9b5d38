/*
 * Finds the object under the pointer and sends the mouse callbacks that follow from it. Hovering
 * is settled first, and a press then goes to the hovered object, which is remembered until the
 * release. `pixelOver` works the other way round: it tries pixels through `objectAt`, so its
 * answer respects whatever lies in front.
 */
#include "engine/physics/pointer.h"

#include <utility>

#include "engine/camera.h"
#include "engine/input/detail/state.h"
#include "engine/physics/detail/frame_steps.h"
#include "engine/physics/detail/simulation.h"
#include "engine/scene.h"

namespace mire {
namespace {

/// How many points across, and up, `pixelOver` tries.
constexpr int kSearchGrid = 16;

Ref<Object> hoveredObject, pressedObject;

Rect viewInPixels() { return {{}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}}; }

// Tested anew for each callback, because an earlier one may have doomed the object.
void send(const Ref<Object>& object, void (Behaviour::*callback)()) {
    if (object && !object->isDoomed()) object->notify(callback);
}

void hover(const Ref<Object>& object) {
    // The new object is stored before any callback runs, so `Pointer::hovered` already names it
    // during `onMouseExit`.
    const Ref<Object> previous = std::exchange(hoveredObject, object);
    if (previous != object) {
        send(previous, &Behaviour::onMouseExit);
        send(object, &Behaviour::onMouseEnter);
    }
    send(object, &Behaviour::onMouseOver);
}

/// The part of the view that a collider's bounds cover, roughly so for a turned camera.
Rect pixelsOf(const Collider& collider) {
    const Rect bounds = collider.bounds(), view = viewInPixels();
    const auto inView = [&](Vec2 worldPoint) {
        const Vec2 pixel = Camera::main().worldToScreen(worldPoint);
        // Clamping keeps the search on pixels that can be pressed: in a view 800 wide, corners at
        // -50 and 120 become 0 and 120.
        return Vec2{clamp(pixel.x, 0, view.max.x), clamp(pixel.y, 0, view.max.y)};
    };
    return {inView(bounds.min), inView(bounds.max)};
}

std::optional<Vec2> findPixel(const Rect& area, const Object& object) {
    const auto hits = [&](Vec2 pixel) { return Pointer::objectAt(pixel).get() == &object; };
    // The centre is tried first, since it usually spares the grid search.
    if (hits(area.centre())) return area.centre();
    for (int cell = 0; cell < kSearchGrid * kSearchGrid; ++cell) {
        // Samples the middle of each cell: cell 17 is column 1, row 1, so 1.5/16 of the way along
        // both sides. A visible part that falls between the samples is not found.
        const Vec2 pixel =
            area.min + area.size() * Vec2{cell % kSearchGrid + 0.5f, cell / kSearchGrid + 0.5f} / kSearchGrid;
        if (hits(pixel)) return pixel;
    }
    return std::nullopt;
}

}  // namespace

Ref<Object> Pointer::hovered() { return hoveredObject; }

void Pointer::claimPress() { detail::input.claimPress(); }

Ref<Object> Pointer::objectAt(Vec2 pixel) {
    // Before the first scene has loaded this returns without asking for a camera.
    if (Scenes::loadCount() == 0 || !viewInPixels().contains(pixel)) return {};
    const Vec2 point = Camera::main().screenToWorld(pixel);
    const float cameraDepth = Camera::main().object().position().z;

    const Collider* front = nullptr;
    const auto consider = [&](detail::ColliderState& state) {
        const Collider& collider = state.collider;
        if (!collider.isLive() || !state.shape().contains(point)) return;
        // Objects level with the camera or behind it cannot be pressed, nor do they shield others.
        if (collider.object().isDoomed() || collider.object().position().z <= cameraDepth) return;
        if (!front || detail::isInFront(collider, *front)) front = &collider;
    };
    detail::ColliderIndex& index = detail::Simulation::get().index;
    index.forEachIn({point, point}, consider);
    // Click areas are asked one by one, in addition to the search by position, and compete for the
    // front on equal terms.
    for (detail::ColliderState* area : index.clickAreas()) consider(*area);
    return front ? &front->object() : nullptr;
}

std::vector<Ref<Object>> Pointer::clickableObjects() {
    std::vector<Ref<Object>> objects;
    for (const Ref<Collider>& collider : scene().findAll<Collider>()) {
        bool listens = false;
        // Nothing is called on the behaviours; `notify` merely shows whether it reaches one.
        if (collider->isLive()) collider->object().notify([&](Behaviour&) { listens = true; });
        if (listens) objects.emplace_back(collider->object());
    }
    // `unique` drops only neighbours, so the sort is also what reduces an object with two
    // colliders to one entry.
    std::ranges::sort(objects, {}, [](const Ref<Object>& object) { return object->id(); });
    objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
    return objects;
}

std::optional<Vec2> Pointer::pixelOver(const Object& object) {
    for (const Ref<Collider>& collider : object.findAllInChildren<Collider>()) {
        // A press on a child's collider would go to the child, so those are passed over.
        if (&collider->object() != &object) continue;
        if (const std::optional<Vec2> pixel = findPixel(pixelsOf(*collider), object)) return pixel;
    }
    return std::nullopt;
}

// Keeps the order of a real click, but leaves the hovered and pressed objects as they are.
void simulateClick(Object& object) {
    send(object, &Behaviour::onMouseDown);
    send(object, &Behaviour::onMouseUpAsButton);
    send(object, &Behaviour::onMouseUp);
}

// `Input` draws the quickest tap out over two frames, so a frame holds a press or a release but never both.
void detail::deliverPointerEvents() {
    // Must come first: the press and the release below both compare with the object hovered in
    // this frame.
    hover(Pointer::objectAt(Input::mousePosition()));
    const Switch& button = input.mouseButtons[MouseButton::left];
    if (button.wentDown) {
        pressedObject = hoveredObject;
        send(pressedObject, &Behaviour::onMouseDown);
    } else if (button.held()) {
        send(pressedObject, &Behaviour::onMouseDrag);
    } else if (const Ref<Object> released = std::exchange(pressedObject, nullptr)) {
        // Counts as a click only if the pointer is back on the pressed object, but `onMouseUp`
        // comes wherever it is released. The exchange above has cleared the press, so neither
        // repeats in the next frame.
        if (released == hoveredObject) send(released, &Behaviour::onMouseUpAsButton);
        send(released, &Behaviour::onMouseUp);
    }
}

}  // namespace mire
