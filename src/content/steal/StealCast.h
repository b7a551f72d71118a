#pragma once

// Who and what stands about on the main mode's map. Add both before the navigation mesh is baked.
namespace content::steal {

/// The boss and the four rivals.
void AddCast();
/// The wishing wells, the statue, the bystanders and the bounce pad.
void AddAttractions();

}  // namespace content::steal
