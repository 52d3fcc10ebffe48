/*
 * Encrypts and decrypts single blocks with Rijndael in its form with 256-bit blocks. The
 * constructor expands the key into one round key more than there are rounds; Encrypt uses them
 * forwards and Decrypt backwards. The substitution tables are worked out at compile time. Bytes
 * run column by column, so byte i is in row i % 4 and column i / 4.
 */
#include "engine/os/rijndael.h"

#include <bit>

namespace ferro {
namespace {

using Block = Rijndael256::Block;
using Column = std::array<uint8_t, 4>;
constexpr size_t kRows = 4;
// AES has 4 columns, so its blocks do not fit this code.
constexpr size_t kColumns = 8;

// Multiplication in GF(2^8) modulo x^8 + x^4 + x^3 + x + 1.
constexpr uint8_t Multiply(uint8_t a, uint8_t b) {
    uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        a = uint8_t(a << 1 ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

struct Boxes {
    std::array<uint8_t, 256> forward{}, inverse{};
};

// The S-box is an affine map of each byte's inverse. The powers of 3 are all bytes but 0, and 0xf6 is 1/3.
constexpr Boxes kBoxes = [] {
    Boxes boxes;
    const auto enter = [&](uint8_t byte, uint8_t q) {
        boxes.forward[byte] = q ^ std::rotl(q, 1) ^ std::rotl(q, 2) ^ std::rotl(q, 3) ^ std::rotl(q, 4) ^ 0x63;
        boxes.inverse[boxes.forward[byte]] = byte;
    };
    // 0 has no inverse and is no power of 3, so it is entered by hand, with 0x63 as its image.
    enter(0, 0);
    for (uint8_t i = 0, byte = 1, q = 1; i < 255; ++i, byte = Multiply(byte, 3), q = Multiply(q, 0xf6)) enter(byte, q);
    return boxes;
}();

// Where the row shift takes byte i from.
constexpr size_t ShiftedFrom(size_t i) {
    constexpr size_t kShifts[kRows] = {0, 1, 3, 4};
    // Wraps around the block: byte 30 is in row 2, which shifts by 3 columns, and comes from (30 +
    // 12) % 32 = 10.
    return (i + kShifts[i % kRows] * kRows) % (kRows * kColumns);
}

Block MixColumns(const Block& block, const Column& factors) {
    Block mixed{};
    for (size_t i = 0; i < block.size(); ++i) {
        // The factors turn with the row: row r takes factors[k] times the byte in row (r + k) % 4
        // of its column.
        for (size_t k = 0; k < kRows; ++k) mixed[i] ^= Multiply(block[i - i % kRows + (i + k) % kRows], factors[k]);
    }
    return mixed;
}

void AddKey(Block& block, const Block& key) {
    for (size_t i = 0; i < block.size(); ++i) block[i] ^= key[i];
}

}  // namespace

Rijndael256::Rijndael256(const Block& key) {
    roundKeys[0] = key;
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= kRounds; ++round, roundConstant = Multiply(roundConstant, 2)) {
        const Block& last = roundKeys[round - 1];
        Block& next = roundKeys[round] = last;
        // The previous key's last column, turned by one row and substituted: row 0 uses byte 29,
        // row 3 uses byte 28.
        for (size_t row = 0; row < kRows; ++row) next[row] ^= kBoxes.forward[last[last.size() - kRows + (row + 1) % kRows]];
        next[0] ^= roundConstant;
        for (size_t i = kRows; i < next.size(); ++i) {
            // `next` began as a copy of `last`, so each byte mixes the old key with the column
            // before. Column 4, bytes 16 to 19, takes an extra substitution.
            next[i] ^= i / kRows == kColumns / 2 ? kBoxes.forward[next[i - kRows]] : next[i - kRows];
        }
    }
}

Block Rijndael256::Encrypt(Block block) const {
    AddKey(block, roundKeys[0]);
    for (size_t round = 1; round <= kRounds; ++round) {
        Block shifted;
        for (size_t i = 0; i < block.size(); ++i) shifted[i] = kBoxes.forward[block[ShiftedFrom(i)]];
        // The last round does not mix columns, and Decrypt leaves out the same step.
        block = round < kRounds ? MixColumns(shifted, {2, 3, 1, 1}) : shifted;
        AddKey(block, roundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const {
    for (size_t round = kRounds; round >= 1; --round) {
        AddKey(block, roundKeys[round]);
        const Block shifted = round < kRounds ? MixColumns(block, {14, 11, 13, 9}) : block;
        // Writing to ShiftedFrom(i), where Encrypt reads from it, undoes the row shift.
        for (size_t i = 0; i < block.size(); ++i) block[ShiftedFrom(i)] = kBoxes.inverse[shifted[i]];
    }
    AddKey(block, roundKeys[0]);
    return block;
}

}  // namespace ferro
