/*
 * Free functions that read a whole value from an object or body, change part of it and write the
 * whole back, because the engine's setters take complete vectors. The shorter forms build on the
 * fuller ones, as MoveX does on Move. Objects change at once, while bodies are only given a
 * target. Lookups and colour conversions complete the set.
 */
#include "shell/extension_methods.h"

#include <stdexcept>

#include "engine/camera.h"
#include "engine/draw/sprite.h"
#include "engine/hex_color.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace mire {
inline namespace ExtensionMethods {
namespace {

constexpr std::size_t kHexDigits = 6;

// The member pointer picks the axis, so one function serves x, y and z. `vec` is a copy: nothing
// changes until the caller passes the result to a setter.
Vec3 replaced(Vec3 vec, float Vec3::*axis, float value) {
    vec.*axis = value;
    return vec;
}

}  // namespace

void SetPos(Object& trans, Vec2 pos) { trans.setPosition({pos, trans.position().z}); }
void SetPosX(Object& trans, float x) { trans.setPosition(replaced(trans.position(), &Vec3::x, x)); }
void SetPosY(Object& trans, float y) { trans.setPosition(replaced(trans.position(), &Vec3::y, y)); }
void SetPosZ(Object& trans, float z) { trans.setPosition(replaced(trans.position(), &Vec3::z, z)); }
void Move(Object& trans, Vec2 pos) { trans.setPosition(trans.position() + Vec3{pos}); }
void MoveX(Object& trans, float x) { Move(trans, {x, 0}); }
void MoveY(Object& trans, float y) { Move(trans, {0, y}); }

void SetLocalPos(Object& trans, Vec2 pos) { trans.setLocalPosition({pos, trans.localPosition().z}); }
void SetLocalPosX(Object& trans, float x) { trans.setLocalPosition(replaced(trans.localPosition(), &Vec3::x, x)); }
void SetLocalPosY(Object& trans, float y) { trans.setLocalPosition(replaced(trans.localPosition(), &Vec3::y, y)); }
void SetLocalPosZ(Object& trans, float z) { trans.setLocalPosition(replaced(trans.localPosition(), &Vec3::z, z)); }

void SetRotation(Object& trans, float z) { trans.setAngles({0, 0, z}); }
void SetLocalRotation(Object& trans, float z) { trans.setLocalAngles({0, 0, z}); }
// Unlike the two setters above, this keeps the x and y angles.
void Rotate(Object& trans, float z) { trans.setAngles(trans.angles() + Vec3{0, 0, z}); }

void SetScale(Object& trans, Vec2 scale) { trans.setLocalScale({scale, trans.localScale().z}); }
void SetScaleX(Object& trans, float x) { trans.setLocalScale(replaced(trans.localScale(), &Vec3::x, x)); }
void SetScaleY(Object& trans, float y) { trans.setLocalScale(replaced(trans.localScale(), &Vec3::y, y)); }
void SetScaleZ(Object& trans, float t) { trans.setLocalScale(replaced(trans.localScale(), &Vec3::z, t)); }
void SetScaleXY(Object& trans, float t) { SetScale(trans, {t, t}); }
void SetScaleXYZ(Object& trans, float t) { trans.setLocalScale({t, t, t}); }

void SetPosX(Rigidbody& rb, float x) { rb.movePosition({x, rb.position().y}); }
void SetPosY(Rigidbody& rb, float y) { rb.movePosition({rb.position().x, y}); }
// The target is worked out from where the body is now. MoveX followed by MoveY before the physics
// step therefore aims the second call at the old x.
void MoveX(Rigidbody& rb, float x) { rb.movePosition(rb.position() + Vec2{x, 0}); }
void MoveY(Rigidbody& rb, float y) { rb.movePosition(rb.position() + Vec2{0, y}); }

void SetAlpha(Renderer& renderer, float t) { renderer.color.a = t; }

Sprite& GetSpriteRenderer(const Object& rt) { return rt.get<Sprite>(); }

Object& GetChild(const Object& g, int id) { return g.child(id); }

Ref<Object> GetChild(const Object& g, std::string_view name) {
    for (const Ref<Object>& child : g.children()) {
        if (child->name == name) return child;
    }
    // An empty Ref, not an exception as in the overload by index, so the caller has to test it.
    return {};
}

Vec3 GetWorldMousePosition(const Camera& c) { return c.screenToWorld(Input::mousePosition()); }

std::string ColorToHex(Color c) {
    // Clamping keeps each channel to two digits: 1.2 would otherwise give 306, which prints as
    // "132". A channel of 0.5 gives 127.5, cut to 127, or "7F".
    const auto byte = [](float channel) { return floorToInt(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

Color HexToColor(std::string_view hex) {
    // Anything after the sixth character is ignored, so "FF0000" and "FF000080" give the same
    // colour. A shorter text is passed on whole.
    if (const auto color = parseHexColor(hex.substr(0, kHexDigits))) return *color;
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
}

}  // namespace ExtensionMethods
}  // namespace mire
