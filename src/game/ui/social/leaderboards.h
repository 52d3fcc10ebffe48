#pragma once

#include "game/ui/ui_base.h"
#include "platform/backend/backend.h"

namespace ferro {

// One player's row on a board.
class LeaderboardItem : public Component {
public:
    void Load(ComponentFields& f) override;
    // The value is shown only for a player who has `baseStatistic`.
    void Show(const LeaderboardRow& row, const std::string& baseStatistic);

private:
    Ref<Text> nameField, rankField, placeField;
    Ref<Image> countryImage, weaponImage, medalImage;
    Ref<Object> onlineImage, bg, myBg;
};

// The backend's boards: the top of each, and the player's own row.
class UILeaderboards : public UIBase {
public:
    enum class LeaderboardType { Kills, MaxKills, Score, PlayerLevel };
    enum class LeaderboardTime { Daily, Weekly, Total };

    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

private:
    // Shows one of the four and hides the others.
    void ShowOnly(const Object* part);
    void StartLoad(LeaderboardType type, LeaderboardTime time);
    void UploadAndChoose(LeaderboardType type, LeaderboardTime time);
    void Choose(LeaderboardType type, LeaderboardTime time);
    void ShowRows();

    Ref<Object> loading, error, empty, container;
    Ref<Button> retryBtn;
    std::vector<Ref<Button>> typeTabs, timeTabs;  // in the order of the enumerations
    std::vector<Ref<LeaderboardItem>> items;

    LeaderboardType currentType = LeaderboardType::Kills;
    LeaderboardTime currentTime = LeaderboardTime::Weekly;
    int loadId = 0;  // replies to earlier loads are dropped
    std::optional<LeaderboardRows> me, allOther;
};

}  // namespace ferro
