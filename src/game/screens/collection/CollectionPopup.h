#pragma once

#include "game/screens/collection/CollectionCellItem.h"
#include "game/screens/common/CellListPopup.h"

namespace game {

/// The collection book: the kinds of one variant at a time, and how many of them the player has had. On a find map it
/// tells what has been found there instead.
class CollectionPopup : public CellListPopup<CollectionCellItem, BrainRootConfig, 4> {
public:
    static constexpr const char* kName = GameConstants::POPUP_COLLECT_NAME;

    CollectionPopup() : CellListPopup({.pausesPlay = true}) {}

    Ref<ui::Button> closeButton;
    std::map<BrainRootSource, Ref<ui::Button>> filterButtons;
    Ref<ui::Text> processCollectedText;
    Ref<ui::Slider> processBar;

    void OnHide();

protected:
    void Start() override;
    void OnShowStart() override { ShowSource(BrainRootSource::Normal); }
    void OnHidden() override { OnHide(); }

private:
    void ShowSource(BrainRootSource source);
    void ShowCount(int collected, int total);
};

}  // namespace game
