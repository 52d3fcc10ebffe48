#pragma once

#include "engine/render/gl.h"
#include "engine/widgets/paint/painter.h"

namespace ferro {

class Camera;
class Renderer;

// Draws the widgets over the scene: one texture, one shader and, but for camera pictures, one draw call.
class WidgetPass {
public:
    explicit WidgetPass(Renderer& renderer);
    ~WidgetPass();

    // Lays the widgets out and paints them. It may draw pictures of models, so it comes before the frame's drawing.
    void Prepare();
    // What the prepared frame hides and needs.
    bool CoversScreen() const { return coversScreen; }
    bool Shows(const Camera& camera) const;
    void Draw();

private:
    Pixmap LoadSprite(std::string_view name);
    void FitAtlasToScreen();
    static int LargestTexture();
    // A new, empty atlas of this side, or of the largest texture there is.
    void MakeAtlas(int side);
    GLuint TextureOf(const PaintList::Batch& batch) const;

    Renderer& renderer;
    gl::Program program;
    gl::Triangles triangles;
    GLuint texture = 0;
    std::optional<Atlas> atlas;
    StringMap<Pixmap> portraits;  // slow to draw, so they outlast the atlas
    float atlasScale = 0;
    PaintList list;
    bool coversScreen = false;
};

}  // namespace ferro
