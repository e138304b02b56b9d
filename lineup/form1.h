#pragma once

#include "form.h"

#include <array>

// The quiz window of lineup: the task statement, the four words (Label2) in a column on the right,
// the frame that start opens with the slot numbers (Label3) and the slots (Label4), the result
// caption and count (Label5, Label6) and four buttons. Slot k is Label4(k-1), beside the number k.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    Form1();

    // The text of the word pressed last, whatever the button.
    QString pressedWord;
    qint16 rightAnswerCount = 0;

    forms::Label *const Label1 = control<forms::Label>("Label1");
    const std::array<forms::Label *, 4> Label2 = controlArray<forms::Label, 4>("Label2");
    forms::Frame *const Frame1 = control<forms::Frame>("Frame1");
    const std::array<forms::Label *, 4> Label3 = controlArray<forms::Label, 4>("Label3");
    const std::array<forms::Label *, 4> Label4 = controlArray<forms::Label, 4>("Label4");
    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::CommandButton *const Command2 = control<forms::CommandButton>("Command2");
    forms::CommandButton *const Command3 = control<forms::CommandButton>("Command3");
    forms::Label *const Label5 = control<forms::Label>("Label5");
    forms::Label *const Label6 = control<forms::Label>("Label6");
    forms::CommandButton *const Command4 = control<forms::CommandButton>("Command4");

private:
    void Command1_Click();
    void Command3_Click();
    void Label2_MouseDown(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void Label4_DragDrop(qint16 Index, QWidget *Source, float X, float Y);
    void Command2_Click();
    void Command4_Click();
};
