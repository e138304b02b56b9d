#pragma once

#include "form.h"

// The equation window of rootcalc: "x1" asks for the coefficients of a·x² + b·x + c = 0, tells
// the sign of the discriminant (a negative one ends the program) and shows the root x1 in Label1;
// "x2" does nothing. Every value a pass keeps is single precision, computed in double.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    Form1();

    float a = 0;
    float b = 0;
    float c = 0;
    float x1 = 0; // within a pass first −b + √d, then the root
    float x2 = 0; // the divisor 2·a
    float d = 0;

    // One pass, called by Command1_Click in this order. Where the pass can't go on they tell the
    // user why and throw PassStopped, which Command1_Click catches.
    void Data();
    void Discr();
    void znac();

    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::CommandButton *const Command2 = control<forms::CommandButton>("Command2");
    forms::Label *const Label1 = control<forms::Label>("Label1");

private:
    void Command1_Click();

    struct PassStopped {};
    [[noreturn]] static void stopPass(const QString &reason);
    static float typedCoefficient(const QString &prompt, const QString &title);
    static float single(double value);
};
