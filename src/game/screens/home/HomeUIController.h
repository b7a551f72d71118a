#pragma once

#include "game/core/BaseCustomUIView.h"
#include "game/core/GameConstants.h"
#include "game/core/Singleton.h"

namespace game {

/// The tag of the canvas that a scene's views go on.
std::string MainCanvasTag();

/// The full-screen view that carries the `HomeViewController`.
class HomeUiView : public BaseCustomUIView {
public:
    std::string ViewId() const override { return GameConstants::HOME_VIEW; }

protected:
    void OnBackPressed() override;
};

/// Loads the home view onto the scene's main canvas, registers it and shows it.
class HomeUIController : public Component {
protected:
    void Start() override;

private:
    Task<> Processing();
    Task<> LoadViews();
    Task<> ShowHomeView();
};

/// Switches the views under its object, all at once.
class UIViewManager : public Singleton<UIViewManager> {
public:
    void ActiveView(bool isShow);
};

}  // namespace game
