/*
 * A click shows Form3 and replaces this counter with Form1's plus one, so 1 there gives 2 here.
 */
#include "form2.h"

#include "form1.h"
#include "form3.h"
#include "numbertext.h"

#include "form2description.h"

using namespace forms;

Form2::Form2() : Form(form2Description())
{
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
}

void Form2::Command1_Click()
{
    Form3::object().showInFront();
    a = qint16(Form1::object().a + 1);
    Label1->setCaption(plainNumberText(a));
}
