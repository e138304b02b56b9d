/*
 * A click shows Form2's counter plus one, so 2 gives 3, and stores nothing here.
 */
#include "form3.h"

#include "form2.h"
#include "numbertext.h"

#include "form3description.h"

using namespace forms;

Form3::Form3() : Form(form3Description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form3::Command1_Click()
{
    Label1->setCaption(plainNumberText(qint16(Form2::object().a + 1)));
}
