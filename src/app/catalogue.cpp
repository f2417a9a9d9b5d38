#include "app/catalogue.h"

namespace mire {

void defineGame() {}

}  // namespace mire
