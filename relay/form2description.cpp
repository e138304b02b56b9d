/*
 * Holds the layout that Form2's constructor passes to its base, built once on the first call;
 * renaming a control here means changing the matching control() call in the class.
 */
#include "form2description.h"

using namespace forms;

const WindowDescription &form2Description()
{
    static const WindowDescription description{
        .caption = "Form2", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 1440, .top = 960, .width = 2175, .height = 615,
             .caption = "переход на 3 форму", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 1080, .top = 1920, .width = 2295, .height = 855,
             .caption = "Label1", .tabIndex = 1},
        }};
    return description;
}
