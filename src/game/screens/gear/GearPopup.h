#pragma once

#include "game/screens/common/CellListPopup.h"
#include "game/screens/gear/GearCellItem.h"

namespace game {

/// Lists the gear, of which the player holds one piece or none.
class GearPopup : public CellListPopup<GearCellItem, GearConfig, 1> {
public:
    static constexpr const char* kName = GameConstants::POPUP_GEAR_NAME;

    GearPopup() : CellListPopup({.pausesPlay = true, .showsRectangle = true}) {}

    Ref<ui::Button> closeButton;

    void OnHide();

protected:
    void Start() override;
    void OnShowStart() override;
    void OnHidden() override { OnHide(); }
};

}  // namespace game
