#pragma once

#include "game/profile/player_data.h"

namespace ferro {

// The profile and its two records as the JSON texts that the save file and the backend hold.
class ProfileJson {
public:
    static std::string Write(const PlayerData& profile);
    static std::string Write(const PlayerBalance& balance);
    static std::string Write(const PlayerEquipment& equipment);

    // These throw on a text that is not such a record. Unknown members are skipped and absent ones left alone.
    // Levels, counts and indexes beyond what play can reach are pulled back into range.
    static void Read(std::string_view text, PlayerData& profile);
    static void Read(std::string_view text, Lazy<PlayerBalance>& balance);
    static void Read(std::string_view text, Lazy<PlayerEquipment>& equipment);
};

}  // namespace ferro
