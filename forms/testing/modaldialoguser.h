#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Works Qt's real modal dialogs as a user would, while it lives: each dialog that opens goes to
// the next step, which reads it and answers it (a click, a key). A dialog still open a while after
// its step, or one that no step is left for, is closed and fails the test, so that no test hangs
// in a dialog's own event loop; came() says how many dialogs came.
namespace testing {

class ModalDialogUser : public QObject {
public:
    using Step = std::function<void(QDialog *)>;

    explicit ModalDialogUser(QList<Step> steps, int patienceMilliseconds = 5000);

    int came() const { return came_; }

private:
    void lookForDialog();
    void closeAndFail(QDialog *dialog, const QString &why);

    QList<Step> steps_;
    const int patience_;
    int came_ = 0;
    QPointer<QDialog> answered_;
    QElapsedTimer answeredAt_;
    QTimer poll_;
};

} // namespace testing
