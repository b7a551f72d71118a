#pragma once

#include <string>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace engine {
class Engine;
}

namespace sheets {

/// One labelled picture of a sheet.
struct Cell {
    std::string label;
    engine::DrawList picture;
};

/// What to show of each model.
struct Request {
    std::vector<std::string> models;        ///< Keys, or folders under assets/models.
    std::vector<std::string> finishes{""};  ///< One cell for each; "fire" is the flames of a burning brainrot.
    bool views = false;                     ///< From the front, three-quarter, side and back.
    bool details = false;                   ///< At each level of detail.
    std::string clip;                       ///< "CONTROLLER/STATE": a strip of its frames.
    std::vector<std::string> parameters;    ///< "NAME=VALUE", for the clip's animator.
    engine::Engine* run = nullptr;          ///< Plays the flames of "fire".
};

struct Cells {
    std::vector<Cell> cells;
    size_t perModel = 1;
};

/// Needs a running engine. A model that cannot be loaded is reported as a fault and left out.
Cells MakeCells(const Request& request);

}  // namespace sheets
