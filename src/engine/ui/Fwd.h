#pragma once

/// The names of the UI's components, for headers that only hold `Ref`s to them.
namespace engine::ui {

class Button;
class Canvas;
class CanvasGroup;
class Image;
class Joystick;
class Popup;
class RectTransform;
class ScrollList;
class ScrollView;
class Selectable;
class Slider;
class Text;
class TextField;
class Toggle;
class TouchZone;
class View;
class Widget;
struct Pointer;

}  // namespace engine::ui
