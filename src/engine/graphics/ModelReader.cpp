/*
 * Builds a model from its text file, one command to a line. Shapes and used models both end in
 * `AddCopies`, which places every repeat, turn and mirror image on the current bone. A `base` file
 * is read into the same reader, so its bones, colours and parts become this model's own, while
 * `use` reads into a reader of its own and takes only the parts. `Load` starts the reading and
 * caches the result by path.
 */
#include "engine/core/App.h"
#include "engine/core/AssetText.h"
#include "engine/graphics/Model.h"

namespace engine {
namespace {

using Palette = std::map<std::string, Color>;

const std::map<std::string, Form> kForms = {{"box", Form::Box},   {"ball", Form::Ball}, {"cylinder", Form::Cylinder},
                                            {"cone", Form::Cone}, {"ring", Form::Ring}, {"wedge", Form::Wedge},
                                            {"disc", Form::Disc}};
const Vec3 kMirroredPoint{-1, 1, 1};
// Mirroring in x keeps turns about x and reverses those about y and z.
const Vec3 kMirroredAngles{1, -1, -1};

std::string ModelPath(const std::string& key) {
    return "models/" + key + ".model";
}

Mat4 Translation(Vec3 offset) {
    return Compose(offset, kNoRotation, Vec3(1));
}

int Count(AssetLine& line, std::string_view option, int fewest, int otherwise) {
    constexpr int kMost = 256;
    const auto text = line.Text(option);
    // The default is not checked against the range, so `sides` can be 0 when left out though 3 is
    // the fewest that may be written.
    if (!text) return otherwise;
    const float count = ParseNumber(*text);
    // Checked before the cast, which is undefined for numbers that an int cannot hold. A fraction
    // is cut off: 3.7 counts as 3.
    if (count < fewest || count > kMost) ThrowAbout("count out of range in", option);
    return static_cast<int>(count);
}

/// Reads one model, and the models that it is based on or uses.
class ModelReader {
public:
    Model model;

    /// `replaced` colours win over those that the file names.
    void Read(const std::string& key, const Palette& replaced, int depth) {
        ReadAssetLines(ModelPath(key), depth, [&](AssetLine& line) { ReadLine(line, replaced, depth); });
        // Back to the root, so that the lines after a `base` do not go on the last bone which that
        // file chose.
        _bone = {};
    }

private:
    /// A bone and the one that takes mirrored copies; the same one unless it is a mirrored pair.
    struct Sides {
        int written = 0, mirrored = 0;
    };

    /// The options that shapes and `use` lines share.
    struct Copies {
        explicit Copies(AssetLine& line)
            : repeat(Count(line, "repeat", 1, 1)),
              around(Count(line, "around", 1, 1)),
              step(line.Vector("step")),
              centre(line.Vector("centre")),
              mirror(line.Flag("mirror")),
              flat(line.Flag("flat")),
              glow(line.Flag("glow")),
              keep(line.Flag("keep")) {}

        int repeat, around;
        Vec3 step, centre;
        bool mirror, flat, glow, keep;
    };

    void ReadLine(AssetLine& line, const Palette& replaced, int depth) {
        const std::string command = line.Word("a command");
        if (command == "base") {
            const std::string key = line.Word("a model's key");
            Palette palette = replaced;
            // `merge` leaves names that are already there, so colours replaced from outside win
            // over those on this line.
            palette.merge(ReadReplacements(line));
            Read(key, palette, depth + 1);
        } else if (command == "color") {
            const std::string name = line.Word("a name");
            const Color color = ColorOf(line.Word("a colour"));
            // The line's own colour is parsed even when it is replaced, so a bad one still throws.
            // Replacing a name that no `color` line declares has no effect.
            _palette[name] = replaced.contains(name) ? replaced.at(name) : color;
        } else if (command == "bone") {
            ReadBone(line);
        } else if (command == "on") {
            _bone = SidesOf(line.Word("a bone"));
        } else if (command == "use") {
            ReadUse(line, depth);
        } else if (kForms.contains(command)) {
            ReadShape(line, kForms.at(command));
        } else {
            ThrowAbout("unknown command", command);
        }
    }

    Color ColorOf(const std::string& text) const {
        // Names come first, so a declared name hides a colour that is written the same way.
        if (_palette.contains(text)) return _palette.at(text);
        const auto color = Color::Parse(text);
        if (!color) ThrowAbout("unknown colour", text);
        return *color;
    }

    Palette ReadReplacements(AssetLine& line) const {
        Palette palette;
        for (const auto& [name, color] : line.OtherOptions()) palette[name] = ColorOf(color);
        return palette;
    }

    Sides SidesOf(const std::string& name) const {
        // An exact name wins. Otherwise `arm` stands for `arm.R` and `arm.L`, and both must exist.
        if (const int bone = model.FindBone(name); bone >= 0) return {bone, bone};
        const Sides pair{model.FindBone(name + ".R"), model.FindBone(name + ".L")};
        if (pair.written < 0 || pair.mirrored < 0) ThrowAbout("unknown bone", name);
        return pair;
    }

    void AddBone(ModelBone bone) {
        if (model.FindBone(bone.name) >= 0) ThrowAbout("there already is a bone", bone.name);
        if (model.bones.size() == Model::kMostBones) ThrowAbout("too many bones at", bone.name);
        model.bones.push_back(std::move(bone));
    }

    void ReadBone(AssetLine& line) {
        const std::string name = line.Word("a name");
        // Looked up before the new bone is added, so a parent always has the lower index, as
        // `Model::AppendBoneMatrices` needs.
        const Sides parent = SidesOf(line.Word("a parent bone"));
        const Vec3 pivot = ParseVector(line.Word("a pivot"));
        IdleMotion motion{.bob = line.Number("bob", 0),
                          .swing = line.Vector("swing"),
                          .pulse = line.Number("pulse", 0),
                          .spin = line.Vector("spin"),
                          .period = line.Number("period", IdleMotion().period),
                          .phase = line.Number("phase", 0)};
        // `IdleMotion::Apply` divides by it.
        if (motion.period <= 0) ThrowAbout("the period must be above 0 for", name);
        if (!line.Flag("mirror")) return AddBone({name, parent.written, pivot, motion});

        // Under a mirrored pair each side hangs on its own parent: a mirrored `hand` on `arm`
        // gives `hand.R` on `arm.R` and `hand.L` on `arm.L`. Under a single bone both share it.
        AddBone({name + ".R", parent.written, pivot, motion});
        motion.swing *= kMirroredAngles;
        motion.spin *= kMirroredAngles;
        AddBone({name + ".L", parent.mirrored, pivot * kMirroredPoint, motion});
    }

    void ReadShape(AssetLine& line, Form form) {
        // Values in braces are evaluated from left to right, so position, size and colour are
        // taken in the order in which they are written on the line.
        Shape shape{.form = form,
                    .position = ParseVector(line.Word("a position")),
                    .size = ParseVector(line.Word("a size")),
                    .color = ColorOf(line.Word("a colour")),
                    .rotation = line.Vector("rot"),
                    .sides = Count(line, "sides", 3, 0),
                    .taper = line.Number("taper", 1),
                    .arc = line.Number("arc", 360)};
        if (const auto bevel = line.Text("bevel")) shape.bevel = ParseNumber(*bevel);
        AddCopies({shape}, Copies(line));
    }

    void ReadUse(AssetLine& line, int depth) {
        const std::string key = line.Word("a model's key");
        const Vec3 position = ParseVector(line.Word("a position"));
        const std::string scale = line.Text("scale").value_or("1");
        // One number scales all axes alike; a comma makes it a vector.
        const bool uniform = scale.find(',') == std::string::npos;
        const Mat4 placement =
            Compose(position, Euler(line.Vector("rot")), uniform ? Vec3(ParseNumber(scale)) : ParseVector(scale));
        // Taken before `ReadReplacements`, which treats whatever `OtherOptions` returns as a
        // colour for a name.
        const Copies copies(line);

        ModelReader used;
        used.Read(key, ReadReplacements(line), depth + 1);
        // The used model's bones are left behind: its parts keep their rest placement, moved by
        // `placement`, and all go on the current bone.
        for (const Part& part : used.model.meshes.Parts()) AddCopies({part.shape, placement * part.placement}, copies);
    }

    void AddCopies(Part part, const Copies& copies) {
        // Flags can only be added: a `use` line can make parts flat, glowing or kept, but cannot
        // undo what their own file says.
        part.shape.flat |= copies.flat;
        part.shape.glow |= copies.glow;
        part.shape.keep |= copies.keep;
        const Mat4 mirror = Compose({}, kNoRotation, kMirroredPoint);
        for (int turn = 0; turn < copies.around; ++turn) {
            const Mat4 turned = Compose(copies.centre, Euler(0, 360.f * turn / copies.around, 0), Vec3(1));
            for (int step = 0; step < copies.repeat; ++step) {
                // Read from the right: the part is placed, moved by its steps, and turned about
                // `centre`. Steps turn along, so rows fan out like spokes; `around` 4 with
                // `repeat` 3 gives 12 copies, or 24 with `mirror`. The first copy stays where it
                // was written, as `centre` cancels out.
                const Mat4 placement = turned * Translation(copies.step * float(step) - copies.centre) * part.placement;
                model.meshes.Add({part.shape, placement, _bone.written});
                // Mirrored last, so the whole arrangement is reflected across the model's own
                // middle plane and not within each part.
                if (copies.mirror) model.meshes.Add({part.shape, mirror * placement, _bone.mirrored});
            }
        }
    }

    Palette _palette;
    Sides _bone;
};

}  // namespace

const Model& Model::Load(const std::string& key) {
    return CachedAsset<Model>(App().AssetPath(ModelPath(key)), [&] {
        ModelReader reader;
        // Without replacements, so the cached model has the colours of its own files; a `use` line
        // with others reads the file again.
        reader.Read(key, {}, 0);
        // A member of a local is not moved by itself on return, so without `std::move` the whole
        // model would be copied.
        return std::move(reader.model);
    });
}

}  // namespace engine
