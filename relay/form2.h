#pragma once

#include "form.h"
#include "windowobject.h"

// The second window of relay: its button opens Form3 and counts one on from Form1's counter.
class Form2 : public forms::Form, public forms::WindowObject<Form2> {
    Q_OBJECT
public:
    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::Label *const Label1 = control<forms::Label>("Label1");

    qint16 a = 0;
    void Command1_Click();

private:
    friend forms::WindowObject<Form2>;
    Form2();
};
