#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace ferro {

class Fields;

// Writes what the main camera sees into PNG files in the data folder, one for each set of layers.
class ScreenshotManager : public Component {
public:
    struct Layer {
        std::string name;  // ends the file's name
        LayerMask mask = kAllLayers;
        bool transparent = true;

        void Load(Fields& f);
    };

    void Load(ComponentFields& f) override;
    void Shot();
    void SetPrefix(std::string newPrefix) { prefix = std::move(newPrefix); }

private:
    void OnCreate() override;
    void OnFrame(float deltaTime) override;

    std::string inGameKey = "A";  // a letter key, or one of Input's named buttons
    std::vector<Layer> layers;
    Vec2 screenSize{0};
    bool forceScreenSize = false;  // follow the screen's size, in place of keeping the first one
    std::string prefix = "Screenshot";
    bool keyWasHeld = false;
};

// Shows each of its weapons alone and has the ScreenshotManager on its object take a picture of it.
class WeaponsPhotographer : public Component {
public:
    void Load(ComponentFields& f) override;

private:
    void OnStart() override { StartRoutine(Photograph()); }
    Routine Photograph();

    Ref<ScreenshotManager> manager;
    std::vector<Ref<Object>> weapons;
};

// Lets the camera on its object see without the scene's fog, and gives it back the fog it had.
class DisableFogPerCamera : public Component {
    void OnEnable() override;
    void OnDisable() override;

    bool revertFogState = true;
};

}  // namespace ferro
