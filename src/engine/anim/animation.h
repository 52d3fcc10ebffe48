#pragma once

#include "engine/anim/clip.h"

namespace ferro {

// Plays one of its clips at a time. A clip stops, as it stands, when the object is switched off.
class Animation : public Component {
public:
    // "clips" is a list of clip names (known by their last word) or an object of named clips; "play" names the one
    // that starts whenever the object is switched on.
    void Load(ComponentFields& f) override;

    // Starts a clip from its beginning, in place of any other, and shows its first frame at once.
    void Play(std::string_view name);
    // The same for the first clip.
    void Play();
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float Length(std::string_view name) const;

    float speed = 1;

private:
    void OnEnable() override;
    void OnAnimate(float deltaTime) override;
    void OnDisable() override { Stop(); }
    const Pose::Bound* Find(std::string_view name) const;
    void Show(const Pose::Bound& clip);

    std::vector<std::pair<std::string, Pose::Bound>> clips;
    std::string automatic;
    bool randomStart = false;
    Pose pose;
    const Pose::Bound* playing = nullptr;
    Playhead playhead;
};

// Turns its object steadily, by "degrees" a second about each of its own axes.
class Spin : public Component {
public:
    void Load(ComponentFields& f) override;

    Vec3 degrees = kZero;

private:
    void OnAnimate(float deltaTime) override { Obj().Rotate(degrees * deltaTime); }
};

}  // namespace ferro
