/*
 * Moves the profile to and from the save file and keeps the list of fields that wait for an
 * upload. Saves run in the background through the saver, so loading and deleting first wait for a
 * save under way. The list of changed fields lives in PrefsStore, apart from the save file, and
 * GetDict uses it to pick the records to send.
 */
#include <fmt/format.h>

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/os/files.h"
#include "engine/os/prefs_store.h"
#include "game/profile/player_data.h"
#include "game/profile/profile_json.h"
#include "game/profile/save_file.h"

namespace ferro {
namespace {

constexpr const char* kChangedFieldsKey = "changedFields";

}  // namespace

// The constructor and destructor are defined here because the header only declares ThreadSaver,
// and unique_ptr needs the full type to delete it.
PlayerData::PlayerData() : saver(std::make_unique<ThreadSaver>()) {}

PlayerData::~PlayerData() = default;

void PlayerData::SetDefaults() {
    EquipmentSave = {};
    BalanceSave = {};
    const int first = Random::Cosmetic().Range(10'000, 9'999'999);
    const int second = Random::Cosmetic().Range(10'000, 9'999'999);
    // Numbers 12345 and 67890 give Player#12345067890.
    PlayerName = fmt::format("Player#{}0{}", first, second);
}

Routine PlayerData::LoadLocal() {
    constexpr int kMostSeconds = 3;
    WaitForLocalSave();
    // Set before the load and cleared only after a complete read, so it stays set when there is no
    // text or the text cannot be read.
    saver->keepExistingFile = true;
    ThreadLoader loader;
    loader.Load();
    // Looks after 1, 2 and 3 seconds and stops at the first look that finds the loader finished.
    for (int waited = 1; waited <= kMostSeconds; ++waited) {
        co_await Seconds(1);
        if (loader.FinishedWithin(waited)) break;
    }
    const std::string text = loader.Result();
    if (text.empty()) co_return;
    try {
        // Read into a separate profile, so an exception halfway leaves this one untouched.
        PlayerData stored;
        ProfileJson::Read(ProfileSaveFile::Decode(text), stored);
        CopyPlayerFrom(stored);
        // CopyPlayerFrom leaves the transactions out, so a load from the file brings them over
        // itself.
        grantedPurchases = stored.grantedPurchases;
        saver->keepExistingFile = false;
    } catch (const std::exception& error) {
        Log::Error("cannot load the saved profile: {}", error.what());
    }
}

void PlayerData::CopyPlayerFrom(const PlayerData& from) {
    PlayerName = from.PlayerName;
    Equipment() = from.EquipmentSave.View();
    Balance() = from.BalanceSave.View();
}

void PlayerData::SaveLocal() { saver->Save(*this); }

bool PlayerData::LocalSavingFinished() const { return !saver->IsRunning(); }

bool PlayerData::WaitForLocalSave() { return saver->Wait(); }

void PlayerData::DeleteLocal() {
    // A save still running could otherwise write the file again after its removal.
    WaitForLocalSave();
    Files::Remove(ProfileSaveFile::Path());
}

std::vector<std::string> PlayerData::GetChangedFields() const {
    const std::string stored = PrefsStore::GetString(kChangedFieldsKey);
    if (stored.empty()) return {};
    const std::vector<std::string_view> names = Split(stored, ',');
    return {names.begin(), names.end()};
}

void PlayerData::AddChangedField(std::string_view name) {
    std::vector<std::string> names = GetChangedFields();
    if (Contains(names, name)) return;
    names.emplace_back(name);
    // Names are joined with commas and split at them again, so a name must not contain one.
    PrefsStore::SetString(kChangedFieldsKey, fmt::format("{}", fmt::join(names, ",")));
}

void PlayerData::ResetChangedFields() { PrefsStore::DeleteKey(kChangedFieldsKey); }

std::optional<std::map<std::string, std::string>> PlayerData::GetDict() {
    const std::vector<std::string> names = GetChangedFields();
    // No listed field gives no value. If only PlayerName is listed, the result is an empty map,
    // which is not the same.
    if (names.empty()) return {};
    std::map<std::string, std::string> records;
    if (Contains(names, EnumName(PlayerDataField::Balance))) records[BALANCE] = ProfileJson::Write(Balance());
    if (Contains(names, EnumName(PlayerDataField::Equip))) records[EQUIPMENT] = ProfileJson::Write(Equipment());
    return records;
}

}  // namespace ferro
