#pragma once

#include <nlohmann/json_fwd.hpp>

#include "host/FreedMemory.h"
#include "host/Window.h"
#include "host/render/Renderer.h"

namespace playtest {

/// Draws frames without a display, and keeps the figures for `stats`. The renderer is started when it is first needed.
class Monitor {
public:
    void CountFrame(double simMs) { _simMs.push_back(simMs); }
    /// Draws as the game does, and waits for the result.
    void Draw(host::Pace pace);
    void SaveShot(const std::string& file);
    /// The figures since the last call.
    nlohmann::ordered_json TakeStats();

private:
    std::optional<host::Window> _context;
    std::optional<host::Renderer> _renderer;
    host::FreedMemory _freedMemory;  ///< As the game does.
    std::vector<double> _simMs, _drawMs, _drawThreadMs, _drawCpuMs;
    host::DrawStats _peak;
};

}  // namespace playtest
