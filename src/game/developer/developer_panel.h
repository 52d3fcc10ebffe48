#pragma once

#include "engine/text/fonts.h"
#include "game/ui/ui_base.h"

namespace ferro {

// The developers' popup. It is off the player's road: only a run of taps on the version in the settings opens it.
class UIDeveloperPanel : public UIBase {
public:
    void Load(ComponentFields& f) override;
    void Init() override;

private:
    void CountTap();
    void OpenCaptureScene();

    Ref<Button> opener, captureBtn;
    int taps = 0;
    double lastTapTime = 0;
};

// Makes its button jump straight into an arena of the player's league.
class DebugSceneButton : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    static Routine Jump(int worldId, int arenaIndex);
};

// Writes the game's version into the text on its object.
class ApplicationVersion : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnCreate() override;

    Ref<Text> label;
};

// Logs the texts that ask for one typeface by name, and can give them another. It serves each request once.
class FontFinder : public Component {
public:
    void Load(ComponentFields& f) override;

    Face font = Face::Latin, newFont = Face::Latin;
    bool check = false, replace = false;

private:
    void OnFrame(float deltaTime) override;
};

// A placeholder that scenes may carry. It does nothing.
class TestCompression : public Component {};

}  // namespace ferro
