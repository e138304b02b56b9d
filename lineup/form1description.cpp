/*
 * Describes the quiz window as data: one record per control with its place, text, colors and
 * starting state. Small builders fill in what the members of a repeated group share, and the
 * window's description lists their results together with the single controls. Form1 asks for its
 * controls by name, so the names and the number of indexes here have to agree with its members.
 */
#include "form1description.h"

using namespace forms;

namespace {

const FontDescription sansSerif975Bold{"MS Sans Serif", 9.75, true, 204};
const FontDescription sansSerif12Bold{"MS Sans Serif", 12, true, 204};

// The low byte holds red and the third byte blue, the reverse of Qt's usual order: darkRed has its
// 0x80 at the bottom, blue its 0xC0 two bytes higher.
constexpr quint32 lightYellow = 0x00C0FFFF;
constexpr quint32 blue = 0x00C00000;
constexpr quint32 darkRed = 0x00000080;
constexpr quint32 highlight = 0x8000000D;
constexpr quint32 highlightedText = 0x8000000E;

// The caption must equal the text Label2_MouseDown stores for the same index, since a check
// compares the slots with these captions.
ControlDescription word(qint16 index, int top, const char *caption, int tabIndex)
{
    return {.kind = Kind::Label, .name = "Label2", .index = index,
            .left = 5520, .top = top, .width = 1815, .height = 375,
            .caption = caption, .font = sansSerif12Bold, .foreColor = blue, .backColor = lightYellow,
            .borderStyle = FixedSingle, .tabIndex = tabIndex};
}

// Here left and top count from the corner of Frame1, not from that of the window.
ControlDescription number(qint16 index, int top, const char *caption, int tabIndex)
{
    return {.kind = Kind::Label, .name = "Label3", .index = index, .container = "Frame1",
            .left = 120, .top = top, .width = 375, .height = 375,
            .caption = caption, .font = sansSerif975Bold, .foreColor = highlightedText, .backColor = highlight,
            .alignment = Center, .tabIndex = tabIndex};
}

// No caption is given, so a slot starts empty. Slot 1 spans 240 to 735 and slot 2 begins at 840,
// which leaves 105 twips, or 7 pixels, where a drop hits neither.
ControlDescription slot(qint16 index, int top, int tabIndex)
{
    return {.kind = Kind::Label, .name = "Label4", .index = index, .container = "Frame1",
            .left = 600, .top = top, .width = 2775, .height = 495,
            .font = sansSerif12Bold, .foreColor = highlight, .backColor = lightYellow,
            .borderStyle = FixedSingle, .tabIndex = tabIndex};
}

ControlDescription button(const char *name, int left, const char *caption, bool enabled, int tabIndex)
{
    return {.kind = Kind::CommandButton, .name = name,
            .left = left, .top = 4920, .width = 1455, .height = 495,
            .caption = caption, .enabled = enabled, .tabIndex = tabIndex};
}

} // namespace

// The description is built on the first call and kept until the program exits, so the returned
// reference stays valid for a window made at any time.
const WindowDescription &form1Description()
{
    static const WindowDescription description{
        .caption = "Form1", .width = 9030, .height = 5640, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::Label, .name = "Label1", .left = 1680, .top = 360, .width = 5415, .height = 735,
             .caption = "Расположи объекты в хронологическом порядке их появления", .font = sansSerif12Bold,
             .alignment = Center, .tabIndex = 0},
            word(0, 1680, "компьютер", 1),
            word(1, 2280, "счёты", 2),
            word(2, 2880, "калькулятор", 3),
            word(3, 3480, "абак", 4),
            {.kind = Kind::Frame, .name = "Frame1", .left = 600, .top = 1320, .width = 3735, .height = 2895,
             .visible = false, .enabled = false, .tabIndex = 5},
            number(0, 360, "1", 6),
            number(1, 960, "2", 7),
            number(2, 1560, "3", 8),
            number(3, 2160, "4", 9),
            slot(0, 240, 10),
            slot(1, 840, 11),
            slot(2, 1440, 12),
            slot(3, 2040, 13),
            button("Command1", 480, "Пуск", true, 14),
            button("Command2", 4560, "Проверка", false, 15),
            button("Command3", 6600, "Выход", true, 16),
            {.kind = Kind::Label, .name = "Label5", .left = 4920, .top = 4080, .width = 2175, .height = 615,
             .caption = "Количество верных ответов", .font = sansSerif975Bold, .foreColor = darkRed,
             .borderStyle = FixedSingle, .alignment = Center, .visible = false, .tabIndex = 17},
            {.kind = Kind::Label, .name = "Label6", .left = 7440, .top = 4080, .width = 855, .height = 615,
             .font = sansSerif12Bold, .foreColor = darkRed,
             .borderStyle = FixedSingle, .alignment = Center, .visible = false, .tabIndex = 18},
            button("Command4", 2520, "Сброс", false, 19),
        }};
    return description;
}
