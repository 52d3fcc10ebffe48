/*
 * Turns hex colour text into channels by reading all the digits as one number, then cutting it up
 * according to how many digits there were.
 */
#include "engine/base/color.h"

#include <charconv>

namespace ferro {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Times 17 repeats a hex digit: f gives 15 * 17 = 255, and 8 gives 136, which is 0x88.
    const auto nibble = [bits](int index) { return int(bits >> 4 * index & 0xf) * 17; };
    const auto byte = [bits](int index) { return int(bits >> 8 * index & 0xff); };
    switch (text.size() - 1) {
        case 3: return FromBytes(nibble(2), nibble(1), nibble(0));
        case 6: return FromBytes(byte(2), byte(1), byte(0));
        case 8: return FromBytes(byte(3), byte(2), byte(1), byte(0));
        default: return {};
    }
}

}  // namespace ferro
