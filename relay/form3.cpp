/*
 * Builds the last window, which ends the count by showing Form2's value plus one. It keeps no
 * counter of its own.
 */
#include "form3.h"

#include "form2.h"
#include "numbertext.h"

using namespace forms;

namespace {

const WindowDescription &description()
{
    static const WindowDescription form3{
        .caption = "Form3", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 720, .top = 840, .width = 1695, .height = 975,
             .caption = "Результат", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 3000, .top = 1080, .width = 1455, .height = 1695,
             .caption = "Label1", .tabIndex = 1},
        }};
    return form3;
}

} // namespace

Form3::Form3() : Form(description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form3::Command1_Click()
{
    // Form2's counter is read at the click: 2 there shows as 3 here, and repeated clicks do not
    // add up.
    Label1->setCaption(plainNumberText(qint16(Form2::object().a + 1)));
}
