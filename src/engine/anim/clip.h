#pragma once

#include <memory>

#include "engine/anim/curve.h"
#include "engine/scene/object.h"

namespace ferro {

// Keyframes on named objects. A track is called "object.property", or ".property" for the animated object itself.
// "at" and "turn" are added to the object's rest pose and "scale" multiplies it, so one clip fits many models;
// "active" switches the object; any other property goes to its components.
struct Clip {
    using Ptr = std::shared_ptr<const Clip>;
    struct Track {
        std::string object;
        std::string property;
        Curve curve;
        Json source;
    };
    struct Cue {
        float time;
        std::string name;
    };

    // From assets/Animations by name, or written in place.
    static Ptr Load(const Json& nameOrClip);

    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;
};

// The animated properties below one object, each with the value that it is to show.
class Pose {
public:
    // A clip together with the channel of each of its tracks.
    struct Bound {
        Clip::Ptr clip;
        std::vector<size_t> channels;
    };

    // Fails when the clip names an object that is not there. The rest pose is the one the objects have now.
    Bound Bind(Object& root, Clip::Ptr clip);

    // Sets every position, rotation and scale to rest, and leaves the other properties undriven.
    void Rest();
    // Makes the present values the start of a blend.
    void Hold();
    void Sample(const Bound& bound, float time);
    // Writes the driven values to the objects; with a weight below 1, blended from the held ones.
    void Apply(float weight = 1);

private:
    enum class Kind { at, turn, scale, active, other };
    struct Channel {
        Ref<Object> object;
        std::string property;
        Kind kind;
        Vec3 restVector;
        Quat restRotation;
        Vec4 value{0}, shown{0}, held{0};
        bool driven = false;
    };
    static void Write(const Channel& channel);

    std::vector<Channel> channels;
};

// Where a clip stands in time.
struct Playhead {
    float time = 0;
    bool ended = false;

    // Tells the components of `object` about each event that is passed.
    void Advance(const Clip& clip, float seconds, Object& object);
};

}  // namespace ferro
