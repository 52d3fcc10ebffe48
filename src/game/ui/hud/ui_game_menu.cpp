/*
 * Wires up the pause menu of a match: continuing and clicking the background both lead back to the
 * game, settings open on top, and quitting asks for confirmation first.
 */
#include "game/ui/hud/ui_game_menu.h"

#include "game/combat/character/character.h"
#include "game/match/game_core.h"
#include "game/ui/lobby/ui_settings.h"
#include "game/ui/popups/simple_popups.h"
#include "game/ui/screen_tools.h"

namespace ferro {

FERRO_COMPONENT(UIGameMenu);

void UIGameMenu::Load(ComponentFields& f) {
    UIBase::Load(f);
    f.Bind("btnSettings", btnSettings);
    f.Bind("btnQuit", btnQuit);
    f.Bind("btnContinue", btnContinue);
    f.Bind("btnBackground", btnBackground);
}

void UIGameMenu::Init() {
    LeadTo(*btnContinue, UIState::Game);
    LeadTo(*btnBackground, UIState::Game);
    btnSettings->onClick.Subscribe(this, [] { Core::UI->settings->Show(); });
    btnQuit->onClick.Subscribe(this, &UIGameMenu::AskToLeave);
}

void UIGameMenu::AskToLeave() {
    // The answer may come much later, so the menu and the character are each looked up then, and
    // either may be gone. Leaving works by ending the player's own character.
    const auto leave = [self = Ref(this)] {
        if (self) self->Hide();
        if (GameCore::Me) GameCore::Me->Suicide();
    };
    // A refusal does nothing, which leaves the menu as it was.
    Core::UI->confirm->Confirm(Localization::Get("leave_game_confirm"), leave, [] {});
}

}  // namespace ferro
