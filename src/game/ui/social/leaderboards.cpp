/*
 * Shows one leaderboard at a time, chosen by board and period. Opening or retrying first uploads
 * the player's own statistics and then loads; a tap on a tab loads at once. Each load asks for the
 * top rows and the player's own row separately, and the list is drawn when both are in. The loadId
 * counter ties answers to the choice that asked for them, so late ones are dropped.
 */
#include "game/ui/social/leaderboards.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/widgets/widgets.h"
#include "game/core/core.h"
#include "game/core/utils.h"
#include "game/data/weapons_data.h"
#include "game/services/auth_manager.h"
#include "game/services/leaderboards_manager.h"

namespace ferro {
namespace {

// The rows follow LeaderboardType and the columns LeaderboardTime, with the total last.
// PlayerLevel has no periods, so its row repeats one board.
Board BoardOf(UILeaderboards::LeaderboardType type, UILeaderboards::LeaderboardTime time) {
    using enum Board;
    constexpr Board kBoards[][3] = {
        {KillsDaily, KillsWeekly, Kills},
        {MaxKillsDaily, MaxKillsWeekly, MaxKills},
        {BestScoreDaily, BestScoreWeekly, BestScore},
        {PlayerLevel, PlayerLevel, PlayerLevel},
    };
    return kBoards[int(type)][int(time)];
}

std::string WeaponIconOf(const LeaderboardRow& row) {
    constexpr int kFallbackWeapon = 1;
    const auto weapon = row.statistics.find("Weapon");
    // A player without the statistic gets no icon, while an id that isn't among the views gets the
    // icon of weapon 1.
    if (weapon == row.statistics.end()) return "";
    const WeaponView* view = FindBy(Core::WeaponsData->Views, &WeaponView::id, weapon->second);
    return (view ? *view : Core::WeaponsData->GetView(kFallbackWeapon)).icon;
}

// The code comes from outside, so nothing but letters may reach a file name.
std::string FlagOf(std::string code) {
    // "US" becomes "us", and "../a" becomes "___a". The cast matters because isalpha is undefined
    // for negative values.
    for (char& letter : code) letter = std::isalpha(uint8_t(letter)) ? char(std::tolower(letter)) : '_';
    const std::string sprite = "CountriesFlags/" + code;
    // An unknown country gives an empty name instead of a sprite that doesn't exist.
    return Image::SpriteExists(sprite) ? sprite : "";
}

}  // namespace

FERRO_COMPONENT(LeaderboardItem);
FERRO_COMPONENT(UILeaderboards);

void LeaderboardItem::Load(ComponentFields& f) {
    f.Bind("nameField", nameField);
    f.Bind("rankField", rankField);
    f.Bind("placeField", placeField);
    f.Bind("countryImage", countryImage);
    f.Bind("weaponImage", weaponImage);
    f.Bind("medalImage", medalImage);
    f.Bind("onlineImage", onlineImage);
    f.Bind("bg", bg);
    f.Bind("myBg", myBg);
}

void LeaderboardItem::Show(const LeaderboardRow& row, const std::string& baseStatistic) {
    constexpr double kOnlineSeconds = 3 * 3600;
    constexpr int kMedals = 3;
    const bool isMine = row.playerId == Core::Auth->BackendUserId;
    bg->SetActive(!isMine);
    myBg->SetActive(isMine);
    // Positions count from 0: position 0 shows "#1" and medal 1, position 3 shows "#4" and no
    // medal.
    placeField->SetText(fmt::format("#{}", row.position + 1));
    medalImage->SetSprite(row.position < kMedals ? fmt::format("ui/medal_{}", row.position + 1) : "");
    nameField->SetText(row.displayName);
    // baseStatistic is the name of the board's total, also on daily and weekly boards. A player
    // without it gets an empty field instead of a number.
    rankField->SetText(row.statistics.contains(baseStatistic) ? Utils::NumberWithSpacec(row.value) : "");
    weaponImage->SetSprite(WeaponIconOf(row));
    countryImage->SetSprite(FlagOf(row.countryCode));
    onlineImage->SetActive(WallClock::UtcNow().SecondsSince(row.lastLogin) < kOnlineSeconds);
}

void UILeaderboards::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("loading", loading);
    f.Bind("error", error);
    f.Bind("empty", empty);
    f.Bind("container", container);
    f.Bind("retryBtn", retryBtn);
    f.Bind("typeTabs", typeTabs);
    f.Bind("timeTabs", timeTabs);
    items = container->GetAllInChildren<LeaderboardItem>();
    // Init and StartLoad turn tab indexes straight into enum values, so the counts have to agree.
    if (typeTabs.size() != kEnumCount<LeaderboardType> || timeTabs.size() != kEnumCount<LeaderboardTime>) f.Fail("there must be a tab for each board and period");
}

void UILeaderboards::Init() {
    // Another board starts at its weekly period, while a period tab keeps the current board.
    for (size_t i = 0; i < typeTabs.size(); ++i) typeTabs[i]->onClick.Subscribe(this, [this, i] { Choose(LeaderboardType(i), LeaderboardTime::Weekly); });
    for (size_t i = 0; i < timeTabs.size(); ++i) timeTabs[i]->onClick.Subscribe(this, [this, i] { Choose(currentType, LeaderboardTime(i)); });
    // What could not be uploaded when the screen opened belongs on the board too.
    retryBtn->onClick.Subscribe(this, [this] { UploadAndChoose(currentType, currentTime); });
}

void UILeaderboards::Show() {
    // A repeated call keeps the board that the player has chosen.
    if (Active) return;
    UIBase::Show();
    UploadAndChoose(LeaderboardType::Kills, LeaderboardTime::Weekly);
}

void UILeaderboards::StartLoad(LeaderboardType type, LeaderboardTime time) {
    // Answers and waits that carry an older number are ignored from here on.
    ++loadId;
    currentType = type;
    currentTime = time;
    for (size_t i = 0; i < typeTabs.size(); ++i) typeTabs[i]->SetInteractable(LeaderboardType(i) != type);
    for (size_t i = 0; i < timeTabs.size(); ++i) timeTabs[i]->SetInteractable(LeaderboardTime(i) != time);
    // Both are emptied so that rows of the previous choice can't complete the new one.
    me = allOther = std::nullopt;
    ShowOnly(loading);
}

void UILeaderboards::UploadAndChoose(LeaderboardType type, LeaderboardTime time) {
    constexpr float kSettleSeconds = 0.2f;
    StartLoad(type, time);
    const auto load = [self = Ref(this), id = loadId] {
        // If the player picks a tab during the upload or the wait, loadId has moved on and this
        // does nothing. It also does nothing once the screen is closed.
        if (self && self->Active && self->loadId == id) self->Choose(self->currentType, self->currentTime);
    };
    Core::Leaderboards->SaveStatistic([load] { Core::WaitBefore(kSettleSeconds, load); }, true);
}

void UILeaderboards::Choose(LeaderboardType type, LeaderboardTime time) {
    // This has to come before the requests, because into copies the new loadId.
    StartLoad(type, time);
    const auto into = [this](std::optional<LeaderboardRows> UILeaderboards::*rows) {
        return [self = Ref(this), id = loadId, rows](const Answer<LeaderboardRows>& answer) {
            if (!self || self->loadId != id) return;
            self.Get()->*rows = answer.value;
            if (!answer.error.empty()) Log::Error("{}", answer.error);
            // A failed half stays empty, so the other half can't bring up the list and the error
            // remains, whichever answer comes first.
            if (!answer.value) self->ShowOnly(self->error);
            if (self->me && self->allOther) self->ShowRows();
        };
    };
    LeaderboardsManager::LoadTop(BoardOf(type, time), into(&UILeaderboards::allOther));
    LeaderboardsManager::LoadMyself(BoardOf(type, time), into(&UILeaderboards::me));
}

void UILeaderboards::ShowRows() {
    LeaderboardRows rows = *allOther;
    const bool listed = FindBy(rows, &LeaderboardRow::playerId, Core::Auth->BackendUserId);
    // The player's own row goes to the end when the top doesn't hold it, with its true position.
    // Without any statistics there is nothing to rank, so it is left out.
    if (!listed && !me->empty() && !me->front().statistics.empty()) rows.push_back(me->front());
    const std::string baseStatistic(EnumName(BoardOf(currentType, LeaderboardTime::Total)));
    for (size_t i = 0; i < items.size(); ++i) {
        // The items are a fixed set made with the scene; those without a row are hidden.
        items[i]->Obj().SetActive(i < rows.size());
        if (i < rows.size()) items[i]->Show(rows[i], baseStatistic);
    }
    ShowOnly(rows.empty() ? empty : container);
}

void UILeaderboards::ShowOnly(const Object* part) {
    for (Object* other : {loading, error, empty, container}) other->SetActive(other == part);
}

}  // namespace ferro
