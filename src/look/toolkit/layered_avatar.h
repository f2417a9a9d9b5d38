#pragma once

#include <array>
#include <map>

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/system/prefs.h"
#include "engine/template.h"
#include "look/toolkit/avatar_xml.h"

/// The layered avatar toolkit. The game's own ducks do not use it; its test page does.
namespace mire::KV_API {

/// A file among the assets, read when it is needed. Empty for none.
struct TextAsset {
    std::string file;

    explicit operator bool() const { return !file.empty(); }
    std::string text() const;
};

/// Treats every object of a rig that has a sprite as a layer, with a sprite number and a colour that come from an XML
/// document. Its object also carries an `AnimationControl`, whose state decides the facing.
class AnimationAvatar : public Behaviour {
public:
    using Avatar = KV_API::Avatar;
    using layerImage = KV_API::layerImage;
    using doEvent = std::function<void(bool)>;
    /// Told of each object of the rig: its parent, its path, and which child it is.
    using TravalEvent = std::function<void(Object&, const std::string&, int)>;

    /// The sprites of one number of one layer: side, front, back.
    struct SpriteAndIndex {
        int index = -2;
        std::array<Image, 3> sprite;
    };
    struct StringName {
        std::string name;
    };
    /// Where a layer has no sprite for `side` it shows that for `replaceto`; each is 's', 'f' or 'b'.
    struct LayerSideReplacer {
        std::string layer;
        char side, replaceto;
    };

    /// The rig's root, a direct child.
    Ref<Object> ani;
    std::vector<LayerSideReplacer> layerSideReplacer;
    /// The depth from one layer to the next.
    float space = 1;

    /// What happens at the start: the list is logged; `XML` is applied, or else `stringXML`; `onLoaded` is called.
    bool LogXML_Format = false, XMLFileLoad = false, XMLStringLoad = false;
    doEvent onLoaded;
    TextAsset XML;
    /// A document, or "PlayerPrefs:" and the key that one is stored under.
    std::string stringXML;

    /// 0 side, 1 front, 2 back.
    int setSide = 1;
    Avatar avatar;
    /// By layer path: the number to show, and the sprites that are loaded.
    std::map<std::string, int> avatarDict;
    std::map<std::string, SpriteAndIndex> spriteDict;
    /// The layers whose sprites are loaded.
    std::vector<StringName> LayerApply;

    static Object& CreateNewAvatar(const Template& master, Vec3 position, const TextAsset& XML);
    static Object& CreateNewAvatar(const Template& master, Vec3 position, std::string XML);
    static void newAnimationAvatar() {}
    void WriteToPlayerPref(const std::string& /*key*/) {}

    void start() override;

    /// Shows the layer list, read first from `XML` or `stringXML` if asked. A bad document is logged and changes
    /// nothing.
    void Apply(bool load_from_xml);
    void ApplyStringXML(bool load_from_string);
    std::string toXMLString() const { return avatar.toXml(); }

    void stateChange(const std::string& state);
    void AdjustSpace();

    /// Visits everything below `parent`, depth first.
    void depthAllChild(Object& parent, const std::string& path, const TravalEvent& visitor);

private:
    void walk(void (AnimationAvatar::*visitor)(Object&, const std::string&));
    void avatarAdd(Object& layer, const std::string& path);
    void applyAvatar(Object& layer, const std::string& path);
    void swapsprite(Object& layer, const std::string& path);

    bool read(std::string_view text, std::string_view source, std::string_view kind);
    void show(bool justRead);
};

/// The toolkit's front to the store.
namespace PlayerPrefs_History {

inline void SetString(const std::string& key, const std::string& value) { Prefs::setString(key, value); }
inline void SetFloat(const std::string& key, float value) { Prefs::setFloat(key, value); }
inline void SetInt(const std::string& key, int value) { Prefs::setInt(key, value); }
inline void notekey(const std::string& /*key*/, const std::string& /*type*/) {}

}  // namespace PlayerPrefs_History
}  // namespace mire::KV_API
