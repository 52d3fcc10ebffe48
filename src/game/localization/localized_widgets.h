#pragma once

#include "engine/widgets/widgets_fwd.h"
#include "game/localization/localization.h"

namespace ferro {

// Shows what `compose` gives, now and after every change of language, until it is called again for the same label.
void KeepTranslated(Text& label, std::function<std::string()> compose);

// Keeps the Text on its object translated. With an empty key it leaves the text to its screen.
class TranslateByKey : public Component {
public:
    void Load(ComponentFields& f) override;

    std::string key;

private:
    void OnEnable() override;
    Routine Connect();
    void Translate();

    Ref<Text> text;
};

// For a label that is filled from outside the game, which knows only keys: replaces the key by its text.
class TranslateOwnText : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnStart() override;

    Ref<Text> text;
};

// The settings screen's button for one language; it is off while that language is in use.
class LanguageButton : public Component {
public:
    void Load(ComponentFields& f) override;

    Localization::PseudoLanguage lang = Localization::English;

private:
    void OnEnable() override;
    Routine Connect();
    void Refresh();

    Ref<Button> button;
    bool connected = false;
};

}  // namespace ferro
