#pragma once

#include "engine/ui/Button.h"

namespace engine::ui {

/// One line of typed text. A tap gives it the keyboard; a tap on another field takes that away.
class TextField : public Selectable {
public:
    std::string text;            ///< May be written directly, past the limit.
    size_t characterLimit = 24;  ///< In bytes.
    bool focusOnEnable = false;

    Ref<Text> label;          ///< Shows the text and the caret.
    Ref<Object> placeholder;  ///< Active while there is no text.

    Signal<std::string> onSubmit;

    void Focus();
    bool IsFocused() const;
    void Type(std::string_view typed);
    void Backspace();
    void Submit() { onSubmit.Emit(std::string(text)); }

protected:
    void OnCreate() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override { Focus(); }
};

}  // namespace engine::ui
