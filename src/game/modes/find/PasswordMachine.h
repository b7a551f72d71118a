#pragma once

#include "game/world/Fwd.h"

namespace game {

/// A keypad in the world, whose code takes an object away. Nothing of it is saved.
class PasswordMachine : public Component {
public:
    std::string correctPassword = "5392";
    size_t maxLength = 4;
    Ref<ui::Text> displayText;
    Ref<Object> model;  ///< What the right code hides.
    Signal<> onCorrectPassword, onWrongPassword;

    /// Ignored when the entry is full.
    void PressNumber(int number);
    /// The right code stays on the display; a wrong one is cleared.
    void CheckPassword();
    void ClearPassword();
    void UpdateDisplay();

protected:
    void Start() override { ClearPassword(); }

private:
    std::string _inputPassword;
};

enum class KeypadKey { Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9, OK, Clear };

/// One key of a keypad, pressed through the collider on its object.
class NumberModel : public Component {
public:
    Ref<PasswordMachine> machine;
    KeypadKey keyType = KeypadKey::Num0;

    void OnColliderPressed() override;

private:
    Handle _give;
};

}  // namespace game
