#pragma once

#include "content/kit/Basics.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchZone.h"

namespace content::kit {

/// A bar about 50 high that shows its `value` and takes no fingers. Add a `Label` to it for a caption.
ui::Slider& ProgressBar(Parent parent, std::string name, const Box& box, Color color = kGreen);
/// An on/off switch, about 200x96.
ui::Toggle& Toggle(Parent parent, std::string name, const Box& box, bool isOn = true);

/// About 100 high.
ui::TextField& TextField(Parent parent, std::string name, const Box& box, std::string placeholder);
/// On-screen keys, about 1100x400, that type into `field`. They are named "keyA", "key7", "keySpace" and
/// "keyBackspace".
Object& Keyboard(Parent parent, std::string name, const Box& box, ui::TextField& field);

/// A recycling list in a well, with a scroll bar. Rows get its width less 20 units at each side.
ui::ScrollList& ScrollList(Parent parent, std::string name, const Box& box);

/// The stick, in a square box of about 340; it also answers a little way around that.
ui::Joystick& Joystick(Parent parent, std::string name, const Box& box);

}  // namespace content::kit
