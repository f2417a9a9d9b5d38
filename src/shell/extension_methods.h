#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"

namespace mire {

class Camera;
class Renderer;
class Rigidbody;
class Sprite;

/// Small helpers that change one part of a thing and keep the rest. They can be called without the namespace, unless a
/// member of the same name hides them. An amount in double precision converts by itself.
inline namespace ExtensionMethods {

// World position

void SetPos(Object& trans, Vec2 pos);
void SetPosX(Object& trans, float x);
void SetPosY(Object& trans, float y);
void SetPosZ(Object& trans, float z);
void Move(Object& trans, Vec2 pos);
void MoveX(Object& trans, float x);
void MoveY(Object& trans, float y);

// Local position

void SetLocalPos(Object& trans, Vec2 pos);
void SetLocalPosX(Object& trans, float x);
void SetLocalPosY(Object& trans, float y);
void SetLocalPosZ(Object& trans, float z);

// Degrees about z. The two setters also zero the x and y angles.

void SetRotation(Object& trans, float z);
void SetLocalRotation(Object& trans, float z);
void Rotate(Object& trans, float z);

// Local scale

void SetScale(Object& trans, Vec2 scale);
void SetScaleX(Object& trans, float x);
void SetScaleY(Object& trans, float y);
void SetScaleZ(Object& trans, float t);
void SetScaleXY(Object& trans, float t);
void SetScaleXYZ(Object& trans, float t);

// A body travels to its target during the next physics step.

void SetPosX(Rigidbody& rb, float x);
void SetPosY(Rigidbody& rb, float y);
void MoveX(Rigidbody& rb, float x);
void MoveY(Rigidbody& rb, float y);

/// For a sprite, a label or any other renderer.
void SetAlpha(Renderer& renderer, float t);
/// Throws if there is none.
Sprite& GetSpriteRenderer(const Object& rt);
/// Throws if there is none.
Object& GetChild(const Object& g, int id);
/// The first direct child of that name, if any.
Ref<Object> GetChild(const Object& g, std::string_view name);
/// Where the pointer is in the world, at z 0.
Vec3 GetWorldMousePosition(const Camera& c);

// Vectors and numbers

constexpr Vec2 FlipX(Vec2 vec) { return {-vec.x, vec.y}; }
constexpr Vec3 FlipX(Vec3 vec) { return {-vec.x, vec.y, vec.z}; }
constexpr Vec2 FlipY(Vec2 vec) { return {vec.x, -vec.y}; }
constexpr Vec3 FlipY(Vec3 vec) { return {vec.x, -vec.y, vec.z}; }
constexpr Vec2 SetY(Vec2 vec, float y) { return {vec.x, y}; }
constexpr Vec3 SetY(Vec3 vec, float y) { return {vec.x, y, vec.z}; }
constexpr Vec2 AddY(Vec2 vec, float yDif) { return {vec.x, vec.y + yDif}; }
/// -1, 0 or 1.
constexpr float Sign(float value) { return value < 0 ? -1.f : value > 0 ? 1.f : 0.f; }

// Colours

/// "RRGGBB", each channel clamped and then cut to a whole byte.
std::string ColorToHex(Color c);
/// The opaque colour of a text that begins "RRGGBB". Throws if it does not.
Color HexToColor(std::string_view hex);

// A vector or a deque as a queue, a stack or a deck

template <class List>
void Enqueue(List& list, typename List::value_type item) {
    list.push_back(std::move(item));
}

/// An index outside the list is logged as an error and gives nothing.
template <class List>
std::optional<typename List::value_type> RemoveAtAndGet(List& list, int index) {
    if (index < 0 || index >= std::ssize(list)) {
        Log::error("Invalid index");
        return std::nullopt;
    }
    auto item = std::move(list[index]);
    list.erase(list.begin() + index);
    return item;
}

/// Takes the first element.
template <class List>
auto Dequeue(List& list) {
    return RemoveAtAndGet(list, 0);
}

/// Takes the last element.
template <class List>
auto Pop(List& list) {
    return RemoveAtAndGet(list, static_cast<int>(list.size()) - 1);
}

/// The last element, left in place. Throws if there is none.
template <class List>
decltype(auto) Peek(List& list) {
    return list.at(list.size() - 1);
}

/// Takes the first element that equals `item`, if any.
template <class List>
std::optional<typename List::value_type> RemoveAndGet(List& list, const typename List::value_type& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) return std::nullopt;
    return RemoveAtAndGet(list, static_cast<int>(found - list.begin()));
}

/// A shuffled copy.
template <class List>
[[nodiscard]] List Shuffle(List list) {
    for (int n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[Random::integer(0, n - 1)], list[n - 1]);
    return list;
}

}  // namespace ExtensionMethods
}  // namespace mire
