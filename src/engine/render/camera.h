#pragma once

#include "engine/base/color.h"
#include "engine/scene/layers.h"
#include "engine/scene/live_list.h"
#include "engine/scene/object.h"

namespace ferro {

// Everything that drawing needs to know about one look at the world.
struct View {
    Mat4 viewProjection{1};
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    LayerMask layers = kAllLayers;
    Color background = kClear;
    float outline = 0;
    bool closeUp = false;
    bool fog = true;

    // May say yes for a box that only comes near.
    bool Sees(const Bounds& bounds) const;
};

// Looks along its object's forward, at the screen or into a texture.
class Camera : public Component, public LiveList<Camera> {
public:
    // The camera that draws the screen, or null.
    static Camera* Main();

    void Load(ComponentFields& f) override;

    View CurrentView() const;
    // x and y run from 0 to 1 across the picture, from the bottom left; z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    // The same with x and y in pixels.
    Vec3 WorldToScreen(Vec3 point) const;
    // The size of the picture: the texture's, or else the screen's.
    Vec2 PixelSize() const;
    bool DrawsToTexture() const { return textureSize.x > 0; }

    bool orthographic = true;
    // Half the height of an orthographic picture, in metres.
    float size = 7;
    // The height of a perspective picture, in degrees.
    float fieldOfView = 30;
    float nearPlane = 0.5f;
    float farPlane = 120;
    Color background = kBlack;
    LayerMask layers = kAllLayers;
    Vec2 textureSize{0};
    // The width of ink outlines, in metres.
    float outline = 0.04f;
    // Draws models with rounder parts.
    bool closeUp = false;
    bool fog = true;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

// The scene's light, shadow and fog. Without one, the defaults apply.
class Lighting : public Component, public LiveList<Lighting> {
public:
    static const Lighting& Current();

    void Load(ComponentFields& f) override;

    Vec3 toLight = Normalized(Vec3(-0.45f, 0.8f, -0.4f));
    // What lit and unlit sides are multiplied by.
    Color lit = kWhite;
    Color shaded{0.68f, 0.66f, 0.84f};
    Color shadow{0.11f, 0.1f, 0.2f, 0.24f};
    Color ink = Color::FromBytes(0x1d, 0x1b, 0x33);
    // The fog's alpha is its full strength. It thickens between two distances from the camera, and between two
    // heights on the way down into a chasm.
    Color fog = kClear;
    Vec2 fogDistance{1000, 2000};
    Vec2 fogHeight{-1000, -2000};

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }
};

}  // namespace ferro
