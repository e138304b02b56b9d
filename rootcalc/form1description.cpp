/*
 * Describes the equation window as data: its caption, size and three controls. The description is
 * a function-local static, built on the first call and returned by reference from then on. Form1
 * looks its controls up by the names given here.
 */
#include "form1description.h"

using namespace forms;

const WindowDescription &form1Description()
{
    static const WindowDescription description{
        .caption = "решение квадратных уравнений", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 1680, .top = 360, .width = 1335, .height = 495,
             .caption = "x1", .tabIndex = 0},
            {.kind = Kind::CommandButton, .name = "Command2", .left = 1680, .top = 1080, .width = 1335, .height = 615,
             .caption = "x2", .tabIndex = 1},
            {.kind = Kind::Label, .name = "Label1", .left = 360, .top = 1920, .width = 4095, .height = 615,
             .caption = "", .tabIndex = 2},
        }};
    return description;
}
