#pragma once

#include "engine/graphics/Pose.h"
#include "engine/scene/Component.h"

namespace engine {

class AnimationController;
class Model;

/// A named moment of a clip. The components of the animator's object hear it, then those of each ancestor.
struct AnimationEvent {
    std::string_view name;
    float weight = 1;  ///< The clip's share of the pose.
};

/// Plays the states of a controller (docs/animations.md) on the `ModelRenderer` of the same object. Parameters that
/// the controller lacks are ignored; an unknown state throws. Deactivating its object returns it to its first states
/// and parameters; disabling it only holds it.
class Animator : public Component {
public:
    Animator() = default;
    explicit Animator(const std::string& controller) { SetController(controller); }

    float speed = 1;
    Clock clock = Clock::Game;

    /// Throws for a bad controller.
    void SetController(const std::string& key);

    void SetFloat(std::string_view parameter, float value);
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetBool(parameter, true); }
    void ResetTrigger(std::string_view parameter) { SetBool(parameter, false); }
    float GetFloat(std::string_view parameter) const;

    /// A parameter's or state's name as a number, to be taken once and used every frame without comparing names.
    static int StringToHash(std::string_view name);
    void SetFloat(int parameterHash, float value);
    void SetBool(int parameterHash, bool value) { SetFloat(parameterHash, value); }
    void SetTrigger(int parameterHash) { SetBool(parameterHash, true); }

    bool HasState(std::string_view state) const;
    bool HasState(int stateHash) const;
    /// Jumps to a state; `progress` is a share of its length.
    void Play(std::string_view state, float progress = 0);
    /// Blends into a state, from its beginning.
    void CrossFade(std::string_view state, float seconds);
    void CrossFade(int stateHash, float seconds);
    /// How long one play of a state takes, at the state's own speed and the present parameters.
    float StateSeconds(std::string_view state) const;
    /// The state that a layer plays, or is fading into. Empty when there is no such layer.
    std::string_view CurrentState(size_t layer = 0) const;
    /// The hash of `CurrentState`, or 0 when there is no such layer.
    int CurrentStateHash(size_t layer = 0) const;

    /// Poses `model`'s bones; `pose` comes in at rest.
    void Sample(const Model& model, Pose& pose) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A state that has a share in the pose.
    struct Playback {
        int state = 0;
        float progress = 0;  ///< In lengths of the state; it goes on past 1.
        float fade = 1;      ///< How far it has covered the ones before it.
        float fadeSeconds = 0;
    };

    /// The states that have a share in one layer, oldest first; the last is the current one.
    using Playbacks = std::vector<Playback>;

    void Reset();
    Playback& Enter(int state, float fadeSeconds);
    int RequireState(std::string_view state) const;
    /// The index of the state of that hash, or -1.
    int StateOf(int stateHash) const;
    void Advance();
    void TakeTransition(const Playback& current);
    float SecondsOf(int state) const;
    void AdvanceLayer(Playbacks& layer, float seconds, std::vector<AnimationEvent>& events);

    const AnimationController* _controller = nullptr;
    std::vector<float> _parameters;
    std::vector<Playbacks> _layers;
    Handle _advancing;
};

}  // namespace engine
