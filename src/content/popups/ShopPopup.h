#pragma once

namespace content {

/// The shop, with its rows and its preview stage.
void RegisterShopPopup();

}  // namespace content
