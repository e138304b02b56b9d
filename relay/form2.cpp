/*
 * Builds the middle window and carries the count from Form1 to Form3. The sum is kept in a, where
 * Form3 reads it when its own button is clicked.
 */
#include "form2.h"

#include "form1.h"
#include "form3.h"
#include "numbertext.h"

using namespace forms;

namespace {

const WindowDescription &description()
{
    static const WindowDescription form2{
        .caption = "Form2", .width = 4680, .height = 3090, .startUpPosition = 3,
        .controls = {
            {.kind = Kind::CommandButton, .name = "Command1", .left = 1440, .top = 960, .width = 2175, .height = 615,
             .caption = "переход на 3 форму", .tabIndex = 0},
            {.kind = Kind::Label, .name = "Label1", .left = 1080, .top = 1920, .width = 2295, .height = 855,
             .caption = "Label1", .tabIndex = 1},
        }};
    return form2;
}

} // namespace

Form2::Form2() : Form(description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form2::Command1_Click()
{
    Form3::object().showInFront();
    // Taken afresh from Form1, so 1 gives 2 however often the button is clicked.
    a = qint16(Form1::object().a + 1);
    Label1->setCaption(plainNumberText(a));
}
