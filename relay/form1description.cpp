/*
 * Builds the window's description on the first call and returns the same object afterwards; the
 * control names must match the strings that Form1 passes to control().
 */
#include "form1description.h"

using namespace forms;

const WindowDescription &form1Description()
{
    static const WindowDescription description{
        .caption = "Form1", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 360, .top = 240, .width = 2415, .height = 855,
             .caption = "переход на 2 форму", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 2160, .top = 1560, .width = 1335, .height = 855,
             .caption = "Label1", .tabIndex = 1},
        }};
    return description;
}
