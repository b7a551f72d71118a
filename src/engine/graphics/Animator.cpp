/*
 * Plays a controller's states and blends their clips into a pose. Each layer holds playbacks from
 * oldest to newest, the newest being the current state and the older ones fading out beneath it.
 * Advance() takes transitions, moves the playbacks on and then sends events; Sample() reads the
 * same playbacks without changing them. Both share out the weights from the newest playback down,
 * so an event's weight matches its clip's part in the layer's blend.
 */
#include "engine/graphics/Animator.h"

#include <algorithm>
#include <string>

#include "engine/core/App.h"
#include "engine/core/AssetText.h"
#include "engine/graphics/AnimationController.h"
#include "engine/graphics/ModelRenderer.h"

namespace engine {
namespace {

using Channel = AnimationTrack::Channel;

struct WeightedClip {
    const AnimationClip* clip = nullptr;
    float weight = 0;
};

/// The one or two clips that a state plays at present; the other entries have no weight.
std::array<WeightedClip, 2> MixOf(const AnimationController& controller, int stateIndex,
                                  const std::vector<float>& parameters) {
    // With thresholds 0 and 2 and a blend value of 0.5, the share is 0.25 and the weights are 0.75
    // and 0.25. Outside the thresholds `low` and `high` are the same motion, which then plays
    // alone and avoids a division by zero.
    const auto& state = controller.states[stateIndex];
    const auto& motions = state.motions;
    if (motions.empty()) return {};
    const float value = state.blendParameter < 0 ? 0 : parameters[state.blendParameter];
    const auto above = std::ranges::upper_bound(motions, value, {}, &AnimationController::Motion::threshold);
    const auto& low = above == motions.begin() ? *above : above[-1];
    const auto& high = above == motions.end() ? low : *above;
    const float share = &low == &high ? 0 : (value - low.threshold) / (high.threshold - low.threshold);
    return {{{&controller.clips[low.clip], 1 - share}, {&controller.clips[high.clip], share}}};
}

/// Whether playing from `from` up to, but not including, `to` passes `time`.
bool Passes(float time, float from, float to, bool loop) {
    // For a loop, this is the first repeat of `time` at or after `from`: time 0.2 from 1.9 gives
    // 2.2. Leaving out `to` keeps an event on the border of two frames from firing twice.
    const float next = loop ? time + std::ceil(from - time) : time;
    return from <= next && next < to;
}

}  // namespace

void Animator::SetController(const std::string& key) {
    _controller = &AnimationController::Load(key);
    Reset();
}

void Animator::Reset() {
    _parameters.clear();
    _layers.clear();
    if (!_controller) return;
    // Keeps the controller's order, so one index serves both lists.
    for (const auto& parameter : _controller->parameters) _parameters.push_back(parameter.initial);
    for (size_t state = 0; state < _controller->states.size(); ++state) {
        // True for the first state of each layer, since states are stored layer by layer; that
        // state is where the layer begins.
        if (_controller->states[state].layer == _layers.size()) _layers.push_back({{static_cast<int>(state)}});
    }
}

void Animator::OnEnable() {
    _advancing = OnPhase(Phase::Animation).Connect(*this, &Animator::Advance);
}

void Animator::OnDisable() {
    _advancing.Stop();
    if (!IsActive()) Reset();
}

void Animator::SetFloat(std::string_view parameter, float value) {
    const int index = _controller ? IndexOfName(_controller->parameters, parameter) : -1;
    // An unknown parameter is ignored, whereas an unknown state throws in RequireState().
    if (index >= 0) _parameters[index] = value;
}

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

void Animator::SetFloat(int parameterHash, float value) {
    if (!_controller) return;
    const auto& parameters = _controller->parameters;
    const auto found = std::ranges::find(parameters, parameterHash, &AnimationController::Parameter::hash);
    if (found != parameters.end()) _parameters[found - parameters.begin()] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const int index = _controller ? IndexOfName(_controller->parameters, parameter) : -1;
    return index < 0 ? 0 : _parameters[index];
}

bool Animator::HasState(std::string_view state) const {
    return _controller && IndexOfName(_controller->states, state) >= 0;
}

bool Animator::HasState(int stateHash) const {
    return StateOf(stateHash) >= 0;
}

int Animator::StateOf(int stateHash) const {
    if (!_controller) return -1;
    const auto& states = _controller->states;
    const auto found = std::ranges::find(states, stateHash, &AnimationController::State::hash);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

int Animator::RequireState(std::string_view state) const {
    if (!HasState(state)) ThrowAbout("the animator has no state", state);
    return IndexOfName(_controller->states, state);
}

void Animator::Play(std::string_view state, float progress) {
    // No fade clears the layer first, so the state replaces whatever was playing there.
    Enter(RequireState(state), 0).progress = progress;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Enter(RequireState(state), seconds);
}

void Animator::CrossFade(int stateHash, float seconds) {
    const int state = StateOf(stateHash);
    if (state < 0) ThrowAbout("the animator has no state of the hash", std::to_string(stateHash));
    Enter(state, seconds);
}

int Animator::CurrentStateHash(size_t layer) const {
    // The newest playback counts as current from the moment its fade begins.
    return layer < _layers.size() ? _controller->states[_layers[layer].back().state].hash : 0;
}

std::string_view Animator::CurrentState(size_t layer) const {
    if (layer >= _layers.size()) return {};
    return _controller->states[_layers[layer].back().state].name;
}

// Adds a playback on top of its state's layer and returns it. A layer is never left empty.
Animator::Playback& Animator::Enter(int state, float fadeSeconds) {
    constexpr size_t kMostPlaybacks = 6;
    Playbacks& layer = _layers[_controller->states[state].layer];
    if (fadeSeconds <= 0) layer.clear();
    if (layer.size() == kMostPlaybacks) {
        layer.erase(layer.begin());
        // The playback that is now the oldest has nothing beneath it to fade from, so it must
        // cover fully.
        layer.front().fade = 1;
    }
    // An empty layer gives a fade of 1, since there is nothing to blend with. A fade below 1
    // therefore comes with a positive `fadeSeconds`, by which AdvanceLayer() divides.
    return layer.emplace_back(Playback{.state = state, .fade = layer.empty() ? 1.f : 0.f, .fadeSeconds = fadeSeconds});
}

void Animator::Advance() {
    std::vector<AnimationEvent> events;
    for (Playbacks& layer : _layers) {
        // At most one transition is taken per layer and frame, and the state it enters already
        // advances in this frame.
        TakeTransition(layer.back());
        AdvanceLayer(layer, Time::Delta(clock) * speed, events);
    }
    if (auto* renderer = Get<ModelRenderer>()) renderer->MoveBoneObjects();
    // Listeners come last, since they may change the states.
    for (const AnimationEvent& event : events) {
        // Each event goes to the components of this object and then to those of every ancestor.
        for (Object* object = &GetObject(); object; object = object->Parent()) {
            object->Send([&](Component& component) { component.OnAnimationEvent(event); });
        }
    }
}

void Animator::TakeTransition(const Playback& current) {
    for (const auto& transition : _controller->states[current.state].transitions) {
        const auto holds = [&](const auto& condition) { return condition.Holds(_parameters[condition.parameter]); };
        // Progress counts whole plays and grows past 1, so an exit of 2 waits for two plays. A
        // transition without an exit or conditions is taken at once.
        if (transition.exit && current.progress < *transition.exit) continue;
        if (!std::ranges::all_of(transition.conditions, holds)) continue;
        for (const auto& condition : transition.conditions) {
            // A trigger stays set until a transition that tests it is taken. Layers run in order,
            // so a lower layer can use it up before a higher one looks.
            if (_controller->parameters[condition.parameter].trigger) _parameters[condition.parameter] = 0;
        }
        // Entering may destroy the playback that `current` refers to, so nothing may read it after
        // this.
        Enter(transition.to, transition.fade);
        return;
    }
}

float Animator::SecondsOf(int state) const {
    const auto mix = MixOf(*_controller, state, _parameters);
    // Blended clips share one length, so they stay in step: 1 s and 2 s at a share of 0.25 give
    // 1.25 s, or 0.625 s at speed 2.
    const float length = mix[0].clip ? Lerp(mix[0].clip->seconds, mix[1].clip->seconds, mix[1].weight) : 1;
    const auto& entry = _controller->states[state];
    return length / (entry.speedParameter < 0 ? entry.speed : _parameters[entry.speedParameter]);
}

float Animator::StateSeconds(std::string_view state) const {
    return SecondsOf(RequireState(state));
}

// Walks from the newest playback to the oldest. `uncovered` is the share that the newer ones
// leave: a fade of 0.75 over a full playback gives 0.75 and 0.25.
void Animator::AdvanceLayer(Playbacks& layer, float seconds, std::vector<AnimationEvent>& events) {
    float uncovered = 1;
    auto playback = layer.end();
    while (uncovered > 0 && playback != layer.begin()) {
        --playback;
        if (playback->fade < 1) playback->fade = Clamp01(playback->fade + seconds / playback->fadeSeconds);
        const float from = playback->progress;
        playback->progress += seconds / SecondsOf(playback->state);

        for (const auto& [clip, weight] : MixOf(*_controller, playback->state, _parameters)) {
            if (weight <= 0) continue;
            for (const auto& event : clip->events) {
                if (!Passes(event.time, from, playback->progress, clip->loop)) continue;
                events.push_back({event.name, weight * playback->fade * uncovered});
            }
        }
        uncovered *= 1 - playback->fade;
    }
    // Whatever lies under a fully faded-in playback can no longer show and is dropped. The newest
    // is always visited, so it stays.
    layer.erase(layer.begin(), playback);
}

void Animator::Sample(const Model& model, Pose& pose) const {
    if (!_controller) return;
    const auto& slots = _controller->slots;
    std::vector<Vec3> values(slots.size());
    // The neutral value of a slot that no clip drives: size 1, and no turn or move.
    for (size_t i = 0; i < slots.size(); ++i) values[i] = Vec3(slots[i].channel == Channel::Size ? 1 : 0);

    // Each clip pulls the values of the layers below toward its own, by its weight.
    for (const Playbacks& layer : _layers) {
        // Pulls are measured from this copy and not from the running values, so their order does
        // not matter: from 0, a 4 at weight 0.75 and an 8 at 0.25 give 5. A clip without a track
        // for a slot leaves its share to the layers below.
        const std::vector<Vec3> below = values;
        float uncovered = 1;
        for (auto playback = layer.rbegin(); playback != layer.rend(); ++playback) {
            for (const auto& [clip, weight] : MixOf(*_controller, playback->state, _parameters)) {
                if (weight <= 0) continue;
                for (const AnimationTrack& track : clip->tracks) {
                    const Vec3 pull = track.ValueAt(playback->progress, clip->loop) - below[track.slot];
                    values[track.slot] += pull * (weight * playback->fade * uncovered);
                }
            }
            uncovered *= 1 - playback->fade;
        }
    }

    const std::vector<int>& bones = _controller->BonesOf(model);
    for (size_t i = 0; i < slots.size(); ++i) {
        // The model lacks this bone, so the slot is passed over and the same controller can drive
        // models with different skeletons.
        if (bones[i] < 0) continue;
        switch (slots[i].channel) {
            case Channel::Turn: pose[bones[i]].rotation = Euler(values[i]); break;
            case Channel::Move: pose[bones[i]].offset = values[i]; break;
            case Channel::Size: pose[bones[i]].scale = values[i]; break;
        }
    }
}

}  // namespace engine
