/*
 * Answers a screenshot request in one go: it draws a frame at the requested size without the
 * screen's canvases, writes it as a PNG and hands the path back.
 */
#include "host/ScreenshotWriter.h"

#include <filesystem>

#include "engine/core/App.h"
#include "engine/graphics/Screenshot.h"
#include "host/render/Renderer.h"

namespace host {

using namespace engine;

std::string ScreenshotWriter::DownloadsFolder() {
    const char* home = std::getenv("HOME");
    // Without HOME this is "./Downloads", under the working directory.
    return std::string(home ? home : ".") + "/Downloads";
}

ScreenshotWriter::ScreenshotWriter(Renderer& renderer, std::string folder)
    : _renderer(renderer), _folder(std::move(folder)) {
    OnScreenshot().Connect(*this, &ScreenshotWriter::Save);
}

void ScreenshotWriter::Save(const ScreenshotRequest& request) {
    const std::string path = _folder + "/" + request.fileName;
    // The camera takes its proportions from the screen.
    const Vec2 screenSize = std::exchange(App().screenSize, request.size);
    try {
        _renderer.Draw(Pace::Complete, ScreenCanvases::Omit);
        std::filesystem::create_directories(_folder);
        _renderer.LastFrame().SavePng(path);
        request.onSaved(path);
    } catch (const std::exception& failure) {
        ReportProblem("cannot save " + path + ": " + failure.what());
    }
    // Also reached after a caught failure, so that later frames get the real screen size back.
    App().screenSize = screenSize;
}

}  // namespace host
