#include "sheets/Cells.h"

#include <fmt/core.h>

#include "engine/core/AssetText.h"
#include "engine/graphics/Animator.h"
#include "engine/graphics/Model.h"
#include "engine/graphics/Portrait.h"

namespace sheets {
namespace {

using namespace engine;

constexpr int kClipFrames = 8;

std::vector<std::string> ModelKeys(const std::string& keyOrFolder) {
    const std::vector<std::string> inFolder = AssetKeys("models", keyOrFolder);
    return inFolder.empty() ? std::vector{keyOrFolder} : inFolder;
}

void AddClip(std::vector<Cell>& cells, const Model& model, Finish finish, const Request& request) {
    const size_t slash = request.clip.rfind('/');
    Animator animator(request.clip.substr(0, slash));
    const std::string state = request.clip.substr(slash + 1);
    for (const std::string& parameter : request.parameters) {
        const size_t equals = parameter.find('=');
        animator.SetFloat(parameter.substr(0, equals), ParseNumber(parameter.substr(equals + 1)));
    }
    for (int frame = 0; frame < kClipFrames; ++frame) {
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
    const Finish finish = FinishNamed(finishName);
    const auto label = [&](Detail detail) {
        return fmt::format("{} {} {}", key.substr(key.rfind('/') + 1), finishName,
                           model.meshes.Get(detail)->TriangleCount());
    };
    if (!request.clip.empty()) {
        AddClip(cells, model, finish, request);
    } else if (request.details) {
        for (const Detail detail : {Detail::Close, Detail::Full, Detail::Coarse, Detail::Distant, Detail::Speck}) {
            cells.push_back({label(detail), Portrait(model, finish)});
            cells.back().picture.meshes.front().mesh = model.meshes.Get(detail);
        }
    } else if (request.views) {
        cells.push_back({label(Detail::Full), Portrait(model, finish, {.yaw = 0, .pitch = 0})});
        cells.push_back({"three-quarter", Portrait(model, finish)});
        cells.push_back({"right side", Portrait(model, finish, {.yaw = 90, .pitch = 0})});
        cells.push_back({"back", Portrait(model, finish, {.yaw = 180})});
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
                const size_t before = made.cells.size();
                for (const std::string& finish : request.finishes) AddModel(made.cells, key, finish, request);
                made.perModel = made.cells.size() - before;
            });
        }
    }
    return made;
}

}  // namespace sheets
