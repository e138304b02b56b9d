/*
 * Runs one pass through real modal dialogs, which a scripted user reads, fills in and accepts
 * while the click on Command1 is still being handled. What each dialog showed is collected in a
 * list and compared after the pass, including the Russian button texts.
 */
#include "form1.h"

#include "modaldialoguser.h"
#include "shownwindow.h"
#include "userinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// What one dialog showed.
struct SeenDialog {
    QString title;
    QString text;
    QStringList buttons;
};

// A user's answer to the next dialog: reads it, types the text into an input box, and accepts
// with Return.
testing::ModalDialogUser::Step answer(QList<SeenDialog> &seen, const QString &typed = {})
{
    // seen is captured by reference, so the list must outlive the step; typed is copied, because
    // the caller's temporary is gone by the time a dialog opens.
    return [&seen, typed](QDialog *dialog) {
        SeenDialog shown{dialog->windowTitle(), {}, {}};
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            shown.buttons << button->text();
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            shown.text = input->labelText();
            QTest::keyClicks(input->findChild<QLineEdit *>(), typed);
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            shown.text = box->text();
        }
        seen << shown;
        // Return goes to the widget with the focus, as from a keyboard, or to the dialog itself if
        // none has it.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    };
}

} // namespace

// One pass through Qt's own input and message boxes, in Russian.
class RealDialogs : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void passThroughRealDialogs();
};

void RealDialogs::initTestCase()
{
    forms::Program::setUp("rootcalc");
}

void RealDialogs::passThroughRealDialogs()
{
    Form1 form;
    testing::showAndWait(&form);
    QList<SeenDialog> seen;
    // Set up before the click, which doesn't return until the pass is over. The fourth step types
    // nothing: it accepts the message about d = 1.
    testing::ModalDialogUser user({answer(seen, "1"), answer(seen, "-3"), answer(seen, "2"), answer(seen)});
    testing::click(form.Command1);

    // Qt's Russian texts keep "OK" in Latin letters; Cancel becomes "Отмена".
    const QStringList okCancel{"OK", "Отмена"};
    // Checked first, since the lines below index into seen.
    QCOMPARE(user.came(), 4);
    QCOMPARE(seen[0].title, QStringLiteral("Первый вопрос"));
    QCOMPARE(seen[0].text, QStringLiteral("Введи \u0430"));
    QCOMPARE(seen[0].buttons, okCancel);
    QCOMPARE(seen[1].title, QStringLiteral("второй вопрос"));
    QCOMPARE(seen[1].text, QStringLiteral("Введи \u0432"));
    QCOMPARE(seen[2].title, QStringLiteral("третий вопрос"));
    QCOMPARE(seen[2].text, QStringLiteral("Введи \u0441"));
    // The message box is given no title by the window and shows the name passed to setUp().
    QCOMPARE(seen[3].title, QStringLiteral("rootcalc"));
    QCOMPARE(seen[3].text, QStringLiteral("дискрименант больше нуля!"));
    QCOMPARE(seen[3].buttons, QStringList{"OK"});
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
}

QTEST_MAIN(RealDialogs)
#include "tst_realdialogs.moc"
