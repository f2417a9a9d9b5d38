#pragma once

namespace mire {

/// Adds this folder's scenes to the catalogue, the start-up scene first.
void defineMenus();

}  // namespace mire
