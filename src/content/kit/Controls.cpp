/*
 * Assembles the controls that show or take a value. Each function puts the control's component on
 * a node, builds its looks below that node, and stores the moving parts in the component's fields,
 * such as fill, knob, thumb or handle. Groove, Bar and Knob are the shared looks, and AddKey ties
 * each key of the keyboard to the text field it types into.
 */
#include "content/kit/Controls.h"

#include "content/kit/Art.h"
#include "content/kit/Buttons.h"

namespace content::kit {
namespace {

constexpr Color kTrack = Color::Hex(0x2c3596);
constexpr float kRim = 6;
constexpr float kUsualBarHeight = 50;

ui::RectTransform& BoxOf(const Component& component) {
    return component.Require<ui::RectTransform>();
}

/// An outlined groove with round ends; returns its inside.
Object& Groove(Parent parent) {
    return Plate(Plate(parent, "rim", Fill(), kInk), "track", Fill(kRim), kTrack).GetObject();
}

ui::Image& Bar(Parent parent, std::string name, Color color) {
    ui::Image& bar = art::Paint(Node(parent, std::move(name)), art::kBar, color);
    // The shine covers the height from 58% to 86% of the bar and stops 14 units short of each end.
    Plate(bar, "gloss", {{0, 0.58f}, {1, 0.86f}, kCentre, {0, 0}, {-28, 0}}, kWhite.WithAlpha(0.45f));
    return bar;
}

ui::RectTransform& Knob(Parent parent, std::string name, float size) {
    return BoxOf(art::Paint(Node(parent, std::move(name), Sized(Vec2(size))), art::kRound));
}

/// '<' is the backspace.
void AddKey(Object& keyboard, char key, const Box& box, ui::TextField& field) {
    const std::string typed(1, key);
    const bool erases = key == '<';
    const std::string name = erases ? "Backspace" : key == ' ' ? "Space" : typed;
    const std::string caption = erases ? "Del" : key == ' ' ? name : typed;
    const ButtonStyle style{.text = caption, .color = erases ? kRed : kCard};
    // The text and the flag are copied into the handler, as they are gone by the time of a tap.
    // The field is held by reference.
    Button(keyboard, "key" + name, box, style).button.onClick.Connect(field, [&field, typed, erases] {
        erases ? field.Backspace() : field.Type(typed);
    });
}

}  // namespace

ui::Slider& ProgressBar(Parent parent, std::string name, const Box& box, Color color) {
    Object& object = Node(parent, std::move(name), box);
    object.Add<ui::CanvasGroup>().blocksRaycasts = false;
    auto& slider = object.Add<ui::Slider>();
    slider.fill = BoxOf(Bar(Groove(object), "fill", color));
    // The fill is never narrower than the groove is high, so its round ends keep their shape at
    // small values: 50 - 2 * 6 = 38 for a bar of the usual height.
    slider.shortestFill = art::HeightOf(box, kUsualBarHeight) - 2 * kRim;
    return slider;
}

ui::Toggle& Toggle(Parent parent, std::string name, const Box& box, bool isOn) {
    const float height = art::HeightOf(box, 96);
    Object& object = Node(parent, std::move(name), box);
    auto& toggle = object.Add<ui::Toggle>(isOn);
    art::AddClickSound(object);
    Object& track = Groove(object);
    const float captionSize = height * 0.36f;
    // The word stands to the right of the place the knob takes when off, and "ON" to the left of
    // its other place. The green bar is added later and so covers this word while it shows.
    Label(track, "off", Inset(height - kRim, 0, 12, 0), "OFF", {.size = captionSize, .color = kGrey});
    const ui::Image& on = Bar(track, "onLook", kGreen);
    Label(on, "on", Inset(12, 0, height - kRim, 0), "ON", {.size = captionSize});
    // A group on the bar takes in its child too, so the green and the word "ON" can be shown or
    // hidden as one.
    toggle.onLook = on.GetObject().Add<ui::CanvasGroup>();
    toggle.knob = Knob(object, "knob", height * 1.08f);
    // The way from the middle to either end: (200 - 96) / 2 = 52 for a 200x96 switch. The box
    // needs a fixed width, since sizeDelta.x is not the width of one that stretches.
    toggle.knobTravel = (box.sizeDelta.x - height) / 2;
    return toggle;
}

ui::TextField& TextField(Parent parent, std::string name, const Box& box, std::string placeholder) {
    Object& object = Well(parent, std::move(name), box).GetObject();
    auto& field = object.Add<ui::TextField>();
    field.pressedScale = 0.98f;
    // Shared by the placeholder and the label, so that typed text appears where the hint stood.
    const Box line = Inset(28, 10, 28, 10);
    field.placeholder =
        Label(object, "placeholder", line, std::move(placeholder), {.color = kSoftText.WithAlpha(0.55f)}).GetObject();
    field.label = Label(object, "label", line, "", {.size = kLargeSize});
    return field;
}

Object& Keyboard(Parent parent, std::string name, const Box& box, ui::TextField& field) {
    // A character that is repeated makes one wider key.
    const std::vector<std::string_view> rows{"1234567890", "QWERTYUIOP", "ASDFGHJKL<", "ZXCVBNM   "};
    Object& keyboard = Node(parent, std::move(name), box);
    // The first row sets the number of columns, so the others must be as long: here 10 by 4 cells.
    const Vec2 cells(rows.front().size(), rows.size());
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0, end = 0; column < rows[row].size(); column = end) {
            const char key = rows[row][column];
            // A key ends at the last place of its character in the row. The spaces at columns 7 to
            // 9 give an end of 10 and so one key three cells wide. Repeats must stand side by
            // side, or the characters between them would be skipped.
            end = rows[row].find_last_of(key) + 1;
            // Rows are listed from the top but shares count from the bottom, so the row is
            // flipped: Q, in row 1 and column 0, gets (0, 0.5) to (0.1, 0.75).
            Box place = Share(Vec2(column, rows.size() - row - 1) / cells, Vec2(end, rows.size() - row) / cells);
            place.sizeDelta = {-6, -2};
            AddKey(keyboard, key, place, field);
        }
    }
    return keyboard;
}

ui::ScrollList& ScrollList(Parent parent, std::string name, const Box& box) {
    const ui::Image& well = Well(parent, name + "Well", box);
    auto& list = Node(well, std::move(name), Inset(0, 10, 0, 8)).Add<ui::ScrollList>();
    // Hung from the top edge with its pivot there, so that the content grows downwards as its
    // height is set. The -40 leaves 20 units free at each side.
    list.content = Node(list, "content", {kTopLeft, kTopRight, kTop, {0, 0}, {-40, 0}}).Require<ui::RectTransform>();
    list.padding = 6;
    // The rail takes up the strip from 7 to 17 units off the right edge, inside the margin that
    // the content leaves free.
    Object& rail = Node(list, "rail", {kBottomRight, kTopRight, kRightSide, {-7, 0}, {10, -36}});
    list.thumb = BoxOf(Plate(rail, "thumb", Fill(), kWhite.WithAlpha(0.6f)));
    return list;
}

ui::Joystick& Joystick(Parent parent, std::string name, const Box& box) {
    constexpr float kReach = 60;
    const float size = art::HeightOf(box, 340);
    // The stick's node is 60 larger on every side, 460 for a box of 340, to catch touches around
    // it. The base below is inset by the same 60 and so keeps the size that was asked for.
    auto& stick = Node(parent, std::move(name), art::Centred(box, kReach)).Add<ui::Joystick>();
    art::Paint(Node(stick, "base", Fill(kReach)), art::kStickBase);
    stick.handle = Knob(stick, "handle", size * 0.46f);
    // How far the handle may go from the middle: 108.8 for a size of 340. With its own radius of
    // 78.2 it then reaches 187, a little past the base's edge at 170.
    stick.range = size * 0.32f;
    return stick;
}

}  // namespace content::kit
