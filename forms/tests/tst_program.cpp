/*
 * Checks what belongs to the program as a whole: ending it from inside a handler, its name and
 * version, and its message and input boxes. The boxes block their caller, so a helper that answers
 * the dialog is set up before each call and copies out what it saw for checking afterwards. Ending
 * is state shared by the whole process, so it is undone after each test.
 */
#include "dialogs.h"
#include "form.h"
#include "modaldialoguser.h"
#include "program.h"
#include "shownwindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace forms;

namespace {

const WindowDescription endWindow{
    .caption = "Конец", .width = 3000, .height = 2000,
    .controls = {
        {.kind = Kind::CommandButton, .name = "Command1", .width = 1500, .height = 500, .caption = "Выход"},
        {.kind = Kind::CommandButton, .name = "Command2", .top = 600, .width = 1500, .height = 500,
         .caption = "Ещё"},
        {.kind = Kind::Timer, .name = "Timer1", .interval = 10},
    }};

// A window whose first button ends the program half-way through its handler.
class EndWindow : public Form {
public:
    EndWindow() : Form(endWindow)
    {
        // The "after" step is there to stay unrun: End() has to leave the handler without
        // returning into it.
        bind(control<CommandButton>("Command1"), &CommandButton::clicked, [this] {
            stepsRun << "before";
            End();
            stepsRun << "after";
        });
        bind(control<CommandButton>("Command2"), &CommandButton::clicked, [this] { stepsRun << "other"; });
        bind(control<Timer>("Timer1"), &Timer::timer, [this] { ++ticks; });
    }

    QStringList stepsRun;
    int ticks = 0;
};

// Gives the button texts without the ampersand that marks a shortcut letter. The dialog must hold
// a QDialogButtonBox, since value(0) yields null when none is found.
QStringList buttonTexts(QDialog *dialog)
{
    QStringList texts;
    for (QAbstractButton *button : dialog->findChildren<QDialogButtonBox *>().value(0)->buttons())
        texts << button->text().remove('&');
    return texts;
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void endStopsEverythingAtOnce();
    void versionAndName();
    void messageBoxHasOkOnlyInRussian();
    void inputBoxReturnsTextOrCancel_data();
    void inputBoxReturnsTextOrCancel();
};

void ProgramTest::initTestCase()
{
    Program::setUp("проба");
}

void ProgramTest::cleanup()
{
    // Without this the ended state would carry over from one test into the next.
    Program::restart();
}

void ProgramTest::endStopsEverythingAtOnce()
{
    EndWindow window;
    testing::showAndWait(&window);
    // Proves that the timer was running, so that its later silence is due to End().
    QTRY_VERIFY(window.ticks > 0);

    window.control<CommandButton>("Command1")->click();
    QCOMPARE(window.stepsRun, QStringList{"before"});
    QVERIFY(Program::ended());
    QVERIFY(!window.isVisible());
    QVERIFY(!window.control<Timer>("Timer1")->isEnabled());

    // The second button's handler would add "other", and 50 ms is five intervals of the 10 ms
    // timer, so either one still at work would show.
    const int ticks = window.ticks;
    window.control<CommandButton>("Command2")->click();
    QTest::qWait(50);
    QCOMPARE(window.stepsRun, QStringList{"before"});
    QCOMPARE(window.ticks, ticks);
}

void ProgramTest::versionAndName()
{
    // The test passes only a name to setUp(), so the version has to be filled in without it.
    QCOMPARE(QApplication::applicationVersion(), "1.0.0.0");
    QCOMPARE(QApplication::applicationName(), "проба");
}

void ProgramTest::messageBoxHasOkOnlyInRussian()
{
    QString title, text;
    QStringList buttons;
    // Made before msgBox() because that call returns only when the dialog is closed, which the
    // click at the end of this callback does.
    testing::ModalDialogUser user({[&](QDialog *dialog) {
        title = dialog->windowTitle();
        // QMessageBox gives this object name to the label that holds its text.
        text = dialog->findChild<QLabel *>("qt_msgbox_label")->text();
        buttons = buttonTexts(dialog);
        dialog->findChildren<QDialogButtonBox *>().value(0)->buttons().value(0)->click();
    }});
    msgBox("Сообщение");
    QCOMPARE(user.came(), 1);
    QCOMPARE(title, "проба");
    QCOMPARE(text, "Сообщение");
    QCOMPARE(buttons, QStringList{"OK"});
}

void ProgramTest::inputBoxReturnsTextOrCancel_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("typed");
    QTest::newRow("typed and accepted") << true << "2,5";
    // Accepting an empty field must give an empty text, which is different from the missing value
    // of a cancelled box.
    QTest::newRow("accepted empty") << true << "";
    QTest::newRow("cancelled") << false << "7";
}

void ProgramTest::inputBoxReturnsTextOrCancel()
{
    QFETCH(bool, accept);
    QFETCH(QString, typed);
    QString title, prompt;
    QStringList buttons;
    testing::ModalDialogUser user({[&](QDialog *dialog) {
        title = dialog->windowTitle();
        prompt = dialog->findChild<QLabel *>()->text();
        buttons = buttonTexts(dialog);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), typed);
        // Return accepts through the default button and Escape rejects. In the cancelled row "7"
        // has been typed by then and must be dropped.
        QTest::keyClick(dialog, accept ? Qt::Key_Return : Qt::Key_Escape);
    }});
    const std::optional<QString> answer = inputBox("Введи а", "Первый вопрос");
    QCOMPARE(user.came(), 1);
    QCOMPARE(title, "Первый вопрос");
    QCOMPARE(prompt, "Введи а");
    // Qt's Russian texts keep "OK" in Latin letters.
    QCOMPARE(buttons, (QStringList{"OK", "Отмена"}));
    QCOMPARE(answer.has_value(), accept);
    if (accept)
        QCOMPARE(*answer, typed);
}

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
