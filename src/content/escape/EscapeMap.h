#pragma once

namespace engine {
class Scenery;
}

namespace content::escape {

/// The beach, the lane with its banks and shelters, the sea and the horizon. Gives the scenery that the ground is part
/// of.
engine::Scenery& AddMap();

}  // namespace content::escape
