/*
 * Reads the text recipes of sounds into instruments and a flat list of notes timed in seconds.
 * `LoadRecipe` goes through the asset cache and has a `RecipeReader` parse the file, handing each
 * line to the command it starts with. Lines act in order on shared state: an instrument needs a
 * `tone` line before it can play, and a change of tempo affects only the lines after it. Input
 * that is out of range or unknown throws. `AllClips` lists what the sound folder offers.
 */
#include "engine/audio/Recipe.h"

#include <filesystem>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/AssetText.h"

namespace engine {
namespace {

constexpr const char* kSoundFolder = "sounds/";
constexpr const char* kRecipeExtension = ".sound";
constexpr int kStepsPerBeat = 4;
constexpr int kStepsPerBar = 16;
// Copies that follow a note, besides the note itself.
constexpr int kEchoes = 2;

constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                        {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};
constexpr std::pair<std::string_view, Filter> kFilters[] = {{"lowpass", Filter::Lowpass},
                                                            {"bandpass", Filter::Bandpass}};

struct Range {
    float least;
    float most;
};
constexpr Range kShare{0, 1};
// The lower bound keeps attack, release and the other time constants above 0, because the
// oscillator divides by them.
constexpr Range kSeconds{0.001f, 10};
constexpr Range kSemitones{-60, 60};
constexpr Range kRate{0, 200};
constexpr Range kSteps{0, 1024};

// Maps each option to its field and bounds; `ReadTone` walks this table, so a new numeric option
// needs only a row here.
constexpr struct {
    std::string_view name;
    float Tone::*field;
    Range range;
} kToneOptions[] = {{"level", &Tone::level, {0.001f, 10}},   {"shift", &Tone::shift, kSemitones},
                    {"attack", &Tone::attack, kSeconds},     {"decay", &Tone::decay, kSeconds},
                    {"sustain", &Tone::sustain, kShare},     {"release", &Tone::release, kSeconds},
                    {"slide", &Tone::slide, kSemitones},     {"slideTime", &Tone::slideTime, kSeconds},
                    {"vibrato", &Tone::vibrato, kSemitones}, {"vibratoRate", &Tone::vibratoRate, kRate},
                    {"tremolo", &Tone::tremolo, kShare},     {"tremoloRate", &Tone::tremoloRate, kRate},
                    {"ring", &Tone::ring, {0, 10}},          {"ringRatio", &Tone::ringRatio, {0, 20}},
                    {"ringTime", &Tone::ringTime, kSeconds}, {"resonance", &Tone::resonance, {0.3f, 20}},
                    {"sweep", &Tone::sweep, {-8, 8}},        {"sweepTime", &Tone::sweepTime, kSeconds}};

float ParseWithin(const std::string& text, Range range) {
    const float value = ParseNumber(text);
    if (value < range.least || value > range.most) ThrowAbout("number out of range", text);
    return value;
}

// The fallback is not checked against the range. A tone without `decay` thus keeps 0, which means
// no decay, although 0 cannot be written.
float OptionWithin(AssetLine& line, std::string_view option, Range range, float otherwise) {
    const auto text = line.Text(option);
    return text ? ParseWithin(*text, range) : otherwise;
}

/// From "C4", "F#3" or "Bb5"; "x", the stroke of a drum, is A4.
float ParsePitch(const std::string& text) {
    if (text == "x") return 0;
    // A letter's place in this string is its semitone above C: D is 2, E is 4, F is 5 and B is 11.
    const size_t semitone = std::string_view("C D EF G A B").find(text[0]);
    // A third character other than these two gives 0, which the check below refuses.
    const int accidental = text.size() == 3 ? (text[1] == '#') - (text[1] == 'b') : 0;
    if (semitone == std::string::npos || (text.size() != 2 && !accidental) || text.back() < '0' || text.back() > '8') {
        ThrowAbout("expected a note, not", text);
    }
    constexpr int kA4 = 4 * 12 + 9;
    // "C4" is 48 + 0 - 57 = -9, and "Bb5" is 60 + 11 - 1 - 57 = 13.
    return static_cast<float>((text.back() - '0') * 12 + static_cast<int>(semitone) + accidental - kA4);
}

Tone ReadTone(AssetLine& line) {
    const std::string name = line.Word("a wave");
    const auto wave = std::ranges::find_if(kWaves, [&](const auto& entry) { return entry.first == name; });
    if (wave == std::end(kWaves)) ThrowAbout("unknown wave", name);

    Tone tone{.wave = wave->second};
    for (const auto& [option, field, range] : kToneOptions) {
        // The tone's own default is the fallback, so an omitted option changes nothing.
        tone.*field = OptionWithin(line, option, range, tone.*field);
    }
    for (const auto& [option, filter] : kFilters) {
        // Naming a filter switches it on, and its value is the cutoff. Lowpass is tried first, and
        // a tone gets only one filter.
        if (const auto cutoff = line.Text(option)) {
            tone.filter = filter;
            tone.cutoff = ParseWithin(*cutoff, {20, 16000});
            break;
        }
    }
    return tone;
}

// Good for one `Read`, which moves the recipe out; `LoadRecipe` makes a fresh reader each time.
class RecipeReader {
public:
    Recipe Read(const std::string& path) {
        ReadFile(path, 0);
        if (_recipe.notes.empty()) ThrowAbout("nothing is played in", path);
        return std::move(_recipe);
    }

private:
    /// How a `play` line treats its notes.
    struct Manner {
        int instrument;
        float level, shift, hold, echo, echoSteps;
    };

    void ReadFile(const std::string& path, int depth) {
        ReadAssetLines(path, depth, [&](AssetLine& line) {
            const std::string command = line.Word("a command");
            if (command == "include") {
                // The included file shares this reader's state, so its instruments, tempo and step
                // positions carry on afterwards. Its name is written with the extension.
                ReadFile(kSoundFolder + line.Word("a file"), depth + 1);
            } else if (command == "loudness") {
                _recipe.loudness = ParseWithin(line.Word("decibels"), {-60, 0});
            } else if (command == "step") {
                _stepSeconds = ParseWithin(line.Word("seconds"), kSeconds);
            } else if (command == "tempo") {
                // At 120 beats a minute a step lasts 60 / (4 * 120) = 0.125 s.
                _stepSeconds = 60 / (kStepsPerBeat * ParseWithin(line.Word("beats a minute"), {20, 400}));
            } else if (command == "loop") {
                // Turned into seconds at once, so the step length must be set before this line.
                _recipe.loopSeconds = _stepSeconds * ParseWithin(line.Word("steps"), {1, kSteps.most});
            } else if (command == "tone") {
                AddTone(line);
            } else if (command == "play") {
                Play(line);
            } else {
                ThrowAbout("unknown command", command);
            }
        });
    }

    void AddTone(AssetLine& line) {
        const std::string name = line.Word("an instrument");
        // A further `tone` line for the same name adds a layer to the instrument and does not
        // replace it.
        if (IndexOfName(_recipe.instruments, name) < 0) _recipe.instruments.push_back({name});
        _recipe.instruments[IndexOfName(_recipe.instruments, name)].tones.push_back(ReadTone(line));
    }

    void Play(AssetLine& line) {
        const std::string name = line.Word("an instrument");
        const Manner manner{.instrument = IndexOfName(_recipe.instruments, name),
                            .level = OptionWithin(line, "level", {0.001f, 10}, 1),
                            .shift = OptionWithin(line, "shift", kSemitones, 0),
                            .hold = OptionWithin(line, "hold", {0.05f, 1}, 1),
                            .echo = OptionWithin(line, "echo", kShare, 0),
                            .echoSteps = OptionWithin(line, "echoSteps", kSteps, 3)};
        if (manner.instrument < 0) ThrowAbout("unknown instrument", name);
        // A reference into the map, so that advancing it below also records where the instrument's
        // next `play` line goes on. A new instrument starts at 0.
        float& step = _nextSteps[name];
        step = OptionWithin(line, "at", kSteps, step);

        std::vector<std::string> words{line.Word("a note")};
        while (line.HasWord()) words.push_back(line.Word("a note"));
        // Repeats the whole line, bar marks included, each time from where the last one ended.
        for (int times = static_cast<int>(OptionWithin(line, "times", {1, 256}, 1)); times > 0; --times) {
            for (size_t i = 0; i < words.size(); ++i) {
                if (words[i] != "|") {
                    step += AddChord(words[i], step, manner);
                } else if (std::fmod(step, kStepsPerBar) != 0) {
                    ThrowAbout("the bar does not end after", i > 0 ? words[i - 1] : name);
                }
            }
        }
    }

    /// Takes "C4", "C4+E4:2" or the rest ".:3", and returns its steps.
    float AddChord(const std::string& word, float step, const Manner& manner) {
        const size_t colon = word.find(':');
        const float steps = colon == std::string::npos ? 1 : ParseWithin(word.substr(colon + 1), {0.1f, 256});
        std::istringstream names(word.substr(0, colon));
        // The notes of a chord share one start. A rest leaves the loop at once, adding no note but
        // still returning its steps.
        for (std::string name; std::getline(names, name, '+') && name != ".";) {
            Note note{.instrument = manner.instrument,
                      .pitch = ParsePitch(name) + manner.shift,
                      .start = step * _stepSeconds,
                      .length = steps * manner.hold * _stepSeconds,
                      .level = manner.level};
            // Without echo the level drops to 0 after the first note, which ends the loop. With an
            // echo of 0.5 and the usual 3 steps, a note of level 1 is repeated at 0.5 and 0.25, 3
            // and 6 steps later. Echoes do not move the position of the next note.
            for (int i = 0; i <= kEchoes && note.level > 0; ++i) {
                _recipe.notes.push_back(note);
                note.start += manner.echoSteps * _stepSeconds;
                note.level *= manner.echo;
            }
        }
        return steps;
    }

    Recipe _recipe;
    // Holds until a `step` or `tempo` line changes it.
    float _stepSeconds = 0.1f;
    std::map<std::string, float> _nextSteps;  ///< Where each instrument left off.
};

}  // namespace

const Recipe& LoadRecipe(const AudioClip& clip) {
    const std::string path = kSoundFolder + clip.key + kRecipeExtension;
    return CachedAsset<Recipe>(App().AssetPath(path), [&] { return RecipeReader().Read(path); });
}

std::vector<AudioClip> AllClips() {
    std::vector<AudioClip> clips;
    for (const auto& file : std::filesystem::directory_iterator(App().AssetPath(kSoundFolder))) {
        if (file.path().extension() == kRecipeExtension) clips.emplace_back(file.path().stem().string());
    }
    // A directory is listed in no particular order, so sorting keeps the result the same
    // everywhere.
    std::ranges::sort(clips, {}, &AudioClip::key);
    return clips;
}

}  // namespace engine
