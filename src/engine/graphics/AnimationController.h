#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/Pose.h"

namespace engine {

class Model;

/// The keys of one channel of one bone.
struct AnimationTrack {
    enum class Channel { Turn, Move, Size };
    struct Key {
        float time;  ///< A share of the clip.
        Vec3 value;
    };

    size_t slot = 0;  ///< In `AnimationController::slots`.
    std::vector<Key> keys;
    float delay = 0;  ///< A share of the clip.

    Vec3 ValueAt(float progress, bool loop) const;
};

struct AnimationClip {
    struct Event {
        float time;
        std::string name;
    };

    std::string name;
    float seconds = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<Event> events;
};

/// A parameter's or state's name as a number, the same in every controller, so that it can be used without comparing
/// names.
int NameHash(std::string_view name);

/// The clips, parameters, states and transitions of one file of docs/animations.md. They refer to each other by index.
class AnimationController {
public:
    /// Something that tracks drive.
    struct Slot {
        std::string bone;
        AnimationTrack::Channel channel;

        bool operator==(const Slot&) const = default;
    };
    struct Parameter {
        std::string name;
        float initial = 0;
        bool trigger = false;
        int hash = 0;  ///< `NameHash(name)`.
    };
    struct Motion {
        float threshold;  ///< The blend parameter's value at which this clip plays alone.
        int clip;
    };
    struct Condition {
        enum class Test { Set, Unset, Above, Below };

        int parameter;
        Test test;
        float limit = 0;

        bool Holds(float value) const;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        std::optional<float> exit;
        float fade;
    };
    struct State {
        std::string name;
        size_t layer = 0;
        std::vector<Motion> motions;  ///< By rising threshold.
        int blendParameter = -1;
        int speedParameter = -1;
        float speed = 1;
        std::vector<Transition> transitions;
        int hash = 0;  ///< `NameHash(name)`.
    };

    /// Reads assets/animations/<key>.anim once and keeps it. Throws an error that names the file and the line.
    static const AnimationController& Load(const std::string& key);

    std::vector<Slot> slots;
    std::vector<AnimationClip> clips;
    std::vector<Parameter> parameters;
    std::vector<State> states;  ///< Layer by layer.

    /// The bone of a loaded model for each slot, or -1 where it has none.
    const std::vector<int>& BonesOf(const Model& model) const;

private:
    mutable std::map<const Model*, std::vector<int>> _bindings;
};

}  // namespace engine
