#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ferro {

// Enciphers a text under a pass phrase. The result is the Base64 of a salt, an initialisation vector and the
// Rijndael-256 CBC ciphertext, under a key from PBKDF2-HMAC-SHA1.
class StringCipher {
public:
    static constexpr int Keysize = 256;
    static constexpr int DerivationIterations = 1000;
    using Block = std::array<uint8_t, Keysize / 8>;

    static std::string Encrypt(std::string_view plainText, std::string_view passPhrase);
    // Throws a std::runtime_error for a damaged text or another pass phrase.
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase);
    static Block Generate256BitsOfRandomEntropy();
};

}  // namespace ferro
