/*
 * A click shows Form2 and restarts this window's counter, so the label reads 1 after each click.
 */
#include "form1.h"

#include "form2.h"
#include "numbertext.h"

#include "form1description.h"

using namespace forms;

Form1::Form1() : Form(form1Description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form1::Command1_Click()
{
    Form2::object().showInFront();
    a = 0;
    a = qint16(a + 1);
    Label1->setCaption(plainNumberText(a));
}
