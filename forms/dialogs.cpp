/*
 * Routes msgBox() and inputBox() through one shared pointer, which starts at the Qt dialogs and is
 * swapped by setDialogs().
 */
#include "dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace forms {

namespace {

class QtDialogs : public Dialogs {
public:
    void message(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, QApplication::applicationName(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    }

    std::optional<QString> input(const QString &prompt, const QString &title) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // Accepting an empty field gives an empty string, which callers can tell from a cancel.
        return dialog.textValue();
    }
};

QtDialogs qtDialogs;
Dialogs *current = &qtDialogs;

} // namespace

void msgBox(const QString &text)
{
    current->message(text);
}

std::optional<QString> inputBox(const QString &prompt, const QString &title)
{
    return current->input(prompt, title);
}

void setDialogs(Dialogs *dialogs)
{
    // The pointer isn't owned, so a replacement must stay alive until it is replaced in turn.
    current = dialogs ? dialogs : &qtDialogs;
}

} // namespace forms
