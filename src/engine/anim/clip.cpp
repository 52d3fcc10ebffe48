/*
 * Loads keyframed clips, ties their tracks to objects and writes the sampled values. Clips from
 * the same source are shared while in use, and within a pose each pair of object and property has
 * one channel, whichever clips drive it. A frame advances the playhead, samples into the channels
 * and applies them to the objects. Rest comes before sampling when undriven parts should return,
 * and Hold marks the start of a blend.
 */
#include "engine/anim/clip.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/assets/tree_form.h"
#include "engine/base/log.h"

namespace ferro {
namespace {

Clip ReadClip(const Json& json) {
    Clip clip;
    Fields f(json);
    for (const auto& [key, curve] : f.Need("tracks").Members()) {
        // The last dot divides the key: "Arm.Hand.turn" is the property "turn" of "Arm.Hand", and
        // ".at" leaves the object name empty.
        const size_t dot = key.rfind('.');
        if (dot == key.npos) curve.Fail("a track is called \"object.property\"");
        clip.tracks.push_back({key.substr(0, dot), key.substr(dot + 1), ReadAs<Curve>(curve), curve});
        clip.length = std::max(clip.length, clip.tracks.back().curve.EndTime());
    }
    if (const Json* events = f.Take("events")) {
        for (const Json& event : events->Items()) {
            if (event.Items().size() != 2) event.Fail("an event is [time, name]");
            clip.events.push_back({ReadAs<float>(event.Items()[0]), event.Items()[1].String()});
        }
    }
    f("length", clip.length);
    f("loop", clip.loop);
    // Advance takes the time modulo the length of a looping clip, which has no valid result for 0.
    if (clip.loop && clip.length <= 0) f.Fail("a looping clip needs a length");
    f.Finish();
    return clip;
}

}  // namespace

Clip::Ptr Clip::Load(const Json& nameOrClip) {
    // Weak pointers let a clip go when nobody holds it; a later Load then reads it again.
    // References into a std::map stay valid, so the entry can be filled at the end.
    static std::map<uint64_t, std::weak_ptr<const Clip>> known;
    std::weak_ptr<const Clip>& entry = known[nameOrClip.Hash()];
    if (Ptr shared = entry.lock()) return shared;
    Json json = nameOrClip;
    if (json.IsString()) {
        const std::string name = "Animations/" + json.String();
        if (!Assets::Exists(name + ".json")) json.Fail(fmt::format("there is no clip \"{}\"", json.String()));
        json = ApplyStyles(Assets::LoadJson(name));
    }
    const Ptr clip = std::make_shared<Clip>(ReadClip(json));
    entry = clip;
    return clip;
}

Pose::Bound Pose::Bind(Object& root, Clip::Ptr clip) {
    Bound bound{std::move(clip), {}};
    for (const Clip::Track& track : bound.clip->tracks) {
        Object* object = track.object.empty() ? &root : root.Find(track.object);
        if (!object)
            track.source.Fail(fmt::format("there is no object \"{}\" below \"{}\"", track.object, root.Name()));
        auto channel = std::ranges::find_if(
            channels, [&](const Channel& known) { return known.object == object && known.property == track.property; });
        // The rest pose is taken when a channel is first made, and later clips reuse it. Bound
        // keeps indices because the vector may move its channels as it grows.
        if (channel == channels.end()) {
            const Kind kind = ParseEnum<Kind>(track.property).value_or(Kind::other);
            const Vec3 rest = kind == Kind::scale ? object->LocalScale() : object->LocalPosition();
            channel = channels.insert(channel, {object, track.property, kind, rest, object->LocalRotation()});
            channel->shown = Vec4(kind == Kind::scale);
        }
        bound.channels.push_back(size_t(channel - channels.begin()));
    }
    return bound;
}

void Pose::Rest() {
    for (Channel& channel : channels) {
        // This relies on the enum order, with at, turn and scale first. Their neutral values are
        // 0, 0 and 1.
        channel.driven = channel.kind <= Kind::scale;
        channel.value = Vec4(channel.kind == Kind::scale);
    }
}

// A held turn of 350 becomes -10 and one of 725 becomes 5, so a blend does not unwind whole turns.
void Pose::Hold() {
    for (Channel& channel : channels) {
        channel.held = channel.shown;
        // After a full spin the way back to rest is no way at all.
        if (channel.kind == Kind::turn) channel.held -= glm::round(channel.held / 360.f) * 360.f;
    }
}

void Pose::Sample(const Bound& bound, float time) {
    for (size_t i = 0; i < bound.channels.size(); ++i) {
        Channel& channel = channels[bound.channels[i]];
        channel.value = bound.clip->tracks[i].curve.Sample(time);
        channel.driven = true;
    }
}

void Pose::Apply(float weight) {
    for (Channel& channel : channels) {
        // Clearing the mark here means that a channel is written again only after another Rest or
        // Sample.
        if (!std::exchange(channel.driven, false) || !channel.object) continue;
        // Only position, rotation and scale are blended; switches and component properties jump to
        // the new value.
        channel.shown = channel.kind <= Kind::scale ? Lerp(channel.held, channel.value, weight) : channel.value;
        if (weight >= 1) channel.shown = channel.value;
        Write(channel);
    }
}

void Pose::Write(const Channel& channel) {
    Object& object = *channel.object;
    switch (channel.kind) {
        case Kind::at: return object.SetLocalPosition(channel.restVector + Vec3(channel.shown));
        case Kind::turn: return object.SetLocalRotation(channel.restRotation * Euler(channel.shown));
        case Kind::scale: return object.SetLocalScale(channel.restVector * Vec3(channel.shown));
        case Kind::active: return object.SetActive(channel.shown.x > 0.5f);
        case Kind::other: break;
    }
    for (const auto& component : object.Components()) {
        if (component->Animate(channel.property, channel.shown)) return;
    }
    throw AssetError(fmt::format("a clip drives \"{}\", which {} does not have", channel.property, object.Path()));
}

void Playhead::Advance(const Clip& clip, float seconds, Object& object) {
    // The new time and end are stored before any event goes out, so a handler that restarts this
    // playhead is not overwritten.
    const float from = time, to = time + seconds;
    time = clip.loop ? std::fmod(to, clip.length) : std::min(to, clip.length);
    // The frame that reaches the end of a clip without a loop still sends its events; later frames
    // return here.
    if (std::exchange(ended, to >= clip.length) && !clip.loop) return;
    for (const Clip::Cue& event : clip.events) {
        // With a looping clip of length 1, going from 0.9 to 1.2 passes an event at 0.95 by the
        // first test and one at 0.1 by the second, as 1.1 < 1.2. The upper end is left out, so two
        // frames in a row do not both send an event on their border.
        const bool passed = (event.time >= from && event.time < to) || (clip.loop && event.time + clip.length < to);
        for (size_t i = 0; passed && i < object.Components().size(); ++i)
            object.Components()[i]->OnAnimationEvent(event.name);
    }
}

}  // namespace ferro
