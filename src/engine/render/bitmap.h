#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ferro {

// Pixels in memory: four bytes each (r, g, b, a, not premultiplied), rows from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height) * 4) {}

    // Throws an AssetError when the file is not a picture.
    static Bitmap Load(const std::string& path);
    bool SavePng(const std::string& path) const;

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* At(int x, int y) const { return const_cast<Bitmap*>(this)->At(x, y); }
    // Half the size, from pixels whose colours are premultiplied: what drawing over a clear background leaves.
    Bitmap ResolveSupersampled() const;
};

}  // namespace ferro
