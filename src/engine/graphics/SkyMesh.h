#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"

namespace engine {

/// The whole sky, as directions from the eye, in the order in which its triangles must be painted. Its first part is
/// the opaque dome, which covers every direction; the second is what is painted over the dome, and is blended.
Mesh BuildSkyMesh(const Sky& sky);

}  // namespace engine
