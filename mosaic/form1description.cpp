/*
 * Describes the mosaic window as data: one static table with the place, text, font and start state
 * of each control, which the Form1 constructor hands to its base class. Small helpers fill in what
 * cells, pieces and buttons have in common, so the table gives just what differs. The names and
 * indexes must match those that form1.h looks up.
 */
#include "form1description.h"

using namespace forms;

namespace {

const FontDescription courier195Bold{"Courier", 19.5, true, 204};
const FontDescription sansSerif825Bold{"MS Sans Serif", 8.25, true, 204};
const FontDescription sansSerif975Bold{"MS Sans Serif", 9.75, true, 204};

// Cells are 2055 by 1815 but are placed 2040 and 1800 apart, so neighbours overlap by 15 and their
// borders meet: cell 0 ends at 4200 + 2055 = 6255, while cell 2 begins at 6240.
ControlDescription cell(qint16 index, int left, int top)
{
    return {.kind = Kind::Image, .name = "Image2", .index = index,
            .left = left, .top = top, .width = 2055, .height = 1815,
            .borderStyle = FixedSingle, .stretch = true, .picture = emptyCellDesignPicture};
}

// Pieces share one row, and the table places them 1440 apart: at a width of 1215 that leaves gaps
// of 225.
ControlDescription piece(qint16 index, int left, const char *picture)
{
    return {.kind = Kind::Image, .name = "Image3", .index = index,
            .left = left, .top = 4920, .width = 1215, .height = 1215,
            .borderStyle = FixedSingle, .stretch = true, .picture = picture};
}

ControlDescription button(const char *name, int left, int top, const char *caption,
                          const char *toolTip, int tabIndex)
{
    // The initialisers must stay in the order in which the struct declares its members; members
    // left out take their defaults.
    return {.kind = Kind::CommandButton, .name = name,
            .left = left, .top = top, .width = 1455, .height = 375,
            .caption = caption, .font = sansSerif975Bold, .tabIndex = tabIndex, .toolTip = toolTip};
}

} // namespace

const WindowDescription &form1Description()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Label2 starts hidden with a placeholder caption, which Command4_Click replaces when
    // it shows the label. Timer1 starts disabled for the same reason: the help handler enables it.
    static const WindowDescription description{
        .caption = "Form1", .width = 10455, .height = 6600, .startUpPosition = 3,
        .backColor = 0x00FFFFFF,
        .controls = {
            {.kind = Kind::Label, .name = "Label1", .left = 240, .top = 120, .width = 10215, .height = 615,
             .caption = "Собери картинку по образцу!", .font = courier195Bold, .foreColor = 0x00000080,
             .backStyle = Transparent, .alignment = Center, .tabIndex = 0},
            {.kind = Kind::Image, .name = "Image1", .left = 720, .top = 960, .width = 2295, .height = 2295,
             .borderStyle = FixedSingle, .stretch = true, .picture = ":/pictures/sample.bmp"},
            cell(0, 4200, 840),
            cell(1, 4200, 2640),
            cell(2, 6240, 840),
            cell(3, 6240, 2640),
            piece(0, 480, ":/pictures/piece0.bmp"),
            piece(1, 1920, ":/pictures/piece1.bmp"),
            piece(2, 3360, ":/pictures/piece2.bmp"),
            piece(3, 4800, ":/pictures/piece3.bmp"),
            {.kind = Kind::Label, .name = "Label2", .left = 240, .top = 3480, .width = 3735, .height = 975,
             .caption = "Label1", .font = sansSerif825Bold, .visible = false, .tabIndex = 4},
            button("Command1", 8160, 5760, "Выход", "Выход из программы", 1),
            button("Command2", 6360, 5760, "Проверка", "Проверить результат", 2),
            button("Command3", 8160, 5160, "Сброс", "Начать сначала", 3),
            button("Command4", 6360, 5160, "Справка", "Что делать", 5),
            {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 8000},
        }};
    return description;
}
