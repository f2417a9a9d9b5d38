/*
 * Parses an SVG text into a tree, refuses it when ids or references are broken, and records the
 * top-level groups that have an id as sprites. The constructor then adds the style sheet and moves
 * the root's content into `<defs>`, where nothing is drawn unless something refers to it.
 * `withLayers` adds `<use>` elements that point back at the hidden groups, saves the tree as text
 * and takes them out again, so one tree serves repeated calls. The layer ids written there and
 * those given by `layerReference` both come from `layerId`, which keeps them in step.
 */
#include "bake_art/document.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace mire::bake {
namespace {

void parse(pugi::xml_document& xml, const std::string& svg) {
    const pugi::xml_parse_result result = xml.load_buffer(svg.data(), svg.size());
    if (!result) {
        const auto stop = svg.begin() + std::min<std::ptrdiff_t>(result.offset, std::ssize(svg));
        throw std::runtime_error(
            fmt::format("line {}: {}", 1 + std::count(svg.begin(), stop, '\n'), result.description()));
    }
    if (!xml.child("svg")) throw std::runtime_error("the root element is not <svg>");
}

/// The id that an attribute points at, as `href="#id"` or `fill="url(#id)"`; empty if none.
std::string referencedId(pugi::xml_attribute attribute) {
    constexpr std::string_view kUrl = "url(#";
    const std::string_view value = attribute.value();
    // The suffix test takes in both `href` and `xlink:href`. Other values fall through to the
    // search below, where `fill="url(#glow) red"` gives `glow`.
    if (std::string_view(attribute.name()).ends_with("href") && value.starts_with('#')) {
        return std::string(value.substr(1));
    }
    const std::size_t url = value.find(kUrl);
    if (url == std::string_view::npos) return {};
    const std::string_view rest = value.substr(url + kUrl.size());
    return std::string(rest.substr(0, rest.find(')')));
}

/// The renderer passes over both of these faults in silence, leaving a hole in the picture.
void checkIds(const pugi::xml_document& xml) {
    // All ids are gathered before a reference is looked up, since a reference may point at an
    // element further down.
    std::set<std::string> ids;
    for (const pugi::xpath_node& found : xml.select_nodes("//@id")) {
        if (!ids.insert(found.attribute().value()).second) {
            throw std::runtime_error(fmt::format("the id '{}' is used twice", found.attribute().value()));
        }
    }
    for (const pugi::xpath_node& found : xml.select_nodes("//@*")) {
        const std::string id = referencedId(found.attribute());
        if (!id.empty() && !ids.contains(id)) throw std::runtime_error(fmt::format("nothing has the id '{}'", id));
    }
}

[[noreturn]] void reject(pugi::xml_node node, const char* attribute) {
    // An element without an id is named by its tag, as in `bad data-density="x" on 'svg'`.
    throw std::runtime_error(fmt::format("bad {}=\"{}\" on '{}'", attribute, node.attribute(attribute).value(),
                                         node.attribute("id").as_string(node.name())));
}

// Reads exactly `Count` numbers parted by white space. A missing attribute gives nothing, so that
// the caller can choose a default, but a malformed one throws.
template <std::size_t Count>
std::optional<std::array<double, Count>> readNumbers(pugi::xml_node node, const char* attribute) {
    if (!node.attribute(attribute)) return std::nullopt;
    std::istringstream text(node.attribute(attribute).value());
    std::array<double, Count> numbers{};
    for (double& number : numbers) text >> number;
    // For four numbers, "0 0 10" fails the stream at the fourth read, and "0 0 10 10 5" leaves an
    // `extra`. Both are rejected.
    if (std::string extra; !text || text >> extra) reject(node, attribute);
    return numbers;
}

double readDensity(pugi::xml_node node, double inherited) {
    const double density = readNumbers<1>(node, "data-density").value_or(std::array{inherited})[0];
    // Later steps divide by the density, so zero is refused along with negative values.
    if (density <= 0) reject(node, "data-density");
    return density;
}

SpriteEntry readSprite(pugi::xml_node group, double fileDensity) {
    SpriteEntry sprite;
    sprite.id = group.attribute("id").value();
    sprite.density = readDensity(group, fileDensity);
    if (const auto numbers = readNumbers<4>(group, "data-box")) {
        const auto [x, y, width, height] = *numbers;
        // `frame` divides by both sides of the box. Its x and y may be negative, as they are
        // measured from the pivot.
        if (width <= 0 || height <= 0) reject(group, "data-box");
        sprite.box = Box{x, y, width, height};
    }
    if (const auto numbers = readNumbers<4>(group, "data-slice")) {
        const auto [left, top, right, bottom] = *numbers;
        if (std::ranges::min(*numbers) < 0) reject(group, "data-slice");
        sprite.slice = Slice{left, top, right, bottom};
    }
    return sprite;
}

void hideContent(pugi::xml_node root) {
    // Without a size of its own the document takes the viewport's, one px to the texel.
    for (const char* attribute : {"width", "height", "viewBox"}) root.remove_attribute(attribute);
    // Each pass moves the sibling just after `defs` to the end of `defs`, so the content keeps its
    // order. The loop ends when `defs` is the last child of the root.
    pugi::xml_node defs = root.prepend_child("defs");
    while (defs.next_sibling()) defs.append_move(defs.next_sibling());
}

std::string layerId(std::size_t index) { return fmt::format("baked-layer-{}", index); }

}  // namespace

Document::Document(const std::string& svg, const std::string& css) {
    parse(xml_, svg);
    checkIds(xml_);
    pugi::xml_node root = xml_.child("svg");
    const double fileDensity = readDensity(root, 1);
    // This must run before `hideContent`, after which the groups are no longer children of the
    // root. Groups nested deeper are not sprites.
    for (pugi::xml_node group : root.children("g")) {
        if (group.attribute("id")) sprites_.push_back(readSprite(group, fileDensity));
    }
    // First in the file, so that the file's own rules win.
    root.prepend_child("style").text().set(css.c_str());
    hideContent(root);
}

std::string Document::withLayers(const std::vector<Layer>& layers) {
    pugi::xml_node root = xml_.child("svg");
    pugi::xml_node shown = root.append_child("g");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        pugi::xml_node use = shown.append_child("use");
        use.append_attribute("id") = layerId(i).c_str();
        use.append_attribute("href") = ("#" + layers[i].spriteId).c_str();
        use.append_attribute("transform") = layers[i].transform.c_str();
    }
    std::ostringstream text;
    xml_.save(text, "", pugi::format_raw);
    // Without this, the next call would add a second `baked-layer-0` to the same tree.
    root.remove_child(shown);
    return text.str();
}

std::string Document::layerReference(std::size_t index) { return "#" + layerId(index); }

}  // namespace mire::bake
