/*
 * Writes the tracks of a clip onto live objects and remembers how to undo it. `show` binds a clip
 * when it first meets it, giving each pair of object and property one channel that all clips
 * share, and then walks the channels. A channel notes its rest value before its first write,
 * follows its track, and goes back to rest when the current clip has no track for it. Writing a
 * channel may run game code that calls back in here, which is why the order of steps matters in
 * several places.
 */
#include "engine/animation/detail/pose.h"

#include <utility>

#include "engine/log.h"

namespace mire {
namespace {

using enum Track::Property;

// These tests rely on the order in which `Property` lists its values, so a new one has to be put
// into the matching range.
bool isOffset(Track::Property property) { return property <= angle; }
bool isFactor(Track::Property property) { return property == scaleX || property == scaleY; }
bool isColor(Track::Property property) { return property >= red && property <= alpha; }
bool blends(Track::Property property) { return property < sprite; }

float& axis(Vec3& vector, Track::Property property) {
    // The angle falls through to z, the axis that it turns about.
    return property == x || property == scaleX ? vector.x : property == y || property == scaleY ? vector.y : vector.z;
}

float& channelOf(Color& color, Track::Property property) {
    return property == red ? color.r : property == green ? color.g : property == blue ? color.b : color.a;
}

/// The position, angles or scale that the property is a part of.
Vec3 vectorOf(const Object& object, Track::Property property) {
    return property == angle ? object.localAngles() : isFactor(property) ? object.localScale() : object.localPosition();
}

void setAxis(Object& object, Track::Property property, float value) {
    Vec3 vector = vectorOf(object, property);
    // The setter is left alone when nothing would change.
    if (axis(vector, property) == value) return;
    axis(vector, property) = value;
    if (property == angle) return object.setLocalAngles(vector);
    if (isFactor(property)) return object.setLocalScale(vector);
    object.setLocalPosition(vector);
}

// In "arm/hand" the arm may be anywhere below the root, while the rest of the path is looked up
// from the arm by `findChild`. "self" stands for the root.
Ref<Object> findTarget(Object& root, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Ref<Object> first = name == "self" ? Ref<Object>(root) : root.findDescendant(name);
    return first && slash != path.npos ? first->findChild(path.substr(slash + 1)) : first;
}

Ref<Color> findColor(const Object& object) {
    // A tint group takes precedence over a renderer on the same object.
    if (const Ref<TintGroup> group = object.find<TintGroup>()) return {&group->color, *group};
    if (const Ref<Renderer> renderer = object.find<Renderer>()) return {&renderer->color, *renderer};
    return {};
}

}  // namespace

bool Pose::Channel::alive() const {
    return property == Track::Property::sprite ? bool(sprite) : isColor(property) ? bool(color) : bool(object);
}

// Position and angle tracks add to the rest value, scale tracks multiply it, and the others
// replace it, so only those have the rest value itself as neutral.
float Pose::Channel::neutral() const { return isOffset(property) ? 0 : isFactor(property) ? 1 : rest; }

float Pose::Channel::read() const {
    if (property == active) return object->activeSelf();
    if (isColor(property)) return channelOf(*color, property);
    Vec3 vector = vectorOf(*object, property);
    return axis(vector, property);
}

void Pose::Channel::write(float value) {
    // Kept in the terms of a track, before the rest value is applied, so that a fade can start
    // from it. With x at rest at 3, a value of 0.5 puts the object at 3.5; a scale at rest at 2
    // with 1.5 becomes 3.
    shown = value;
    if (isOffset(property)) {
        setAxis(*object, property, rest + value);
    } else if (isFactor(property)) {
        setAxis(*object, property, rest * value);
    } else if (isColor(property)) {
        channelOf(*color, property) = value;
    } else if (property == active) {
        object->setActive(value != 0);
    } else {
        // Without a track the value is ignored and the image found at the start comes back.
        sprite->image = track ? track->images[static_cast<std::size_t>(value)] : restImage;
    }
}

void Pose::Channel::take() {
    held = true;
    if (property == Track::Property::sprite) {
        restImage = sprite->image;
    } else {
        rest = read();
    }
    // A property first taken in the middle of a fade was unknown to `beginFade`, so it fades from
    // rest.
    shown = fadeFrom = neutral();
}

void Pose::Channel::release() {
    // Both marks are cleared before the write: a sprite gets its rest image only without a track,
    // and activating an object may run code that drops this channel.
    held = false;
    track = nullptr;
    write(neutral());
}

void Pose::show(Object& root, const Clip& clip, float time, float weight) {
    if (&clip != clip_) switchTo(root, clip);
    // By index: activating an object runs game code, which may unbind.
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& channel = channels_[i];
        // A channel with neither a track nor a rest value to put back belongs to another clip and
        // is left to the game.
        if (!(channel.track || channel.held) || !channel.alive()) continue;
        if (!channel.held) channel.take();

        // Images and the active flag switch at once, even during a fade.
        const bool fading = weight < 1 && blends(channel.property);
        const float goal = channel.track ? channel.track->curve.evaluate(time) : channel.neutral();
        if (fading) {
            // A channel that lost its track heads for neutral here, and is released when the
            // weight reaches 1. From 4 to 0 at weight 0.25 it shows 3.
            channel.write(lerp(channel.fadeFrom, goal, weight));
        } else if (channel.track) {
            channel.write(goal);
        } else {
            channel.release();
        }
    }
}

void Pose::beginFade() {
    for (Channel& channel : channels_) channel.fadeFrom = channel.shown;
}

void Pose::unbind() {
    bindings_.clear();
    // Makes the next `show` bind again, even for the same clip.
    clip_ = nullptr;
    // The list is taken out first, so that game code run by a release cannot change it during the
    // walk.
    for (Channel& channel : std::exchange(channels_, {})) {
        if (channel.held && channel.alive()) channel.release();
    }
}

void Pose::switchTo(Object& root, const Clip& clip) {
    clip_ = &clip;
    // Done once for each clip until `unbind`, so a missing target is not logged at every switch.
    if (!bindings_.contains(&clip)) bindings_[&clip] = bind(root, clip);
    // Channels that get no track back below are the ones that `show` returns to rest.
    for (Channel& channel : channels_) channel.track = nullptr;
    for (const Binding& binding : bindings_[&clip]) channels_[binding.channel].track = binding.track;
}

std::vector<Pose::Binding> Pose::bind(Object& root, const Clip& clip) {
    std::vector<Binding> bindings;
    for (const Track& track : clip.tracks) {
        Channel wanted{.object = findTarget(root, track.target), .property = track.property};
        if (wanted.object) {
            wanted.color = findColor(*wanted.object);
            wanted.sprite = wanted.object->find<Sprite>();
        }
        if (!wanted.alive()) {
            Log::error("the state \"{}\" of \"{}\" animates \"{}\", which {}", clip.name, root.name, track.target,
                       wanted.object ? "has no sprite" : "is not there");
            continue;
        }
        // Sharing a channel keeps one rest value for all clips. A second channel would take the
        // value animated by the first for the rest value.
        const auto found = std::ranges::find_if(channels_, [&](const Channel& channel) {
            return channel.object == wanted.object && channel.property == wanted.property;
        });
        // For a new channel this index equals the present size, which is where the next line puts
        // it. Indices stay right when the vector grows; pointers would not.
        bindings.push_back({&track, static_cast<std::size_t>(found - channels_.begin())});
        if (found == channels_.end()) channels_.push_back(std::move(wanted));
    }
    return bindings;
}

}  // namespace mire
