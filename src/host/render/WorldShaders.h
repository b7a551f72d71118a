#pragma once

#include "host/render/Gl.h"

/// The programs of the 3D pass. Nearly all their work is done at the vertices, and all write premultiplied alpha.
namespace host::shaders {

/// Lit meshes on bones. Their attributes are the members of `engine::Vertex`, in order.
gl::Program PlainSurface();
gl::Program WideSurface();
gl::Program FinishedSurface();
gl::Program Sky();

/// Quads of position, colour and texture point.
gl::Program Sprites();
gl::Program Shadows();

/// Copies the bound texture over the viewport with a dark line around its shapes. Draw three vertices.
gl::Program Outline();

}  // namespace host::shaders
