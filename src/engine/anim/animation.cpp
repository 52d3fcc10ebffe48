/*
 * Plays named clips on an object, one at a time, and turns objects at a steady rate. Load binds
 * the clips to one pose; on each frame the playhead moves on and sends the events it passes, then
 * the pose is sampled and written. The playing clip is a pointer into the clip list, so that list
 * must not change while a clip plays.
 */
#include "engine/anim/animation.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/component_fields.h"

namespace ferro {

FERRO_COMPONENT(Animation);
FERRO_COMPONENT(Spin);

void Animation::Load(ComponentFields& f) {
    const auto add = [&](std::string name, const Json& clip) {
        clips.emplace_back(std::move(name), pose.Bind(Obj(), Clip::Load(clip)));
    };
    const Json& list = f.Need("clips");
    if (list.IsArray()) {
        // The name is what follows the last slash: "Cat/Walk" is known as "Walk". Without a slash,
        // npos + 1 wraps to 0 and the whole name stays.
        for (const Json& name : list.Items()) add(name.String().substr(name.String().rfind('/') + 1), name);
    } else {
        for (const auto& [name, clip] : list.Members()) add(name, clip);
    }
    if (clips.empty()) list.Fail("there are no clips");
    f("play", automatic);
    if (!automatic.empty() && !Has(automatic)) f.Fail(fmt::format("there is no clip \"{}\" to play", automatic));
    f("speed", speed);
    f("randomStart", randomStart);
}

const Pose::Bound* Animation::Find(std::string_view name) const {
    for (const auto& [known, clip] : clips) {
        if (known == name) return &clip;
    }
    return nullptr;
}

float Animation::Length(std::string_view name) const {
    return Has(name) ? Find(name)->clip->length : 0;
}

void Animation::Play() {
    Play(clips.front().first);
}

void Animation::Play(std::string_view name) {
    playing = Find(name);
    if (!playing) return Log::Error("{} has no clip \"{}\"", Obj().Path(), name);
    playhead = {randomStart ? Random::Cosmetic().Value() * playing->clip->length : 0};
    Show(*playing);
}

void Animation::OnEnable() {
    if (!automatic.empty() && !playing) Play(automatic);
}

void Animation::OnAnimate(float deltaTime) {
    const Pose::Bound* clip = playing;
    if (!clip) return;
    playhead.Advance(*clip->clip, deltaTime * speed, Obj());
    // Play has already shown the new clip, and going on would overwrite it with the old one.
    if (playing != clip) return;  // an event has taken over
    // Stop only clears the pointer; Show still writes the final frame, as the playhead is held at
    // the clip's length.
    if (playhead.ended && !clip->clip->loop) Stop();
    Show(*clip);
}

void Animation::Show(const Pose::Bound& clip) {
    pose.Sample(clip, playhead.time);
    pose.Apply();
}

void Spin::Load(ComponentFields& f) {
    f.Require("degrees", degrees);
}

}  // namespace ferro
