/*
 * Tests the puzzle window from outside, with simulated mouse input, and checks the placement
 * table, the visible pieces and the pixels of the cells after each action. Separate tests compare
 * the layout with a table in twips and the bitmap files with the sample they are cut from. Each
 * test that needs a window builds its own BoardFixture, which also makes a temporary folder the
 * current one, so relative names such as "Ris1.bmp" mean the files in that folder. The last tests
 * run the event loop itself to see the program end.
 */
#include "boardfixture.h"
#include "form1description.h"
#include "twips.h"

#include <QApplication>
#include <QTimer>

using namespace forms;

namespace {

// Both sides of a picture comparison are brought to RGB32, because QImage treats images of
// different formats as unequal even where their colours agree.
QImage pictureOf(ImageBox *image)
{
    return image->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

// A file that can't be read gives a null image, which differs from any real picture. A relative
// path is looked up in the current folder, so the fixture has to exist first.
QImage fileImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QString designPicture(const char *name)
{
    return QDir(MOSAIC_PICTURES_FOLDER).filePath(QString::fromUtf8(name) + ".bmp");
}

// The quarter of the sample that each piece copies.
const QRect pieceRects[] = {QRect(0, 0, 345, 231), QRect(0, 233, 345, 234), QRect(345, 0, 337, 232),
                            QRect(344, 233, 338, 234)};

// Averages each channel over all pixels, rounding down. The image must have at least one pixel, as
// the sums are divided by the pixel count.
QColor meanColour(const QImage &image)
{
    qint64 r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            r += qRed(pixel), g += qGreen(pixel), b += qBlue(pixel);
        }
    }
    const qint64 n = qint64(image.width()) * image.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

// The program's own event loop, as main runs it; 1 where it had to be stopped from outside.
int runUntilTheProgramEnds()
{
    // Without this guard a program that fails to end would hang the whole test run. It is local,
    // so it is gone on return and can't fire into a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QApplication::exit(1); });
    guard.start(5000);
    return Program::exec();
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot ending in
// _data first to get the rows for its namesake. The class is declared in a source file, so the
// generated moc file has to be included at the end.
class Board : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void startState();
    void layoutAgainstTheTable_data();
    void layoutAgainstTheTable();
    void pictures_data();
    void pictures();
    void piecesAreTheSamplesQuarters();
    void dropPieceOnCell_data();
    void dropPieceOnCell();
    void dropOverAFilledCell();
    void dropElsewhereChangesNothing_data();
    void dropElsewhereChangesNothing();
    void otherButtonsOnlyNameThePiece();
    void unreadablePictureLosesNoPiece_data();
    void unreadablePictureLosesNoPiece();
    void exitEndsAtOnce();
    void closingTheWindowEnds();
};

void Board::initTestCase()
{
    Program::setUp("mosaic");
}

// Runs after every test and every data row, also after a failed one. By then the test's local
// fixture, and its window with it, is already destroyed.
void Board::cleanup()
{
    Program::restart();
}

void Board::startState()
{
    BoardFixture board;
    Form1 &form = *board.form;
    // Qt reports a focus widget only while one of the program's windows is active, so the focus
    // check further down depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{-1, -1, -1, -1}));
    QVERIFY(form.pressedPieceFileName.isEmpty());
    for (int i = 0; i < 4; ++i) {
        // The fixture's Ris5.bmp looks different from the design picture, so this also shows that
        // a fresh board has not loaded its cells from that file.
        QCOMPARE(pictureOf(form.Image2[i]), fileImage(emptyCellDesignPicture));
        QVERIFY(form.Image3[i]->isVisible());
    }
    QVERIFY(!form.Label2->isVisible());
    // The help label starts with the text "Label1"; Command4_Click replaces it before the label is
    // ever shown.
    QCOMPARE(form.Label2->caption(), "Label1");
    QCOMPARE(form.Label1->caption(), "Собери картинку по образцу!");
    QVERIFY(!form.Timer1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), form.Command1);
    QCOMPARE(form.windowTitle(), "Form1");

    // With no scale factor set in the environment, a device pixel ratio of exactly 1 is expected.
    const qreal scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble() : 1;
    QCOMPARE(form.devicePixelRatio(), scale);
}

void Board::layoutAgainstTheTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("twips");
    // An index of -1 marks a control that is not part of a control array.
    QTest::newRow("title") << "Label1" << -1 << QRect(240, 120, 10215, 615);
    QTest::newRow("sample") << "Image1" << -1 << QRect(720, 960, 2295, 2295);
    QTest::newRow("cell 0") << "Image2" << 0 << QRect(4200, 840, 2055, 1815);
    QTest::newRow("cell 1") << "Image2" << 1 << QRect(4200, 2640, 2055, 1815);
    // Cells are numbered down the columns, so cell 2 heads the second column. Neighbours share a
    // strip of 15 twips: 4200 + 2055 = 6255, while this cell starts at 6240.
    QTest::newRow("cell 2") << "Image2" << 2 << QRect(6240, 840, 2055, 1815);
    QTest::newRow("cell 3") << "Image2" << 3 << QRect(6240, 2640, 2055, 1815);
    QTest::newRow("piece 0") << "Image3" << 0 << QRect(480, 4920, 1215, 1215);
    // Pieces stand 1440 twips apart: 480 + 3 * 1440 = 4800.
    QTest::newRow("piece 3") << "Image3" << 3 << QRect(4800, 4920, 1215, 1215);
    QTest::newRow("help") << "Label2" << -1 << QRect(240, 3480, 3735, 975);
    QTest::newRow("Выход") << "Command1" << -1 << QRect(8160, 5760, 1455, 375);
    QTest::newRow("Справка") << "Command4" << -1 << QRect(6360, 5160, 1455, 375);
}

void Board::layoutAgainstTheTable()
{
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QRect, twips);
    BoardFixture board;
    QWidget *control = board.form->control<QWidget>(qPrintable(name), qint16(index));
    QCOMPARE(control->geometry(), pixelRect(twips.x(), twips.y(), twips.width(), twips.height()));
    QCOMPARE(board.form->size(), QSize(pixels(10455), pixels(6600)));
    // Checks the native window as well as the widget, with both sizes turned into device pixels.
    QCOMPARE(board.form->windowHandle()->size() * board.form->devicePixelRatio(),
             QSize(pixels(10455), pixels(6600)) * board.form->devicePixelRatio());
}

void Board::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("sample") << designPicture("sample") << QSize(682, 468);
    QTest::newRow("piece 0") << designPicture("piece0") << QSize(345, 231);
    QTest::newRow("piece 1") << designPicture("piece1") << QSize(345, 234);
    QTest::newRow("piece 2") << designPicture("piece2") << QSize(337, 232);
    QTest::newRow("piece 3") << designPicture("piece3") << QSize(338, 234);
    QTest::newRow("empty cell") << designPicture("emptycell") << QSize(100, 91);
    const QDir working(MOSAIC_WORKING_FOLDER);
    // The first and last piece files stand for all four here; piecesAreTheSamplesQuarters compares
    // each of them pixel by pixel.
    QTest::newRow("Ris1.bmp") << working.filePath("Ris1.bmp") << QSize(345, 231);
    QTest::newRow("Ris4.bmp") << working.filePath("Ris4.bmp") << QSize(338, 234);
    QTest::newRow("Ris5.bmp") << working.filePath("Ris5.bmp") << QSize(100, 91);
}

void Board::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The two headers of such a bitmap take 14 + 40 = 54 bytes, and the pixels follow.
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), "BM");
    // The field is stored low byte first: 24 and 0 give 24 | 0 << 8 = 24.
    QCOMPARE(int(quint8(header[28]) | quint8(header[29]) << 8), 24); // bits a pixel
    // The four bytes joined by OR are zero only if each of them is, so their order doesn't matter
    // here.
    QCOMPARE(int(header[30] | header[31] | header[32] | header[33]), 0); // no compression
    QCOMPARE(QImage(path).size(), size);
}

void Board::piecesAreTheSamplesQuarters()
{
    const QImage sample = fileImage(designPicture("sample"));
    QList<QColor> means;
    for (int k = 0; k < 4; ++k) {
        const QImage piece = fileImage(designPicture(qPrintable(QString("piece%1").arg(k))));
        // The rectangles don't tile the sample exactly. Piece 0 ends at row 230 and piece 1 starts
        // at row 233, while piece 3 starts at column 344, the last column of piece 1.
        QCOMPARE(piece, sample.copy(pieceRects[k]));
        QCOMPARE(fileImage(QDir(MOSAIC_WORKING_FOLDER).filePath(QString("Ris%1.bmp").arg(k + 1))), piece);
        means << meanColour(piece);
    }
    // Quarters that differ at a glance: no two alike in their overall colour.
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            // Adds up the differences of the three channels: (100, 150, 200) and (110, 140, 185)
            // are 10 + 10 + 15 = 35 apart, just enough to pass.
            const int distance = qAbs(means[i].red() - means[j].red()) + qAbs(means[i].green() - means[j].green())
                                 + qAbs(means[i].blue() - means[j].blue());
            QVERIFY2(distance > 30, qPrintable(QString("pieces %1 and %2 look alike").arg(i).arg(j)));
        }
    }

    const QImage empty = fileImage(designPicture("emptycell"));
    QCOMPARE(empty.pixelColor(50, 40), QColor(0, 0, 128));
    // The picture is 91 rows high, so row 89 is the last navy one and row 90 is the black bottom
    // line.
    QCOMPARE(empty.pixelColor(50, 89), QColor(0, 0, 128));
    QCOMPARE(empty.pixelColor(50, 90), QColor(0, 0, 0));
}

// Covers all 16 pairs, wrong cells included, since a drop is accepted whether or not the piece
// belongs there.
void Board::dropPieceOnCell_data()
{
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("cell");
    for (int piece = 0; piece < 4; ++piece) {
        for (int cell = 0; cell < 4; ++cell)
            QTest::addRow("piece %d on cell %d", piece, cell) << piece << cell;
    }
}

void Board::dropPieceOnCell()
{
    QFETCH(int, piece);
    QFETCH(int, cell);
    BoardFixture board;
    Form1 &form = *board.form;
    board.dropPiece(piece, cell);

    std::array<qint16, 4> expected{-1, -1, -1, -1};
    // Piece 2 on cell 1, for example, expects {-1, 2, -1, -1} and the name "Ris3.bmp".
    expected[cell] = qint16(piece);
    QCOMPARE(form.placementTable, expected);
    QCOMPARE(form.pressedPieceFileName, QString("Ris%1.bmp").arg(piece + 1));
    QVERIFY(!form.Image3[piece]->isVisible());
    QCOMPARE(pictureOf(form.Image2[cell]), fileImage(QString("Ris%1.bmp").arg(piece + 1)));
    // Dragging must not move the piece itself: a double click on the cell only makes it visible
    // again, so it has to be at its old place.
    QCOMPARE(form.Image3[piece]->geometry(), pixelRect(480 + 1440 * piece, 4920, 1215, 1215));
    QVERIFY(board.dialogs.messages.isEmpty());
}

void Board::dropOverAFilledCell()
{
    BoardFixture board;
    Form1 &form = *board.form;
    board.dropPiece(0, 1);
    board.dropPiece(2, 1);
    // The later piece takes over the entry, and the earlier one stays hidden with no entry of its
    // own.
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{-1, 2, -1, -1}));
    QVERIFY(!form.Image3[0]->isVisible());
    QVERIFY(!form.Image3[2]->isVisible());
    QCOMPARE(pictureOf(form.Image2[1]), fileImage("Ris3.bmp"));

    // A piece that lies in a cell is hidden; pressing its cell begins no drag.
    testing::drag(form.Image2[1], form.Image2[3]);
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{-1, 2, -1, -1}));
}

void Board::dropElsewhereChangesNothing_data()
{
    QTest::addColumn<QString>("over");
    // A control array element is written as its name, a space and its index; a plain control is
    // just its name.
    QTest::newRow("the piece itself") << "Image3 1";
    QTest::newRow("another piece") << "Image3 2";
    QTest::newRow("the sample") << "Image1";
    QTest::newRow("a button") << "Command2";
    QTest::newRow("the title") << "Label1";
    QTest::newRow("the background") << "background";
    QTest::newRow("outside the window") << "outside";
    QTest::newRow("the background, the right button held onto a cell") << "background, right held";
    QTest::newRow("a cell, after the window lost its activation") << "cell, deactivated";
}

void Board::dropElsewhereChangesNothing()
{
    QFETCH(QString, over);
    BoardFixture board;
    Form1 &form = *board.form;
    // The point lies on bare background: the cells end at 6240 + 2055 = 8295 twips across, and the
    // title ends at 120 + 615 = 735 down.
    if (over == "background")
        testing::drag(form.Image3[1], QPoint(pixels(9000), pixels(1200)));
    else if (over == "outside")
        testing::drag(form.Image3[1], QPoint(form.width() + 30, 20));
    else if (over == "background, right held")
        testing::dragWithAnotherButtonHeld(form.Image3[1], QPoint(pixels(9000), pixels(1200)), form.Image2[0],
                                           Qt::RightButton);
    else if (over == "cell, deactivated") {
        // The button is still down when the window loses its activation. The release that comes
        // afterwards lies over a cell, yet must not count as a drop.
        testing::dragWithoutRelease(form.Image3[1], form.Image2[0]);
        QVERIFY(testing::activateAnotherWindowAndBack(&form));
        QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, {}, form.Image2[0]->geometry().center());
        QApplication::processEvents();
    } else {
        const QStringList parts = over.split(' ');
        // "Image3 2" asks for element 2, while "Image1" has no second part and falls back to -1.
        testing::drag(form.Image3[1], form.control<QWidget>(qPrintable(parts[0]), qint16(parts.value(1, "-1").toInt())));
    }
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{-1, -1, -1, -1}));
    QVERIFY(form.Image3[1]->isVisible());
    // The press alone sets the name, so it changes even though nothing is dropped.
    QCOMPARE(form.pressedPieceFileName, "Ris2.bmp");
    for (int i = 0; i < 4; ++i)
        QCOMPARE(pictureOf(form.Image2[i]), fileImage(emptyCellDesignPicture));
}

void Board::otherButtonsOnlyNameThePiece()
{
    BoardFixture board;
    Form1 &form = *board.form;
    board.dropPiece(0, 0);
    testing::drag(form.Image3[3], form.Image2[3], Qt::RightButton);
    QCOMPARE(form.pressedPieceFileName, "Ris4.bmp");
    testing::drag(form.Image3[2], form.Image2[3], Qt::MiddleButton);
    QCOMPARE(form.pressedPieceFileName, "Ris3.bmp");
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{0, -1, -1, -1}));
    QVERIFY(form.Image3[3]->isVisible());
    QVERIFY(form.Image3[2]->isVisible());

    // The next left drag names its own piece again.
    board.dropPiece(1, 3);
    // A name left over from the middle-button press, "Ris3.bmp", would have put 2 in the last
    // entry.
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{0, -1, -1, 1}));
}

void Board::unreadablePictureLosesNoPiece_data()
{
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing") << true;
    QTest::newRow("not a bitmap") << false;
}

void Board::unreadablePictureLosesNoPiece()
{
    QFETCH(bool, missing);
    BoardFixture board;
    Form1 &form = *board.form;
    // Cell 0 is filled beforehand, so that the failed drop onto it can be seen to leave both its
    // picture and its entry alone.
    board.dropPiece(0, 0);
    if (missing) {
        board.removeFile("Ris2.bmp");
    } else {
        // The file object ends with this block, which closes it and writes its text out before the
        // drop reads it.
        QFile file(board.folder.filePath("Ris2.bmp"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("no picture here");
    }
    board.dropPiece(1, 0);
    QCOMPARE(board.dialogs.messages, QStringList{"Не удалось прочитать рисунок из файла «Ris2.bmp»."});
    QVERIFY(form.Image3[1]->isVisible());
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{0, -1, -1, -1}));
    QCOMPARE(pictureOf(form.Image2[0]), fileImage("Ris1.bmp"));

    // The program goes on: other pieces still drop.
    board.dropPiece(2, 2);
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{0, -1, 2, -1}));
}

void Board::exitEndsAtOnce()
{
    BoardFixture board;
    Form1 &form = *board.form;
    board.dropPiece(0, 0);
    // Starts the help timer, so that the test can see that ending the program also stops a running
    // timer.
    testing::click(form.Command4);
    QVERIFY(form.Timer1->isEnabled());
    // The click is queued and arrives only once the event loop runs, as a user's click would.
    QTimer::singleShot(0, &form, [&form] { testing::click(form.Command1); });
    QCOMPARE(runUntilTheProgramEnds(), 0);
    QVERIFY(Program::ended());
    QVERIFY(!form.isVisible());
    QVERIFY(!form.Timer1->isEnabled());
}

void Board::closingTheWindowEnds()
{
    BoardFixture board;
    QTimer::singleShot(0, board.form.get(), &QWidget::close);
    // A result of 0 means that closing the window ended the loop; the guard would have made it 1.
    QCOMPARE(runUntilTheProgramEnds(), 0);
}

QTEST_MAIN(Board)
#include "tst_board.moc"
