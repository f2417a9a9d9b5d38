#include "app/catalogue.h"

#include "look/designer/designer.h"
#include "menus/menus.h"

namespace mire {

void defineGame() {
    // One line for each folder that has scenes.
    defineMenus();
    defineDesigner();
}

}  // namespace mire
