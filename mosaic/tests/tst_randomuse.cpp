/*
 * Plays random actions on one board and checks after each that the table, the cell pictures, the
 * pieces in the row and the captions agree. playRandomSession() gets the generator, an action and
 * a check: act() changes the board and checkInvariants() only reads it. The choices made here all
 * come from the member random, so adding, removing or moving a draw changes what a given seed
 * plays. One action ends the program and puts a new window in board.form, which is why the form is
 * taken from the board again on each call.
 */
#include "boardfixture.h"
#include "form1description.h"
#include "randomsession.h"
#include "shownpicture.h"

#include <QTimer>

using namespace forms;

namespace {

// Indexed by piece number. The four sizes all differ, so the size of a cell's picture is enough to
// tell which piece it shows; width or height alone would not do, as 345 and 234 both occur twice.
const QSize pieceSizes[] = {QSize(345, 231), QSize(345, 234), QSize(337, 232), QSize(338, 234)};

} // namespace

// A long seeded session of whatever a user can do on the board, checking after every action
// what must always hold. Replay a failure with RANDOM_SEED=<the printed seed>.
class RandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thousandActions();

private:
    QWidget *anyPlace(BoardFixture &board);
    void act(BoardFixture &board, int action);
    void checkInvariants(const Form1 &form, int step);

    QRandomGenerator random;
};

void RandomUse::initTestCase()
{
    Program::setUp("mosaic");
}

// Command1 is left out because it ends the program, which only case 12 of act() is prepared for.
QWidget *RandomUse::anyPlace(BoardFixture &board)
{
    Form1 &form = *board.form;
    const QList<QWidget *> places{form.Image2[0], form.Image2[1], form.Image2[2], form.Image2[3],
                                  form.Image3[0], form.Image3[1], form.Image3[2], form.Image3[3],
                                  form.Image1,    form.Label1,    form.Label2,    form.Command2,
                                  form.Command3,  form.Command4,  &form};
    return places[random.bounded(int(places.size()))];
}

void RandomUse::act(BoardFixture &board, int action)
{
    Form1 &form = *board.form;
    // Drawn for every action, even one that needs no piece. A piece already hidden makes the drag
    // cases do nothing.
    QWidget *piece = form.Image3[random.bounded(4)];
    switch (action) {
    case 0: case 1: case 2: case 3: // the most common: a left drag of a piece, ending anywhere
        if (piece->isVisible())
            testing::drag(piece, anyPlace(board));
        break;
    case 4:
        // The target lies 20 pixels beyond the form's width, so the piece is released past the
        // right edge.
        if (piece->isVisible())
            testing::drag(piece, QPoint(form.width() + 20, random.bounded(form.height())));
        break;
    case 5:
        if (piece->isVisible())
            testing::drag(piece, anyPlace(board), random.bounded(2) ? Qt::RightButton : Qt::MiddleButton);
        break;
    case 6: {
        QWidget *place = anyPlace(board);
        if (place->isVisible() && place != &form)
            testing::doubleClick(place);
        break;
    }
    case 7: testing::click(form.Command2); break;
    case 8: testing::click(form.Command3); break;
    case 9: testing::click(form.Command4); break;
    case 10:
        // A tick is emitted by hand only while the timer is enabled, as a real one would come only
        // then.
        if (form.Timer1->isEnabled())
            QMetaObject::invokeMethod(form.Timer1->findChild<QTimer *>(), "timeout");
        break;
    case 11: { // a picture file goes missing, or comes back
        // The upper bound is exclusive, so this names Ris1.bmp to Ris5.bmp.
        const QString name = QString("Ris%1.bmp").arg(random.bounded(1, 6));
        if (QFile::exists(name))
            QFile::remove(name);
        else
            board.putFile(name);
        break;
    }
    case 12:
        // One time in 20 within one action in 13, so about once in 260 actions; more often would
        // keep the sessions on each window short.
        if (random.bounded(20) == 0) {
            testing::click(form.Command1);
            QVERIFY(Program::ended());
            QVERIFY(!form.isVisible());
            Program::restart();
            // The local form still refers to the old window, so nothing after this line may use
            // it.
            board.form = testing::openWindow<Form1>();
        }
        break;
    }
}

void RandomUse::checkInvariants(const Form1 &form, int step)
{
    // Every cell has one size, so the empty-cell pictures look alike in each.
    static const QImage emptyCellDesign = testing::shownIn(form.Image2[0], emptyCellDesignPicture);
    // Both pictures are made on the first call and kept for the windows opened later. An empty
    // cell may show either, since Ris5.bmp can be missing when the cell is emptied.
    static const QImage emptyCellFile = testing::shownIn(form.Image2[0], BoardFixture::emptyCellOfTheTests());
    const QString where = QString("after action %1").arg(step);
    for (int c = 0; c < 4; ++c) {
        const qint16 entry = form.placementTable[c];
        QVERIFY2(entry >= -1 && entry <= 3, qPrintable(where));
        const QImage shown = testing::pictureOf(form.Image2[c]);
        if (entry == -1) {
            QVERIFY2(shown == emptyCellDesign || shown == emptyCellFile,
                     qPrintable(where + ": an empty cell shows a piece"));
        } else {
            // The reverse is not required: a hidden piece may be in no cell, as when another piece
            // has covered it.
            QVERIFY2(!form.Image3[entry]->isVisible(), qPrintable(where + ": a piece in a cell is also in the row"));
            QVERIFY2(form.Image2[c]->pictureSize() == pieceSizes[entry],
                     qPrintable(where + ": a cell shows another piece than its entry"));
            // Looking only at later cells compares each pair once.
            for (int other = c + 1; other < 4; ++other)
                QVERIFY2(form.placementTable[other] != entry, qPrintable(where + ": one piece in two cells"));
        }
    }
    // Seven captions are possible: two without a count, the winning one with 4, and the other
    // verdict with 0 to 3.
    static const QStringList titles = [] {
        QStringList texts{"Собери картинку по образцу!", "Собери картинку",
                          "Игра завершена!!!  Верных ответов -  4"};
        for (int count = 0; count < 4; ++count)
            texts << QString("Попробуй еще раз!!!Верных ответов - %1").arg(count);
        return texts;
    }();
    QVERIFY2(titles.contains(form.Label1->caption()), qPrintable(where + ": " + form.Label1->caption()));
    if (form.Label2->isVisible())
        QVERIFY2(form.Label2->caption().size() == 129, qPrintable(where + ": the help shows another text"));
}

void RandomUse::thousandActions()
{
    BoardFixture board;
    testing::playRandomSession(
        random, [&] { act(board, random.bounded(13)); }, [&](int step) { checkInvariants(*board.form, step); });
}

QTEST_MAIN(RandomUse)
#include "tst_randomuse.moc"
