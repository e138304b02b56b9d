#pragma once

#include "form.h"
#include "windowobject.h"

// The start-up window of relay: its button opens Form2 and sets the counter that Form2 goes on from.
class Form1 : public forms::Form, public forms::WindowObject<Form1> {
    Q_OBJECT
public:
    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::Label *const Label1 = control<forms::Label>("Label1");

    qint16 a = 0;
    void Command1_Click();

private:
    friend forms::WindowObject<Form1>;
    Form1();
};
