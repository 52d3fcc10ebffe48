/*
 * Applies the rules for money, heroes, experience and arenas to the profile. The methods change
 * the balance first and then call CallOnChanged, which lists the field for the next upload, raises
 * the version and tells the listeners. Analytics and ProfileNews are told along the way.
 * Completing an arena can complete its league, which moves the player on and empties the list of
 * complete arenas.
 */
#include "game/profile/player_data.h"

#include "engine/base/lists.h"
#include "engine/base/names.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/progression/reward.h"
#include "game/services/analytics.h"
#include "game/profile/profile_news.h"

namespace ferro {
namespace {

// Null for what has no storage.
int64_t* PurseOf(PlayerBalance& balance, MoneyType type) {
    switch (type) {
        case MoneyType::Soft: return &balance.SoftMoney;
        case MoneyType::Hard: return &balance.HardMoney;
        case MoneyType::Key1: return &balance.Key1;
        case MoneyType::Key2: return &balance.Key2;
        case MoneyType::PortalCrystals: return &balance.PortalCrystals;
        case MoneyType::RewardAds: return &balance.RewardAds;
        default: return nullptr;
    }
}

void ChangeMoney(PlayerBalance& balance, MoneyType type, int64_t change, std::string_view source, std::string_view item) {
    // A type without a purse changes no balance.
    if (int64_t* purse = PurseOf(balance, type)) AddCapped(*purse, change);
    if (type == MoneyType::Soft) Analytics::SoftCurrency(source, item, change);
    if (type == MoneyType::Hard) Analytics::HardCurrency(source, item, change);
}

}  // namespace

int PlayerData::CurrentWeapon() const {
    constexpr int kFirstWeapon = 1;
    const auto weapon = EquipmentSave.View().GetItem(PlayerEquipSlotType::weapon);
    // An empty weapon slot counts as the first weapon, so callers always get an id.
    return weapon ? weapon->c : kFirstWeapon;
}

// Listeners run last, so they see the new version and the field already listed. The version sits
// in the balance but counts changes of every field.
void PlayerData::CallOnChanged(PlayerDataField field) {
    AddChangedField(EnumName(field));
    AddCapped(Balance().version, 1);
    OnChanged.Raise();
}

int64_t PlayerData::GetMoney(MoneyType type) {
    const int64_t* purse = PurseOf(Balance(), type);
    return purse ? *purse : 0;
}

void PlayerData::AddMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item) {
    ChangeMoney(Balance(), type, number, source, item);
    Analytics::AddMoney(type, number, source);
    CallOnChanged(PlayerDataField::Balance);
}

// A type without a purse reads as 0, so it can pay a price of 0 but nothing above. An Offer price
// cannot be paid this way at all, not even 0.
bool PlayerData::EnoughMoney(MoneyType type, int64_t number) { return type != MoneyType::Offer && GetMoney(type) >= number; }

bool PlayerData::SpendMoney(MoneyType type, int64_t number, std::string_view source, std::string_view item) {
    // Checked before anything is touched, so a refused payment leaves no trace in the balance or
    // in analytics.
    if (!EnoughMoney(type, number)) return false;
    ChangeMoney(Balance(), type, -number, source, item);
    CallOnChanged(PlayerDataField::Balance);
    return true;
}

bool PlayerData::HasSkin(int id) { return Contains(Balance().Skins(), id); }

void PlayerData::UnlockSkin(int id, std::string_view source) {
    if (HasSkin(id)) return;
    Balance().Skins().push_back(id);
    CallOnChanged(PlayerDataField::Balance);
    // Sent after the hero is added, so the number of heroes includes the new one.
    Analytics::UnlockSkin(id, source, Balance().Level, int(Balance().Skins().size()));
}

void PlayerData::ChooseSkin(int id) {
    if (!HasSkin(id)) return;
    // The setter does not mark the change, hence the call that follows.
    SetCurrentSkin(id);
    CallOnChanged(PlayerDataField::Balance);
}

// Compares numbers, not ids. This relies on a list without duplicates, which UnlockSkin keeps out,
// and without unavailable heroes, which CheckNotAvailableSkins takes out.
bool PlayerData::HasAllSkins() { return std::ssize(Balance().Skins()) >= std::ranges::count_if(Core::GameData->Skins, &SkinData::availableForPurchase); }

void PlayerData::CheckNotAvailableSkins() {
    const GameData& data = *Core::GameData;
    // Both steps note their result in one flag, so the listeners are told at most once.
    bool changed = std::erase_if(Balance().Skins(), [&](int id) { return !data.GetSkin(id).availableForPurchase; }) > 0;
    // Nobody can fight as a hero that has no record or is only a summon.
    const SkinData* chosen = FindBy(data.Skins, &SkinData::id, CurrentSkin());
    if (!chosen || !chosen->availableForPurchase) {
        SetCurrentSkin(PlayerBalance::kStartingHero);
        changed = true;
    }
    if (changed) CallOnChanged(PlayerDataField::Balance);
}

bool PlayerData::AddExp(int number) {
    PlayerBalance& balance = Balance();
    // Reads the level anew on each call, so the loop below compares with the need of the level
    // just reached.
    const auto need = [&] { return Core::GameData->Levels.GetExpForLevel(balance.Level + 1); };
    const int levelBefore = balance.Level;
    // Raised before the change, so listeners get the old level and experience along with the gain.
    ProfileNews::onExpGain.Raise(balance.Level, balance.Exp, number, need());
    AddCapped(balance.Exp, number);
    // One gain can raise several levels. With needs of 100, 200 and 300, a player at level 0 with
    // 80 who gains 250 has 330, pays 100 and then 200, and ends at level 2 with 30. The needs must
    // be above 0, or the loop would not end.
    while (balance.Exp >= need()) {
        // Must come before the level goes up, or the need of the next level would be taken off.
        balance.Exp -= need();
        ++balance.Level;
        Analytics::GetLevel(balance.Level + 1);
    }
    CallOnChanged(PlayerDataField::Balance);
    return balance.Level > levelBefore;
}

bool PlayerData::CompleteArana(int arenaId) {
    // Kept in a variable, because completing the league empties the list and the arena would then
    // look incomplete again.
    const bool isNew = !IsArenaComplete(arenaId);
    if (isNew) {
        Balance().completeAranas.Edit().push_back(arenaId);
        CheckLeagueComplete();
    }
    // A repeated win is marked too, though it adds nothing to the list.
    CallOnChanged(PlayerDataField::Balance);
    return isNew;
}

bool PlayerData::CheckLeagueComplete() {
    const WorldsData& worlds = Core::GameData->Worlds;
    PlayerBalance& balance = Balance();
    // Leagues count from 0. With three of them, league 2 is the last, and nobody moves on from it.
    if (balance.currentLeague + 1 >= int(worlds.leagues.size())) return false;
    for (const WorldData& world : worlds.CurrentLeague().worlds) {
        if (CompleteArenasNumber(world.id) < int(world.arenas.size())) return false;
    }
    ++balance.currentLeague;
    // The list covers only the current league; arenas of earlier leagues are complete by their
    // league number alone.
    balance.completeAranas.Edit().clear();
    ProfileNews::onRewardShown.Raise(Reward(RewardType::LeagueUnlock, 0, balance.currentLeague));
    CallOnChanged(PlayerDataField::Balance);
    return true;
}

bool PlayerData::IsArenaComplete(int arenaId) const { return Contains(BalanceSave.View().completeAranas.View(), arenaId); }

bool PlayerData::IsArenaComplete(int arenaId, int leagueId) const {
    const int league = BalanceSave.View().currentLeague;
    return leagueId == league ? IsArenaComplete(arenaId) : leagueId < league;
}

int PlayerData::CompleteArenasNumber(int worldId) const {
    const WorldData* world = Core::GameData->Worlds.GetWorld(worldId);
    // An unknown world counts as having no complete arenas.
    if (!world) return 0;
    return int(std::ranges::count_if(world->arenas, [this](const ArenaData& arena) { return IsArenaComplete(arena.id); }));
}

bool PlayerData::IsArenaUnlocked(int arenaId) const {
    const ArenaData* arena = Core::GameData->Worlds.GetArena(arenaId);
    // An unlockArenaId of 0 means open from the start. An unknown arena is locked.
    return arena && (arena->unlockArenaId == 0 || IsArenaComplete(arena->unlockArenaId));
}

}  // namespace ferro
