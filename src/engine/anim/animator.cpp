/*
 * Runs layered state machines that pick clips from parameter values and blend them into one pose.
 * Load turns the names in states and transitions into indices. A frame starts from the rest pose;
 * the layers in turn take at most one transition, advance their clip and sample it over what
 * earlier layers left, and the result is written once. Parameters and the fade are shared, so a
 * trigger used or a fade begun in one layer affects the others.
 */
#include "engine/anim/animator.h"

#include <fmt/core.h>

#include "engine/scene/component_fields.h"

namespace ferro {
namespace {

// One text, or a list of them.
std::span<const Json> OneOrMany(const Json* json) {
    // An absent value becomes an empty list and a lone one a list of one, so callers need a single
    // loop.
    if (!json) return {};
    return json->IsArray() ? json->Items() : std::span(json, 1);
}

}  // namespace

FERRO_COMPONENT(Animator);

void Animator::Load(ComponentFields& f) {
    for (const auto& [name, initial] : f.Need("parameters").Members()) {
        const bool isTrigger = initial.IsString() && initial.String() == "trigger";
        const float value = isTrigger ? 0 : initial.IsBool() ? float(initial.Bool()) : ReadAs<float>(initial);
        parameters.push_back({name.c_str(), isTrigger, value, value});
    }
    // The parameters must be known by now, because states and transitions look up their indices
    // while the layers are read.
    for (const Json& layer : f.Need("layers").Items()) layers.push_back(ReadLayer(layer));
}

size_t Animator::IndexOfParameter(const Json& where, const std::string& name) const {
    const auto found = std::ranges::find(parameters, AnimParameter(name.c_str()), &Parameter::name);
    if (found == parameters.end()) where.Fail(fmt::format("there is no parameter \"{}\"", name));
    return size_t(found - parameters.begin());
}

Animator::Layer Animator::ReadLayer(const Json& json) {
    Layer layer;
    Fields f(json);
    // The states must be complete before the transitions are read, as those refer to them by
    // index. The layer starts in the first one listed.
    for (const auto& [name, description] : f.Need("states").Members()) {
        State& state = layer.states.emplace_back();
        state.name = name;
        Fields stateFields(description);
        if (const Json* clip = stateFields.Take("clip")) state.motion = pose.Bind(Obj(), Clip::Load(*clip));
        if (const Json* speed = stateFields.Take("speed"))
            state.speedParameter = IndexOfParameter(*speed, speed->String());
        stateFields.Finish();
    }
    if (layer.states.empty()) f.Fail("a layer needs a state");
    for (const Json& transition : OneOrMany(f.Take("transitions")))
        layer.transitions.push_back(ReadTransition(transition, layer));
    f.Finish();
    return layer;
}

Animator::Transition Animator::ReadTransition(const Json& json, const Layer& layer) const {
    const auto indexOfState = [&](const Json& name) {
        const auto found = std::ranges::find(layer.states, name.String(), &State::name);
        if (found == layer.states.end()) name.Fail(fmt::format("there is no state \"{}\"", name.String()));
        return size_t(found - layer.states.begin());
    };
    Transition transition;
    Fields f(json);
    for (const Json& name : OneOrMany(f.Take("from"))) transition.from.push_back(indexOfState(name));
    transition.to = indexOfState(f.Need("to"));
    for (const Json& condition : OneOrMany(f.Take("when"))) {
        // For "!grounded", substr(1) leaves "grounded" and the wanted value is false; without the
        // mark, substr(0) keeps the whole text.
        const bool negated = condition.String().starts_with('!');
        transition.when.push_back({IndexOfParameter(condition, condition.String().substr(negated)), !negated});
    }
    f("atEnd", transition.atEnd);
    f("fade", transition.fade);
    f.Finish();
    return transition;
}

void Animator::SetFloat(AnimParameter name, float value) {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found != parameters.end()) found->value = value;
}

void Animator::WriteDefaultValues() {
    for (Parameter& parameter : parameters) parameter.value = parameter.initial;
    for (Layer& layer : layers) {
        layer.current = 0;
        layer.playhead = {};
    }
    fadeLeft = 0;
    // Rest marks positions, rotations and scales as driven, so Apply writes them back; other
    // properties keep what they last showed.
    pose.Rest();
    pose.Apply();
}

// A value other than 0 counts as true, and all conditions must hold. Whether the clip has ended
// was noted by Advance in an earlier frame. Without the final check, a transition from any state
// on a lasting condition would restart its target on every frame.
bool Animator::IsDue(const Transition& transition, const Layer& layer) const {
    if (!transition.from.empty() && !std::ranges::count(transition.from, layer.current)) return false;
    if (transition.atEnd && !layer.playhead.ended) return false;
    bool triggered = false;
    for (const auto& [parameter, wanted] : transition.when) {
        if ((parameters[parameter].value != 0) != wanted) return false;
        triggered |= parameters[parameter].isTrigger;
    }
    // Only a trigger starts the present state again.
    return triggered || transition.to != layer.current;
}

void Animator::Take(const Transition& transition, Layer& layer) {
    // A used trigger is cleared at once, so later layers no longer see it in the same frame.
    for (const Condition& condition : transition.when) {
        if (parameters[condition.parameter].isTrigger) parameters[condition.parameter].value = 0;
    }
    layer.current = transition.to;
    layer.playhead = {};
    fadeLeft = fadeLength = transition.fade;
    pose.Hold();
}

void Animator::OnAnimate(float deltaTime) {
    pose.Rest();
    for (Layer& layer : layers) {
        const auto due = std::ranges::find_if(layer.transitions, [&](const Transition& t) { return IsDue(t, layer); });
        if (due != layer.transitions.end()) Take(*due, layer);
        const State& state = layer.states[layer.current];
        // The playhead of a state without a clip never ends, so a transition with atEnd cannot
        // leave it.
        if (!state.motion.clip) continue;
        const float speed = state.speedParameter ? std::max(parameters[*state.speedParameter].value, 0.f) : 1;
        layer.playhead.Advance(*state.motion.clip, deltaTime * speed, Obj());
        pose.Sample(state.motion, layer.playhead.time);
    }
    // With a fade of 0.1 and a frame of 0.025, fadeLeft becomes 0.075 and the weight 0.25. A fade
    // of 0 gives weight 1 at once and skips the division.
    fadeLeft -= deltaTime;
    pose.Apply(fadeLeft > 0 ? 1 - fadeLeft / fadeLength : 1);
}

}  // namespace ferro
