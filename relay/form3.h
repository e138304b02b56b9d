#pragma once

#include "form.h"
#include "windowobject.h"

// The last window of relay: its button shows the count one on from Form2's counter.
class Form3 : public forms::Form, public forms::WindowObject<Form3> {
    Q_OBJECT
public:
    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::Label *const Label1 = control<forms::Label>("Label1");

private:
    friend forms::WindowObject<Form3>;
    Form3();

    void Command1_Click();
};
