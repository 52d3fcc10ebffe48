#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ferro {

// The Rijndael cipher with a 256-bit block and key. Libraries carry only its 128-bit block, as AES.
class Rijndael256 {
public:
    using Block = std::array<uint8_t, 32>;  // eight columns of four bytes

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr size_t kRounds = 14;

    std::array<Block, kRounds + 1> roundKeys;
};

}  // namespace ferro
