/*
 * Turns an avatar's list of layers into XML and back. `Avatar` handles the document as a whole,
 * while the `Xml` functions do the parsing, the writing and the single layer, so that other
 * documents can embed a layer too. Failures leave as exceptions, with bad syntax kept apart from a
 * wrong root element.
 */
#include "look/toolkit/avatar_xml.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "engine/hex_color.h"

namespace mire::KV_API {

void layerImage::setColorSetting(Color setting) {
    colorSetting_ = setting;
    color = colorToHex(setting);
}

std::string layerImage::colorToHex(Color colour) {
    // Clamped first, because a channel above 1 would give a number over 255 and so a third digit.
    // Alpha is dropped.
    const auto byte = [](float channel) { return roundToInt(clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

Color layerImage::hexToColor(std::string_view hex) { return parseHexColor(hex).value_or(Color()); }

// The pointer leads into `layerlist` and is good until that list is replaced or grows.
layerImage* Avatar::find(std::string_view path) {
    const auto layer = std::ranges::find(layerlist, path, &layerImage::path);
    return layer == layerlist.end() ? nullptr : &*layer;
}

std::string Avatar::toXml() const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("Avatar").append_child("layerlists");
    for (const layerImage& layer : layerlist) Xml::appendLayer(list, layer);
    return Xml::write(document);
}

// A missing "layerlists" element yields an empty avatar, not an error, since pugixml's null nodes
// have no children.
Avatar Avatar::fromXml(std::string_view text) {
    pugi::xml_document document;
    Avatar avatar;
    for (const pugi::xml_node element :
         Xml::parse(document, text, "Avatar").child("layerlists").children("layerlist")) {
        avatar.layerlist.push_back(Xml::readLayer(element));
    }
    return avatar;
}

// The returned node is a handle into `document`, which must outlive it.
pugi::xml_node Xml::parse(pugi::xml_document& document, std::string_view text, const char* root) {
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
    if (!result) throw XmlSyntaxError(fmt::format("{} at byte {}", result.description(), result.offset));
    if (!document.child(root)) throw std::runtime_error(fmt::format("the root element is not <{}>", root));
    return document.child(root);
}

std::string Xml::write(const pugi::xml_document& document) {
    std::ostringstream stream;
    document.save(stream, "  ");
    std::string text = std::move(stream).str();
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

// Missing attributes give empty text or 0. The colour is read as text alone; the caller derives
// `colorSetting` from it.
layerImage Xml::readLayer(const pugi::xml_node& element) {
    layerImage layer;
    layer.name = element.attribute("name").value();
    layer.sprite = element.attribute("set").as_int();
    layer.z = element.attribute("z").as_float();
    layer.color = element.attribute("color").value();
    layer.path = element.attribute("path").value();
    return layer;
}

void Xml::appendLayer(pugi::xml_node& parent, const layerImage& layer) {
    pugi::xml_node element = parent.append_child("layerlist");
    element.append_attribute("name") = layer.name.c_str();
    element.append_attribute("set") = layer.sprite;
    element.append_attribute("z") = fmt::format("{}", layer.z).c_str();
    element.append_attribute("color") = layer.color.c_str();
    element.append_attribute("path") = layer.path.c_str();
}

}  // namespace mire::KV_API
