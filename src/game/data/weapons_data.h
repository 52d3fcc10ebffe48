#pragma once

#include "game/data/economy.h"
#include "game/data/stats_container.h"

namespace ferro {

// What a weapon does.
struct WeaponData {
    bool availableInGame = true;  // bots may be given it
    int id = 0;
    Price price;
    Quality quality = Quality::q1;
    StatsContainer bonusStats;
    int levelLock = 0;

    void Load(Fields& f);

    // A localization key.
    std::string itemName() const { return "equip_weapon_name_" + std::to_string(id); }
};

// How a weapon looks and sounds.
struct WeaponView {
    int id = 0;
    std::string icon;
    std::string modelTemplate;
    std::string shotAudio, hitBodyAudio, hitGroundAudio;

    void Load(Fields& f);
};

// The weapon table.
struct WeaponsData {
    float baseBulletTravelDistance = 0;
    std::vector<WeaponData> Weapons;  // by levelLock once Init has run
    std::vector<WeaponView> Views;

    void Load(Fields& f);
    void Init();

    // An unknown id logs an error and gives a blank record.
    const WeaponData& GetWeapon(int id) const;
    const WeaponView& GetView(int id) const;
    // Null when the quality has none.
    const WeaponData* GetRandomWeaponByQuality(Quality quality) const;
};

}  // namespace ferro
