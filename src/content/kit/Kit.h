#pragma once

/// The themed pieces from which every screen is put together. Each adds a named child to its parent and returns the
/// component that a field will hold, so name it after that field.
///
///     kit::RegisterPopup<GiftPopup>([](Object& root) {
///         const kit::PopupFrame frame = kit::Popup(root, {.title = "Gift", .size = {900, 640}});
///         auto& popup = root.Add<GiftPopup>();
///         popup.closeButton = frame.closeButton;
///         popup.icon = kit::Icon(frame.body, "icon", kit::At(kit::kTop, {0, 0}, {240, 240}), "gift");
///         Object& row = kit::Row(frame.body, "buttons", kit::BottomStrip(130));
///         popup.freeButton = kit::AdButton(row, "freeButton", kit::Sized({340, 130}), "Free").button;
///         const kit::LabelledButton buy = kit::CoinButton(row, "coinButton", kit::Sized({340, 130}), "500");
///         popup.coinButton = buy.button;
///         popup.coinText = buy.label;
///     });

#include "content/kit/Basics.h"
#include "content/kit/Buttons.h"
#include "content/kit/Controls.h"
#include "content/kit/Placement.h"
#include "content/kit/Screens.h"
#include "content/kit/Theme.h"
