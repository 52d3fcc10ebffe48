/*
 * Ranks the characters of a match by score and redraws the table about once a second while
 * enabled. Each refresh sorts pointers to the stats in GameCore, fills the rows from the top, and
 * uses a separate row for the local player when their place is below the last one. It also records
 * that place in PlayerPlace.
 */
#include "game/ui/hud/in_game_leaderboard.h"

#include "engine/os/app.h"
#include "game/match/game_core.h"
#include "game/ui/screen_tools.h"

namespace ferro {
namespace {

constexpr float kRefreshPeriod = 1;

constexpr std::pair<std::string_view, std::string_view> COUTRY_CODES[] = {
    {"af", "ZA"}, {"ar", "SA"}, {"be", "BY"}, {"bg", "BG"}, {"ca", "ES"}, {"cs", "CZ"}, {"da", "DK"}, {"de", "DE"},
    {"el", "GR"}, {"en", "US"}, {"es", "ES"}, {"et", "EE"}, {"eu", "US"}, {"fi", "FI"}, {"fo", "FO"}, {"fr", "FR"},
    {"he", "IL"}, {"hr", "RS"}, {"hu", "HU"}, {"id", "ID"}, {"is", "IS"}, {"it", "IT"}, {"ja", "JP"}, {"ko", "KR"},
    {"lt", "LT"}, {"lv", "LV"}, {"nb", "NO"}, {"nl", "BE"}, {"nn", "NO"}, {"no", "NO"}, {"pl", "PL"}, {"pt", "PT"},
    {"ro", "RO"}, {"ru", "RU"}, {"sk", "SK"}, {"sl", "SI"}, {"sr", "RS"}, {"sv", "SE"}, {"th", "TH"}, {"tr", "TR"},
    {"uk", "UA"}, {"vi", "VN"}, {"zh", "CN"},
};

}  // namespace

FERRO_COMPONENT(InGameLeaderboardItem);
FERRO_COMPONENT(InGameLeaderboard);

std::string_view CountyCodeExtencion::ToCountryCode(std::string_view language) {
    for (const auto& [code, country] : COUTRY_CODES) {
        // Compares only the part before the underscore, so "pt_BR" is looked up as "pt" and gives
        // "PT". Without an underscore, find returns npos and substr keeps the whole text.
        if (code == language.substr(0, language.find('_'))) return country;
    }
    return "US";
}

void InGameLeaderboardItem::Load(ComponentFields& f) {
    f.Bind("playerNameField", playerNameField);
    f.Bind("placeField", placeField);
    f.Bind("scoreField", scoreField);
    f.Bind("isMeMarker", isMeMarker);
}

// The rows show no flags.
void InGameLeaderboardItem::SetInfo(std::string_view playername, int place, int score, std::string_view, bool isMe) {
    playerNameField->SetText(playername);
    placeField->SetText(fmt::format("#{0}", place));
    scoreField->SetText(Utils::NumberWithSpacec(score));
    isMeMarker->SetActive(isMe);
}

void InGameLeaderboard::Load(ComponentFields& f) {
    f.Bind("items", items);
    f.Bind("playerItem", playerItem);
}

void InGameLeaderboard::OnEnable() {
    // Starting with a full period makes the first frame that adds any time refresh at once.
    updateTimer = kRefreshPeriod;
}

void InGameLeaderboard::OnFrame(float deltaTime) {
    if ((updateTimer += deltaTime) <= kRefreshPeriod) return;
    updateTimer = 0;
    refresh();
}

void InGameLeaderboard::refresh() {
    std::vector<const CharacterStats*> standings;
    for (const auto& [viewId, stats] : GameCore::PlayersStats) standings.push_back(stats.get());
    // Stable, so equal scores keep the order in which PlayersStats lists them.
    std::ranges::stable_sort(standings, std::greater(), &CharacterStats::Score);

    const std::string_view country = CountyCodeExtencion::ToCountryCode(App::Locale());
    for (size_t i = 0; i < items.size(); ++i) SetShown(i < standings.size(), items[i]);
    for (size_t i = 0; i < standings.size(); ++i) {
        const CharacterStats& stats = *standings[i];
        const int place = int(i) + 1;
        if (stats.IsMine) {
            PlayerPlace = place;
            // With five rows, a player at index 4 fits in the last one and this row is hidden; at
            // index 5 it shows place 6.
            SetShown(i >= items.size(), playerItem);
        }
        // Skips instead of stopping, because the local player may stand anywhere further down.
        if (i >= items.size() && !stats.IsMine) continue;
        (i < items.size() ? items[i] : playerItem)
            ->SetInfo(stats.PlayerName, place, stats.Score(), country, stats.IsMine);
    }
}

}  // namespace ferro
