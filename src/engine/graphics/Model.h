#pragma once

#include <string>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Pose.h"

namespace engine {

/// What a bone does all by itself.
struct IdleMotion {
    float bob = 0;
    Vec3 swing{};
    float pulse = 0;
    Vec3 spin{};  ///< Degrees a second.
    float period = 1.2f;
    float phase = 0;

    bool Moves() const { return bob != 0 || pulse != 0 || swing != Vec3(0) || spin != Vec3(0); }
    void Apply(double time, BonePose& pose) const;
};

struct ModelBone {
    std::string name;
    int parent = -1;  ///< Always an earlier bone; -1 for the root.
    Vec3 pivot{};     ///< In model space.
    IdleMotion motion;
};

/// Coloured primitives on named bones, as docs/models.md describes them.
class Model {
public:
    static constexpr size_t kMostBones = 64;

    /// Reads assets/models/<key>.model once and keeps it. Throws an error that names the file and the line.
    static const Model& Load(const std::string& key);

    std::vector<ModelBone> bones{{.name = "root"}};
    PartMeshes meshes{PartMeshes::Use::Model};

    /// -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    /// Where a bone's pivot rests, seen from its parent's.
    Vec3 RestOffset(int bone) const;
    /// Appends for each bone the matrix that takes its vertices from rest to the pose, and on through `world`.
    void AppendBoneMatrices(const Pose& pose, const Mat4& world, std::vector<Mat4>& matrices) const;
};

}  // namespace engine
