// The tables hold what the code assumes of them. What one record can get wrong by itself, its loader rejects.
#include <set>

#include "check_assets/checks.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "game/core/core.h"
#include "game/core/local_settings.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/data/table_tools.h"
#include "game/data/weapons_data.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/progression/quests_manager.h"
#include "game/services/service_settings.h"
#include "platform/local_services.h"

namespace ferro {
namespace {

using ItemType = PlayerEquipmentItemType;

// Logs and goes on, so one run can report many problems. The text is formatted only on failure,
// but the arguments are evaluated either way, so they must be valid even when the condition does
// not hold. Many conditions read "!a || b", which means that b is needed only if a is true.
template <class... Args>
void Require(bool holds, std::string_view table, fmt::format_string<Args...> problem, Args&&... args) {
    if (!holds) Log::Error("Data/{}.json: {}", table, fmt::format(problem, std::forward<Args>(args)...));
}

// These shortcuts work only once CheckTables has filled the hub.
const GameData& Data() { return *Core::GameData; }
const GameSettings& Settings() { return *Core::GameSettings; }
const std::vector<WeaponData>& Weapons() { return Core::WeaponsData->Weapons; }

// Null when no hero has the id, so a caller must test the result before it reads a field.
const SkinData* FindHero(int id) { return FindBy(Data().Skins, &SkinData::id, id); }
bool CanBeOwned(int heroId) { return FindHero(heroId) && FindHero(heroId)->availableForPurchase; }
bool IsWeapon(int id) { return FindBy(Weapons(), &WeaponData::id, id); }
// Both ends belong to the range. It rests on the order of the values in PerkType, so a perk put in
// between counts as part of it.
bool IsBetween(PerkType perk, PerkType first, PerkType last) { return perk >= first && perk <= last; }

// A key that comes back unchanged is taken as having no text. A text spelled exactly like its key
// would therefore be reported too.
void CheckText(std::string_view table, const std::string& key) { Require(Localization::Get(key) != key, table, "there is no text \"{}\"", key); }

// Follows every field that names another asset, wherever in the file it stands.
void CheckNamedAssets(const Json& json, std::string_view field = "", std::string_view section = "") {
    if (json.IsObject()) {
        // The field is the nearest key above a value and the section the outermost one. In
        // {"Audio": {"hits": ["a"]}} the string "a" has the field "hits" and the section "Audio".
        for (const auto& [key, value] : json.Members()) CheckNamedAssets(value, key, section.empty() ? key : section);
    } else if (json.IsArray()) {
        // Items take over the field of their array, so a list of names is checked like a single
        // name.
        for (const Json& item : json.Items()) CheckNamedAssets(item, field, section);
    } else if (json.IsString()) {
        const std::string& name = json.String();
        const auto need = [&](bool exists, const char* kind) {
            if (!exists) Log::Error("{}: there is no {} \"{}\"", json.Where(), kind, name);
        };
        // Several of these rules can apply to one string, so they are separate tests and not a
        // chain of else.
        if (section == "Templates" || field == "modelTemplate" || field == "projectile") need(Blueprint::Exists(name), "template");
        if (section == "Audio" || field.ends_with("Audio")) need(Assets::Exists("Sounds/" + name + ".wav"), "sound");
        if (field == "sceneName") need(Scenes::Exists(name), "scene");
        // The Icons section holds more than sprite names, so its types and colors are left out.
        const bool isSharedIcon = section == "Icons" && field != "type" && !field.ends_with("Color");
        if (isSharedIcon || field.starts_with("icon") || field == "bg") need(Image::SpriteExists(name), "sprite");
    }
}

void CheckReward(std::string_view table, const Reward& reward) {
    using enum RewardType;
    const auto need = [&](bool holds) {
        Require(holds, table, "the reward {} (number {}, valueInt {}) gives nothing", EnumName(reward.type), reward.number, reward.valueInt);
    };
    // What the number and valueInt of a reward mean depends on its type, so each case checks the
    // ones that it uses.
    switch (reward.type) {
        case SkinUnlock: return need(CanBeOwned(reward.valueInt));
        case HeroCard: return need(CanBeOwned(reward.valueInt) && reward.number > 0);
        case WeaponUnlock: return need(IsWeapon(reward.valueInt));
        // Here number carries the type of the item and valueInt its id.
        case EquipItem: return need(Data().Equip.GetItem(reward.valueInt, ItemType(reward.number)));
        case Offer: return need(Settings().Offers.GetOffer(reward.valueInt));
        // These name nothing by id or amount that could be checked here. CheckShop looks for the
        // hero behind an UnlockSkinInApp.
        case RandomWeapon:
        case RandomHero:
        case NoAds:
        case UnlockSkinInApp:
        case Miner:
        case Vip: return;
        // The remaining types are amounts, which need to be above zero and to have an icon to
        // show.
        default: return need(reward.number > 0 && !reward.icon().empty());
    }
}

void CheckRewards(std::string_view table, const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) CheckReward(table, reward);
}

// A fighter is a hero, a weapon and an armor at the least, and takes its speed from the first and its rate from the second.
void CheckHeroes() {
    for (const SkinData& hero : Data().Skins) {
        CheckText("Heroes", hero.NameKey());
        // A hero that cannot be bought needs just its name; the rules below are for those that a
        // player can own.
        if (!hero.availableForPurchase) continue;
        Require(hero.stats.health > 0 && hero.stats.moveSpeed > 0, "Heroes", "hero {} has no health or no speed", hero.id);
        for (const PerkType perk : hero.skinActives) {
            Require(IsBetween(perk, PerkType::Dash, PerkType::SummonElemental), "Heroes", "{} is not an active ability", EnumName(perk));
        }
        for (const PerkType perk : hero.skinPassives) Require(perk >= PerkType::pVampiric, "Heroes", "{} is not a passive", EnumName(perk));
        // An empty product means that the hero is not tied to one, and passes.
        Require(hero.inAppProduct.empty() || Data().GetAppStoreProductById(hero.inAppProduct), "Heroes", "there is no product \"{}\"", hero.inAppProduct);
    }
    // CanBeOwned is false for a missing hero, so the && also guards the pointer that follows it.
    Require(CanBeOwned(PlayerBalance::kStartingHero) && FindHero(PlayerBalance::kStartingHero)->quality == Quality::q1, "Heroes", "hero 1 must be a q1 hero that can be owned");
    for (const int summon : {29, 30}) Require(FindHero(summon) && !CanBeOwned(summon), "Heroes", "hero {} must be a summon that cannot be owned", summon);
}

void CheckItems() {
    constexpr int kSummonsWeapon = 21;
    for (const WeaponData& weapon : Weapons()) {
        CheckText("WeaponsData", weapon.itemName());
        Require(weapon.bonusStats.damage > 0 && weapon.bonusStats.shotsPerSecond > 0, "WeaponsData", "weapon {} has no damage or no fire rate", weapon.id);
        Require(FindBy(Core::WeaponsData->Views, &WeaponView::id, weapon.id), "WeaponsData", "weapon {} has no view", weapon.id);
    }
    for (const EquipItemData& item : Data().Equip.items) CheckText("Equipment", item.itemName());
    const BotsSettings& bots = Settings().Bots;
    // These ids are set outside the weapon table, so nothing in the table itself would show that
    // one of them is gone.
    for (const int id : {Data().Equip.defaultWeaponId, bots.TutorialBotWeapon, kSummonsWeapon}) Require(IsWeapon(id), "WeaponsData", "there is no weapon {}", id);
    Require(CanBeOwned(bots.TutorialBotSkin) && Data().Equip.GetItem(bots.TutorialBotArmor, ItemType::a), "GameSettings", "the tutorial bots' hero or armor is missing");

    // Each quality needs at least one of each kind. The picks are random, but only whether there
    // is a pick counts, so the outcome does not change from run to run.
    for (int q = 0; q < kQualityCount; ++q) {
        const Quality quality = Quality(q);
        Require(Data().GetRandomSkinByQuality(quality, GameData::SkinPickType::All), "Heroes", "no hero is {}", EnumName(quality));
        Require(Core::WeaponsData->GetRandomWeaponByQuality(quality), "WeaponsData", "no weapon is {}", EnumName(quality));
        Require(Data().Equip.GetRandomItemByQuality(ItemType::a, quality), "Equipment", "no armor is {}", EnumName(quality));
        Require(Data().Equip.GetRandomItemByQuality(ItemType::r, quality), "Equipment", "no ring is {}", EnumName(quality));
    }
}

void CheckPerks() {
    using enum PerkType;
    const PerksData& perks = Data().Perks;
    for (const PerkData& perk : perks.Perks) {
        Require(!perk.availableInGame || (perk.weight > 0 && !perk.upgrades.empty() && !perk.icon.empty()), "PerksData", "{} is offered without a weight, values or an icon", EnumName(perk.type));
        // Perks without a title are excused from the checks of texts and reload time.
        if (perk.title.empty()) continue;
        CheckText("PerksData", perk.title);
        CheckText("PerksData", perk.description());
        // Only the active abilities, from Dash to SummonElemental, need a reload time.
        Require(!IsBetween(perk.type, Dash, SummonElemental) || perk.reloadTime > 0, "PerksData", "{} has no reload time", EnumName(perk.type));
    }
    // Compares the value at no upgrades with the one that changes nothing: a factor of 1 leaves 10
    // at 10, and an addition of 0 leaves 5 at 5. The exact comparison works because a float holds
    // 0 and 1 exactly.
    const auto startsAt = [&](PerkType type, float neutral) {
        Require(perks.GetPerk(type).ValueByUpgradeFloat(0) == neutral, "PerksData", "the first value of {} must be {}", EnumName(type), neutral);
    };
    for (const PerkType factor : {ThrowDistance, BulletSpeed, ReloadSpeed, BulletSize, Damage, BonusGold, BonusExp, BonusInGameExp, LowerDamageFromWeapons, LowerDamageFromPunches, LowerDamageFromTraps, LowerDamageFromPoison}) {
        startsAt(factor, 1);
    }
    for (const PerkType addition : {MoveSpeed, HealOverTime, Punch}) startsAt(addition, 0);
    Require(perks.Elements.size() >= 3, "PerksData", "an element level offers three elements");
    const std::vector<int>& levels = Settings().ElementsLevels;
    Require(Contains(levels, 1) && !Contains(levels, 2) && Contains(levels, 3), "GameSettings", "the tutorial needs ElementsLevels to hold 1 and 3, and not 2");
}

// Looks for a spell for `held` and for everything that it can grow into.
void CheckCombinations(const std::set<std::multiset<PerkType>>& known, const std::multiset<PerkType>& held) {
    // A multiset ignores order but keeps duplicates, so A with B is the same as B with A, while A
    // with A is a combination of its own. Mixed ones are reached by more than one path, so a
    // missing spell can be logged repeatedly.
    std::string names;
    for (const PerkType element : held) names += fmt::format(" {}", EnumName(element));
    Require(known.contains(held), "Spells", "there is no spell for{}", names);
    // This ends the recursion. The full combination has been looked up above, so the largest ones
    // are covered too.
    if (held.size() == SpellsData::kMaxElements) return;
    for (const ElementData* element : Data().Perks.Elements) {
        // A copy for each branch, so that an element tried here does not stay in the combination
        // for the next one.
        std::multiset<PerkType> more = held;
        more.insert(element->type);
        CheckCombinations(known, more);
    }
}

void CheckSpells() {
    // Starts out holding the empty combination, because CheckCombinations begins its search with
    // nothing held.
    std::set<std::multiset<PerkType>> known = {{}};
    for (const SpellData& spell : Data().Spells.all) {
        // A spell with either of these perks needs to name the spell that it turns into.
        const bool breaksUp = spell.GetPerkData(PerkType::IcicleSplit) || spell.GetPerkData(PerkType::StoneForm);
        Require(!breaksUp || !spell.childSpellId.empty(), "Spells", "\"{}\" needs a childSpell", spell.stringId);
        Require(spell.bulletSpeed > 0, "Spells", "\"{}\" has no speed", spell.stringId);
        for (const PerkType status : {PerkType::Frost, PerkType::Dirt, PerkType::Stun}) {
            // A spell without the status passes at the first test, so the pointer is read only
            // when there is one.
            Require(!spell.GetPerkData(status) || spell.GetPerkData(status)->value > 0, "Spells", "the {} of \"{}\" lasts no time", EnumName(status), spell.stringId);
        }
        // Spells without elements take no part in the combinations. They also skip the checks of
        // texts below.
        if (spell.elements.empty()) continue;
        // The insertion fails when an equal set is already there, whatever order the file lists
        // the elements in.
        Require(known.emplace(spell.elements.begin(), spell.elements.end()).second, "Spells", "\"{}\" has the elements of an earlier spell", spell.stringId);
        CheckText("Spells", spell.title);
        CheckText("Spells", spell.description);
    }
    // Comes after the loop because it needs the complete set; earlier it would miss spells that
    // stand further down.
    CheckCombinations(known, {});
}

void CheckWorlds() {
    const std::vector<LeagueData>& leagues = Data().Worlds.leagues;
    for (size_t league = 0; league < leagues.size(); ++league) {
        // The lookups below are given just a world's id, so the league that they are meant for is
        // set in the profile first.
        Core::Player->Balance().currentLeague = int(league);
        // Begins anew for each league. The 0 lets an arena name no predecessor: with ids 1, 2 and
        // 3 in order, 3 may be opened by 2, but 2 may not be opened by 3.
        std::set<int> earlier = {0};
        for (const WorldData& world : leagues[league].worlds) {
            CheckText("Worlds", WorldsData::GetWorlNameKey(world.id));
            Require(!Settings().Icons.GetWorldIcon(world.id).empty(), "GameSettings", "world {} has no icon", world.id);
            Require(Settings().ArenaBots.GetBotsForWorld(world.id).size() == world.arenas.size(), "ArenaBots", "world {} of league {} needs one entry per arena", world.id, league + 1);
            for (const ArenaData& arena : world.arenas) {
                Require(earlier.contains(arena.unlockArenaId), "Worlds", "arena {} is not opened by an earlier one of its league", arena.id);
                // A bot that never spawns counts as alive.
                Require(arena.targetBotsNumber > Settings().Bots.BotsNumber, "Worlds", "arena {} cannot be won: targetBotsNumber must be above BotsNumber", arena.id);
                // Added after its own check, so an arena that names itself as the one to open it
                // is reported.
                earlier.insert(arena.id);
            }
        }
    }
    Require(Settings().Icons.leaguesBg.size() >= leagues.size(), "GameSettings", "a league has no picture");
    Data().TrophyRoad.CheckRewardsNumber(Data().Worlds);
    CheckRewards("TrophyRoad", Data().TrophyRoad.freeRewards);
    CheckRewards("TrophyRoad", Data().TrophyRoad.vipRewards);
}

// A world that plays one scene twice sends the player back into a map just won.
void CheckScenesOfWorlds() {
    const std::vector<LeagueData>& leagues = Data().Worlds.leagues;
    for (size_t league = 0; league < leagues.size(); ++league) {
        for (const WorldData& world : leagues[league].worlds) {
            // One map for each world, so different worlds may share a scene.
            std::map<std::string, int> firstArena;
            for (const ArenaData& arena : world.arenas) {
                // On a clash emplace leaves the earlier entry alone and returns it, which is how
                // the message can name both arenas.
                const auto [first, isNew] = firstArena.emplace(arena.sceneName, arena.id);
                Require(isNew, "Worlds", "world {} of league {} plays the scene \"{}\" twice, in arenas {} and {}",
                        world.id, league + 1, arena.sceneName, first->second, arena.id);
            }
        }
    }
}

void CheckQuests() {
    const std::vector<DailyQuestData>& quests = Data().DailyQuestsData.QuestsDaily;
    // Holds the points of the first quest seen of each type. It serves twice: to compare later
    // quests of that type, and to count the types for the packs below.
    std::map<QuestType, int> pointsOfType;
    for (const DailyQuestData& quest : quests) {
        CheckText("DailyQuestsData", std::string(EnumName(quest.questType)));
        CheckReward("DailyQuestsData", quest.reward);
        Require(!Settings().Icons.GetQuestIcon(quest.questType).empty(), "GameSettings", "{} has no icon", EnumName(quest.questType));
        // Otherwise a quest of one value could use up the type that another value needs.
        const int points = pointsOfType.emplace(quest.questType, quest.progressPoints).first->second;
        // If a type first appears with 10 points and then with 20, the map still says 10 and the
        // second quest is reported.
        Require(points == quest.progressPoints, "DailyQuestsData", "all {} quests must be worth the same points", EnumName(quest.questType));
    }
    for (const QuestsManager::Set& set : QuestsManager::setsTypes) {
        for (size_t column = 0; column < set.size(); ++column) {
            const int points = DailyQuestData::kPointValues[column];
            // Counts types and not quests: three quests of one type count once, so they cannot
            // fill a column that asks for two.
            const auto types = std::ranges::count(pointsOfType, points, [](const auto& entry) { return entry.second; });
            Require(types >= set[column], "DailyQuestsData", "a pack needs {} types of quest worth {} points", set[column], points);
        }
    }
}

void CheckShop() {
    const Json priceList = Assets::LoadJson("Data/LocalStore");
    for (const AppStoreProduct& product : Data().AppStoreData.products) {
        CheckRewards("AppStoreData", product.rewards);
        // A product without an androidId passes, as there is no id to look up in the price list.
        Require(product.androidId.empty() || priceList.Find("products")->Find(product.androidId), "LocalStore", "\"{}\" has no price", product.androidId);
        // The reward does not say which hero it unlocks; the hero names the product. The link is
        // checked from this side here and from the hero's side in CheckHeroes.
        const bool sellsHero = FindBy(product.rewards, &Reward::type, RewardType::UnlockSkinInApp);
        Require(!sellsHero || FindBy(Data().Skins, &SkinData::inAppProduct, product.id), "Heroes", "no hero is sold as \"{}\"", product.id);
    }
    const AppStoreProduct* noAds = Data().GetAppStoreProductById(AppStoreProduct::kNoAds);
    // The size is read only after the product is known to exist.
    Require(noAds && noAds->rewards.size() >= 2, "AppStoreData", "\"noads\" must be there, with two rewards");
    Require(Data().GetAppStoreProductById(AppStoreProduct::kRespawn), "AppStoreData", "there is no product \"respawn\"");
    for (const OfferData& offer : Settings().Offers.all) {
        CheckText("GameSettings", fmt::format("offer_title_{}", offer.id));
        CheckRewards("GameSettings", offer.rewards);
        Require(!FindBy(offer.rewards, &Reward::type, RewardType::Offer), "GameSettings", "offer {} holds another offer", offer.id);
        Require(Data().GetAppStoreProductById(offer.productId), "GameSettings", "there is no product \"{}\"", offer.productId);
    }

    const ChestsData& chests = Settings().Chests;
    const auto& fixed = chests.FirstRewardsForChest1;
    // An empty list passes here, and CheckCountedLists reports it as too short.
    Require(fixed.empty() || fixed[0].t == ItemType::w, "GameSettings", "the first of FirstRewardsForChest1 must be a weapon");
    for (const PlayerEquipmentItem& item : fixed) Require(item.HasUpgradeData(), "GameSettings", "there is no item {} of type {}", item.c, EnumName(item.t));
    CheckRewards("GameSettings", {chests.simpleQuestReward, chests.lastQuestReward});
    CheckRewards("GameData", {Data().CaseSettings.advSoftReawrd, Data().CaseSettings.advHardReward, Data().InstagramReward});
    CheckRewards("GameData", Data().DailyBonusRewards);
    CheckRewards("GameData", Data().FirstSkinPortalRewards);
}

// Lists that play reads by position, so that a short or a missing one would stop the game in a chest opening or a
// summon. They are blamed on their place in the file, or where an absent one belongs. It reads the files alone, so
// that it still speaks when a loader has given up on the table.
void CheckCountedLists() {
    // A null list, or a value that is not an array, fails like one of the wrong length. With more
    // set, a longer list is fine; otherwise the size must match exactly.
    const auto need = [](const Json* list, const std::string& place, size_t size, bool more, std::string_view what) {
        const bool holds =
            list && list->IsArray() && (more ? list->Items().size() >= size : list->Items().size() == size);
        if (!holds) Log::Error("{}: needs {}{} {}", place, more ? "at least " : "", size, what);
    };
    const Json settings = Assets::LoadJson("Data/GameSettings");
    const Json* chests = settings.Find("Chests");
    // Null when the section or the list is absent. The place is therefore spelled out below, as
    // there would be no value to ask for it.
    const Json* fixed = chests && chests->IsObject() ? chests->Find("FirstRewardsForChest1") : nullptr;
    need(fixed, settings.Where() + ": Chests.FirstRewardsForChest1", 3, true,
         "items, one for each of the first chests");
    const Json table = Assets::LoadJson("Data/PerksData");
    const Json* perks = table.Find("Perks");
    if (!perks || !perks->IsArray()) return;  // the perks' loader names that
    for (const Json& perk : perks->Items()) {
        const Json* type = perk.IsObject() ? perk.Find("type") : nullptr;
        // Entries without a readable type are passed over. Only perks whose type begins with
        // "Summon" have their upgrades read as a fixed row of values.
        if (!type || !type->IsString() || !type->String().starts_with("Summon")) continue;
        // Exactly three, since the position decides the meaning: in a row of 100, 5, 2 the health
        // is 100, the damage 5 and the speed 2. A fourth value would have none.
        need(perk.Find("upgrades"), perk.Where() + ".upgrades", 3, false,
             "values: the summon's health, damage and speed");
    }
}

void CheckTables() {
    // Works on the raw files, so it needs none of the set-up below and still reports when a table
    // does not load.
    for (const std::string& name : Assets::List("Data", ".json")) CheckItem([&] { CheckNamedAssets(Assets::LoadJson("Data/" + name)); });
    CheckItem(CheckCountedLists);
    // From here to the loop nothing is wrapped in CheckItem, so a loader that throws ends the
    // whole check. The checks in the loop read across tables and would have incomplete ones to
    // work on.
    const LocalServices services;
    ServiceSettings::FromAssets();

    Core& core = Object::Create("Core").Add<Core>();
    core.SetEnabled(false);  // keeps the start-up from running
    core.BecomeInstance();
    Core::LocalSettings = std::make_shared<LocalSettings>();
    Core::Localization = Core::CreateInstance<Localization>();
    // The texts must be loaded before the loop, because CheckText looks keys up in them.
    Core::Localization->Init();
    Core::LoadDesignAssets();
    // Runs the loading steps one after another, with no frames in between.
    for (const auto& step : Core::GameData->LoadingSteps()) step();
    Core::GameData->Perks.Init();
    for (const auto check :
         {CheckHeroes, CheckItems, CheckPerks, CheckSpells, CheckWorlds, CheckScenesOfWorlds, CheckQuests, CheckShop}) {
        // Each check is an item of its own, so one that throws leaves the later ones to run. They
        // share the loaded tables, which they only read, and the league in the profile, which
        // CheckWorlds changes.
        CheckItem(check);
    }
}

const bool kRegistered = RegisterCheck(CheckTables);

}  // namespace

}  // namespace ferro
