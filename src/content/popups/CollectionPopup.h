#pragma once

namespace content {

/// The collection book and its row.
void RegisterCollectionPopup();

}  // namespace content
