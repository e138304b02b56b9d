#pragma once

#include "form1.h"
#include "scripteddialogs.h"
#include "userinput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh board in a working folder of its own that holds the five picture files, so that a test
// may take one away. Message boxes are recorded, not shown.
struct BoardFixture {
    BoardFixture()
    {
        for (const char *name : {"Ris1.bmp", "Ris2.bmp", "Ris3.bmp", "Ris4.bmp", "Ris5.bmp"})
            QFile::copy(QDir(MOSAIC_WORKING_FOLDER).filePath(name), folder.filePath(name));
        QDir::setCurrent(folder.path());
        form = std::make_unique<Form1>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the board did not show");
    }

    ~BoardFixture() { QDir::setCurrent(QDir::tempPath()); }

    void dropPiece(int piece, int cell) { testing::drag(form->Image3[piece], form->Image2[cell]); }

    QString check()
    {
        testing::click(form->Command2);
        return form->Label1->caption();
    }

    void removeFile(const char *name) { QFile::remove(folder.filePath(name)); }

    QTemporaryDir folder;
    testing::ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form;
};
