#include "playtest/Monitor.h"

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/scene/Scenes.h"
#include "playtest/Reports.h"

namespace playtest {
namespace {

Json Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    const auto at = [&](double share) {
        return Rounded(samples.empty() ? 0 : samples[static_cast<size_t>(std::ceil(share * samples.size())) - 1]);
    };
    return {{"p50", at(0.5)}, {"p99", at(0.99)}, {"max", at(1)}};
}

size_t CountObjects(const std::vector<engine::Object*>& objects) {
    size_t count = objects.size();
    for (const engine::Object* object : objects) count += CountObjects(object->Children());
    return count;
}

double ResidentMegabytes() {
    double reserved = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return resident * sysconf(_SC_PAGESIZE) / (1 << 20);
}

}  // namespace

void Monitor::Draw(host::Pace pace) {
    if (!_context) _context.emplace(host::Window::Kind::Offscreen, engine::App().screenSize);
    if (!_renderer) _renderer.emplace();
    const auto start = std::chrono::steady_clock::now();
    const host::DrawStats drawn = _renderer->Draw(pace);
    _renderer->Finish();
    _drawMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    _peak = {std::max(_peak.drawCalls, drawn.drawCalls), std::max(_peak.triangles, drawn.triangles)};
}

void Monitor::SaveShot(const std::string& file) {
    Draw(host::Pace::Complete);
    _renderer->LastFrame().SavePng(file);
}

Json Monitor::TakeStats() {
    const size_t frames = _simMs.size();
    const host::DrawStats peak = std::exchange(_peak, {});
    return {{"frames", frames},
            {"simMs", Percentiles(std::exchange(_simMs, {}))},
            {"drawMs", Percentiles(std::exchange(_drawMs, {}))},
            {"drawCalls", peak.drawCalls},
            {"triangles", peak.triangles},
            {"objects", CountObjects(engine::scenes::Roots())},
            {"rssMb", Rounded(ResidentMegabytes())}};
}

}  // namespace playtest
