/*
 * Runs one pass through the real modal dialogs and checks their titles, texts and buttons. A modal
 * box keeps the click from returning, so DialogUser works from a timer that fires inside the box's
 * own event loop. It records each dialog in seen, answers it and closes it, which lets the pass
 * move on to the next one.
 */
#include "form1.h"

#include "userinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// What one dialog showed.
struct SeenDialog {
    QString title;
    QString text;
    QStringList buttons;
};

// Works the real modal dialogs as a user would: reads each one that opens, types the next answer
// into an input box, and accepts with Return.
class DialogUser : public QObject {
public:
    explicit DialogUser(QStringList answers) : answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, &DialogUser::lookForDialog);
        // Polls every 20 ms, as the dialogs are opened by the code being tested and not by this
        // class.
        poll_.start(20);
    }

    QList<SeenDialog> seen;

private:
    void lookForDialog()
    {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->property("seen").toBool())
            return;
        // Marked before any key is sent, so a later poll that finds the same dialog still open
        // neither records nor answers it twice.
        dialog->setProperty("seen", true);

        SeenDialog shown{dialog->windowTitle(), {}, {}};
        for (QAbstractButton *button : dialog->findChild<QDialogButtonBox *>()->buttons())
            shown.buttons << button->text();
        if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
            shown.text = input->labelText();
            // With no answers left nothing is typed, and Return accepts the box as it stands.
            QTest::keyClicks(input->findChild<QLineEdit *>(), answers_.isEmpty() ? QString() : answers_.takeFirst());
        } else if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            shown.text = box->text();
        }
        seen << shown;
        // Return goes to the focused control, as from a keyboard, or to the dialog itself if none
        // has the focus.
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
    }

    QStringList answers_;
    QTimer poll_;
};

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
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Must exist before the click, which comes back only when the whole pass is over.
    DialogUser user({"1", "-3", "2"});
    testing::click(form.Command1);

    // Qt's Russian texts keep "OK" in Latin letters; Cancel becomes "Отмена".
    const QStringList okCancel{"OK", "Отмена"};
    // Three input boxes and the message about the positive discriminant, 9 - 8 = 1.
    QCOMPARE(user.seen.size(), 4);
    QCOMPARE(user.seen[0].title, QStringLiteral("Первый вопрос"));
    QCOMPARE(user.seen[0].text, QStringLiteral("Введи \u0430"));
    QCOMPARE(user.seen[0].buttons, okCancel);
    QCOMPARE(user.seen[1].title, QStringLiteral("второй вопрос"));
    QCOMPARE(user.seen[1].text, QStringLiteral("Введи \u0432"));
    QCOMPARE(user.seen[2].title, QStringLiteral("третий вопрос"));
    QCOMPARE(user.seen[2].text, QStringLiteral("Введи \u0441"));
    // The message box is titled with the name passed to setUp.
    QCOMPARE(user.seen[3].title, QStringLiteral("rootcalc"));
    QCOMPARE(user.seen[3].text, QStringLiteral("дискрименант больше нуля!"));
    QCOMPARE(user.seen[3].buttons, QStringList{"OK"});
    QCOMPARE(form.Label1->caption(), QStringLiteral("x1=  2"));
}

QTEST_MAIN(RealDialogs)
#include "tst_realdialogs.moc"
