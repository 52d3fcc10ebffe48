#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

class RewardTile;
struct WorldData;

// One reward of the road, on the free or the VIP track. Each track is claimed strictly in order.
class TrophyRoadReward : public Component {
public:
    void Load(ComponentFields& f) override;
    // `roadIndex` counts the arenas of all leagues.
    void Init(int roadIndex, int arena, int league);
    void Refresh();

    bool IsArenaComplete() const;
    bool CanBeClaimed() const;

private:
    int& TakenOfTrack() const;
    void Claim();

    Ref<RewardTile> tile;
    Ref<Object> light, taken, locked;
    Ref<Group> vipGroup;  // fades the VIP track while there is no pass
    bool vip = false;
    int index = 0, arenaId = 0, leagueId = 0;
};

// The sign at the start of a league.
class TrophyRoadLeague : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(int league) { leagueId = league; }
    void Refresh();

private:
    Ref<Text> nameField;
    Ref<Image> emblem;
    Ref<Object> progressComplete;
    int leagueId = 0;
};

// One world's stretch of the road: a stop for each arena, with its two rewards.
class TrophyRoadWorld : public Component {
public:
    void Load(ComponentFields& f) override;
    void Init(const WorldData& data, int rewardStartIndex, int leagueIndex);
    void updateUI();
    // The first stop with a reward to claim, or else the first that is still to be won. Null when there is neither.
    Object* FindTarget() const;

private:
    struct Stop {
        Ref<Object> progress, won;  // the lit piece of road, and the lit disc on it
        Ref<TrophyRoadReward> free, vip;
    };

    Ref<Text> worldName;
    Ref<Image> worldIcon;
    Ref<Object> stopTemplate;
    std::vector<Stop> stops;
    int worldId = 0;
};

// The road of rewards for won arenas. It opens by gliding to what is next.
class UITrophyRoad : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;

    static bool HasNotTakenRewards();

private:
    void OnFrame(float deltaTime) override;
    void Refresh();

    Ref<Object> leagueTemplate, worldTemplate;
    Ref<Button> activateVipBtn;
    Ref<Group> vipLine;
    Ref<ScrollView> scroll;
    std::vector<Ref<TrophyRoadLeague>> leaguesUIs;
    std::vector<Ref<TrophyRoadWorld>> worldsUIs;
    Ref<Object> targetItem;
};

}  // namespace ferro
