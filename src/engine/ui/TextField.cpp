/*
 * Keeps at most one field focused by holding a single shared reference, and feeds that field what
 * the keyboard sends. Each field listens to all typed text and keys, and drops them unless the
 * shared reference names it. Edits change `text` alone; the label and placeholder are brought in
 * line once per `LateUpdate`.
 */
#include "engine/ui/TextField.h"

#include "engine/core/RunLocal.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

struct KeyboardFocus {
    Ref<TextField> field;
};

bool IsContinuationByte(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

void TextField::OnCreate() {
    input::OnText().Connect(*this, [this](const std::string& typed) {
        if (IsFocused()) Type(typed);
    });
    input::OnKey().Connect(*this, [this](input::Key key, bool down) {
        if (!down || !IsFocused()) return;
        if (key == input::Key::Backspace) Backspace();
        if (key == input::Key::Enter) Submit();
    });
}

void TextField::OnEnable() {
    if (focusOnEnable) Focus();
}

// The keyboard is dismissed only by the field that has it. Otherwise disabling some other field
// would close it under the one being typed in.
void TextField::OnDisable() {
    Selectable::OnDisable();
    if (!IsFocused()) return;
    RunLocal<KeyboardFocus>().field = nullptr;
    input::RequestTextInput(false);
}

void TextField::LateUpdate() {
    // The caret goes into the label only, so `text` and what is submitted never contain it.
    if (label) label->text = IsFocused() && !text.empty() ? text + "|" : text;
    if (placeholder) placeholder->SetActive(text.empty());
}

// Overwriting the shared reference is enough to take focus from the previous field, since
// `IsFocused` compares against it.
void TextField::Focus() {
    RunLocal<KeyboardFocus>().field = *this;
    input::RequestTextInput(true);
}

bool TextField::IsFocused() const {
    return RunLocal<KeyboardFocus>().field == this;
}

void TextField::Type(std::string_view typed) {
    std::string next = text;
    for (const char byte : typed) {
        // The cast matters where `char` is signed: the bytes of a non-ASCII character would be
        // negative there and be dropped as control characters.
        if (static_cast<unsigned char>(byte) >= ' ') next += byte;
    }
    // The cut moves back to the start of a character, so UTF-8 is not split. With 23 bytes present
    // and a limit of 24, typing a two-byte character leaves 23. At full length the loop reads the
    // string's terminating zero, which is no continuation byte.
    size_t length = std::min(next.size(), characterLimit);
    while (length > 0 && IsContinuationByte(next[length])) --length;
    next.resize(length);
    text = std::move(next);
}

void TextField::Backspace() {
    if (text.empty()) return;
    while (text.size() > 1 && IsContinuationByte(text.back())) text.pop_back();
    text.pop_back();
}

}  // namespace engine::ui
