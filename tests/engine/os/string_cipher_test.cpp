/*
 * Checks the block cipher against a known block in both directions, then the string cipher built
 * for saved text against known files. Known files prove that existing data can still be read,
 * while a round trip alone would also pass if both directions changed together.
 */
#include "engine/os/string_cipher.h"

#include <gtest/gtest.h>

#include "engine/os/rijndael.h"

namespace ferro {
namespace {

// The known files below were made with this phrase, so changing it makes them unreadable.
constexpr const char* kPassPhrase = "ferro-arena-save-1";

Rijndael256::Block FromHex(const std::string& hex) {
    Rijndael256::Block block;
    // Two hex digits make one byte: i = 1 reads the digits at 2 and 3, so "2b7e" gives 0x2b, then
    // 0x7e. The text must hold two digits for each byte of the block.
    for (size_t i = 0; i < block.size(); ++i) block[i] = uint8_t(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return block;
}

// The known answers here come from an independent implementation.
TEST(Rijndael256, MatchesTheKnownBlock) {
    const Rijndael256 cipher(FromHex("2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe"));
    const auto plain = FromHex("3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8");
    const auto enciphered = FromHex("a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a");
    EXPECT_EQ(cipher.Encrypt(plain), enciphered);
    EXPECT_EQ(cipher.Decrypt(enciphered), plain);
}

TEST(StringCipher, ReadsKnownFilesAndWritesTheirLike) {
    const std::pair<std::string, std::string> known[] = {
{R"()",
"97wUTXxGzufuEulDRGlZZ6I+99jHQCJ5N1fdyoWl200coVPcgvWfyNBlhwA6Q02vmvLaDa5qNdWk2iyJmTqNZ7Lpfo0NPfyOsLuw"
"4LtjMqEjVN4+PXNCDQNpZBGjxuQJ"},
{R"(0123456789abcdef0123456789abcdef)",
"za/q1KVNepxpTP7+ZMdAISBzpYA8Od55imrQo/sJeWS4tJk13MQVVvYZXm/NfRjoNoXpHAk8vuqEOPdlfi0i46GOtv7J7ts8aIn1"
"zGNegnPwBhCS4eLcIf+2AlknqrzDFPbtD5yjIbOccUFNWSlJ5gHZLmfFYyiEXZY3ag8SHSo="},
{R"({"PlayerName":"Zoë 勇者","EquipmentSave":null,"BalanceSave":null,)"
R"("Initialized":true,"Version":0,"LocalSavingFinished":true})",
"tyFRrzUyeMZRUiq06iL95RLMpI8G4CxXph4YYriZ3hHauxuBt3EoAVuF976pMYoHPRodduDr8FJ2kMCdKVRXmTHBhWI0ExarFsqn"
"tcbl12TpNmI0mZ36foxoM0K2Q9mki2i7tww71EtbOwSxqPseCWtchqWyuc50pSSX3HRs8+/LKG0j+SVsIyUlxgggRFfu2dPgySdM"
"AckVXMxWKR+xtpSCcfcHEZt5Xy6FgFb2mmkU3aX8Q1/P7g9BY/ryUyFb"},
};
    for (const auto& [plain, file] : known) {
        EXPECT_EQ(StringCipher::Decrypt(file, kPassPhrase), plain);
        const std::string own = StringCipher::Encrypt(plain, kPassPhrase);
        EXPECT_EQ(own.size(), file.size());
        // Enciphering the same text twice must give different results, so the output cannot be
        // compared with the known file itself. Its size and the way back are compared instead.
        EXPECT_NE(own, StringCipher::Encrypt(plain, kPassPhrase));
        EXPECT_EQ(StringCipher::Decrypt(own, kPassPhrase), plain);
    }

    const std::string& file = known[0].second;
    EXPECT_THROW(StringCipher::Decrypt(file, "another"), std::runtime_error);
    // The cut at 88 keeps whole groups of four Base64 characters and so has to be refused for its
    // content. Dropping one character breaks the grouping, and "!" is outside the alphabet while
    // the length stays right.
    for (const std::string& damaged : {std::string(), std::string("===="), file.substr(0, 88), file.substr(1), "!" + file.substr(1)}) {
        EXPECT_THROW(StringCipher::Decrypt(damaged, kPassPhrase), std::runtime_error) << damaged;
    }
}

}  // namespace

}  // namespace ferro
