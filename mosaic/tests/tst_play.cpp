/*
 * Drives the mosaic board with the drags and clicks a user would make, then compares the placement
 * table, the pieces still in the row, the cell pictures and the captions with expected values. A
 * data function lists move strings, play() turns them into input, and the slot of the same name
 * without _data checks the result row by row. placementTable is indexed by cell and holds the
 * number of the piece there, or -1 for an empty cell. Every slot makes its own BoardFixture, so no
 * row starts from another's moves.
 */
#include "boardfixture.h"
#include "form1description.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace forms;

namespace {

// This text ends in a space and tryAgain does not, yet the rows add " 4" or " 0" to both, so only
// the winning caption has two spaces before its number.
const QString allRight = "Игра завершена!!!  Верных ответов - ";
const QString tryAgain = "Попробуй еще раз!!!Верных ответов -";
const QString helpText = "Перемещайте картинки при нажатой левой кнопке мыши в нужные клетки. "
                         "При двойном щелчке по картинке она вернётся на прежнее место!";

// QImage's comparison also looks at the pixel format, so this and fileImage() bring both sides to
// RGB32 before a test compares them.
QImage pictureOf(ImageBox *image)
{
    return image->picture().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage fileImage(const QString &path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// Reaches the QTimer that Timer1 has as a child, so a test can read its interval or emit its tick
// without waiting for it.
QTimer *timerOf(Form1 &form)
{
    return form.Timer1->findChild<QTimer *>();
}

// Tells when a widget was hidden, in milliseconds after its clock started.
struct HideClock : QObject {
    QElapsedTimer clock;
    qint64 at = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Keeps the first hide only, as at stays at or above 0 from then on. Returning false lets
        // the label handle the event as usual.
        if (event->type() == QEvent::Hide && at < 0)
            at = clock.elapsed();
        return false;
    }
};

// Plays moves written as "d12" (drop piece 1 on cell 2), "l12" (drag piece 1 over cell 2 and lose
// the release) and "x3" (double-click cell 3).
void play(BoardFixture &board, const QString &moves)
{
    // Pieces and cells are single digits counted from 0. Skipping empty parts makes an empty
    // string play no move at all, which the "right after start" row relies on.
    for (const QString &move : moves.split(' ', Qt::SkipEmptyParts)) {
        if (move[0] == 'd')
            board.dropPiece(move[1].digitValue(), move[2].digitValue());
        else if (move[0] == 'l')
            testing::dragWithoutRelease(board.form->Image3[move[1].digitValue()], board.form->Image2[move[2].digitValue()]);
        else
            testing::doubleClick(board.form->Image2[move[1].digitValue()]);
    }
}

} // namespace

class Play : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void check_data();
    void check();
    void doubleClickSendsThePieceBack_data();
    void doubleClickSendsThePieceBack();
    void returnedPieceCanBeDraggedAgain();
    void reset_data();
    void reset();
    void helpShowsTheWrappedText();
    void helpHidesByTheNextTick();
    void helpHidesOnTimeByTheRealTimer();
    void timerRunsOnlyAfterHelp();
    void unreadableEmptyCellPicture_data();
    void unreadableEmptyCellPicture();
};

void Play::initTestCase()
{
    Program::setUp("mosaic");
}

void Play::check_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("caption");
    QTest::newRow("right after start") << "" << tryAgain + " 0";
    QTest::newRow("all four right") << "d00 d11 d22 d33" << allRight + " 4";
    QTest::newRow("two swapped") << "d00 d11 d23 d32" << tryAgain + " 2";
    QTest::newRow("each in another cell") << "d01 d10 d23 d32" << tryAgain + " 0";
    QTest::newRow("one right, three empty") << "d22" << tryAgain + " 1";
    QTest::newRow("a right cell emptied by a double click") << "d00 d11 d22 d33 x2" << tryAgain + " 3";
    // Piece 1 replaces piece 0 in cell 0, so the table is 1, -1, -1, -1 and no entry equals its
    // cell.
    QTest::newRow("a right piece covered by another") << "d00 d10" << tryAgain + " 0";
    // Piece 0 goes to cell 1, then piece 1 covers it. The table ends as -1, 1, -1, 3, which makes
    // two right answers.
    QTest::newRow("a wrong piece covered by the right one") << "d01 d11 d33" << tryAgain + " 2";
}

void Play::check()
{
    QFETCH(QString, moves);
    QFETCH(QString, caption);
    BoardFixture board;
    play(board, moves);
    // A copy taken before the first check, so the comparison after the second one shows that
    // checking changes no entry.
    const auto entries = board.form->placementTable;
    QCOMPARE(board.check(), caption);
    // The winning text has 36 characters and the other 35, each followed by a space and a digit:
    // 38 or 37. A space lost or doubled in either constant shows up here.
    QCOMPARE(caption.size(), caption.startsWith(allRight) ? 38 : 37);
    QCOMPARE(board.check(), caption); // the count starts again from 0
    QCOMPARE(board.form->placementTable, entries);

    // The board stays playable after any verdict.
    Form1 &form = *board.form;
    // After "d00 d11 d22 d33" no piece is left in the row, so cell 0 is emptied first to give the
    // loop below a piece to drop.
    if (!form.Image3[0]->isVisible() && form.placementTable[0] != -1)
        testing::doubleClick(form.Image2[0]);
    for (int k = 0; k < 4; ++k) {
        if (form.Image3[k]->isVisible()) {
            board.dropPiece(k, k);
            QCOMPARE(form.placementTable[k], k);
            break;
        }
    }
}

void Play::doubleClickSendsThePieceBack_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QList<int>>("entries");
    QTest::addColumn<QList<int>>("hiddenPieces");
    QTest::newRow("a never-filled cell") << "d11" << 0 << QList<int>{-1, 1, -1, -1} << QList<int>{1};
    QTest::newRow("a filled cell") << "d11 d20" << 0 << QList<int>{-1, 1, -1, -1} << QList<int>{1};
    QTest::newRow("twice on a filled cell") << "d11 d20 x0" << 0 << QList<int>{-1, 1, -1, -1} << QList<int>{1};
    // Only the piece on top comes back: piece 0 returns to the row, while piece 3, which it
    // covered, is expected to stay hidden with no cell of its own.
    QTest::newRow("a cell whose piece covered another")
        << "d32 d02" << 2 << QList<int>{-1, -1, -1, -1} << QList<int>{3};
    // The unfinished drag of piece 0 must leave no trace. Once piece 1 is sent back, all four
    // pieces show and the table is empty.
    QTest::newRow("a cell filled after another piece lost its release")
        << "l01 d11" << 1 << QList<int>{-1, -1, -1, -1} << QList<int>{};
}

void Play::doubleClickSendsThePieceBack()
{
    QFETCH(QString, moves);
    QFETCH(int, cell);
    QFETCH(QList<int>, entries);
    QFETCH(QList<int>, hiddenPieces);
    BoardFixture board;
    Form1 &form = *board.form;
    play(board, moves);
    // This double click comes on top of those in the moves, so the row with "x0" clicks cell 0
    // twice, and the second click must change nothing.
    testing::doubleClick(form.Image2[cell]);

    for (int i = 0; i < 4; ++i) {
        QCOMPARE(form.placementTable[i], entries[i]);
        QCOMPARE(form.Image3[i]->isVisible(), !hiddenPieces.contains(i));
    }
    QCOMPARE(pictureOf(form.Image2[cell]), fileImage("Ris5.bmp"));
    QVERIFY(board.dialogs.messages.isEmpty());
}

void Play::returnedPieceCanBeDraggedAgain()
{
    BoardFixture board;
    Form1 &form = *board.form;
    // Piece 2 goes to its own cell and back, so the first check counts 0. The same drag again must
    // count 1, as for a piece that was never moved.
    play(board, "d22 x2");
    QVERIFY(form.Image3[2]->isVisible());
    QCOMPARE(board.check(), tryAgain + " 0");
    board.dropPiece(2, 2);
    QCOMPARE(board.check(), tryAgain + " 1");
    QVERIFY(!form.Image3[2]->isVisible());
}

void Play::reset_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("help");
    QTest::addColumn<bool>("checkFirst");
    QTest::newRow("nothing placed") << "" << false << false;
    QTest::newRow("pieces placed and covered") << "d00 d11 d21 d33" << false << false;
    QTest::newRow("while the help shows") << "d00" << true << false;
    QTest::newRow("after a check") << "d00 d11 d22 d33" << false << true;
}

void Play::reset()
{
    QFETCH(QString, moves);
    QFETCH(bool, help);
    QFETCH(bool, checkFirst);
    BoardFixture board;
    Form1 &form = *board.form;
    play(board, moves);
    if (help)
        testing::click(form.Command4);
    if (checkFirst)
        board.check();
    // Set by hand to a known value, so that the comparison at the end can show that a reset leaves
    // it alone.
    form.pressedPieceFileName = "Ris3.bmp";

    testing::click(form.Command3);
    QCOMPARE(form.placementTable, (std::array<qint16, 4>{-1, -1, -1, -1}));
    for (int i = 0; i < 4; ++i) {
        QVERIFY(form.Image3[i]->isVisible());
        QCOMPARE(pictureOf(form.Image2[i]), fileImage("Ris5.bmp"));
    }
    QVERIFY(!form.Label2->isVisible());
    // Reset hides the help but keeps its text, so the caption is the help text if the help was
    // opened before and still the design caption "Label1" if not.
    QCOMPARE(form.Label2->caption(), help ? helpText : "Label1");
    // Reset does not stop a timer that the help has started, nor does it start one.
    QCOMPARE(form.Timer1->isEnabled(), help);
    QCOMPARE(timerOf(form)->isActive(), help);
    QCOMPARE(form.Label1->caption(), "Собери картинку");
    QCOMPARE(form.pressedPieceFileName, "Ris3.bmp");
    QVERIFY(board.dialogs.messages.isEmpty());
}

void Play::helpShowsTheWrappedText()
{
    BoardFixture board;
    Form1 &form = *board.form;
    testing::click(form.Command4);
    QVERIFY(form.Label2->isVisible());
    QCOMPARE(form.Label2->caption(), helpText);
    QCOMPARE(helpText.size(), 129);

    const QFontMetrics metrics = form.Label2->fontMetrics();
    const QRect box = form.Label2->contentsRect();
    // Measures the text as word wrapping lays it out within the label's contents. The height must
    // exceed two lines, and the whole rectangle must stay inside the box.
    const QRect used = metrics.boundingRect(box, int(Qt::TextWordWrap), helpText);
    QVERIFY2(used.height() > 2 * metrics.height(), "the text is wrapped over several lines");
    QVERIFY2(box.contains(used), "every line fits inside the box");
}

void Play::helpHidesByTheNextTick()
{
    BoardFixture board;
    Form1 &form = *board.form;
    QTimer *timer = timerOf(form);
    testing::click(form.Command4);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer->interval(), 8000);

    // A second click keeps the text shown, and the next tick still comes within 8000 ms.
    testing::click(form.Command4);
    QVERIFY(form.Label2->isVisible());
    QVERIFY(timer->remainingTime() <= 8000);

    // Emits the tick by name instead of waiting 8 seconds. The QTimer itself is not touched by
    // this and keeps running, so the checks below show that the tick hides the label without
    // switching the timer off.
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!form.Label2->isVisible());
    QVERIFY(form.Timer1->isEnabled());
    QVERIFY(timer->isActive());

    // A check while the help shows leaves it shown.
    testing::click(form.Command4);
    board.check();
    QVERIFY(form.Label2->isVisible());
    QMetaObject::invokeMethod(timer, "timeout");
    QVERIFY(!form.Label2->isVisible());
}

void Play::helpHidesOnTimeByTheRealTimer()
{
    BoardFixture board;
    Form1 &form = *board.form;
    HideClock hidden;
    form.Label2->installEventFilter(&hidden);
    // The clock starts before the click, so the measured time also contains the click and can only
    // come out longer than the timer's own 8000 ms, not shorter.
    hidden.clock.start();
    testing::click(form.Command4);
    // Waits well past the 8025 ms allowed below, so a hide that is a little late fails with its
    // measured time rather than with a bare timeout.
    QTRY_VERIFY_WITH_TIMEOUT(hidden.at >= 0, 9000);
    // A precise timer fires within a millisecond or so; the rest is a busy machine's slack.
    QVERIFY2(hidden.at <= 8000 + 25, qPrintable(QString("hidden after %1 ms").arg(hidden.at)));
    QVERIFY(hidden.at >= 7900);
}

void Play::timerRunsOnlyAfterHelp()
{
    BoardFixture board;
    Form1 &form = *board.form;
    // Placing, sending back, checking and resetting are all done without opening the help, and
    // none of them may start the timer.
    play(board, "d00 d12 x2");
    board.check();
    testing::click(form.Command3);
    QVERIFY(!form.Timer1->isEnabled());
    QVERIFY(!timerOf(form)->isActive());
}

void Play::unreadableEmptyCellPicture_data()
{
    QTest::addColumn<bool>("reset");
    QTest::newRow("double click") << false;
    QTest::newRow("reset") << true;
}

void Play::unreadableEmptyCellPicture()
{
    // The row's flag hides the slot of the same name inside this function.
    QFETCH(bool, reset);
    BoardFixture board;
    Form1 &form = *board.form;
    play(board, "d00 d21 d33");
    board.removeFile("Ris5.bmp");
    if (reset)
        testing::click(form.Command3);
    else
        testing::doubleClick(form.Image2[1]);

    // Exactly one message is expected, even for a reset, which empties four cells with the same
    // missing file.
    QCOMPARE(board.dialogs.messages, QStringList{"Не удалось прочитать рисунок из файла «Ris5.bmp»."});
    // The double click on cell 1 takes out piece 2 only, so 0, 2, -1, 3 becomes 0, -1, -1, 3.
    // Pieces 1 and 2 are then in the row, piece 1 because it was never placed.
    const std::array<qint16, 4> entries = reset ? std::array<qint16, 4>{-1, -1, -1, -1}
                                                : std::array<qint16, 4>{0, -1, -1, 3};
    QCOMPARE(form.placementTable, entries);
    // With Ris5.bmp gone, the empty cells must show the picture from the window's design, not the
    // piece that was there.
    const QImage empty = fileImage(emptyCellDesignPicture);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(form.Image3[i]->isVisible(), reset || i == 1 || i == 2);
        if (entries[i] == -1)
            QCOMPARE(pictureOf(form.Image2[i]), empty);
    }
    if (reset)
        QCOMPARE(form.Label1->caption(), "Собери картинку");
}

// Play has Q_OBJECT and is defined in a .cpp file, so the code moc generates for it must be
// included at the end of that same file.
QTEST_MAIN(Play)
#include "tst_play.moc"
