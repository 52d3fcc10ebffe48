/*
 * Builds the trophy road from the league and world tables and lets the player claim its free and
 * VIP rewards. Init clones templates once: a league header, then its worlds, each with one stop
 * per arena and two rewards per stop. A single road index runs through all leagues and ties an
 * arena to its place in both reward tracks. The profile keeps one counter per track, and a claim
 * raises it, pays and signals a change that redraws the road. A redraw may also pick a stop, and
 * OnFrame glides the scroll to it.
 */
#include "game/ui/rewards/trophy_road.h"

#include "engine/input/input.h"
#include "engine/os/app.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/data/game_data.h"
#include "game/data/game_settings.h"
#include "game/localization/localization.h"
#include "game/profile/player_data.h"
#include "game/ui/rewards/miner_and_vip.h"
#include "game/ui/rewards/reward_tile.h"
#include "game/ui/ui_core.h"

namespace ferro {
namespace {

// A track that is too short has been reported when the tables loaded.
Reward RewardAt(bool vip, int index) {
    const TrophyRoadData& road = Core::GameData->TrophyRoad;
    const std::vector<Reward>& track = vip ? road.vipRewards : road.freeRewards;
    // Past the end of the track a default Reward stands in, so the road can be longer than its
    // tables.
    return size_t(index) < track.size() ? track[size_t(index)] : Reward();
}

}  // namespace

FERRO_COMPONENT(TrophyRoadReward);
FERRO_COMPONENT(TrophyRoadLeague);
FERRO_COMPONENT(TrophyRoadWorld);
FERRO_COMPONENT(UITrophyRoad);

void TrophyRoadReward::Load(ComponentFields& f) {
    f("vip", vip);
    f.Bind("tile", tile);
    f.Bind("light", light);
    f.Bind("taken", taken);
    f.Bind("locked", locked);
    if (vip) f.BindOwn(vipGroup);
    Ref<Button> button;
    f.BindOwn(button);
    button->onClick.Subscribe(this, &TrophyRoadReward::Claim);
}

void TrophyRoadReward::Init(int roadIndex, int arena, int league) {
    index = roadIndex;
    arenaId = arena;
    leagueId = league;
    tile->Show(RewardAt(vip, index));
}

// Hands back the counter itself, so Claim can raise it. The number of rewards taken is also the
// index of the next one.
int& TrophyRoadReward::TakenOfTrack() const {
    PlayerBalance& balance = Core::Player->Balance();
    return vip ? balance.TrophyRoadLastVipRewardTaken : balance.TrophyRoadLastFreeRewardTaken;
}

bool TrophyRoadReward::IsArenaComplete() const { return Core::Player->IsArenaComplete(arenaId, leagueId); }

// Rewards go strictly in order within a track: with 3 taken, 0 to 2 are behind, index 3 can be
// claimed once the other conditions hold, and 4 has to wait.
bool TrophyRoadReward::CanBeClaimed() const { return (!vip || Core::Player->Balance().VipActive) && TakenOfTrack() == index && IsArenaComplete(); }

void TrophyRoadReward::Refresh() {
    constexpr float kOpacityWithoutVip = 0.7f;
    const bool hasVip = Core::Player->Balance().VipActive;
    light->SetActive(CanBeClaimed());
    taken->SetActive(index < TakenOfTrack());
    locked->SetActive(vip && !hasVip);
    if (vipGroup) vipGroup->opacity = hasVip ? 1 : kOpacityWithoutVip;
}

void TrophyRoadReward::Claim() {
    if (!CanBeClaimed()) return;
    // Raised before the payment: the index no longer matches, so a repeated click pays nothing.
    ++TakenOfTrack();
    RewardAt(vip, index).Take(false, vip ? "trophy_road_vip" : "trophy_road", true);
    Core::Player->CallOnChanged(PlayerDataField::Balance);
}

void TrophyRoadLeague::Load(ComponentFields& f) {
    f.Bind("nameField", nameField);
    f.Bind("emblem", emblem);
    f.Bind("progressComplete", progressComplete);
}

void TrophyRoadLeague::Refresh() {
    const PlayerBalance& balance = Core::Player->Balance();
    const std::vector<std::string>& emblems = Core::GameSettings->Icons.leaguesBg;
    nameField->SetText(GameSettings::GetLeagueLocalization(leagueId));
    emblem->SetSprite(size_t(leagueId) < emblems.size() ? emblems[size_t(leagueId)] : "");
    // Lit for a league the player has passed, and for the current one after its first completed
    // arena.
    progressComplete->SetActive(balance.currentLeague > leagueId || (balance.currentLeague == leagueId && !balance.completeAranas.View().empty()));
}

void TrophyRoadWorld::Load(ComponentFields& f) {
    f.Bind("worldName", worldName);
    f.Bind("worldIcon", worldIcon);
    f.Bind("stopTemplate", stopTemplate);
}

void TrophyRoadWorld::Init(const WorldData& data, int rewardStartIndex, int leagueIndex) {
    worldId = data.id;
    worldIcon->SetSprite(Core::GameSettings->Icons.GetWorldIcon(worldId));
    for (const ArenaData& arena : data.arenas) {
        const Object& object = stopTemplate->Clone(stopTemplate->Parent());
        // The count before this stop is added: with a start of 10, the third arena gets road index
        // 12 and the number 3.
        const int roadIndex = rewardStartIndex + int(stops.size());
        const Stop& stop = stops.emplace_back(Stop{object.Find("progress"), object.Find("won"), object.Find("freeReward")->Get<TrophyRoadReward>(), object.Find("vipReward")->Get<TrophyRoadReward>()});
        stop.free->Init(roadIndex, arena.id, leagueIndex);
        stop.vip->Init(roadIndex, arena.id, leagueIndex);
        object.Find("number")->Get<Text>()->SetText(std::to_string(stops.size()));
    }
    // Widened to hold the stops: five of 200 make 1000. The template is measured here, so it must
    // be destroyed afterwards.
    Box::Of(Obj()).size.x = Box::Of(*stopTemplate).size.x * float(stops.size());
    stopTemplate->Destroy();
}

void TrophyRoadWorld::updateUI() {
    worldName->SetText(Localization::Get(WorldsData::GetWorlNameKey(worldId)));
    for (const Stop& stop : stops) {
        stop.progress->SetActive(stop.free->IsArenaComplete());
        stop.won->SetActive(stop.free->IsArenaComplete());
        stop.free->Refresh();
        stop.vip->Refresh();
    }
}

Object* TrophyRoadWorld::FindTarget() const {
    // A claimable reward comes first, then the first arena still to be won; a finished world with
    // nothing to claim gives null.
    auto stop = std::ranges::find_if(stops, [](const Stop& s) { return s.free->CanBeClaimed() || s.vip->CanBeClaimed(); });
    if (stop == stops.end()) stop = std::ranges::find_if(stops, [](const Stop& s) { return !s.free->IsArenaComplete(); });
    return stop == stops.end() ? nullptr : stop->won->Parent();
}

void UITrophyRoad::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("leagueTemplate", leagueTemplate);
    f.Bind("worldTemplate", worldTemplate);
    f.Bind("activateVipBtn", activateVipBtn);
    f.Bind("vipLine", vipLine);
    f.Bind("scroll", scroll);
}

void UITrophyRoad::Init() {
    Object* road = worldTemplate->Parent();
    int roadIndex = 0;
    for (const LeagueData& league : Core::GameData->Worlds.leagues) {
        const int leagueId = int(leaguesUIs.size());
        leaguesUIs.emplace_back(leagueTemplate->Clone(road).Get<TrophyRoadLeague>())->Init(leagueId);
        for (const WorldData& world : league.worlds) {
            worldsUIs.emplace_back(worldTemplate->Clone(road).Get<TrophyRoadWorld>())->Init(world, roadIndex, leagueId);
            roadIndex += int(world.arenas.size());
        }
    }
    leagueTemplate->Destroy();
    worldTemplate->Destroy();
    activateVipBtn->onClick.Subscribe(this, [] { Core::UI->vip->Show(); });
    Core::Player->OnChanged.Subscribe(this, &UITrophyRoad::Refresh);
    Core::Localization->OnLanguageChanged.Subscribe(this, &UITrophyRoad::Refresh);
}

void UITrophyRoad::Show() {
    UIBase::Show();
    Refresh();
}

void UITrophyRoad::Refresh() {
    constexpr float kOpacityWithoutVip = 0.5f;
    if (!Active) return;
    const bool hasVip = Core::Player->Balance().VipActive;
    activateVipBtn->Obj().SetActive(!hasVip);
    vipLine->opacity = hasVip ? 1 : kOpacityWithoutVip;
    for (TrophyRoadLeague* league : leaguesUIs) league->Refresh();
    targetItem = nullptr;
    for (TrophyRoadWorld* world : worldsUIs) {
        world->updateUI();
        // The first world to name a stop wins, even when later ones have one too.
        if (!targetItem) targetItem = world->FindTarget();
    }
}

void UITrophyRoad::OnFrame(float deltaTime) {
    constexpr float kGlideRate = 10;
    // The road never pulls against the player's finger.
    if (std::ranges::any_of(Input::Touches(), &Touch::IsDown) || Input::Wheel() != Vec2(0)) targetItem = nullptr;
    if (!targetItem) return;
    const Rect target = Box::Of(*targetItem).ScreenRect();
    // Distance between the centres of the stop and the screen: 900 to 1100 on a width of 1000
    // gives 500.
    const float pixelsAway = (target.min.x + target.max.x - float(Screen::Width())) / 2;
    const float before = scroll->Position();
    // A frame of 0.02 s covers a fifth of the way, so the glide slows as it nears; the cap of 1
    // keeps a long frame from overshooting.
    scroll->ScrollBy(pixelsAway / Canvas::PixelsPerUnit() * std::min(kGlideRate * deltaTime, 1.f));
    // An unmoved scroll can bring the stop no closer to the centre, so the glide gives up.
    if (std::abs(pixelsAway) < 1 || scroll->Position() == before) targetItem = nullptr;
}

bool UITrophyRoad::HasNotTakenRewards() {
    const PlayerBalance& balance = Core::Player->Balance();
    // With VIP the track that lags decides: 4 free and 2 VIP taken give 2, so a third completed
    // arena means a reward is waiting.
    const int taken = balance.VipActive ? std::min(balance.TrophyRoadLastFreeRewardTaken, balance.TrophyRoadLastVipRewardTaken) : balance.TrophyRoadLastFreeRewardTaken;
    const std::vector<LeagueData>& leagues = Core::GameData->Worlds.leagues;
    int won = 0;
    for (size_t league = 0; league < leagues.size(); ++league) {
        for (const WorldData& world : leagues[league].worlds) {
            for (const ArenaData& arena : world.arenas) {
                // Arenas count in road order, and the first incomplete one ends the search.
                if (!Core::Player->IsArenaComplete(arena.id, int(league))) return false;
                if (++won > taken) return true;
            }
        }
    }
    return false;
}

}  // namespace ferro
