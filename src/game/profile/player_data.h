#pragma once

#include <map>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "game/profile/player_balance.h"
#include "game/profile/player_equipment.h"

namespace ferro {

class ThreadSaver;

// The part of the profile that a change names.
enum class PlayerDataField { None, PlayerName, Equip, Balance };

// The player's profile. Every lasting change is marked with CallOnChanged, which leads to a save.
class PlayerData {
public:
    // The keys of the cloud copy.
    static constexpr const char* PLAYER_NAME = "PlayerName";
    static constexpr const char* EQUIPMENT = "Equipment";
    static constexpr const char* BALANCE = "Balance";

    Event<> OnChanged;
    bool Initialized = false;  // the stored profile has been loaded
    std::string PlayerName;
    Lazy<PlayerEquipment> EquipmentSave;
    Lazy<PlayerBalance> BalanceSave;
    // Store transactions whose grant is in this profile while the store may not yet know it. Kept only in the save
    // file, so that a purchase that comes again after a crash is not granted twice.
    std::vector<std::string> grantedPurchases;

    PlayerData();
    ~PlayerData();

    PlayerBalance& Balance() { return BalanceSave.Edit(); }
    PlayerEquipment& Equipment() { return EquipmentSave.Edit(); }
    ferro::QuestsProgress& QuestsProgress() { return Balance().QuestsProgress(); }
    PlayerTimers& Timers() { return Balance().Timers(); }
    PlayerStats& Stats() { return Balance().Stats(); }
    SkinsUpgrades& Skins() { return Balance().SkinsUpgrades(); }
    int CurrentSkin() { return Balance().CurrentSkin(); }
    // Does not mark the change.
    void SetCurrentSkin(int id) { Balance().chosenSkin = id; }
    int CurrentWeapon() const;
    int64_t Version() const { return BalanceSave.View().version; }

    // Loading and saving.
    void SetDefaults();
    // Takes 1 to 3 seconds. A file that cannot be loaded leaves the profile as it is, and is kept.
    Routine LoadLocal();
    void Init() { Initialized = true; }
    void CopyPlayerFrom(const PlayerData& from);
    // Writes the profile as it is now, in the background.
    void SaveLocal();
    bool LocalSavingFinished() const;
    // Blocks until every save so far is written. False when the last one failed.
    bool WaitForLocalSave();
    // Removes the save file, after any save that is under way.
    void DeleteLocal();

    // Change tracking. The list of changed fields outlasts the run, until an upload takes it.
    void CallOnChanged(PlayerDataField field);
    std::vector<std::string> GetChangedFields() const;
    void AddChangedField(std::string_view name);
    void ResetChangedFields();
    // The changed records as the backend stores them; nothing when no field is listed.
    std::optional<std::map<std::string, std::string>> GetDict();

    // Money. `source` and `item` go to analytics.
    int64_t GetMoney(MoneyType type);
    void AddMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item);
    bool EnoughMoney(MoneyType type, int64_t number);
    bool EnoughMoney(const Price& price) { return EnoughMoney(price.priceType, price.priceValue); }
    bool SpendMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item);
    bool SpendMoney(const Price& price, std::string_view source, std::string_view item) {
        return SpendMoney(price.priceType, price.priceValue, source, item);
    }

    // Heroes.
    bool HasSkin(int id);
    void UnlockSkin(int id, std::string_view source);
    void ChooseSkin(int id);
    bool HasAllSkins();
    // Takes away the heroes that can no longer be owned.
    void CheckNotAvailableSkins();

    // True when it raised the level.
    bool AddExp(int number);

    // Arenas and leagues. The first two are true when they moved the player on.
    bool CompleteArana(int arenaId);
    bool CheckLeagueComplete();
    bool IsArenaComplete(int arenaId) const;
    // Every arena of an earlier league is complete, and none of a later one.
    bool IsArenaComplete(int arenaId, int leagueId) const;
    int CompleteArenasNumber(int worldId) const;
    bool IsArenaUnlocked(int arenaId) const;

private:
    std::unique_ptr<ThreadSaver> saver;
};

}  // namespace ferro
