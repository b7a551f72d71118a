#pragma once

#include "engine/core/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"

namespace game {

using namespace engine;

class ButtonGroupController;

/// One tab of a `ButtonGroupController`. Its template binds `OnClick` to the button.
class SelectableButton : public Component {
public:
    Ref<ui::Image> backgroundImage;
    Sprite normalSprite;
    Sprite selectedSprite;
    Ref<ButtonGroupController> group;

    void Init(ButtonGroupController& groupController);
    void SetSelected(bool isSelected);
    void OnClick();
};

/// A row of tabs of which exactly one is selected, at first the first.
class ButtonGroupController : public Component {
public:
    std::vector<Ref<SelectableButton>> buttons;
    Ref<SelectableButton> currentSelected;

    void OnButtonClicked(SelectableButton& clickedButton);

protected:
    void OnCreate() override;
};

}  // namespace game
