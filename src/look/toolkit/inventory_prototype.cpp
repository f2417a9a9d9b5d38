/*
 * Reads items from XML, writes them back, and shows their stats in a pop-up. An `itemxml` settles
 * its data in `start`; `showpopup` later copies that data into the rows and starts a countdown.
 * `PopUpOpener::update` runs the countdown down, then scales the pop-up to full size and places it
 * beside its target.
 */
#include "look/toolkit/inventory_prototype.h"

#include <pugixml.hpp>

#include "core/parse.h"
#include "engine/draw/sprite.h"
#include "engine/log.h"

namespace mire::KV_API::QRZ_invetory {
namespace {

using Item = InvetorySystem::gameitem;

constexpr float kOpeningSeconds = 0.1f;
// The pop-up's lower edge may not lie below this y; otherwise it opens above the target.
constexpr float kLowestEdge = -3.720525f;

Item readItem(const pugi::xml_node& element) {
    Item item{element.child_value("name"), Xml::readLayer(element.child("layerlist"))};
    for (const pugi::xml_node stat : element.child("statlists").children("statlist")) {
        item.statlist.push_back({stat.attribute("name").value(), stat.attribute("val").as_float(),
                                 stat.attribute("displayname").value(), stat.attribute("icon").as_int()});
    }
    return item;
}

itemxml::gameitems readItemList(std::string_view text) {
    pugi::xml_document document;
    itemxml::gameitems list;
    for (const pugi::xml_node element : Xml::parse(document, text, "item").child("gameitems").children("gameitem")) {
        list.items.push_back(readItem(element));
    }
    return list;
}

std::string writeItem(const Item& item) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("gameitem");
    root.append_child("name").text() = item.name.c_str();
    Xml::appendLayer(root, item.layerlist);
    pugi::xml_node stats = root.append_child("statlists");
    for (const InvetorySystem::itemstat& stat : item.statlist) {
        pugi::xml_node element = stats.append_child("statlist");
        element.append_attribute("name") = stat.name.c_str();
        element.append_attribute("val") = fmt::format("{}", stat.val).c_str();
        element.append_attribute("displayname") = stat.display.c_str();
        element.append_attribute("icon") = stat.icon;
    }
    return Xml::write(document);
}

}  // namespace

void itemxml::start() {
    // The rest of `start` still runs for an object that is not to be shown.
    if (!show) object().destroy();
    layerImage& layer = data.layerlist;
    if (XMLFile) {
        readFromList();
    } else if (!data.statlist.empty()) {
        // Fills in a missing hex text from the colour setting; a text already given is kept.
        if (layer.color.empty()) layer.color = layerImage::colorToHex(layer.colorSetting());
        XMLString = writeItem(data);
    } else if (!XMLString.empty()) {
        pugi::xml_document document;
        data = readItem(Xml::parse(document, XMLString, "gameitem"));
        // Also rewrites the text, so one that is no colour becomes white in both forms.
        layer.setColorSetting(layerImage::hexToColor(layer.color));
    } else {
        Log::warning("{}/[{}] need detail", object().parent() ? object().parent()->name : "", object().name);
    }
}

void itemxml::readFromList() {
    const std::string& name = object().name;
    const std::vector<std::string_view> parts = Parse::split(name, ':');
    try {
        // "slot:Sword" looks for "Sword". A name without a colon does not open the file: the empty
        // list leads straight to the warning below.
        const gameitems list = parts.size() > 1 ? readItemList(XMLFile.text()) : gameitems();
        const auto item = std::ranges::find(list.items, parts.size() > 1 ? parts[1] : "", &Item::name);
        if (item == list.items.end())
            return Log::warning("[{}] has no item index; expected object name:item name", name);
        data = *item;
        XMLString = writeItem(data);
    } catch (const std::runtime_error& failure) {
        // An XML error leaves `data` and `XMLString` as they were.
        Log::warning("[{}] :{} -->{}", name, failure.what(), XMLFile.file);
    }
}

// Counts down from 0.1, say by 0.04 a frame: 0.06, 0.02, -0.02. The first value at or below zero
// opens the pop-up, and `kIdle` then stops both the counting and a second opening.
void PopUpOpener::update() {
    if (delaypopup >= 0) delaypopup -= Time::deltaTime();
    if (delaypopup > 0 || delaypopup <= kIdle) return;
    delaypopup = kIdle;
    // Must come before `height()`, which measures between two marks: on a pop-up still at scale 0,
    // marks that are its children would coincide.
    popup->scaled(1);
    const Vec3 target = targetobj->position();
    const float offset = height() * offsetPerHeight();
    // With height 2 and a factor of 0.75 the centre lies 1.5 from the target and the lower edge
    // 2.5 below it, so there is room down to a target y of -1.220525.
    const bool fitsBelow = target.y - offset - height() / 2 >= kLowestEdge;
    popup->setPosition(target + Vec3{0, fitsBelow ? -offset : offset});
}

void InvetoryPupupEvent::showpopup(Object& go) {
    if (_showpopup) return;
    const Item& item = go.get<itemxml>().data;
    for (std::size_t i = 0; i < pupup_itemstat.size(); ++i) {
        Object& row = *pupup_itemstat[i];
        // Rows beyond the item's stats are switched off, and stats beyond the last row are not
        // listed.
        row.setActive(i < item.statlist.size());
        if (!row.activeSelf()) continue;
        const InvetorySystem::itemstat& stat = item.statlist[i];
        const bool hasIcon = stat.icon >= 0 && stat.icon < std::ssize(pupup_staticon);
        row.findInChildren<Label>()->setText(fmt::format("{} +{}", stat.display, stat.val));
        // An icon index out of range clears the image, or the row would still show the previous
        // item's icon.
        row.child("Image").get<Sprite>().image = hasIcon ? pupup_staticon[stat.icon]->get<Sprite>().image : Image();
    }
    popup_itemname->setText(item.name);
    // Stays hidden during the delay, as the pop-up is not placed until `update` opens it. Another
    // call restarts the delay with the new target.
    hidepopup();
    delaypopup = kOpeningSeconds;
    targetobj = go;
}

}  // namespace mire::KV_API::QRZ_invetory
