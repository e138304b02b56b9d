/*
 * Runs the quiz by reacting to events on the window's controls. Pressing a word stores its text in
 * pressedWord and, with the left button, begins a drag; the drop then copies pressedWord into the
 * slot it lands on. Checking compares the slot captions with answerKey and shows the count. The
 * captions themselves are the answer, so a check reads whatever the slots show at that moment,
 * while start and reset decide when checking is available.
 */
#include "form1.h"

#include "form1description.h"
#include "numbertext.h"

#include <utility>

using namespace forms;

namespace {

// Each slot with the word label whose caption is the right word for it, slot 1 to slot 4.
constexpr std::array<std::pair<qint16, qint16>, 4> answerKey{{{0, 3}, {1, 1}, {2, 2}, {3, 0}}};

} // namespace

Form1::Form1() : Form(form1Description())
{
    for (qint16 i = 0; i <= 3; ++i) {
        bind(Label2[i], &Label::mouseDown, [this, i](qint16 button, qint16 shift, float x, float y) {
            Label2_MouseDown(i, button, shift, x, y);
        });
        bind(Label4[i], &Label::dragDrop, [this, i](QWidget *source, float x, float y) {
            Label4_DragDrop(i, source, x, y);
        });
    }
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
    bind(Command2, &CommandButton::clicked, [this] { Command2_Click(); });
    bind(Command3, &CommandButton::clicked, [this] { Command3_Click(); });
    bind(Command4, &CommandButton::clicked, [this] { Command4_Click(); });
}

// Leaves the slot captions and the old count alone: a second start hides the result but keeps the
// answer given so far.
void Form1::Command1_Click()
{
    Frame1->setVisible(true);
    Frame1->setEnabled(true);
    for (qint16 i = 0; i <= 3; ++i)
        Label2[i]->setEnabled(true);
    Label5->setVisible(false);
    Label6->setVisible(false);
    Command2->setEnabled(true);
    Command4->setEnabled(true);
}

void Form1::Command3_Click()
{
    End();
}

void Form1::Label2_MouseDown(qint16 Index, qint16 Button, qint16, float, float)
{
    // The drag only begins here; its drop arrives after this handler, so the word set below is
    // the one that drop receives.
    if (Button == LeftButton)
        Label2[Index]->beginDrag();
    if (Index == 0)
        pressedWord = QStringLiteral("компьютер");
    else if (Index == 1)
        pressedWord = QStringLiteral("счёты");
    else if (Index == 2)
        pressedWord = QStringLiteral("калькулятор");
    else if (Index == 3)
        pressedWord = QStringLiteral("абак");
}

void Form1::Label4_DragDrop(qint16 Index, QWidget *, float, float)
{
    Label4[Index]->setCaption(pressedWord);
}

void Form1::Command2_Click()
{
    // Starting from zero keeps repeated checks from adding up. With компьютер in all four slots
    // only the pair {3, 0} matches, and the caption becomes " 1".
    rightAnswerCount = 0;
    for (const auto &[slot, word] : answerKey) {
        if (Label4[slot]->caption() == Label2[word]->caption())
            rightAnswerCount += 1;
    }
    Label5->setVisible(true);
    Label6->setVisible(true);
    Label6->setCaption(signedNumberText(rightAnswerCount));
}

// Leaves Label5 and Label6 as visible as they were; checking waits for the next start.
void Form1::Command4_Click()
{
    for (qint16 i = 0; i <= 3; ++i)
        Label4[i]->setCaption(QString());
    rightAnswerCount = 0;
    Label6->setCaption(QString());
    Command4->setEnabled(false);
    Command2->setEnabled(false);
}
