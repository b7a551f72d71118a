#pragma once

namespace content {

/// The third find map, Candy Peaks.
void RegisterCandyPeaks();

}  // namespace content
