#pragma once

#include "host/canvas/Bitmap.h"

namespace host {

/// The signed distance to the edge of `shape`'s alpha, at half its resolution and `spread` pixels larger on every side.
/// All four channels hold it: 1 at `spread` pixels inside, one half on the edge and 0 at `spread` pixels outside.
Bitmap HalfSizeDistanceField(const Bitmap& shape, int spread);

}  // namespace host
