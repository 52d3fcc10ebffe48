/*
 * Loads the table of texts, chooses a language and looks texts up by key. Init reads the file into
 * one map per language, then takes the stored language or a guess from the system's locale, and
 * hands it to SetLanguage. That points `lang` at the chosen map, and Get reads through this
 * pointer, so before Init a lookup gives back its key. Widgets learn of a change through
 * OnLanguageChanged.
 */
#include "game/localization/localization.h"

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/os/app.h"
#include "engine/widgets/text.h"
#include "game/core/core.h"
#include "game/core/local_settings.h"

namespace ferro {
namespace {

using enum Localization::PseudoLanguage;

// By the start of the system's locale; the first match holds. The other languages are only ever chosen by hand.
constexpr std::pair<std::string_view, Localization::PseudoLanguage> conformity[] = {
    {"ru", Russian},     {"en", English},       {"es", SpanishUA},  {"pt", PortugueseEU}, {"fr", French},
    {"de", German},      {"ja", Japanese},      {"ko", Korean},     {"zh_TW", ChineseT},  {"zh_HK", ChineseT},
    {"zh_MO", ChineseT}, {"zh_Hant", ChineseT}, {"zh", ChineseS},   {"th", Thai},         {"it", Italian},
    {"pl", Polish},      {"tr", Turkish},       {"vi", Vietnamese}, {"id", Indonesian}};

Localization::PseudoLanguage SystemLanguage() {
    // The added '_' gives a bare "ru" a character after its code, so the test below can always
    // look at one. That test keeps a longer code from matching a shorter one: "est" starts with
    // "es", but the 't' rules it out and the result is English.
    const std::string locale = App::Locale() + '_';
    for (const auto& [code, language] : conformity) {
        if (locale.starts_with(code) && !std::isalpha(static_cast<unsigned char>(locale[code.size()]))) return language;
    }
    return English;
}

}  // namespace

Localization::Table Localization::ParseTable(std::string_view text) {
    Table table;
    // Each language gets its entry even if the file has no column for it, so a language that is
    // offered can be selected and then merely lacks texts.
    for (size_t column = 0; column < languages.size(); ++column) {
        table[languages[column]] = {int(column), languages[column], {}};
    }
    const std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t number = 1; number < lines.size(); ++number) {
        const std::string line = ReplaceAll(lines[number], "<newline>", "\n");
        const std::vector<std::string_view> cells = Split(Trim(line), '\t');
        // Looking in the first column's map is enough, because a row that stores any text stores
        // one there.
        if (table[languages[0]].cues.contains(cells[0])) {
            Log::Error("{}: line {} repeats the key {}", kTableFile, number + 1, cells[0]);
            continue;
        }
        // A row may be short. With the cells "play", "A" and "B", Russian gets "A", English gets
        // "B", and the other languages have no entry for "play". A row with a key alone stores
        // nothing.
        for (size_t column = 0; column + 1 < cells.size() && column < languages.size(); ++column) {
            table[languages[column]].cues.emplace(cells[0], cells[column + 1]);
        }
    }
    return table;
}

void Localization::LoadTable() {
    if (Assets::Exists(kTableFile)) {
        langs = ParseTable(Assets::ReadFile(kTableFile));
    } else {
        Log::Error("Localization Load Failed :: can't load file {}", kTableFile);
    }
}

void Localization::Init() {
    LoadTable();
    const int stored = Core::LocalSettings->Language();
    // Zero is Unknown, which stands for no stored choice.
    const PseudoLanguage wanted = stored != 0 ? PseudoLanguage(stored) : SystemLanguage();
    // The stored number may match no column, so it is checked before use and English takes its
    // place.
    SetLanguage(std::ranges::count(languages, wanted) ? wanted : English);
}

Face Localization::CjkFaceOf(PseudoLanguage language) {
    switch (language) {
        case Korean: return Face::Korean;
        case ChineseS: return Face::ChineseSimplified;
        case ChineseT: return Face::ChineseTraditional;
        default: return Face::Japanese;
    }
}

void Localization::SetLanguage(PseudoLanguage newLang) {
    currentLang = newLang;
    // If the file was not loaded, the index operator adds an empty entry here, so `lang` still
    // points at a map. Loading the table again replaces the maps, so SetLanguage has to follow, as
    // it does in Init.
    lang = &langs[newLang];
    Text::SetCjkFace(CjkFaceOf(newLang));
    Core::LocalSettings->SetLanguage(int(newLang));
    // Raised last, since the listeners fetch their texts at once through `lang`.
    OnLanguageChanged.Raise();
}

std::string Localization::Get(std::string_view key) {
    if (const LangData* texts = Core::Localization ? Core::Localization->lang : nullptr) {
        if (const auto found = texts->cues.find(key); found != texts->cues.end()) return found->second;
    }
    Log::Error("Get key 1{}", key);
    Log::Error("Localization.Get: not found value for key={}", key);
    return std::string(key);
}

// One pass, so that a value that itself looks like "{1}" (a player's name, say) is left alone.
std::string Localization::Fill(std::string_view pattern, std::span<const std::string> values) {
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A slot is exactly three characters with one digit. A character below '0' wraps round to
        // a huge number and fails the same comparison as a digit that is too large. With the
        // values "3" and "5", "{0} of {1} {2}" becomes "3 of 5 {2}".
        const bool isSlot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                            size_t(pattern[i + 1] - '0') < values.size();
        if (isSlot) {
            text += values[size_t(pattern[i + 1] - '0')];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace ferro
