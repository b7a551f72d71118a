#pragma once

namespace content {

/// The second find map, Dusty Canyon.
void RegisterCanyon();

}  // namespace content
