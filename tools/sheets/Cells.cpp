/*
 * Turns a request into labelled pictures for a sheet. `MakeCells` expands the entries into model
 * keys and calls `AddModel` for each key and finish, which appends one cell or several. Clip,
 * details and views exclude each other: the first one set, in that order, decides what is drawn.
 * The cells hold draw lists, not finished pixels, so the models and effects they refer to have to
 * outlive them.
 */
#include "sheets/Cells.h"

#include <fmt/core.h>

#include "content/world/Effects.h"
#include "engine/Engine.h"
#include "engine/core/AssetText.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Portrait.h"

namespace sheets {
namespace {

using namespace engine;

constexpr int kClipFrames = 8;
constexpr const char* kFire = "fire";

/// Adds the flames of a burning brainrot, as they are a second after they were lit. The effect stays in the scene, so
/// that what the picture points to lives as long as the sheet.
void AddFlames(DrawList& picture, Engine& run) {
    Object& fire = Object::Create("Fire", {0, 3, 0});
    auto& flames = fire.Add<ParticleSystem>(content::effects::Flames());
    flames.Play();
    // Sixty steps of 1/60 make the one second. They advance the whole run, not only this effect.
    for (int frame = 0; frame < 60; ++frame) run.Step(1 / 60.f);
    flames.Draw(picture);
    // Stopped only after it has been drawn. Later burning models step the same run, and this
    // effect with it.
    flames.Stop();
}

std::vector<std::string> ModelKeys(const std::string& keyOrFolder) {
    // A name with nothing under it is taken for the key of a single model, so a misspelt one only
    // comes to light when it is loaded.
    const std::vector<std::string> inFolder = AssetKeys("models", keyOrFolder);
    return inFolder.empty() ? std::vector{keyOrFolder} : inFolder;
}

void AddClip(std::vector<Cell>& cells, const Model& model, Finish finish, const Request& request) {
    // The last slash parts the animator from its state: "npc/walk/run" plays "run" of "npc/walk".
    const size_t slash = request.clip.rfind('/');
    Animator animator(request.clip.substr(0, slash));
    const std::string state = request.clip.substr(slash + 1);
    for (const std::string& parameter : request.parameters) {
        const size_t equals = parameter.find('=');
        // Parameters are written as name=value, and are set before the first `Play` so that all
        // the frames are sampled with them.
        animator.SetFloat(parameter.substr(0, equals), ParseNumber(parameter.substr(equals + 1)));
    }
    for (int frame = 0; frame < kClipFrames; ++frame) {
        // Runs from 0 to 0.875 in steps of an eighth. The end at 1 is left out, since in a looping
        // clip it would repeat the first frame.
        const float progress = static_cast<float>(frame) / kClipFrames;
        Pose pose(model.bones.size());
        animator.Play(state, progress);
        animator.Sample(model, pose);
        DrawList list(FramePortrait(model, {.yaw = 55, .fill = 0.66f}));
        list.AddModel(model, pose, Mat4(1), Detail::Close, {}, finish);
        cells.push_back({fmt::format("{} {:.2f}", state, progress), std::move(list)});
    }
}

void AddModel(std::vector<Cell>& cells, const std::string& key, const std::string& finishName, const Request& request) {
    const Model& model = Model::Load(key);
    const bool burning = finishName == kFire;
    // Fire is no finish of the model itself but flames added over a plain one, so its name must
    // not reach `FinishNamed`.
    const Finish finish = burning ? Finish::None : FinishNamed(finishName);
    const auto label = [&](Detail detail) {
        return fmt::format("{} {} {}", key.substr(key.rfind('/') + 1), finishName,
                           model.meshes.Get(detail)->TriangleCount());
    };
    if (!request.clip.empty()) {
        AddClip(cells, model, finish, request);
    } else if (request.details) {
        for (const Detail detail : {Detail::Close, Detail::Full, Detail::Coarse, Detail::Distant, Detail::Speck}) {
            cells.push_back({label(detail), Portrait(model, finish)});
            // Each portrait is framed alike and only then given its mesh, so the five levels can
            // be compared at the same size.
            cells.back().picture.meshes.front().mesh = model.meshes.Get(detail);
        }
    } else if (request.views) {
        cells.push_back({label(Detail::Full), Portrait(model, finish, {.yaw = 0, .pitch = 0})});
        cells.push_back({"three-quarter", Portrait(model, finish)});
        cells.push_back({"right side", Portrait(model, finish, {.yaw = 90, .pitch = 0})});
        cells.push_back({"back", Portrait(model, finish, {.yaw = 180})});
    } else if (burning) {
        // Smaller and lower, to leave room for the flames over it.
        Viewpoint view = FramePortrait(model, {.fill = 0.62f});
        // Multiplied from the left, the shift comes after the projection and moves the picture,
        // not the model within it.
        view.viewProjection = Compose({0, -0.3f, 0}, kNoRotation, Vec3(1)) * view.viewProjection;
        cells.push_back({label(Detail::Full), DrawList(view)});
        cells.back().picture.AddModel(model, Pose(model.bones.size()), Mat4(1), Detail::Close);
        // Needs `run` to be set. The other kinds of picture show a burning model without its
        // flames and do not use it.
        AddFlames(cells.back().picture, *request.run);
    } else {
        cells.push_back({label(Detail::Full), Portrait(model, finish)});
    }
}

}  // namespace

Cells MakeCells(const Request& request) {
    Cells made;
    for (const std::string& entry : request.models) {
        for (const std::string& key : ModelKeys(entry)) {
            Guarded([&] {
                // Counts over all finishes of one model: two finishes with four views each make 8.
                const size_t before = made.cells.size();
                for (const std::string& finish : request.finishes) AddModel(made.cells, key, finish, request);
                // Set last, so a model that throws on the way leaves the earlier count in place.
                made.perModel = made.cells.size() - before;
            });
        }
    }
    return made;
}

}  // namespace sheets
