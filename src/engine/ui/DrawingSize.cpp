/*
 * Reads a drawing's size from the text of its opening svg tag and remembers the answer for each
 * key.
 */
#include "engine/ui/DrawingSize.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"

namespace engine::ui {
namespace {

struct DrawingSizes : std::map<std::string, std::optional<Vec2>> {};

std::optional<Vec2> ReadDrawingSize(const std::string& key) {
    std::ifstream file(App().AssetPath("sprites/" + key + ".svg"));
    std::string tag;
    // Reading up to '>' rather than by line takes in a tag that spans several lines.
    while (std::getline(file, tag, '>') && tag.find("<svg") == std::string::npos) {
    }
    // The leading space keeps "width" from matching inside "stroke-width". A missing attribute
    // yields empty text, from which sscanf stores nothing.
    const auto valueOf = [&tag](const std::string& attribute) {
        const size_t at = tag.find(" " + attribute + "=\"");
        return at == std::string::npos ? "" : tag.c_str() + tag.find('"', at) + 1;
    };
    Vec2 size{};
    // Width and height override the viewBox: "0 0 64 32" with width 128 gives 128 by 32.
    std::sscanf(valueOf("viewBox"), "%*f %*f %f %f", &size.x, &size.y);
    std::sscanf(valueOf("width"), "%f", &size.x);
    std::sscanf(valueOf("height"), "%f", &size.y);
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

}  // namespace

std::optional<Vec2> DrawingSize(const std::string& key) {
    const auto [entry, isNew] = RunLocal<DrawingSizes>().try_emplace(key);
    // An absent size is kept too, so a missing file is not opened again.
    if (isNew) entry->second = ReadDrawingSize(key);
    return entry->second;
}

}  // namespace engine::ui
