#pragma once

#include "form1.h"
#include "scripteddialogs.h"
#include "shownwindow.h"
#include "userinput.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A fresh board in a working folder of its own, so that a test may take a picture file away.
// The folder holds the program's Ris1.bmp to Ris4.bmp and a Ris5.bmp of the tests' own that looks
// unlike the window's empty-cell design picture, so that a test sees which of the two a cell
// shows; or no picture file at all. Message boxes are recorded, not shown.
struct BoardFixture {
    enum PictureFiles { withPictureFiles, withoutPictureFiles };

    explicit BoardFixture(PictureFiles files = withPictureFiles)
    {
        if (files == withPictureFiles) {
            for (const char *name : {"Ris1.bmp", "Ris2.bmp", "Ris3.bmp", "Ris4.bmp", "Ris5.bmp"})
                putFile(QString::fromUtf8(name));
        }
        QDir::setCurrent(folder.path());
        form = testing::openWindow<Form1>();
    }

    ~BoardFixture() { QDir::setCurrent(QDir::tempPath()); }

    void dropPiece(int piece, int cell) { testing::drag(form->Image3[piece], form->Image2[cell]); }

    QString check()
    {
        testing::click(form->Command2);
        return form->Label1->caption();
    }

    // Puts one of the five picture files (back) into the working folder.
    void putFile(const QString &name)
    {
        if (name == "Ris5.bmp")
            emptyCellOfTheTests().save(folder.filePath(name), "BMP");
        else
            QFile::copy(QDir(MOSAIC_WORKING_FOLDER).filePath(name), folder.filePath(name));
    }

    void removeFile(const char *name) { QFile::remove(folder.filePath(name)); }

    // Grey with a red cross, in the size of the program's own empty cell.
    static QImage emptyCellOfTheTests()
    {
        QImage image(100, 91, QImage::Format_RGB32);
        image.fill(QColor(200, 200, 200));
        QPainter painter(&image);
        painter.setPen(QPen(QColor(200, 0, 0), 9));
        painter.drawLine(0, 0, 99, 90);
        painter.drawLine(0, 90, 99, 0);
        return image;
    }

    QTemporaryDir folder;
    testing::ScriptedDialogs dialogs;
    std::unique_ptr<Form1> form;
};
