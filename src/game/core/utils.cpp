/*
 * Turns numbers into display text, with shortcuts for the small values that counters show.
 */
#include "game/core/utils.h"

#include <fmt/core.h>

#include <array>

namespace ferro {

std::string Utils::NumberWithSpacec(int64_t number) {
    constexpr int64_t kLargestSpaced = 999'999'999'999'999;
    std::string text = std::to_string(number);
    if (number < 0 || number > kLargestSpaced) return text;
    // Works from the right, so positions further left stay valid: 1234567 gets a space at 4, then
    // at 1.
    for (int at = int(text.size()) - 3; at > 0; at -= 3) text.insert(size_t(at), 1, ' ');
    return text;
}

std::string StringsCache::GetNumber(int64_t i) {
    // Built once, on the first call, for 0 to 1499.
    static const auto numbers = [] {
        std::array<std::string, 1500> texts;
        for (size_t n = 0; n < texts.size(); ++n) texts[n] = std::to_string(n);
        return texts;
    }();
    return i >= 0 && i < int64_t(numbers.size()) ? numbers[size_t(i)] : std::to_string(i);
}

std::string StringsCache::GetNumberWithZero(int i) {
    constexpr const char* numbersWithZeroes[] = {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09"};
    // The sign takes up one place of the width, so negatives need 3.
    return i >= 0 && i <= 9 ? numbersWithZeroes[i] : fmt::format("{:0{}}", i, i < 0 ? 3 : 2);
}

}  // namespace ferro
