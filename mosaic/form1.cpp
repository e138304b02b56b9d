/*
 * Runs a four-piece picture puzzle by keeping the placement table, the pictures in the cells and
 * the visibility of the pieces in step. Pressing a piece records its file name, and the drop that
 * follows turns that name into both the cell's picture and its table entry. Checking compares the
 * table with the cell numbers and never looks at the pictures, so a handler that changes a cell
 * must update its entry too.
 */
#include "form1.h"

#include "dialogs.h"
#include "form1description.h"
#include "numbertext.h"
#include "picture.h"

using namespace forms;

namespace {

const QString emptyCellFile = QStringLiteral("Ris5.bmp");
const QString allRightVerdict = QStringLiteral("Игра завершена!!!  Верных ответов - ");
const QString tryAgainVerdict = QStringLiteral("Попробуй еще раз!!!Верных ответов -");
const QString helpText = QStringLiteral(
    "Перемещайте картинки при нажатой левой кнопке мыши в нужные клетки. "
    "При двойном щелчке по картинке она вернётся на прежнее место!");

} // namespace

Form1::Form1() : Form(form1Description())
{
    for (qint16 i = 0; i <= 3; ++i) {
        // Each handler captures i by value, since the loop variable is gone by the time an event
        // arrives.
        bind(Image3[i], &ImageBox::mouseDown, [this, i](qint16 button, qint16 shift, float x, float y) {
            Image3_MouseDown(i, button, shift, x, y);
        });
        bind(Image2[i], &ImageBox::dragDrop, [this, i](QWidget *source, float x, float y) {
            Image2_DragDrop(i, source, x, y);
        });
        bind(Image2[i], &ImageBox::dblClick, [this, i] { Image2_DblClick(i); });
    }
    bind(Command1, &CommandButton::clicked, [this] { Command1_Click(); });
    bind(Command2, &CommandButton::clicked, [this] { Command2_Click(); });
    bind(Command3, &CommandButton::clicked, [this] { Command3_Click(); });
    bind(Command4, &CommandButton::clicked, [this] { Command4_Click(); });
    bind(Timer1, &Timer::timer, [this] { Timer1_Timer(); });

    // Replaces the table's initial zeros, which would otherwise say that each cell shows piece 0.
    Form_Load();
}

void Form1::Form_Load()
{
    for (qint16 i = 0; i <= 3; ++i)
        placementTable[i] = -1;
}

void Form1::Command1_Click()
{
    End();
}

// The name is recorded for whichever button was pressed; only the left one starts a drag.
void Form1::Image3_MouseDown(qint16 Index, qint16 Button, qint16, float, float)
{
    if (Button == LeftButton)
        Image3[Index]->beginDrag();
    if (Index == 0)
        pressedPieceFileName = QStringLiteral("Ris1.bmp");
    else if (Index == 1)
        pressedPieceFileName = QStringLiteral("Ris2.bmp");
    else if (Index == 2)
        pressedPieceFileName = QStringLiteral("Ris3.bmp");
    else if (Index == 3)
        pressedPieceFileName = QStringLiteral("Ris4.bmp");
}

void Form1::Image2_DragDrop(qint16 Index, QWidget *Source, float, float)
{
    // The picture is read before the piece is hidden, so a file that can't be read loses no piece.
    const auto picture = loadPicture(pressedPieceFileName);
    if (!picture) {
        reportUnreadable(pressedPieceFileName);
        return;
    }
    Source->setVisible(false);
    Image2[Index]->setPicture(*picture);
    // The digit is the fourth character, counted from 1: "Ris3.bmp" gives 3, and 3 - 1 is piece 2.
    const double piece = toNumber(mid(pressedPieceFileName, 4, 1)).value_or(0) - 1;
    placementTable[Index] = toInt16(piece).value_or(-1);
}

void Form1::Image2_DblClick(qint16 Index)
{
    bool unreadable = false;
    Image2[Index]->setPicture(emptyCellPicture(Index, unreadable));
    // Read before the entry is cleared, because it is the record of which hidden piece to bring
    // back. An empty cell gives -1, which is no index into Image3.
    const qint16 piece = placementTable[Index];
    placementTable[Index] = -1;
    if (piece != -1)
        Image3[piece]->setVisible(true);
    if (unreadable)
        reportUnreadable(emptyCellFile);
}

void Form1::Command3_Click()
{
    Label2->setVisible(false);
    // The flag is only ever raised inside the loop, so four failed reads still lead to a single
    // message.
    bool unreadable = false;
    for (qint16 i = 0; i <= 3; ++i) {
        Image3[i]->setVisible(true);
        Image2[i]->setPicture(emptyCellPicture(i, unreadable));
        placementTable[i] = -1;
    }
    Label1->setCaption(QStringLiteral("Собери картинку"));
    if (unreadable)
        reportUnreadable(emptyCellFile);
}

void Form1::Command2_Click()
{
    qint16 count = 0;
    for (qint16 i = 0; i <= 3; ++i) {
        // An empty cell's -1 equals no cell number, so it never counts; a table of {0, 2, 1, 3}
        // gives 2.
        if (Image2[i]->index() == placementTable[i])
            count += 1;
    }
    const QString &verdict = count == 4 ? allRightVerdict : tryAgainVerdict;
    Label1->setCaption(verdict + signedNumberText(count));
}

void Form1::Command4_Click()
{
    Label2->setVisible(true);
    Label2->setCaption(helpText);
    Timer1->setEnabled(true);
}

void Form1::Timer1_Timer()
{
    Label2->setVisible(false);
}

QPixmap Form1::emptyCellPicture(qint16 cell, bool &unreadable)
{
    // Where the file can't be read, the cell's own design picture stands in, so that an emptied
    // cell always looks empty.
    if (auto picture = loadPicture(emptyCellFile))
        return *picture;
    unreadable = true;
    return Image2[cell]->designPicture();
}

void Form1::reportUnreadable(const QString &fileName)
{
    msgBox(QStringLiteral("Не удалось прочитать рисунок из файла «%1».").arg(fileName));
}
