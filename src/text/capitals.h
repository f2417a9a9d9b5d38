#pragma once

#include <string>

namespace mire {

/// UTF-8 text in upper case, for the alphabets of the game's languages. Thai has no case, and "ß" stays.
std::string inCapitals(std::string text);

}  // namespace mire
