/*
 * Plays random actions on the quiz window and compares it after each one with a small model of
 * what it should show. act() performs an action and updates Expected from the action's own
 * meaning, and checkInvariants() then holds the window against it. Actions that should do nothing
 * are also compared through stateOf() before and after. All choices come from one generator, so
 * adding, removing or reordering a draw changes what a given seed replays.
 */
#include "form1.h"
#include "randomsession.h"
#include "shownwindow.h"
#include "slotcaptions.h"
#include "twips.h"
#include "userinput.h"

#include <QTest>

#include <algorithm>
#include <memory>

using namespace forms;

namespace {

const QStringList words{"компьютер", "счёты", "калькулятор", "абак"};
// The right word for each slot, slot 1 first. As indexes into words this is 3, 1, 2, 0.
const QStringList rightOrder{"абак", "счёты", "калькулятор", "компьютер"};

// What the window must show, kept from the actions alone.
struct Expected {
    // Set by start and kept through check and reset; only a new window clears it.
    bool started = false;
    // Whether check and reset can be clicked: start turns it on, reset turns it off.
    bool checkable = false;
    // Separate from count, because start hides the result without erasing its text and reset
    // erases the text without hiding it.
    bool resultShown = false;
    QStringList captions = QStringList(4);
    QString count;
};

// Everything an action may change, to see that one which should change nothing did not.
QString stateOf(const Form1 &window)
{
    // pressedWord has to stay out of this: a press on a word with any button changes it, even when
    // no drop follows.
    QStringList state = slotCaptions(window);
    state << window.Label6->caption();
    for (QWidget *flagged : std::initializer_list<QWidget *>{window.Frame1, window.Label5, window.Label6})
        state << QString::number(flagged->isVisible());
    for (QWidget *flagged : std::initializer_list<QWidget *>{window.Frame1, window.Command2, window.Command4})
        state << QString::number(flagged->isEnabled());
    return state.join('|');
}

} // namespace

// A long seeded session of drags, presses and button clicks on the quiz window, checking after
// every action what must always hold. Replay a failure with RANDOM_SEED=<the printed seed>.
class RandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void thousandActions();

private:
    void openWindow();
    QWidget *anyControl();
    void dragWord();
    void act(int action);
    void checkInvariants(int step);

    QRandomGenerator random;
    std::unique_ptr<Form1> window;
    Expected expected;
};

void RandomUse::initTestCase()
{
    Program::setUp("lineup");
}

void RandomUse::openWindow()
{
    window = testing::openWindow<Form1>();
    // A new window must come with a new model, or the first check would compare it with the state
    // of the old one.
    expected = Expected();
}

// Picks one of 20 places with equal chance: the slots, their numbers, the words, the other three
// labels, the buttons and the window itself. Some may be hidden or disabled at the time.
QWidget *RandomUse::anyControl()
{
    Form1 &w = *window;
    const QList<QWidget *> places{w.Label4[0], w.Label4[1], w.Label4[2], w.Label4[3], w.Label3[0], w.Label3[1],
                                  w.Label3[2], w.Label3[3], w.Label2[0], w.Label2[1], w.Label2[2], w.Label2[3],
                                  w.Label1,    w.Label5,    w.Label6,    w.Command1,  w.Command2,  w.Command3,
                                  w.Command4,  &w};
    return places[random.bounded(int(places.size()))];
}

// A left drag of a word that ends on a slot half the time, anywhere else otherwise.
void RandomUse::dragWord()
{
    int word = random.bounded(4);
    // Used by the cases that miss the slots. The slot case may change word afterwards, so it looks
    // its label up again.
    QWidget *source = window->Label2[word];
    switch (random.bounded(8)) {
    case 0: case 1: case 2: case 3: {
        const int slot = random.bounded(4);
        // Purely random words would be right a quarter of the time. Half the drags force the right
        // word, which raises that to 5 in 8 and makes high counts common. For slot 0 the right
        // word is "абак", index 3.
        if (random.bounded(2)) // the right word, so that every count comes up
            word = words.indexOf(rightOrder[slot]);
        testing::drag(window->Label2[word], window->Label4[slot]);
        // Before start the drop must have no effect. After a reset started is still true, and the
        // slots do take words.
        if (expected.started)
            expected.captions[slot] = words[word];
        break;
    }
    case 4: // below slot 1, above slot 2
        // Pixel (100, 52) of the frame, in the gap between slot 1, which ends at 49, and slot 2,
        // which begins at 56.
        testing::drag(source, window->Frame1->mapTo(window.get(), QPoint(pixels(1500), pixels(787))));
        break;
    case 5:
        testing::drag(source, QPoint(pixels(4800), pixels(2400)));
        break;
    case 6: {
        const int y = random.bounded(window->height());
        // 20 pixels past the right or the left edge, at any height of the window.
        testing::drag(source, random.bounded(2) ? QPoint(window->width() + 20, y) : QPoint(-20, y));
        break;
    }
    default: {
        QWidget *target = anyControl();
        // A slot here would fill without the model knowing, so 4 of the 20 places give no drag at
        // all.
        if (!std::count(window->Label4.begin(), window->Label4.end(), target))
            testing::drag(source, target);
        break;
    }
    }
}

void RandomUse::act(int action)
{
    // Drawn for every action, used or not.
    const Qt::MouseButton otherButton = random.bounded(2) ? Qt::RightButton : Qt::MiddleButton;
    const QString before = stateOf(*window);
    switch (action) {
    case 0: case 1: case 2: case 3: case 4:
        dragWord();
        break;
    case 5: { // presses and drags with another button, and left drags of what is no word
        QWidget *place = anyControl();
        // Half the time another button drags a word, a quarter of the time it clicks some place,
        // and otherwise the left button drags that place onto a slot. The last is skipped for a
        // word, which would really drop. A button dragged this way isn't clicked, since the
        // release falls outside it.
        if (random.bounded(2)) {
            testing::drag(window->Label2[random.bounded(4)], place, otherButton);
        } else if (random.bounded(2)) {
            testing::click(place, otherButton);
        } else if (!std::count(window->Label2.begin(), window->Label2.end(), place)) {
            testing::drag(place, window->Label4[random.bounded(4)]);
        }
        QCOMPARE(stateOf(*window), before);
        break;
    }
    case 6: {
        QWidget *place = anyControl();
        // Buttons are left out because a double click would really press them.
        if (!qobject_cast<CommandButton *>(place)) {
            testing::doubleClick(place);
            QCOMPARE(stateOf(*window), before);
        }
        break;
    }
    case 7:
        testing::click(window->Command1);
        expected.started = true;
        expected.checkable = true;
        expected.resultShown = false;
        break;
    case 8: {
        // Read before the click; if the check is disabled, the click must change nothing.
        const bool enabled = window->Command2->isEnabled();
        // Counted from the captions on screen, which the previous checkInvariants() has already
        // compared with the model.
        int right = 0;
        for (int slot = 0; slot < 4; ++slot)
            right += window->Label4[slot]->caption() == rightOrder[slot];
        testing::click(window->Command2);
        if (enabled) {
            expected.count = QString(" %1").arg(right);
            expected.resultShown = true;
        } else {
            QCOMPARE(stateOf(*window), before);
        }
        break;
    }
    case 9: {
        // Read before the click, because a successful reset disables this very button.
        const bool enabled = window->Command4->isEnabled();
        testing::click(window->Command4);
        if (enabled) {
            expected.captions = QStringList(4);
            expected.count.clear();
            // resultShown stays as it is: the result labels remain visible after a reset, one of
            // them empty.
            expected.checkable = false;
        } else {
            QCOMPARE(stateOf(*window), before);
        }
        break;
    }
    case 10:
        // Ending the program throws the state away, so it happens in about 1 of 220 actions (1 in
        // 11, then 1 in 20) and leaves long runs between.
        if (random.bounded(20) == 0) {
            testing::click(window->Command3);
            QVERIFY(Program::ended());
            QVERIFY(!window->isVisible());
            // The restart comes before the new window, so that the checks that follow find a
            // running program.
            Program::restart();
            openWindow();
        }
        break;
    }
}

void RandomUse::checkInvariants(int step)
{
    const QString where = QString("after action %1: ").arg(step);
    const Form1 &w = *window;
    // Comes first, because in a hidden window every isVisible() below would be false and the
    // message would name the wrong cause.
    QVERIFY2(!Program::ended() && w.isVisible(), qPrintable(where + "the program ended"));
    for (const QString &caption : slotCaptions(w))
        QVERIFY2(caption.isEmpty() || words.contains(caption), qPrintable(where + "a slot holds " + caption));
    QVERIFY2(slotCaptions(w) == expected.captions,
             qPrintable(where + "slots " + slotCaptions(w).join('|') + ", not " + expected.captions.join('|')));

    static const QStringList counts{"", " 0", " 1", " 2", " 3", " 4"};
    const QString count = w.Label6->caption();
    QVERIFY2(counts.contains(count), qPrintable(where + "the count is " + count));
    // Compared even while the label is hidden, since start must keep the old count.
    QVERIFY2(count == expected.count, qPrintable(where + "the count is " + count + ", not " + expected.count));

    QVERIFY2(w.Command2->isEnabled() == w.Command4->isEnabled(), qPrintable(where + "Проверка and Сброс differ"));
    QVERIFY2(w.Command2->isEnabled() == expected.checkable, qPrintable(where + "Проверка and Сброс"));
    QVERIFY2(w.Frame1->isVisible() == expected.started && w.Frame1->isEnabled() == expected.started,
             qPrintable(where + "the frame"));
    QVERIFY2(w.Command1->isEnabled() && w.Command3->isEnabled(), qPrintable(where + "Пуск or Выход disabled"));
    for (Label *word : w.Label2)
        QVERIFY2(word->isVisible() && word->isEnabled(), qPrintable(where + "a word is off"));
    QVERIFY2(w.Label5->isVisible() == w.Label6->isVisible(), qPrintable(where + "the caption without its count"));
    QVERIFY2(w.Label6->isVisible() == expected.resultShown, qPrintable(where + "the result"));
}

void RandomUse::thousandActions()
{
    openWindow();
    // The draw takes 0 to 10, so 5 of 11 actions are drags of a word. The invariants are checked
    // after the action, with the step number for the message.
    testing::playRandomSession(
        random, [&] { act(random.bounded(11)); }, [&](int step) { checkInvariants(step); });
}

QTEST_MAIN(RandomUse)
#include "tst_randomuse.moc"
