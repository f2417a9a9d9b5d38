#pragma once

#include "engine/draw/label.h"
#include "look/toolkit/layered_avatar.h"

/// The toolkit's prototype of an inventory: items read from XML, and a pop-up that lists their stats.
namespace mire::KV_API::QRZ_invetory {

class InvetorySystem : public Behaviour {
public:
    struct itemstat {
        std::string name;
        float val = 0;
        /// The label shown, and the index of its icon among the pop-up's.
        std::string display;
        int icon = 0;
    };
    struct gameitem {
        std::string name;
        layerImage layerlist;
        std::vector<itemstat> statlist;
    };
};

/// Finds out at its start which item its object stands for: from `XMLFile` by the object's name ("slot:Sword"), or from
/// `data`, or from `XMLString`. Then both of the last two describe it.
class itemxml : public Behaviour {
public:
    struct gameitems {
        std::vector<InvetorySystem::gameitem> items;
    };

    TextAsset XMLFile;
    InvetorySystem::gameitem data;
    std::string XMLString;
    /// Otherwise the object is destroyed after its start.
    bool show = false;

    void start() override;

private:
    void readFromList();
};

/// Opens a pop-up after a delay: below its target or, where there is no room, above it.
class PopUpOpener : public Behaviour {
public:
    static constexpr float kIdle = -5000;

    Ref<Object> popup, targetobj;
    /// Seconds until it opens.
    float delaypopup = kIdle;

    void hidepopup() { popup->scaled(0); }
    void update() override;

protected:
    /// The pop-up's height, and how many of those it lies from its target.
    virtual float height() const = 0;
    virtual float offsetPerHeight() const = 0;
};

class InvetoryPupupEvent : public PopUpOpener {
public:
    static inline bool _showpopup = false;

    /// They mark its upper and lower edge.
    Ref<Object> top, bottom;
    Ref<Label> popup_itemname, pupup_itemlevel;
    /// Each has a label, and a child "Image" for the icon.
    std::array<Ref<Object>, 10> pupup_itemstat;
    std::vector<Ref<Object>> pupup_staticon;

    /// Lists the stats of the `itemxml` on `go`, as many as there are rows.
    void showpopup(Object& go);

    float height() const override { return top->position().y - bottom->position().y; }

private:
    float offsetPerHeight() const override { return 0.75f; }
};

/// A second opener, for a `popup` that carries an `InvetoryPupupEvent`.
class InvetoryEvent : public PopUpOpener {
public:
    static inline bool _showpopup = false;

private:
    float height() const override { return popup->get<InvetoryPupupEvent>().height(); }
    float offsetPerHeight() const override { return 0.5f; }
};

}  // namespace mire::KV_API::QRZ_invetory
