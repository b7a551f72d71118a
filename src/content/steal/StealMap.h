#pragma once

namespace engine {
class Scenery;
}

namespace content::steal {

/// The ground, the walls and the dressing of the main mode's map. Gives the ground.
engine::Scenery& AddMap();

}  // namespace content::steal
