/*
 * Works out where bones are: idle motion is laid over a pose, and the pose then becomes one matrix
 * for each bone, parents before children.
 */
#include "engine/graphics/Model.h"

#include "engine/core/AssetText.h"

namespace engine {

void IdleMotion::Apply(double time, BonePose& pose) const {
    // Whole periods are taken off in double precision, so that motion stays smooth after a long
    // time.
    const float angle = 2 * kPi * static_cast<float>(std::fmod(time / period + phase, 1.0));
    const float wave = std::sin(angle);
    const Vec3 spun = glm::mod(glm::dvec3(spin) * time, 360.0);
    pose.offset.y += bob * (1 + wave) / 2;
    pose.rotation *= Euler(swing * wave + spun);
    pose.scale *= 1 + pulse * wave;
}

int Model::FindBone(std::string_view name) const {
    return IndexOfName(bones, name);
}

Vec3 Model::RestOffset(int bone) const {
    const int parent = bones[bone].parent;
    return bones[bone].pivot - (parent < 0 ? Vec3(0) : bones[parent].pivot);
}

void Model::AppendBoneMatrices(const Pose& pose, const Mat4& world, std::vector<Mat4>& matrices) const {
    const size_t first = matrices.size();
    for (size_t i = 0; i < bones.size(); ++i) {
        const ModelBone& bone = bones[i];
        Mat4 local = Compose(bone.pivot + pose[i].offset, pose[i].rotation, pose[i].scale);
        // Makes the bone turn and scale about its pivot instead of the model's origin; at rest
        // this leaves the identity.
        local[3] -= local * Vec4(bone.pivot, 0);
        // Relies on parents coming earlier, so that their matrices are already there.
        matrices.push_back((bone.parent < 0 ? world : matrices[first + bone.parent]) * local);
    }
}

}  // namespace engine
