/*
 * Holds the layout of the last window in a static object, so the returned reference stays valid
 * after the call; Form3 finds its button and label by the names given here.
 */
#include "form3description.h"

using namespace forms;

const WindowDescription &form3Description()
{
    static const WindowDescription description{
        .caption = "Form3", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 720, .top = 840, .width = 1695, .height = 975,
             .caption = "Результат", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 3000, .top = 1080, .width = 1455, .height = 1695,
             .caption = "Label1", .tabIndex = 1},
        }};
    return description;
}
