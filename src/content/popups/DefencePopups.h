#pragma once

namespace content {

/// The offers of the shield pad and the lock pad.
void RegisterDefencePopups();

}  // namespace content
