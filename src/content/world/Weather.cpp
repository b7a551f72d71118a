/*
 * Sets up one "Weather" object whose VfxForMap component receives the skies, the sun, the floor to
 * recolour and three particle systems. It reads the current RenderSettings while it runs, so a sky
 * or sun set afterwards does not reach the component through here.
 */
#include "content/world/Weather.h"

#include "content/kit/Theme.h"
#include "content/world/Effects.h"
#include "engine/graphics/Scenery.h"
#include "game/world/area/VfxForMap.h"

namespace content {
namespace {

using namespace game;

// The sprite's name also names the effect's object.
ParticleSystem& AddWeatherParticles(Object& parent, const char* sprite, Vec3 drift, Spread size,
                                    std::vector<Color> colors, float rate) {
    return effects::Add(parent, sprite, effects::Weather(sprite, drift, size, std::move(colors), rate));
}

}  // namespace

void AddWeather(Scenery& ground, float frost) {
    Object& object = Object::Create("Weather");
    auto& weather = object.Add<VfxForMap>();
    weather.skySpeed = 0.4f;
    weather.sun = RenderSettings::Current().sun;
    weather.materials = {RenderSettings::Current().sky, Sky::Night(), Sky::Overcast()};
    weather._floorMeshRenderers = {ground};
    // Frost is the opacity of the coat's colour, and only the second floor material gets it; the
    // others keep what the component gave them.
    weather._floorMaterials[1].coat = Color::Hex(0xd8e8ff, frost);
    weather.snowPS = AddWeatherParticles(object, "snowflake", {1, -8, 0}, {0.6f, 1.2f}, {kWhite}, 170);
    weather.firePS = AddWeatherParticles(object, "flame", {1, 7, 0}, {0.7f, 1.5f},
                                         {Color::Hex(0xffc42e), Color::Hex(0xff7a1f), Color::Hex(0xff4a1f)}, 100);
    weather.musicPS = AddWeatherParticles(object, "note", {0, 4, 0}, {1.3f, 2.2f},
                                          {kit::kPink, kit::kPurple, kit::kBlue, kit::kYellow}, 55);
}

}  // namespace content
