#pragma once

#include "engine/graphics/Mesh.h"
#include "host/render/Gl.h"

/// The programs of the 3D pass. Nearly all their work is done at the vertices, and all write premultiplied alpha.
///
/// A software rasteriser runs both sides of every branch, and pays as much for a uniform at a pixel as for twenty sums.
/// So choices are made by compiling variants, and fragment shaders get their constants as flat inputs.
namespace host::shaders {

struct SurfaceKind {
    engine::Surface surface = engine::Surface::Plain;  ///< A see-through one is drawn as plain.
    bool onBones = false;                              ///< Otherwise the first matrix places every vertex.
    bool finished = false;                             ///< For plain surfaces.
    bool foggy = false;  ///< Leaving fog out pays only where it is measured at each pixel.
    /// With a hole around a following camera's focus (see `engine::kSightHoleRadius`), for opaque surfaces drawn with
    /// the alpha to coverage. One program of each of these serves every wide surface.
    bool holed = false;

    auto operator<=>(const SurfaceKind&) const = default;
};

/// Lit meshes. Their attributes are the members of `engine::Vertex`, in order.
gl::Program ForSurface(const SurfaceKind& kind);
gl::Program Sky();

/// Quads of position, colour and texture point.
gl::Program Sprites();
gl::Program Shadows();

/// Copies the bound texture over the viewport with a dark line around its shapes. Draw three vertices.
gl::Program Outline();

}  // namespace host::shaders
