// Every text is there in every language, can be filled in and drawn, and every key that is asked for has one.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "check_assets/checks.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/blueprint.h"
#include "engine/text/text_layout.h"
#include "game/data/game_settings.h"
#include "game/localization/localized_widgets.h"

namespace ferro {
namespace {

using Cues = StringMap<std::string>;

// Parses the table file afresh on each call; the result is a temporary unless the caller keeps it.
Localization::Table ReadTable() { return Localization::ParseTable(Assets::ReadFile(Localization::kTableFile)); }

// Placeholders and tags, in no order: a language may need another.
std::multiset<std::string> MarksOf(const std::string& text) {
    // Matches a pair of braces or angle brackets with none of its own kind inside. "Hi {0},
    // <b>you</b>" gives {0}, <b> and </b>. As they go into a multiset, order is ignored but a mark
    // used twice has to be there twice.
    static const std::regex kMark(R"(\{[^{}]*\}|<[^<>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), kMark), {}};
}

// Lays the text out and looks for glyph index 0, which fonts keep for a missing character. The CJK
// face is the caller's choice, since the same text can pass with one and fail with another.
bool CanBeDrawn(std::string_view text, Face cjk) {
    return std::ranges::count(LayOutText(text, {.cjk = cjk}, Vec2(0)).glyphs, 0u, &PlacedGlyph::index) == 0;
}

// Takes the keys from the first language in the list and looks each one up in every language of
// the table.
void CheckCells() {
    const Localization::Table table = ReadTable();
    const Cues& english = table.at(Localization::English).cues;
    for (const auto& [key, first] : table.at(Localization::languages.front()).cues) {
        for (const auto& [language, texts] : table) {
            const auto complain = [&](const char* problem) {
                Log::Error("{}: the {} text of {} {}", Localization::kTableFile, EnumName(language), key, problem);
            };
            const auto cell = texts.cues.find(key);
            if (cell == texts.cues.end() || Trim(cell->second).empty()) {
                // A language with no texts at all is passed over in silence, but one that has some
                // must have them all. Either way the cell is left here, because it may be the end
                // iterator.
                if (!texts.cues.empty()) complain("is empty");
                continue;
            }
            // The keys come from the first listed language, so English may lack one, and at()
            // would throw.
            if (english.contains(key) && MarksOf(cell->second) != MarksOf(english.at(key))) {
                complain("has other placeholders or tags than the English one");
            }
            if (!CanBeDrawn(cell->second, Localization::CjkFaceOf(language))) complain("has a character that no font has");
        }
    }
}

// Walks the whole JSON tree by calling itself. Strings are checked, arrays and objects are
// entered, and other values give empty spans, which ends the descent. Member keys are not checked:
// {"a": ["x", "y"]} tests x and y.
void CheckNames(const Json& json) {
    if (json.IsString() && !CanBeDrawn(json.String(), Face::Japanese)) Log::Error("{}: no font has all of this name", json.Where());
    for (const Json& item : json.IsArray() ? json.Items() : std::span<const Json>()) CheckNames(item);
    for (const auto& member : json.IsObject() ? json.Members() : std::span<const Json::Member>()) CheckNames(member.value);
}

// An empty key passes. CheckKeysOfCode relies on this for lookups that have no first alternative.
void RequireKey(const Cues& cues, std::string_view where, const std::string& key) {
    if (!key.empty() && !cues.contains(key)) Log::Error("{}: there is no text \"{}\"", where, key);
}

void CheckKeysOfLayouts(const Cues& cues) {
    for (const std::string folder : {"Screens", "Templates"}) {
        for (const std::string& name : Assets::List(folder, ".json")) {
            const std::string file = folder + "/" + name;
            CheckItem([&] {
                // Screens are loaded by folder and name, templates by bare name; the message gives
                // the folder for both.
                Blueprint::Load(folder == "Screens" ? file : name)->Inspect([&](const Object& tree) {
                    for (const auto& label : tree.GetAllInChildren<TranslateByKey>()) RequireKey(cues, file + ".json", label->key);
                });
            });
        }
    }
}

// Finds the keys that are written into a lookup. Those that the tables make up are checked with the tables, and the
// tests' walk through the screens meets the rest.
void CheckKeysOfCode(const Cues& cues) {
    // Get(won ? "Win" : "Loss") puts Win in group 1 and Loss in group 2, while Get("Win") fills
    // just group 2. The comma or bracket after the closing quote keeps out a key that is joined
    // from parts, such as "Rank" + n.
    static const std::regex kLookup(R"re(Localization::(?:Get|Format)\((?:\w+ \? "(\w+)" : )?"(\w+)"[,)])re");
    const auto sources = std::filesystem::path(Assets::DefaultFolders().front()).parent_path() / "src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            // A cheap test that spares most lines the regex. Lines are matched one by one, so a
            // call is found when its key stands on the same line.
            if (line.find("Localization::") == line.npos) continue;
            // Each match gives group 1 and then group 2; a group 1 that took no part arrives as an
            // empty string.
            for (std::sregex_token_iterator key(line.begin(), line.end(), kLookup, {1, 2}), end; key != end; ++key) {
                RequireKey(cues, entry.path().filename().string(), *key);
            }
        }
    }
    constexpr const char* kSettings = "the game settings";
    // These keys are returned by functions, so the search above can't see them. Each enum is run
    // through from 0 up to its count.
    for (int i = 0; i < kQualityCount; ++i) RequireKey(cues, kSettings, GameSettings::GetQualityLocalization(Quality(i)));
    for (int i = 0; i < kEnumCount<PerkType>; ++i) RequireKey(cues, kSettings, GameSettings::GetPerkFeatureName(PerkType(i)));
    for (int i = 0; i < kEnumCount<EffectType>; ++i) RequireKey(cues, kSettings, KillEffectSettings().GetKey(EffectType(i)));
}

void CheckTexts() {
    CheckCells();
    CheckNames(Assets::LoadJson("Data/BotNames"));
    // A copy, because the table that ReadTable returns is gone at the end of this statement and a
    // reference into it would dangle.
    const Cues english = ReadTable().at(Localization::English).cues;
    CheckKeysOfLayouts(english);
    CheckKeysOfCode(english);
    const Json store = Assets::LoadJson("Data/LocalStore");
    // The file must have "products"; a product without a title is skipped.
    for (const auto& [id, product] : store.Find("products")->Members()) {
        if (const Json* title = product.Find("title")) RequireKey(english, title->Where(), title->String());
    }
}

const bool kRegistered = RegisterCheck(CheckTexts);

}  // namespace
}  // namespace ferro
