#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

struct WorldData;

// One world's card: its progress in the current league, and the way into its first arena.
class WorldListItemUI : public Component {
public:
    // A world is being started; all cards ignore taps until the list is shown again.
    static inline bool started = false;

    void Load(ComponentFields& f) override;
    void Refresh();
    void UpdateEnergyColor();
    bool IsLocked() const;
    void StartWorld();

private:
    void OnCreate() override;
    void OnLateFrame(float deltaTime) override;
    const WorldData* World() const;
    bool IsComplete() const;
    void onClick();

    int worldId = 0;
    Ref<Button> btn;
    Ref<Image> icon, leagueImage;
    Ref<Text> arenasNumberField, lockText, energyPriceNumberField;
    Ref<Object> lockedObject, arenasNumber, complete, energyPriceContainer;
    Ref<Box> worldName;
};

// One step of the league track.
class LeaguePoint : public Component {
public:
    void Load(ComponentFields& f) override;
    void Show(int league, int currentLeague);

private:
    Ref<Object> completeObject, lockObject, current;
};

// The list of worlds that the Play button leads to.
class UIGameWorlds : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;
    void Show() override;
    // Costs no energy, and starts a completed world too.
    void StartTheLatestAvailableWorld();

private:
    void onPlayerChanged();
    size_t LatestAvailable() const;

    std::vector<Ref<WorldListItemUI>> items;
    std::vector<Ref<LeaguePoint>> leagues;
    Ref<ScrollView> scroll;
    Ref<Text> leagueField;
    Ref<Button> btnTrophy;
    Ref<Object> trophyAttention;
};

}  // namespace ferro
