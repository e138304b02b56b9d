/*
 * Builds the start-up window from a description and begins the count. The controls are named here
 * as the header looks them up, so a renamed control must change in both.
 */
#include "form1.h"

#include "form2.h"
#include "numbertext.h"

using namespace forms;

namespace {

const WindowDescription &description()
{
    static const WindowDescription form1{
        .caption = "Form1", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 360, .top = 240, .width = 2415, .height = 855,
             .caption = "переход на 2 форму", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 2160, .top = 1560, .width = 1335, .height = 855,
             .caption = "Label1", .tabIndex = 1},
        }};
    return form1;
}

} // namespace

Form1::Form1() : Form(description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form1::Command1_Click()
{
    // Starting again from 0 makes a repeated click show 1, not 2.
    Form2::object().showInFront();
    a = 0;
    a = qint16(a + 1);
    Label1->setCaption(plainNumberText(a));
}
