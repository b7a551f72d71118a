#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/data/ItemConfigs.h"

namespace game {

/// One piece of gear in the list, with the button that suits its state: get it, equip it or take it off.
class GearCellItem : public Component {
public:
    Ref<Object> content;
    Ref<ui::Image> visual;
    Ref<ui::Text> name, discription, priceCoin;
    Ref<Object> tick, notUseGear;  ///< Shown while it is equipped, and while it is not.
    Ref<ui::Button> quitButton, equipButton, freeButton;
    Ref<ui::Button> coinButton;  ///< Works, but no state shows it: gear is offered for ads alone.
    AudioClip soundClick, soundPurchase;

    void SetData(const GearConfig* config);

protected:
    void Start() override;

private:
    void Refresh();
    void EquipButton();
    void QuitButton();
    void FreeButton();
    void CoinButton();
    void Grant(int idGear) const;

    const GearConfig* _config = nullptr;
};

}  // namespace game
