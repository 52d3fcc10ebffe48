/*
 * Carries the player's profile between the device and the backend. Authenticate starts a chain of
 * callbacks, login, then fetching the user data, then reconciling it with the local profile, and
 * OnAuthComplete reports the end of the chain. The flag cloudCopyRead is set at that end and opens
 * the way for SavePlayerData and UpdatePlayerName to send anything; before that they save only
 * locally. The manager may be gone when an answer arrives, so callbacks that use it test their
 * reference first.
 */
#include "game/services/auth_manager.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/os/prefs_store.h"
#include "game/core/core.h"
#include "game/profile/player_data.h"
#include "game/profile/profile_json.h"
#include "platform/services.h"

namespace ferro {
namespace {

// Holds the name last sent, and is deleted when a send fails, so a difference from the current
// name means that there is something to send.
constexpr const char* kLastSavedNameKey = "LastSavedPlayerName";

// The backend measures names in UTF-16 code units.
size_t CountUnits(std::string_view text) {
    // A character whose UTF-8 form starts with a byte of 0xf0 or more takes two UTF-16 units, so
    // each such byte adds one. A letter followed by one such character gives 2 + 1 = 3.
    return CountCharacters(text) + size_t(std::ranges::count_if(text, [](char byte) { return uint8_t(byte) >= 0xf0; }));
}

std::string NormalName(std::string name) {
    constexpr size_t kShortest = 3;
    constexpr size_t kLongest = 24;
    if (name.empty()) name = fmt::format("Player#{}", Random::Cosmetic().Range(1'000, 9'999'999));
    // The suffix alone is three units long, so one addition is enough for a name of any length:
    // "A" becomes "Axxx".
    if (CountUnits(name) < kShortest) name += "xxx";
    // Cuts by whole characters, since a cut by bytes could split one. 24 characters may still be
    // up to 48 units, so the limit drops by one until the name fits: 20 characters of two units
    // each stay whole down to 20, and end as 12 characters, 24 units. At 12 characters any name
    // fits, so the count never reaches zero.
    for (size_t characters = kLongest; CountUnits(name) > kLongest; --characters) name.resize(FirstCharacters(name, characters).size());
    return name;
}

// Returns whether the update succeeded, so that callers can take back what they noted down when
// sending.
bool LogUpdate(const Answer<Done>& answer) {
    if (answer.value) {
        Log::Info("Successfully updated user data");
    } else {
        Log::Error("Got error setting user data: {}", answer.error);
    }
    return answer.value.has_value();
}

template <class Record>
Lazy<Record> ReadRecord(const Backend::UserData& data, const char* key) {
    Lazy<Record> record;
    // A missing or blank record is returned unread without an error, so an account with no data
    // yet is not taken for a damaged one.
    if (data.contains(key) && !Trim(data.at(key)).empty()) ProfileJson::Read(data.at(key), record);
    return record;
}

}  // namespace

void AuthManager::Authenticate() {
    // An earlier login's reading does not count for this one: uploads stay shut until the copy has
    // been read again.
    cloudCopyRead = false;
    Services::backend->Login(Services::deviceId, [self = Ref(this)](const auto& answer) {
        if (self) self->OnLogin(answer);
    });
}

void AuthManager::OnLogin(const Answer<std::string>& answer) {
    if (!answer.value) return onLoginError(answer.error);
    BackendUserId = *answer.value;
    Log::Info("login success {}", BackendUserId);
    Services::backend->GetUserData([self = Ref(this)](const auto& data) {
        if (self) self->OnUserData(data);
    });
}

void AuthManager::OnUserData(const Answer<Backend::UserData>& answer) {
    if (!answer.value) {
        Log::Info("Got error retrieving user data:");
        return onLoginError(answer.error);
    }
    Log::Info("Got user data success");
    const bool reconciled = processUserData(*answer.value);
    if (!reconciled) Log::Error("Process user data error");
    // processUserData has to run first, because it may start setAside. While that copy is on its
    // way uploads stay shut, and its answer decides whether they open.
    cloudCopyRead = reconciled && !settingAside;
    OnAuthComplete.Raise(reconciled);
}

void AuthManager::onLoginError(const std::string& error) {
    Log::Error("{}", error);
    OnAuthComplete.Raise(false);
}

// The cloud profile wins only with a strictly higher balance version. With 7 here, a cloud version
// of 9 is taken, while 7 or a missing balance leaves the local profile as it is. Equipment and
// name follow that one decision and are not compared themselves.
bool AuthManager::processUserData(const Backend::UserData& data) {
    PlayerData& player = *Core::Player;
    Lazy<PlayerBalance> balance;
    Lazy<PlayerEquipment> equipment;
    try {
        // Both records are read before the player is touched, so an error in the second cannot
        // leave a new balance beside old equipment.
        balance = ReadRecord<PlayerBalance>(data, PlayerData::BALANCE);
        equipment = ReadRecord<PlayerEquipment>(data, PlayerData::EQUIPMENT);
    } catch (const std::exception& error) {
        // It counts as version 0, so the local profile wins, and the next upload replaces both records.
        Log::Warning("the cloud copy is damaged, and is kept beside it: {}", error.what());
        setAside(data);
        // The balance may have been read well before the equipment failed, so both are dropped, or
        // it could still win below.
        balance = {};
        equipment = {};
        for (const PlayerDataField field : {PlayerDataField::Balance, PlayerDataField::Equip}) player.AddChangedField(EnumName(field));
    }
    if (balance.Exists() && player.Version() < balance.View().version) {
        if (data.contains(PlayerData::PLAYER_NAME)) player.PlayerName = data.at(PlayerData::PLAYER_NAME);
        player.BalanceSave = balance;
        if (equipment.Exists()) player.EquipmentSave = equipment;
    }
    // Comes after the assignments, so that it works on whichever profile was chosen.
    player.Init();
    player.CallOnChanged(PlayerDataField::None);
    return true;
}

// Nothing is uploaded over a damaged cloud copy before its records are safe beside it, each under its key with
// ".damaged" after it.
void AuthManager::setAside(const Backend::UserData& data) {
    Backend::UserData aside;
    for (const char* key : {PlayerData::BALANCE, PlayerData::EQUIPMENT}) {
        if (data.contains(key)) aside[key + std::string(".damaged")] = data.at(key);
    }
    settingAside = true;
    Services::backend->UpdateUserData(std::move(aside), [self = Ref(this)](const Answer<Done>& answer) {
        if (!self) return;
        self->settingAside = false;
        // If the copy could not be stored, uploads stay refused until another Authenticate.
        self->cloudCopyRead = LogUpdate(answer);
    });
}

void AuthManager::SavePlayerData() {
    // The local save comes first and without conditions, so a refused upload loses nothing.
    Core::Player->SaveLocal();
    Core::Instance->savePlayerDataRequest = false;
    // A refusal has to leave this false, as no answer will come to clear it.
    Core::Instance->savePlayerDataInProgress = StartUpload();
}

bool AuthManager::StartUpload() {
    constexpr int64_t kTicksPerHour = 3600 * DateTime::kTicksPerSecond;
    constexpr int64_t kTicksBetweenUploads = 48 * kTicksPerHour;
    const auto refuse = [](std::string_view reason) {
        Log::Warning("{}", reason);
        return false;
    };
    if (!Services::backend->IsLoggedIn()) return refuse("You are trying to save user data without user login");
    if (!cloudCopyRead) return refuse("The cloud copy could not be read, so it is left as it is");
    // With no time stored the clock starts now, so this first save is refused and the full 48
    // hours begin.
    if (!lastSaveDataOnServer.IsSet()) lastSaveDataOnServer.SetToNow();
    if (const int64_t wait = kTicksBetweenUploads - lastSaveDataOnServer.Age(); wait > 0) {
        // Whole hours, rounded down: 10.5 hours after an upload, 37.5 remain and the log says 37.
        return refuse(fmt::format("Save data after {} hours", wait / kTicksPerHour));
    }
    PlayerData& player = *Core::Player;
    const std::optional<Backend::UserData> records = player.GetDict();
    if (!records) return refuse("You are trying to save empty data");

    // The list of changed fields is taken before ResetChangedFields empties it, and a failure
    // marks them again for a later upload.
    Services::backend->UpdateUserData(*records, [core = Core::Instance, fields = player.GetChangedFields()](const auto& answer) {
        if (!LogUpdate(answer)) {
            for (const std::string& field : fields) Core::Player->AddChangedField(field);
        }
        // A change made meanwhile keeps its request.
        if (core) core->savePlayerDataInProgress = false;
    });
    lastSaveDataOnServer.SetToNow();
    // Cleared on sending and not on the answer, so a field changed in between stays marked for the
    // next upload.
    player.ResetChangedFields();
    return true;
}

void AuthManager::UpdatePlayerName() {
    PlayerData& player = *Core::Player;
    const std::string name = player.PlayerName = NormalName(player.PlayerName);
    if (Services::backend->IsLoggedIn() && cloudCopyRead && name != PrefsStore::GetString(kLastSavedNameKey)) {
        // Stored before the answers arrive, so another call meanwhile does not send the same name
        // again. Either request failing deletes it, and the next call sends both anew.
        PrefsStore::SetString(kLastSavedNameKey, name);
        Services::backend->UpdateDisplayName(name, [](const auto& answer) {
            if (answer.value) return Log::Info("User name updated");
            Log::Error("{}", answer.error);
            PrefsStore::DeleteKey(kLastSavedNameKey);
        });
        // The display name is separate from the user data. This record is the one that
        // processUserData reads back when the cloud profile wins.
        Services::backend->UpdateUserData({{PlayerData::PLAYER_NAME, name}}, [](const auto& answer) {
            if (!LogUpdate(answer)) PrefsStore::DeleteKey(kLastSavedNameKey);
        });
    }
    player.SaveLocal();
}

void AuthManager::RemoveCloudCopy(std::function<void()> done) {
    if (!Services::backend->IsLoggedIn()) return done();
    // The callback holds only `done` and no manager, so it does not depend on one being alive.
    Services::backend->RemoveUserData({PlayerData::BALANCE, PlayerData::EQUIPMENT, PlayerData::PLAYER_NAME}, [done = std::move(done)](const auto& answer) {
        LogUpdate(answer);
        done();
    });
}

}  // namespace ferro
