/*
 * Encrypt draws a random salt and a random first chaining block and writes both ahead of the
 * ciphertext, so Decrypt can rebuild the key and the chain from the pass phrase alone. Both
 * directions share DeriveKey and one block layout: changing the iteration count, the padding or
 * the order of the parts makes texts enciphered earlier unreadable.
 */
#include "engine/os/string_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

#include "engine/base/strings.h"
#include "engine/os/rijndael.h"

namespace ferro {
namespace {

using Block = StringCipher::Block;
constexpr size_t kBlock = sizeof(Block);

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }
uint8_t* RoomIn(std::string& text) { return reinterpret_cast<uint8_t*>(text.data()); }

Block BlockAt(std::string_view bytes, size_t offset) {
    Block block;
    std::copy_n(BytesOf(bytes) + offset, kBlock, block.begin());
    return block;
}

void Append(std::string& bytes, const Block& block) { bytes.append(block.begin(), block.end()); }

Block Xor(Block a, const Block& b) {
    for (size_t i = 0; i < kBlock; ++i) a[i] ^= b[i];
    return a;
}

Block DeriveKey(std::string_view passPhrase, const Block& salt) {
    Block key;
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), int(passPhrase.size()), salt.data(), kBlock, StringCipher::DerivationIterations, kBlock, key.data())) {
        throw std::runtime_error("the key cannot be derived");
    }
    return key;
}

std::string ToBase64(std::string_view bytes) {
    // EVP_EncodeBlock ends its output with a zero byte, hence the extra one, which the resize then
    // drops: 96 bytes need 128 characters and 129 of room.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(RoomIn(text), BytesOf(bytes), int(bytes.size()))));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.empty() || text.size() % 4 != 0 || EVP_DecodeBlock(RoomIn(bytes), BytesOf(text), int(text.size())) != int(bytes.size())) {
        throw std::runtime_error("the text is not Base64");
    }
    // EVP_DecodeBlock counts the bytes that "=" stands for, so each sign takes one off: "QQ=="
    // decodes to three bytes and keeps one.
    bytes.resize(bytes.size() - text.ends_with("=") - text.ends_with("=="));
    return bytes;
}

}  // namespace

std::string StringCipher::Encrypt(std::string_view plainText, std::string_view passPhrase) {
    const Block salt = Generate256BitsOfRandomEntropy();
    Block chained = Generate256BitsOfRandomEntropy();
    const Rijndael256 cipher(DeriveKey(passPhrase, salt));

    // Between 1 and 32, never 0, so the last byte can always be read as a count: 5 bytes gain 27,
    // and a text of 32 gains a whole further block.
    const size_t padding = kBlock - plainText.size() % kBlock;
    const std::string padded = std::string(plainText).append(padding, char(padding));
    std::string bytes;
    Append(bytes, salt);
    Append(bytes, chained);
    for (size_t offset = 0; offset < padded.size(); offset += kBlock) {
        chained = cipher.Encrypt(Xor(BlockAt(padded, offset), chained));
        Append(bytes, chained);
    }
    return ToBase64(bytes);
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view passPhrase) {
    const std::string bytes = FromBase64(Trim(cipherText));
    // Salt, chaining block and at least one cipher block, since even an empty text is padded. This
    // also keeps plain.back() below valid.
    if (bytes.size() < 3 * kBlock || bytes.size() % kBlock != 0) throw std::runtime_error("the enciphered text is cut short");
    const Rijndael256 cipher(DeriveKey(passPhrase, BlockAt(bytes, 0)));

    std::string plain;
    // The first cipher block, at 64, is chained to the random block at 32, and each later one to
    // the cipher block before it.
    for (size_t offset = 2 * kBlock; offset < bytes.size(); offset += kBlock) {
        Append(plain, Xor(cipher.Decrypt(BlockAt(bytes, offset)), BlockAt(bytes, offset - kBlock)));
    }
    const size_t padding = uint8_t(plain.back());
    // The range is checked before the comparison, so a wrong last byte never asks for a run longer
    // than a block.
    if (padding == 0 || padding > kBlock || !plain.ends_with(std::string(padding, plain.back()))) {
        throw std::runtime_error("the padding is wrong: the text is damaged or has another pass phrase");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

Block StringCipher::Generate256BitsOfRandomEntropy() {
    Block bytes;
    if (RAND_bytes(bytes.data(), kBlock) != 1) throw std::runtime_error("the system has no random bytes");
    return bytes;
}

}  // namespace ferro
