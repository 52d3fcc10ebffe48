#pragma once

#include "engine/anim/clip.h"

namespace ferro {

// An animator parameter's name as a number, so that it can be worked out once.
struct AnimParameter {
    constexpr AnimParameter(const char* name) {
        for (; *name; ++name) hash = (hash ^ uint8_t(*name)) * 16777619u;
    }
    bool operator==(const AnimParameter&) const = default;

    uint32_t hash = 2166136261u;
};

// Chooses and blends clips by its parameters (docs/content.md describes the form). Each layer is a small state
// machine; a later layer's clip overrides the tracks that it has. The state is kept while the animator is disabled.
class Animator : public Component {
public:
    void Load(ComponentFields& f) override;

    // A parameter that this animator does not have is ignored.
    void SetFloat(AnimParameter name, float value);
    void SetBool(AnimParameter name, bool value) { SetFloat(name, value); }
    // A trigger stays set until a transition uses it.
    void SetTrigger(AnimParameter name) { SetBool(name, true); }
    void ResetTrigger(AnimParameter name) { SetBool(name, false); }

    // Back to the first states, the first parameter values and the rest pose.
    void WriteDefaultValues();
    const std::string& StateName(size_t layer = 0) const { return layers[layer].states[layers[layer].current].name; }

private:
    struct Parameter {
        AnimParameter name;
        bool isTrigger;
        float initial;
        float value;
    };
    struct State {
        std::string name;
        Pose::Bound motion;  // may have no clip
        std::optional<size_t> speedParameter;
    };
    struct Condition {
        size_t parameter;
        bool wanted;
    };
    struct Transition {
        std::vector<size_t> from;  // empty: from any state
        size_t to = 0;
        std::vector<Condition> when;
        bool atEnd = false;
        float fade = 0.1f;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> transitions;
        size_t current = 0;
        Playhead playhead;
    };

    void OnAnimate(float deltaTime) override;
    Layer ReadLayer(const Json& json);
    Transition ReadTransition(const Json& json, const Layer& layer) const;
    size_t IndexOfParameter(const Json& where, const std::string& name) const;
    bool IsDue(const Transition& transition, const Layer& layer) const;
    void Take(const Transition& transition, Layer& layer);

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    Pose pose;
    float fadeLeft = 0;
    float fadeLength = 0;
};

}  // namespace ferro
