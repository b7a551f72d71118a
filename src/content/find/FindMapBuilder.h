#pragma once

#include "content/find/FindKit.h"
#include "content/world/Buildings.h"

namespace content {

/// What the districts of a find map are built with. A thing's position is the middle of its foot.
class FindMapBuilder {
public:
    /// It adds the weather too, so light the scene first.
    FindMapBuilder(FindKit& fittings, const std::string& name);

    FindKit& kit;
    MapBuilder map;
    MapBuilder details;  ///< Small things and furniture, which are drawn only from nearby.

    /// A brainrot's place. It faces the middle of the map, from which the player most often comes.
    void Hide(Vec3 position) { kit.Marker(position, YawOf(-position)); }
    void Hide(const Site& site, Vec3 offset) { kit.Marker(site.Moved(offset).origin, site.yaw); }

    // These are solid.
    void Box(const Site& site, Vec3 foot, Vec3 size, Shape look) { map.Solid(BoxShape(site, foot, size, look)); }
    void Box(const Site& site, Vec3 foot, Vec3 size, Color color) { Box(site, foot, size, Shape{.color = color}); }
    /// A box that the player walks beside or climbs, and a camera looks over, such as a hedge or a container: it is
    /// seen through while it hides the player, and looked through from beyond where it stands too high to look over.
    void LowWall(const Site& site, Vec3 foot, Vec3 size, Shape look) {
        map.Solid(BoxShape(site, foot, size, look), true).tag = game::tags::kSeenThrough;
    }
    /// What `Box` builds, for building it elsewhere.
    static Shape BoxShape(const Site& site, Vec3 foot, Vec3 size, Shape look);
    /// A `taper` of 0 makes a cone.
    void Drum(Vec3 foot, float width, float height, Color color, float taper = 1, bool seenThrough = false);
    /// A pointed roof on four posts, with room for the player under it.
    void Canopy(Vec3 floor, float width, Color color);
    /// Four low walls 1 thick around an empty middle, such as a wagon's sides.
    void Tub(const Site& site, Vec3 foot, Vec3 size, Color color);
    /// Two axles, `wheelbase` apart along the site's z, seen through while they hide the player.
    void Wheels(const Site& site, float width, float wheelbase);
    /// Low enough to jump.
    void Fence(const std::string& name, std::initializer_list<Vec3> corners);
    void Trees(const std::vector<std::string>& names, std::initializer_list<Vec2> places, float scale = 1.3f);
    /// A gateway with the name of what lies behind it.
    void Gateway(const Site& site, const std::string& name, Color color);
    /// A bounce pad that lifts the player comfortably onto something `rise` higher.
    void Pad(Vec3 position, float rise);

    /// A path, a rug or a pool, laid on the ground.
    void Patch(const Site& site, Vec3 centre, Vec2 size, Shape look);
    /// In the middle of a building's floor.
    void Rug(const Site& site, Vec2 size, Color color);
    /// A path 10 wide from corner to corner.
    void Trail(std::initializer_list<Vec3> corners, Color color);
};

}  // namespace content
