#pragma once

namespace content {

/// "Brainrot/<Source>/<id>", for every row of the brainrot tables.
void RegisterBrainrotTemplates();

}  // namespace content
