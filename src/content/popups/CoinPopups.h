#pragma once

namespace content {

/// The rebuild and the timed bonus.
void RegisterCoinPopups();

}  // namespace content
