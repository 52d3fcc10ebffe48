#include "engine/widgets/paint/atlas.h"

#include <gtest/gtest.h>

namespace ferro {
namespace {

// Every sprite is one colour of its own, so an entry laid over another shows in the other's pixels.
class AtlasTest : public ::testing::Test {
protected:
    static constexpr int kSide = 256;

    Pixmap Source(std::string_view name) {
        const auto found = sizes.find(name);
        if (found == sizes.end()) return {};
        return {found->second, std::vector<uint32_t>(size_t(found->second.x * found->second.y), ColorOf(name))};
    }
    static uint32_t ColorOf(std::string_view name) {
        return 0xff000000u | uint32_t(std::hash<std::string_view>{}(name));
    }

    // Adds the sprite at its own size.
    Atlas::Region Add(const std::string& name, glm::ivec2 size) {
        sizes[name] = size;
        return atlas.Sprite(name, float(std::max(size.x, size.y)));
    }
    // How many of the region's pixels are not the sprite's colour.
    int Stains(const Atlas::Region& region, std::string_view name) const {
        const Pixmap& picture = atlas.Picture();
        const int left = RoundToInt(region.uv.min.x * kSide), right = RoundToInt(region.uv.max.x * kSide);
        const int top = RoundToInt(region.uv.max.y * kSide), bottom = RoundToInt(region.uv.min.y * kSide);
        int stains = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) stains += picture.pixels[size_t(y * kSide + x)] != ColorOf(name);
        }
        return stains;
    }

    std::map<std::string, glm::ivec2, std::less<>> sizes;
    Atlas atlas{kSide, [this](std::string_view name) { return Source(name); }};
};

// A world picture, then buttons' icons and then small ones, as a screen asks for them: four fifths of the room.
TEST_F(AtlasTest, PacksPicturesOfMixedHeightsWithoutOverlap) {
    std::vector<std::pair<std::string, glm::ivec2>> wanted{{"world", {126, 126}}};
    for (int i = 0; i < 5; ++i) wanted.emplace_back("icon" + std::to_string(i), glm::ivec2(60));
    for (int i = 0; i < 10; ++i) wanted.emplace_back("badge" + std::to_string(i), glm::ivec2(28, 26));
    for (int i = 5; i < 7; ++i) wanted.emplace_back("icon" + std::to_string(i), glm::ivec2(60, 56));

    std::vector<std::pair<std::string, Atlas::Region>> placed;
    for (const auto& [name, size] : wanted) placed.emplace_back(name, Add(name, size));
    EXPECT_FALSE(atlas.Overflowed());
    for (const auto& [name, region] : placed) {
        EXPECT_EQ(region.size, Vec2(sizes[name])) << name;
        EXPECT_EQ(Stains(region, name), 0) << name;
    }

    // What no longer fits is missing alone; a smaller one still finds a gap.
    EXPECT_EQ(Add("poster", {200, 200}).size, Vec2(0));
    EXPECT_TRUE(atlas.Overflowed());
    const Atlas::Region late = Add("dot", {20, 20});
    EXPECT_EQ(late.size, Vec2(20));
    EXPECT_EQ(Stains(late, "dot"), 0);

    atlas.Clear();
    EXPECT_FALSE(atlas.Overflowed());
    EXPECT_EQ(Add("poster", {200, 200}).size, Vec2(200));
}

}  // namespace
}  // namespace ferro
