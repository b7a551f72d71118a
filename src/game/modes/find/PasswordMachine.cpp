/*
 * Collects digits from the keys of a keypad and compares them with the code. `NumberModel` turns a
 * press into a call on its machine, which keeps the entry and redraws the display after each
 * change.
 */
#include "game/modes/find/PasswordMachine.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/modes/find/FindTheBrainrotManager.h"

namespace game {
namespace {

constexpr float kPressedKeyScale = 0.8f;
constexpr float kKeySpringSeconds = 0.2f;

}  // namespace

void PasswordMachine::PressNumber(int number) {
    if (_inputPassword.size() >= maxLength) return;
    _inputPassword += std::to_string(number);
    UpdateDisplay();
}

void PasswordMachine::CheckPassword() {
    // An empty or partial entry counts as wrong. A right one is kept, so another OK sends the
    // signal again.
    if (_inputPassword == correctPassword) {
        log::Info("✔ Correct Password");
        if (model) model->SetActive(false);
        onCorrectPassword.Emit();
    } else {
        log::Info("✘ Wrong Password");
        onWrongPassword.Emit();
        ClearPassword();
    }
}

void PasswordMachine::ClearPassword() {
    _inputPassword.clear();
    UpdateDisplay();
}

void PasswordMachine::UpdateDisplay() {
    // Pads with stars on the right: an entry of 12 with four places shows 12**.
    displayText->text = fmt::format("{:*<{}}", _inputPassword, maxLength);
}

void NumberModel::OnColliderPressed() {
    if (!machine) return;
    if (keyType == KeypadKey::OK) {
        machine->CheckPassword();
    } else if (keyType == KeypadKey::Clear) {
        machine->ClearPassword();
    } else {
        // Relies on Num0 to Num9 being the first enumerators, with values 0 to 9.
        machine->PressNumber(static_cast<int>(keyType));
    }
    FindTheBrainrotManager::Instance()->PlayFindSoundBrainzot();
    GetObject().SetLocalScale(kPressedKeyScale);
    _give.Replace(tween::Scale(GetObject(), 1, kKeySpringSeconds).Eased(Ease::OutBack));
}

}  // namespace game
