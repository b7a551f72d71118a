#pragma once

namespace content {

/// The first find map.
void RegisterToyTown();

}  // namespace content
