#pragma once

#include "game/world/Fwd.h"

namespace game {

/// The gear models of a skin, of which the equipped one shows.
class PlayerUseGear : public Component {
public:
    std::vector<Ref<Object>> gears;  ///< By gear id less 1, all under one container.
    Ref<Object> spine;
    Ref<Object> rootModel;  ///< The wing anchor that hangs on this skin, if any.

    /// Shows the gear of that id and hits with it from now on. -1 shows none and keeps `GearCurrent`.
    void ActivateGear(int indexGear);
    void DeactivateGear();
    /// The model that hits come from: the first, until one has been equipped.
    Ref<Object> GearCurrent() const { return _gearCurrent; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Object> _gearCurrent;
};

}  // namespace game
