#pragma once

#include <map>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/Fwd.h"
#include "game/data/BrainRootConfig.h"

namespace game {

/// One kind of brainrot in the collection: its picture and income once collected, a silhouette and a lock before.
class CollectionCellItem : public Component {
public:
    /// The scale at which both pictures rest.
    static constexpr float kIconScale = 0.35f;

    Ref<ui::Button> button;
    Ref<ui::Image> visual, hideVisual;
    Ref<ui::Image> bg;
    Ref<Object> information, lockView;  ///< Shown once it is collected, and until then.
    Ref<ui::Text> textInformation;      ///< Its parent is hidden in find mode, where nothing earns.
    std::map<BrainRootSource, Sprite> spritesBG;
    Sprite otherBG;  ///< For the variants that `spritesBG` leaves out.
    AudioClip soundClick;

    void SetData(const BrainRootConfig* config);

protected:
    void Start() override;

private:
    /// Swells both pictures to this scale and lets them back.
    void Pop(float scale);

    Handle _pop;
};

}  // namespace game
