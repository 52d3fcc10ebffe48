// The small pieces that many screens are framed with.
#pragma once

#include <vector>

#include "game/ui/ui_base.h"

namespace ferro {

// The loading screen.
class UILoader : public UIBase {};

// Blank screens that no state shows.
class UIConnectingToGame : public UIBase {};
class UIFriends : public UIBase {};

// The on-screen back button.
class UIBack : public UIBase {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void onClickBack();

    Ref<Button> btnBack;
    bool blocked = false;
};

// Makes its button hide the screen that it is on.
class CloseButton : public Component {
public:
    void Load(ComponentFields& f) override;
};

// Buttons that each show one of several contents. The current tab's button is not interactable.
class Tabs : public Component {
public:
    void Load(ComponentFields& f) override;
    void ShowCurrentTab();

    int CurrentTab = 0;

private:
    void OnCreate() override;
    void showTab(size_t index);

    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Object>> contents;
};

// Glides a scroll view to one position, and lights its caption while the view is there.
class ScrollButton : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;
    void OnLateFrame(float deltaTime) override;

    Ref<ScrollView> scroll;
    float position = 0;
    Ref<Button> button;
    std::vector<Ref<ScrollButton>> allbtns;
    Ref<Text> textField;
    bool isActive = false;
};

// Flips an image through a list of sprites.
class ImageSpriteAnimation : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnFrame(float deltaTime) override;

    std::vector<std::string> maskSprites;
    Ref<Image> image;
    size_t imageCounter = 0;
    float delay = 0;
    float delayCounter = 0;
};

// The place for what the lobby does unasked when the state or the scene changes. At present that is nothing.
class LobbyAutoActions : public Component {
public:
    void Init() {}
};

}  // namespace ferro
