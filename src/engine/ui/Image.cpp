#include "engine/ui/Image.h"

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/App.h"
#include "engine/core/RunLocal.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct NativeSizes {
    std::map<std::string, Vec2> byKey;
};

/// Zero when the drawing is missing or does not say.
Vec2 ReadDrawingSize(const std::string& key) {
    std::ifstream file(App().AssetPath("sprites/" + key + ".svg"));
    std::string tag;
    while (std::getline(file, tag, '>') && tag.find("<svg") == std::string::npos) {}
    const auto attribute = [&tag](const std::string& opening) {
        const size_t at = tag.find(opening);
        return at == std::string::npos ? 0 : std::strtof(tag.c_str() + at + opening.size(), nullptr);
    };
    return {attribute(" width=\""), attribute(" height=\"")};
}

}  // namespace

void Image::SetNativeSize() {
    auto* transform = Get<RectTransform>();
    if (!transform || !sprite || sprite.kind != Sprite::Kind::File) return;
    const auto [entry, isNew] = RunLocal<NativeSizes>().byKey.try_emplace(sprite.key);
    if (isNew) entry->second = ReadDrawingSize(sprite.key);
    if (entry->second.x <= 0 || entry->second.y <= 0) return;
    transform->anchorMin = transform->anchorMax = (transform->anchorMin + transform->anchorMax) / 2.f;
    transform->sizeDelta = entry->second;
}

void Image::Draw(const Frame& frame, std::vector<DrawItem>& items) const {
    const Vec2 size = frame.rect.Size();
    if (!(sprite || solid) || color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    items.push_back({this, nullptr, frame.rect, frame.placement, color * frame.tint, frame.clip});
}

}  // namespace engine::ui
