#include "engine/ui/DrawList.h"

#include "engine/ui/Surface.h"

namespace engine::ui {

void BuildDrawList(DrawList& list) {
    list.layers.clear();
    list.items.clear();
    list.covers.clear();
    for (const Surface& surface : SurfacesInSight()) {
        const size_t first = list.items.size(), firstCover = list.covers.size();
        Walk(surface, Purpose::Draw, [&list](const Element& element, const Frame& frame) {
            if (!frame.clip || frame.clip->Overlaps(frame.Bounds())) element.Draw(frame, list);
        });
        // A cover's area is in pixels only on the screen.
        if (surface.InWorld()) list.covers.resize(firstCover);
        if (list.items.size() == first) continue;
        list.layers.push_back({.inWorld = surface.InWorld(),
                               .depthTested = surface.InWorld() && !surface.canvas->onTop,
                               .toWorld = surface.toWorld,
                               .first = first,
                               .count = list.items.size() - first});
    }
}

}  // namespace engine::ui
