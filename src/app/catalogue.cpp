#include "app/catalogue.h"

#include "menus/menus.h"

namespace mire {

void defineGame() {
    // One line for each folder that has scenes.
    defineMenus();
}

}  // namespace mire
