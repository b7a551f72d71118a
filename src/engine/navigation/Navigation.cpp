/*
 * Holds one surface at a time and recuts it lazily: obstacles are gathered and compared only when
 * CurrentSurface is called.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/Surface.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"

namespace engine::nav {

Navigation::Navigation() {
    scenes::OnChanging().Connect(*this, [this] { Remove(_handle); });
}

Navigation::~Navigation() = default;

DataHandle Navigation::Add(std::shared_ptr<const NavMeshData> data) {
    if (!data || std::ranges::all_of(data->tiles, [](const Tile& tile) { return tile.mesh.empty(); })) return {};
    _surface = std::make_unique<Surface>(std::move(data));
    // A new surface starts with nothing carved out of it.
    _carved.clear();
    return _handle = {++_version};
}

void Navigation::Remove(DataHandle handle) {
    // A handle from an earlier Add no longer matches, so a late Remove leaves the mesh that
    // replaced it alone.
    if (handle.id != _handle.id) return;
    _surface.reset();
    ++_version;
}

const Surface* Navigation::CurrentSurface() {
    if (!_surface) return nullptr;
    std::vector<physics::RoundedBox> boxes;
    for (const NavObstacle* obstacle : obstacles) {
        if (obstacle->carving) boxes.push_back(BoxOn(obstacle->GetObject(), obstacle->size, obstacle->centre));
    }
    // Carve finds out which tiles are affected; if none are, the version stays and paths remain
    // good.
    if (boxes != _carved && _surface->Carve(boxes)) ++_version;
    _carved = std::move(boxes);
    return _surface.get();
}

}  // namespace engine::nav
