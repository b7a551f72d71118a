#pragma once

namespace content::escape {

/// The beach, the lane with its banks and shelters, the sea and the horizon.
void AddMap();

}  // namespace content::escape
