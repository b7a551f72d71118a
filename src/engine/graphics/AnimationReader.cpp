/*
 * Parses the text of an animation controller into the indexed lists that Animator plays. Load()
 * runs one reader, which dispatches each line by its first word and appends to the controller. The
 * order of lines matters: tracks and events belong to the clip read last, states to the current
 * layer, and a name can be used only below its definition. Malformed content throws instead of
 * being skipped.
 */
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/AssetText.h"
#include "engine/graphics/AnimationController.h"

namespace engine {
namespace {

using Channel = AnimationTrack::Channel;
using Condition = AnimationController::Condition;

constexpr float kUsualFade = 0.15f;
const std::map<std::string, Channel> kChannels = {
    {"turn", Channel::Turn}, {"move", Channel::Move}, {"size", Channel::Size}};

std::string ControllerPath(const std::string& key) {
    return "animations/" + key + ".anim";
}

template <class List>
int RequireName(const List& list, const std::string& kind, const std::string& name) {
    const int index = IndexOfName(list, name);
    if (index < 0) ThrowAbout("unknown " + kind, name);
    return index;
}

template <class List>
std::string NewName(const List& list, AssetLine& line) {
    std::string name = line.Word("a name");
    if (IndexOfName(list, name) >= 0) ThrowAbout("a second definition of", name);
    return name;
}

/// Refuses a name whose number is another's in the same list.
template <class List>
int NewHash(const List& list, const std::string& name) {
    const int hash = NameHash(name);
    for (const auto& other : list) {
        if (other.hash == hash) ThrowAbout("the same hash as " + other.name + ":", name);
    }
    return hash;
}

float ShareOfClip(const std::string& text) {
    const float share = ParseNumber(text);
    if (share < 0 || share > 1) ThrowAbout("expected a time from 0 to 1, not", text);
    return share;
}

/// Reads one controller, and the files that it includes.
class AnimationReader {
public:
    AnimationController controller;

    void Read(const std::string& key, int depth) {
        // An included file is read by the same reader, so its definitions join this controller.
        // Afterwards its last clip is still the open one and its last layer the current one.
        ReadAssetLines(ControllerPath(key), depth, [&](AssetLine& line) { ReadLine(line, depth); });
    }

private:
    void ReadLine(AssetLine& line, int depth) {
        const std::string command = line.Word("a command");
        if (command == "include") {
            Read(line.Word("a controller's key"), depth + 1);
        } else if (command == "clip") {
            ReadClip(line);
        } else if (kChannels.contains(command)) {
            ReadTrack(line, kChannels.at(command));
        } else if (command == "event") {
            OpenClip(command).events.push_back({ShareOfClip(line.Word("a time")), line.Word("a name")});
        } else if (command == "float" || command == "bool" || command == "trigger") {
            ReadParameter(line, command);
        } else if (command == "state") {
            ReadState(line);
        } else if (command == "go") {
            ReadTransition(line);
        } else if (command == "layer") {
            // Numbered from the last state, so layers stay without gaps even if two `layer` lines
            // follow each other. Animator::Reset() relies on this when it gives each layer its
            // first playback.
            _layer = controller.states.empty() ? 0 : controller.states.back().layer + 1;
        } else {
            ThrowAbout("unknown command", command);
        }
    }

    // Finds the clip that a line adds to, which is the last one read; `needer` only words the
    // error.
    AnimationClip& OpenClip(std::string_view needer) {
        if (controller.clips.empty()) ThrowAbout("expected a clip before", needer);
        return controller.clips.back();
    }

    void ReadClip(AssetLine& line) {
        // Braces evaluate from left to right, so the name is taken from the line before the
        // length.
        AnimationClip clip{NewName(controller.clips, line), ParseNumber(line.Word("a length")), line.Flag("loop")};
        // Playback divides by a length made from this one, so zero must not get through.
        if (clip.seconds <= 0) ThrowAbout("the length must be above 0 for", clip.name);
        controller.clips.push_back(std::move(clip));
    }

    void AddTrack(const AnimationController::Slot& slot, AnimationTrack track) {
        // When no slot matches, the index equals the size, which is where the new slot then lands.
        // Clips that drive the same channel of the same bone share a slot.
        track.slot = std::ranges::find(controller.slots, slot) - controller.slots.begin();
        if (track.slot == controller.slots.size()) controller.slots.push_back(slot);
        auto& tracks = OpenClip(slot.bone).tracks;
        // A later track for the same slot replaces the earlier one within this clip, so a mirrored
        // pair can be followed by a line that changes one side.
        std::erase_if(tracks, [&](const AnimationTrack& earlier) { return earlier.slot == track.slot; });
        tracks.push_back(std::move(track));
    }

    void ReadTrack(AssetLine& line, Channel channel) {
        const std::string bone = line.Word("a bone");
        AnimationTrack track;
        for (const auto& [time, value] : line.OtherOptions()) {
            const float share = ShareOfClip(time);
            // Equal times are refused too, since ValueAt() searches the keys by time and blends
            // between neighbours.
            if (!track.keys.empty() && share <= track.keys.back().time) ThrowAbout("keys must ascend at", time);
            track.keys.push_back({share, ParseVector(value)});
        }
        if (track.keys.empty()) ThrowAbout("expected keys for", bone);
        const bool alternate = line.Flag("alternate");
        // Without either flag the bone's name is used as written; with one, the line makes a track
        // for the `.R` bone and another for the `.L` bone.
        if (!alternate && !line.Flag("mirror")) return AddTrack({bone, channel}, track);

        AddTrack({bone + ".R", channel}, track);
        for (auto& key : track.keys) {
            // Reflects the right side across the plane x = 0: a turn of (10, 20, 30) becomes (10,
            // -20, -30), a move of (1, 2, 3) becomes (-1, 2, 3), and a size stays as it is.
            if (channel != Channel::Size) key.value *= channel == Channel::Turn ? Vec3(1, -1, -1) : Vec3(-1, 1, 1);
        }
        // Half a clip behind: in a looping clip at progress 0.25, the left side shows what the
        // right side shows at 0.75.
        track.delay = alternate ? 0.5f : 0;
        AddTrack({bone + ".L", channel}, track);
    }

    void ReadParameter(AssetLine& line, const std::string& type) {
        AnimationController::Parameter parameter{NewName(controller.parameters, line), 0, type == "trigger"};
        parameter.hash = NewHash(controller.parameters, parameter.name);
        // The value is optional; a float without one starts at 0, as does a trigger.
        if (type == "float" && line.HasWord()) parameter.initial = ParseNumber(line.Word("a value"));
        if (type == "bool") parameter.initial = line.Flag("true");
        controller.parameters.push_back(std::move(parameter));
    }

    int ParameterNamed(const std::string& name) const { return RequireName(controller.parameters, "parameter", name); }
    int ClipNamed(const std::string& name) const { return RequireName(controller.clips, "clip", name); }
    int StateNamed(const std::string& name) const {
        const int state = RequireName(controller.states, "state", name);
        // A transition must stay in its layer, because Animator::Enter() starts a state in the
        // layer that the state itself names.
        if (controller.states[state].layer != _layer) ThrowAbout("another layer has the state", name);
        return state;
    }

    void ReadState(AssetLine& line) {
        AnimationController::State state{NewName(controller.states, line), _layer};
        state.hash = NewHash(controller.states, state.name);
        if (const auto speed = line.Text("speed")) {
            // The option is first tried as a parameter's name, which makes the speed follow that
            // parameter. Only a word that names none so far is read as a fixed number.
            state.speedParameter = IndexOfName(controller.parameters, *speed);
            if (state.speedParameter < 0) state.speed = ParseNumber(*speed);
        }
        if (const auto blend = line.Text("blend")) {
            state.blendParameter = ParameterNamed(*blend);
            for (const auto& [value, clip] : line.OtherOptions()) {
                state.motions.push_back({ParseNumber(value), ClipNamed(clip)});
            }
            // MixOf() finds the neighbours of the blend value by binary search, which needs rising
            // thresholds.
            std::ranges::sort(state.motions, {}, &AnimationController::Motion::threshold);
        } else if (line.HasWord()) {
            // A single clip needs no blend value. A state with no clip at all is allowed too: it
            // drives nothing and counts as one second long.
            state.motions.push_back({0, ClipNamed(line.Word("a clip"))});
        }
        controller.states.push_back(std::move(state));
    }

    // Reads `!name` as Unset, a bare `name` as Set, and `name>0.5` or `name<0.5` as Above or Below
    // with the limit 0.5.
    Condition ParseCondition(const std::string& text) const {
        if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), Condition::Test::Unset};
        const size_t sign = text.find_first_of("<>");
        if (sign == std::string::npos) return {ParameterNamed(text), Condition::Test::Set};
        return {ParameterNamed(text.substr(0, sign)),
                text[sign] == '>' ? Condition::Test::Above : Condition::Test::Below,
                ParseNumber(text.substr(sign + 1))};
    }

    void ReadTransition(AssetLine& line) {
        const std::string from = line.Word("a state"), to = line.Word("a state to go to");
        AnimationController::Transition transition{.to = StateNamed(to), .fade = line.Number("fade", kUsualFade)};
        if (const auto exit = line.Text("exit")) transition.exit = ParseNumber(*exit);
        while (line.HasWord()) transition.conditions.push_back(ParseCondition(line.Word("a condition")));

        if (from == "any") {
            // Reaches only the states read so far in this layer. The target is left out, or it
            // would keep restarting itself while the conditions hold.
            for (auto& state : controller.states) {
                if (state.layer == _layer && state.name != to) state.transitions.push_back(transition);
            }
            return;
        }
        std::istringstream names(from);
        // `idle,walk` gives both states a copy. A state tries its transitions in the order they
        // were added, so earlier lines take precedence.
        for (std::string name; std::getline(names, name, ',');) {
            controller.states[StateNamed(name)].transitions.push_back(transition);
        }
    }

    size_t _layer = 0;
};

}  // namespace

const AnimationController& AnimationController::Load(const std::string& key) {
    return CachedAsset<AnimationController>(App().AssetPath(ControllerPath(key)), [&] {
        AnimationReader reader;
        reader.Read(key, 0);
        // A member is not moved out by a plain return, so without the move the whole controller
        // would be copied.
        return std::move(reader.controller);
    });
}

}  // namespace engine
