#pragma once

#include "content/find/FindKit.h"
#include "content/world/Buildings.h"

/// The plan of Toy Town: nine districts between four streets, as the player first sees them.
///
///               -z
///      farm   castle   fairground
///  +x  maze   square   gardens     -x
///      beach  harbour  railway
///               sea
namespace content::town {

inline constexpr float kEdge = 275;       ///< Of all that can be reached, from the middle of the square.
inline constexpr float kInnerKerb = 85;   ///< The streets lie between the kerbs.
inline constexpr float kOuterKerb = 105;
inline constexpr float kShore = 190;      ///< The z at which the sea begins.
inline constexpr float kSeaLevel = -1.2f;
inline constexpr float kSeaBed = -2.4f;   ///< The sea is waded, so nobody drowns.
inline constexpr float kHouseRidge = 16.55f;  ///< The height of the scenery's house, at scale 1.
inline const Bounds kRoom{{-kEdge, -20, -kEdge}, {kEdge, 125, kEdge}};

/// The town's box of paints.
inline constexpr Color kRed = Color::Hex(0xff4d57), kOrange = Color::Hex(0xff9330), kYellow = Color::Hex(0xffd23a),
                       kGreen = Color::Hex(0x3fc85a), kTeal = Color::Hex(0x22c4b4), kBlue = Color::Hex(0x359bf5),
                       kPurple = Color::Hex(0x9d66f5), kPink = Color::Hex(0xff74b8), kCream = Color::Hex(0xfff3d8),
                       kWood = Color::Hex(0xc88a4c), kStone = Color::Hex(0xc3cbe0), kSlate = Color::Hex(0x4d5478),
                       kSand = Color::Hex(0xffe3a0), kWater = Color::Hex(0x3fc0f5);

/// The colours of the rainbow, round and round.
Color Paint(int index);
Color Pale(Color color);
Shape Patterned(Color color, Pattern pattern, float size, std::optional<Color> second = {});

/// What the districts are built with. A thing's position is the middle of its foot.
class Town {
public:
    explicit Town(FindKit& fittings);

    FindKit& kit;
    MapBuilder map;
    MapBuilder details;  ///< Small things and furniture, which are drawn only from nearby.

    /// A brainrot's place. It faces the square, from which the player most often comes.
    void Hide(Vec3 position) { kit.Marker(position, YawOf(-position)); }
    void Hide(const Site& site, Vec3 offset) { kit.Marker(site.Moved(offset).origin, site.yaw); }

    // These are solid.
    void Box(const Site& site, Vec3 foot, Vec3 size, Shape look);
    void Box(const Site& site, Vec3 foot, Vec3 size, Color color) { Box(site, foot, size, Shape{.color = color}); }
    /// A `taper` of 0 makes a cone.
    void Drum(Vec3 foot, float width, float height, Color color, float taper = 1);
    /// A pointed roof on four posts, with room for the player under it.
    void Canopy(Vec3 floor, float width, Color color);
    /// Four walls 1 thick around an empty middle.
    void Tub(const Site& site, Vec3 foot, Vec3 size, Color color);
    /// Two axles, `wheelbase` apart along the site's z.
    void Wheels(const Site& site, float width, float wheelbase);
    /// Low enough to jump.
    void Fence(const std::string& name, std::initializer_list<Vec3> corners);
    void Hedge(const Site& site, Vec3 foot, Vec3 size);
    void Trees(const std::vector<std::string>& names, std::initializer_list<Vec2> places, float scale = 1.3f);
    /// A gateway with the name of what lies behind it.
    void Gateway(const Site& site, const std::string& name, Color color);
    /// A bounce pad that lifts the player comfortably onto something `rise` higher.
    void Pad(Vec3 position, float rise);

    /// A path, a rug or a pool, laid on the ground.
    void Patch(const Site& site, Vec3 centre, Vec2 size, Shape look);
    /// A model of the scenery whose parts move. It has no collider.
    void Animated(const std::string& name, Vec3 position, float yaw, float scale);
};

void AddLand(Town& town);
void AddSquare(Town& town);
void AddStreets(Town& town);
void AddCastle(Town& town);
void AddFarm(Town& town);
void AddPark(Town& town);
void AddGardens(Town& town);
void AddFairground(Town& town);
void AddRailway(Town& town);
void AddHarbour(Town& town);
void AddBeach(Town& town);
void AddSky(Town& town);

}  // namespace content::town
