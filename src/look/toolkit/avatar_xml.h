#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

namespace mire::KV_API {

/// A text that is not well-formed XML, as against a document of the wrong kind.
struct XmlSyntaxError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One layer of an avatar.
struct layerImage {
    std::string name;
    /// The sprite number shown; 0 is transparent.
    int sprite = 0;
    /// The layer object's world z when the list was made.
    float z = 0;
    /// RRGGBB.
    std::string color;
    /// "/" and the names from the rig's root down to the layer's object.
    std::string path;

    Color colorSetting() const { return colorSetting_; }
    /// Rewrites `color` too.
    void setColorSetting(Color setting);

    static std::string colorToHex(Color colour);
    /// RRGGBB or RRGGBBAA; white for anything else.
    static Color hexToColor(std::string_view hex);

private:
    Color colorSetting_;
};

struct Avatar {
    std::vector<layerImage> layerlist;

    /// The first layer with that path, or null.
    layerImage* find(std::string_view path);

    std::string toXml() const;
    /// Throws `XmlSyntaxError`, or another error for a document that is no avatar.
    static Avatar fromXml(std::string_view text);
};

/// What the toolkit's documents have in common.
namespace Xml {

/// Parses `text` into `document` and returns its root, which must be named `root`.
pugi::xml_node parse(pugi::xml_document& document, std::string_view text, const char* root);
/// In ASCII: any other byte becomes a question mark.
std::string write(const pugi::xml_document& document);

layerImage readLayer(const pugi::xml_node& element);
void appendLayer(pugi::xml_node& parent, const layerImage& layer);

}  // namespace Xml
}  // namespace mire::KV_API
