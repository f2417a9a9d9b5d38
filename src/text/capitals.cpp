#include "text/capitals.h"

namespace mire {

// In ASCII and in Latin-1 alike, a capital lies 0x20 below its small letter; UTF-8 keeps that in the last byte.
std::string inCapitals(std::string text) {
    constexpr unsigned char kLatin1Lead = 0xc3, kSmallAGrave = 0xa0, kSmallThorn = 0xbe, kDivisionSign = 0xb7;
    constexpr unsigned char kCaseDistance = 0x20;

    unsigned char previous = 0;
    for (char& character : text) {
        const auto byte = static_cast<unsigned char>(character);
        const bool accented =
            previous == kLatin1Lead && byte >= kSmallAGrave && byte <= kSmallThorn && byte != kDivisionSign;
        if (accented || (byte >= 'a' && byte <= 'z')) character = static_cast<char>(byte - kCaseDistance);
        previous = byte;
    }
    return text;
}

}  // namespace mire
