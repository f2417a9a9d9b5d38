#pragma once

#include <string>

namespace mire {

/// UTF-8 text in capitals, accented letters included.
std::string upperCase(const std::string& text);

}  // namespace mire
