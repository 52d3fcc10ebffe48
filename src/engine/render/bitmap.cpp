/*
 * Loads and saves pictures through the stb libraries, and halves a supersampled picture by
 * averaging blocks of two by two pixels.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

#include "engine/assets/json.h"
#include "engine/os/files.h"

namespace ferro {

Bitmap Bitmap::Load(const std::string& path) {
    int width = 0, height = 0;
    // The 4 asks for rgba whatever the file holds, so the bytes match the size of `pixels`.
    uint8_t* bytes = stbi_load(path.c_str(), &width, &height, nullptr, 4);
    if (!bytes) throw AssetError(path + ": " + stbi_failure_reason());
    Bitmap bitmap(width, height);
    std::copy_n(bytes, bitmap.pixels.size(), bitmap.pixels.data());
    stbi_image_free(bytes);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& path) const {
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size_t(count));
    };
    // The picture is encoded in memory first, so a failed encoding writes no file.
    return stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4) && Files::Write(path, png);
}

Bitmap Bitmap::ResolveSupersampled() const {
    // An odd last column or row is dropped: a width of 5 gives 2.
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto sum = [&](int channel) {
                const uint8_t *upper = At(2 * x, 2 * y) + channel, *lower = At(2 * x, 2 * y + 1) + channel;
                return upper[0] + upper[4] + lower[0] + lower[4];
            };
            const int alpha = sum(3);
            if (alpha == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                // Two pixels with red 200 and alpha 255 beside two clear ones sum to 400 and 510,
                // which gives red 200 again, with alpha 127.
                half.At(x, y)[channel] = uint8_t(std::min(sum(channel) * 255 / alpha, 255));
            }
            half.At(x, y)[3] = uint8_t(alpha / 4);
        }
    }
    return half;
}

}  // namespace ferro
