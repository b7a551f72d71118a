#pragma once

namespace content {

/// The toast and the warning.
void RegisterMessagePopups();

}  // namespace content
