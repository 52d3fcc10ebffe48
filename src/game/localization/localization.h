#pragma once

#include <fmt/core.h>

#include <map>
#include <span>

#include "engine/base/event.h"
#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "engine/text/fonts.h"

namespace ferro {

// Every visible text, by key, in the language in use.
class Localization : public Component {
public:
    // Stored by number.
    enum class PseudoLanguage {
        Unknown,
        English,
        Russian,
        SpanishUA,
        PortugueseEU,
        French,
        German,
        Japanese,
        Korean,
        ChineseS,
        ChineseT,
        Thai,
        SpanishLATAM,
        PortugueseBR,
        Italian,
        Polish,
        Turkish,
        Vietnamese,
        Indonesian,
        Malay
    };
    using enum PseudoLanguage;

    static constexpr const char* kTableFile = "Localizations/localization.tsv";
    // The table's columns, after the key.
    static constexpr std::array languages{Russian,      English,    SpanishUA,  SpanishLATAM, PortugueseEU,
                                          PortugueseBR, French,     German,     Japanese,     Korean,
                                          ChineseS,     ChineseT,   Thai,       Italian,      Polish,
                                          Turkish,      Vietnamese, Indonesian, Malay};

    // The texts of one language.
    struct LangData {
        int index = 0;
        PseudoLanguage sysLang = Unknown;
        StringMap<std::string> cues;
    };
    using Table = std::map<PseudoLanguage, LangData>;
    // Of two lines with one key the first wins; the second is logged as an error.
    static Table ParseTable(std::string_view text);

    // The regional forms that CJK characters take while a language is in use.
    static Face CjkFaceOf(PseudoLanguage language);

    // Loads the table and picks the stored language, or else the system's.
    void Init();
    void SetLanguage(PseudoLanguage newLang);

    // A key without a text logs errors and is its own text.
    static std::string Get(std::string_view key);
    // The text with "{0}", "{1}" and so on replaced by the arguments.
    template <class... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return Fill(Get(key), std::array{fmt::format("{}", args)...});
    }
    static std::string Fill(std::string_view pattern, std::span<const std::string> values);

    PseudoLanguage currentLang = English;
    Event<> OnLanguageChanged;

private:
    void LoadTable();

    Table langs;
    const LangData* lang = nullptr;
};

}  // namespace ferro
