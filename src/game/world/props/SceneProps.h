#pragma once

#include "game/world/Fwd.h"

// The small props of the play scenes.
namespace game {

/// A statue of a skin, which is offered for an ad to a player who steps up to it. Review mode hides it.
class SkinPlaced : public Component {
public:
    int skinID = 1;
    Ref<Object> root;  ///< Where the model stands.

    void OnTriggerEnter(Collider& other) override;

protected:
    void Start() override { Initializing(); }

private:
    void Initializing();
};

/// A bystander who wears one of several outfits. The models are its children.
class CharacterDeco : public Component {
public:
    std::vector<Ref<Object>> characters, wings, pets;
    bool isRandom = false;  ///< Shows one model of each list; otherwise none.

protected:
    void Start() override;
};

/// A pulsing marker whose first child shows while the player is near.
class ClickTUT : public Component {
public:
    static constexpr float kShowDistance = 20;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<ThirdPersonController> _player;
};

/// Something that deals and takes damage.
class ICombatEntity {
public:
    virtual ~ICombatEntity() = default;
    virtual void TakeDamage(ICombatEntity& /*sender*/, float /*damage*/) {}
    virtual void Damage(ICombatEntity& /*sender*/, float /*damage*/) {}
};

}  // namespace game
