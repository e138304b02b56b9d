#pragma once

#include "form.h"

#include <array>

// The board window of mosaic: the sample, a two-by-two grid of cells (Image2, numbered down its
// columns), the row of pieces (Image3), the title and help labels, four buttons and the help timer.
// Piece k belongs in cell k; the placement table says which piece each cell shows.
class Form1 : public forms::Form {
    Q_OBJECT
public:
    Form1();

    // Entry c: the piece that cell c shows, or -1.
    std::array<qint16, 4> placementTable{};
    QString pressedPieceFileName;

    forms::Label *const Label1 = control<forms::Label>("Label1");
    forms::ImageBox *const Image1 = control<forms::ImageBox>("Image1");
    const std::array<forms::ImageBox *, 4> Image2 = controlArray<forms::ImageBox, 4>("Image2");
    const std::array<forms::ImageBox *, 4> Image3 = controlArray<forms::ImageBox, 4>("Image3");
    forms::Label *const Label2 = control<forms::Label>("Label2");
    forms::CommandButton *const Command1 = control<forms::CommandButton>("Command1");
    forms::CommandButton *const Command2 = control<forms::CommandButton>("Command2");
    forms::CommandButton *const Command3 = control<forms::CommandButton>("Command3");
    forms::CommandButton *const Command4 = control<forms::CommandButton>("Command4");
    forms::Timer *const Timer1 = control<forms::Timer>("Timer1");

private:
    void Form_Load();
    void Command1_Click();
    void Image3_MouseDown(qint16 Index, qint16 Button, qint16 Shift, float X, float Y);
    void Image2_DragDrop(qint16 Index, QWidget *Source, float X, float Y);
    void Image2_DblClick(qint16 Index);
    void Command3_Click();
    void Command2_Click();
    void Command4_Click();
    void Timer1_Timer();

    QPixmap emptyCellPicture(qint16 cell, bool &unreadable);
    void reportUnreadable(const QString &fileName);
};
