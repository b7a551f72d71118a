#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"

namespace engine {

/// The sky above the horizon, as directions from the eye, in the order in which its triangles must be painted.
Mesh BuildSkyMesh(const Sky& sky);

}  // namespace engine
