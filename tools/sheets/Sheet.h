#pragma once

#include "sheets/Cells.h"

namespace sheets {

/// Draws the cells as icons of `side` pixels, in a labelled grid, and saves it as a PNG. Needs a GL context.
void SaveSheet(const Cells& cells, int side, const std::string& file);

}  // namespace sheets
