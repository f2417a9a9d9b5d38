/*
 * Dresses a rig in layers according to a list that comes from the rig itself, an XML text or the
 * preferences. `start` walks the rig to make the list, sorts and spaces it, shows it, and then
 * applies a document if one is asked for. `show` does its work in two walks: `applyAvatar` loads
 * each layer's sprites for the three facings into `spriteDict`, and `swapsprite` puts the one for
 * `setSide` on the object. A change of state repeats just the second walk. Layers are matched
 * throughout by their path in the rig.
 */
#include "look/toolkit/layered_avatar.h"

#include "core/parse.h"
#include "engine/data.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"
#include "look/animation_control.h"
#include "look/duck_graphics.h"

namespace mire::KV_API {
namespace {

/// The letter of each facing, by `setSide`.
constexpr std::string_view kSides = "sfb";

// Thrown by `applyAvatar` and caught in `depthAllChild`, which then passes over that layer and
// everything below it.
struct UnlistedLayer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

std::string TextAsset::text() const { return Assets::read(file); }

Object& AnimationAvatar::CreateNewAvatar(const Template& master, Vec3 position, const TextAsset& XML) {
    Object& copy = instantiate(master, position).rotated(0);
    if (XML) {
        auto& avatar = copy.get<AnimationAvatar>();
        avatar.XML = XML;
        // Runs at the end of `start`, when the layers are listed and spaced.
        avatar.onLoaded = [self = Ref<AnimationAvatar>(avatar)](bool load) { self->Apply(load); };
    }
    return copy;
}

Object& AnimationAvatar::CreateNewAvatar(const Template& master, Vec3 position, std::string XML) {
    Object& copy = instantiate(master, position).rotated(0);
    auto& avatar = copy.get<AnimationAvatar>();
    avatar.stringXML = std::move(XML);
    avatar.XMLStringLoad = true;
    // `start` tries the file first and would pass over the string if this stayed set.
    avatar.XMLFileLoad = false;
    avatar.onLoaded = [self = Ref<AnimationAvatar>(avatar)](bool load) { self->ApplyStringXML(load); };
    return copy;
}

void AnimationAvatar::start() {
    auto& control = object().get<AnimationControl>();
    // Set before `StartState` below, so that a change it reports reaches `stateChange`.
    control.OnChange = [self = Ref<AnimationAvatar>(this)](const std::string& state) { self->stateChange(state); };

    walk(&AnimationAvatar::avatarAdd);
    // Greatest z first. Being stable, the sort leaves layers of equal z in the order of the walk.
    std::ranges::stable_sort(avatar.layerlist, std::greater(), &layerImage::z);
    AdjustSpace();
    if (LogXML_Format) Log::info("{}", toXMLString());

    // Shows the rig's own list first, so the avatar is dressed even if the document then fails to
    // load.
    Apply(false);
    if (XMLFileLoad) {
        Apply(true);
    } else if (XMLStringLoad) {
        ApplyStringXML(true);
    }
    control.StartState();
    if (onLoaded) onLoaded(true);
}

void AnimationAvatar::Apply(bool load_from_xml) {
    if (!load_from_xml || read(XML.text(), "Text Asset", "File")) show(load_from_xml);
}

// The string may be a document or a reference such as "PlayerPrefs:duck", which is replaced by the
// text stored under "duck".
void AnimationAvatar::ApplyStringXML(bool load_from_string) {
    if (const auto parts = Parse::split(stringXML, ':'); parts.size() > 1 && parts[0] == "PlayerPrefs") {
        // Copied, because `parts` views `stringXML`, which the next line overwrites.
        const std::string key(parts[1]);
        stringXML = Prefs::getString(key, "PlayerPrefs not contains Avatar: " + key);
        if (!Prefs::has(key)) return;
    }
    if (!load_from_string || read(stringXML, "String", "String")) show(load_from_string);
}

bool AnimationAvatar::read(std::string_view text, std::string_view source, std::string_view kind) {
    try {
        // `fromXml` throws before the assignment, so a bad document leaves the current avatar in
        // place.
        avatar = Avatar::fromXml(text);
        return true;
    } catch (const XmlSyntaxError& failure) {
        Log::error("[{} XML] in {} {} syntax Error\n{}", source, object().name, kind, failure.what());
    } catch (const std::runtime_error& failure) {
        Log::error("[{} XML] in {} is no avatar: {}", source, object().name, failure.what());
    }
    return false;
}

void AnimationAvatar::show(bool justRead) {
    avatarDict.clear();
    for (layerImage& layer : avatar.layerlist) {
        // A document brings its colours as text, so the setting is derived from it; for the rig's
        // own list the text is derived from the setting.
        layer.setColorSetting(justRead ? layerImage::hexToColor(layer.color) : layer.colorSetting());
        avatarDict[layer.path] = layer.sprite;
    }
    walk(&AnimationAvatar::applyAvatar);
    walk(&AnimationAvatar::swapsprite);
}

void AnimationAvatar::stateChange(const std::string& state) {
    // Searches from the second character, so the facing must follow some name: "stand_back" gives
    // 2, "run_side" gives 0. The numbers index `kSides`.
    const auto names = [&](std::string_view facing) { return state.find(facing, 1) != state.npos; };
    setSide = names("_back") ? 2 : names("_front") ? 1 : 0;
    walk(&AnimationAvatar::swapsprite);
}

// Spreads the sorted layers evenly in depth: with a `space` of 0.01 the first gets a local z of
// -0.01 and the second -0.02. Parts without a sprite go to 0 and use up no place.
void AnimationAvatar::AdjustSpace() {
    int place = 0;
    for (const layerImage& layer : avatar.layerlist) {
        // Drops the leading "/", as `findChild` starts from the avatar's object. The check for an
        // empty path comes first because `substr(1)` would throw on it.
        const Ref<Object> part = layer.path.empty() ? nullptr : object().findChild(layer.path.substr(1));
        if (part) part->setLocalPosition({part->localPosition().xy(), part->find<Sprite>() ? -++place * space : 0});
    }
}

// Visits a child before its own children; the starting object itself is not visited.
void AnimationAvatar::depthAllChild(Object& parent, const std::string& path, const TravalEvent& visitor) {
    const std::string parentPath = path + "/" + parent.name;
    for (int index = 0; index < parent.childCount(); ++index) {
        const std::string childPath = parentPath + "/" + parent.child(index).name;
        try {
            visitor(parent, childPath, index);
        } catch (const UnlistedLayer& failure) {
            Log::warning("AnimationAvatar:{}. XML(Outdate) not Contains this layer\n{}", childPath, failure.what());
            continue;
        }
        // Passes `parentPath`, not `childPath`, since the call adds the child's name itself. From
        // "/rig" it makes "/rig/torso", not "/rig/torso/torso".
        depthAllChild(parent.child(index), parentPath, visitor);
    }
}

/// Visits the layers: the rig's objects that have a sprite.
void AnimationAvatar::walk(void (AnimationAvatar::*visitor)(Object&, const std::string&)) {
    depthAllChild(*ani, "", [&](Object& parent, const std::string& path, int index) {
        if (parent.child(index).find<Sprite>()) (this->*visitor)(parent.child(index), path);
    });
}

// Each layer starts with sprite 1 in white.
void AnimationAvatar::avatarAdd(Object& layer, const std::string& path) {
    layerImage& entry = avatar.layerlist.emplace_back();
    entry.name = layer.name;
    entry.sprite = 1;
    entry.z = layer.position().z;
    entry.path = path;
    entry.setColorSetting({});
}

void AnimationAvatar::applyAvatar(Object& layer, const std::string& path) {
    // Checked first, because `[]` on the next line would insert a missing path with number 0.
    if (!avatarDict.contains(path)) throw UnlistedLayer("the document gives it no sprite number");
    SpriteAndIndex loaded{avatarDict[path]};
    if (spriteDict.contains(path) && spriteDict[path].index == loaded.index) return;

    for (std::size_t side = 0; side < kSides.size(); ++side) {
        // Layer "/rig/body" with number 3 asks for "KV_TOOL/rig/body/s3", then "f3" and "b3".
        loaded.sprite[side] = spriteAtPath(fmt::format("KV_TOOL{}/{}{}", path, kSides[side], loaded.index));
    }
    // Erased before the test, so a number without a side drawing leaves no entry, and `swapsprite`
    // then keeps the object's current image.
    spriteDict.erase(path);
    if (!loaded.sprite[0]) return;
    // Goes by name, not path: layers that share a name share one entry.
    std::erase_if(LayerApply, [&](const StringName& entry) { return entry.name == layer.name; });
    LayerApply.push_back({layer.name});
    spriteDict[path] = loaded;
}

void AnimationAvatar::swapsprite(Object& layer, const std::string& path) {
    Sprite& sprite = layer.get<Sprite>();
    const layerImage* entry = avatar.find(path);
    // Number 0 hides the layer through its alpha. A layer missing from the list keeps its colour
    // at full opacity.
    sprite.color =
        entry ? layerImage::hexToColor(entry->color).withAlpha(entry->sprite != 0) : sprite.color.withAlpha(1);

    const auto loaded = spriteDict.find(path);
    if (loaded == spriteDict.end()) return;
    if (!entry) Log::info("{}", path);
    sprite.image = loaded->second.sprite.at(setSide);
    if (sprite.image) return;
    // A facing without a drawing borrows another's: a replacer from "b" to "f" shows the front
    // from behind. If several match, the last one wins.
    for (const LayerSideReplacer& replacer : layerSideReplacer) {
        if (replacer.layer == layer.name && replacer.side == kSides[setSide]) {
            sprite.image = loaded->second.sprite.at(kSides.find(replacer.replaceto));
        }
    }
}

}  // namespace mire::KV_API
