#pragma once

#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"

namespace ferro {

class Camera;

// Draws the present state of the scene tree. It only reads: the game runs the same with or without one.
// Needs a Window to exist first.
class Renderer {
public:
    Renderer();
    ~Renderer();

    // The one that exists, or null when the game runs without drawing.
    static Renderer* Current() { return current; }

    // Draws the cameras and then the widgets into the window.
    void DrawFrame();
    // Draws the same frame off screen.
    Bitmap CaptureFrame();
    // What one camera sees, with smooth edges and its background's alpha.
    Bitmap CaptureCamera(const Camera& camera);
    // A square picture of a template's model on a clear background, framed by its Portrait component.
    Bitmap CapturePortrait(std::string_view templateName, int size);
    // The texture of a camera that draws into one: premultiplied, with its first row at the bottom. 0 when there is
    // none.
    unsigned CameraTexture(const Camera& camera) const;
    // Waits until the device has drawn everything.
    void Finish();

    struct Stats {
        int drawCalls = 0;
        size_t triangles = 0;
    };
    Stats LastFrame() const;

private:
    struct Passes;
    void DrawTextureCameras();

    static inline Renderer* current = nullptr;
    std::unique_ptr<Passes> passes;
};

}  // namespace ferro
