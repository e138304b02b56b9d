/*
 * Looks every 20 ms for the active modal dialog, which works because timers also fire inside a
 * dialog's own event loop. A dialog not seen at the last answer takes the next step, while the one
 * just answered is only timed against the patience.
 */
#include "modaldialoguser.h"

#include <QApplication>
#include <QTest>

namespace testing {

ModalDialogUser::ModalDialogUser(QList<Step> steps, int patienceMilliseconds)
    : steps_(std::move(steps)), patience_(patienceMilliseconds)
{
    connect(&poll_, &QTimer::timeout, this, &ModalDialogUser::lookForDialog);
    poll_.start(20);
}

void ModalDialogUser::lookForDialog()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (dialog == answered_) {
        if (answeredAt_.elapsed() > patience_)
            closeAndFail(dialog, QStringLiteral("stayed open %1 ms after its answer").arg(patience_));
        return;
    }
    ++came_;
    if (steps_.isEmpty()) {
        closeAndFail(dialog, QStringLiteral("came, which the test had no answer for"));
        return;
    }
    // Noted before the step runs: if the step spins an event loop, the next poll must not give
    // this dialog another step.
    answered_ = dialog;
    answeredAt_.start();
    steps_.takeFirst()(dialog);
}

void ModalDialogUser::closeAndFail(QDialog *dialog, const QString &why)
{
    const QString message = QStringLiteral("the dialog \"%1\" %2").arg(dialog->windowTitle(), why);
    dialog->done(QDialog::Rejected);
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
}

} // namespace testing
