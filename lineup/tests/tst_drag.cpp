/*
 * Presses, moves and releases the mouse over the quiz window and checks which gestures put a word
 * into a slot. A drop needs a started window, a left press on a word and a release over a slot;
 * other gestures must leave the four captions as they were, though a press with another button
 * still sets pressedWord. init() opens a window that isn't started, so the tests click Command1
 * themselves when they need the slots. After a gesture that fails, several tests make an ordinary
 * drag to prove that no half-finished one was left behind.
 */
#include "form1.h"
#include "shownwindow.h"
#include "slotcaptions.h"
#include "twips.h"
#include "userinput.h"

#include <QTest>

using namespace forms;

namespace {

// In the order of Label2, so words[i] is the caption that dragging Label2[i] should produce.
const QStringList words{"компьютер", "счёты", "калькулятор", "абак"};

// A point of the frame, in the window, whether the frame is shown or not.
QPoint inFrame(const Form1 &window, QPoint framePoint)
{
    // A slot's geometry() is relative to Frame1, while the drags aim at points of the window.
    // mapTo() only adds up widget positions, so it works while the frame is still hidden.
    return window.Frame1->mapTo(&window, framePoint);
}

} // namespace

// Words dragged with the mouse into the slots, and releases that reach no slot.
class Drag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void beforeStartNoDropReachesASlot();
    void ontoEachSlot_data();
    void ontoEachSlot();
    void oneWordOntoSeveralSlots();
    void ontoAFilledSlot();
    void releasesThatChangeNothing_data();
    void releasesThatChangeNothing();
    void otherButtonsOnlyPressTheWord_data();
    void otherButtonsOnlyPressTheWord();
    void leftPressWithModifiersDrags_data();
    void leftPressWithModifiersDrags();

private:
    std::unique_ptr<Form1> window;
};

void Drag::initTestCase()
{
    Program::setUp("lineup");
}

void Drag::init()
{
    window = testing::openWindow<Form1>();
}

// Tries all 16 pairs of word and slot before start. The press is noticed each time, so pressedWord
// follows the word, but the captions stay empty.
void Drag::beforeStartNoDropReachesASlot()
{
    for (int word = 0; word <= 3; ++word) {
        for (int slot = 0; slot <= 3; ++slot)
            testing::drag(window->Label2[word], inFrame(*window, window->Label4[slot]->geometry().center()));
        QCOMPARE(window->pressedWord, words[word]);
    }
    QCOMPARE(slotCaptions(*window), QStringList(4));

    // Start opens the same slots to the same drags.
    testing::click(window->Command1);
    // Aims at the very point that failed above, which shows that the earlier drags missed because
    // of the closed frame and not because of a wrong position.
    testing::drag(window->Label2[0], inFrame(*window, window->Label4[0]->geometry().center()));
    QCOMPARE(window->Label4[0]->caption(), "компьютер");
}

void Drag::ontoEachSlot_data()
{
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("компьютер onto slot 1") << 0 << 0 << QStringList{"компьютер", "", "", ""};
    QTest::newRow("счёты onto slot 2") << 1 << 1 << QStringList{"", "счёты", "", ""};
    QTest::newRow("калькулятор onto slot 3") << 2 << 2 << QStringList{"", "", "калькулятор", ""};
    QTest::newRow("абак onto slot 4") << 3 << 3 << QStringList{"", "", "", "абак"};
    QTest::newRow("абак onto slot 1") << 3 << 0 << QStringList{"абак", "", "", ""};
    QTest::newRow("компьютер onto slot 4") << 0 << 3 << QStringList{"", "", "", "компьютер"};
}

void Drag::ontoEachSlot()
{
    QFETCH(int, word);
    QFETCH(int, slot);
    QFETCH(QStringList, captions);
    testing::click(window->Command1);
    // Taken before the drag, to show afterwards that the label itself didn't move: a drop copies
    // the caption and leaves the word available for other slots.
    const QRect wordPlace = window->Label2[word]->geometry();

    testing::drag(window->Label2[word], window->Label4[slot]);
    QCOMPARE(slotCaptions(*window), captions);
    QCOMPARE(window->pressedWord, words[word]);

    // The word stays as it was, and nothing else changes.
    QCOMPARE(window->Label2[word]->geometry(), wordPlace);
    QVERIFY(window->Label2[word]->isVisible());
    QVERIFY(window->Label2[word]->isEnabled());
    QCOMPARE(window->Label2[word]->caption(), words[word]);
    // A filled slot isn't counted until the check is pressed.
    QCOMPARE(window->rightAnswerCount, 0);
    QVERIFY(!window->Label6->isVisible());
}

void Drag::oneWordOntoSeveralSlots()
{
    testing::click(window->Command1);
    for (Label *slot : window->Label4)
        testing::drag(window->Label2[1], slot);
    QCOMPARE(slotCaptions(*window), QStringList(4, "счёты"));
}

void Drag::ontoAFilledSlot()
{
    testing::click(window->Command1);
    testing::drag(window->Label2[0], window->Label4[2]);
    // The later word replaces the earlier one. Dropping the same word again must neither clear the
    // slot nor double its text.
    testing::drag(window->Label2[3], window->Label4[2]);
    QCOMPARE(slotCaptions(*window), (QStringList{"", "", "абак", ""}));
    testing::drag(window->Label2[3], window->Label4[2]);
    QCOMPARE(slotCaptions(*window), (QStringList{"", "", "абак", ""}));
}

void Drag::releasesThatChangeNothing_data()
{
    QTest::addColumn<QString>("over");
    QTest::newRow("the word itself") << "word itself";
    QTest::newRow("another word") << "another word";
    QTest::newRow("a slot number") << "number";
    QTest::newRow("the frame between two slots") << "frame";
    QTest::newRow("the result caption") << "result";
    QTest::newRow("the window's background") << "background";
    QTest::newRow("outside the window") << "outside";
    QTest::newRow("the background, the right button held onto a slot") << "background, right held";
    QTest::newRow("a slot, after the window was hidden") << "slot, hidden";
}

// Runs one failing release per row, between a drop that must survive it and a drop that must still
// work after it.
void Drag::releasesThatChangeNothing()
{
    QFETCH(QString, over);
    testing::click(window->Command1);
    // The check makes the result caption visible, so that it can be a target, and fixes the count
    // at 0 while the slots are empty.
    testing::click(window->Command2);
    testing::drag(window->Label2[1], window->Label4[1]);

    // The frame point is (100, 52) in pixels: slot 1 ends at 735 twips, pixel 49, and slot 2
    // begins at 840 twips, pixel 56, so it falls in the gap. The background point (320, 160) lies
    // between the frame, which ends at pixel 289, and the words, which begin at 368.
    if (over == "word itself")
        testing::drag(window->Label2[2], window->Label2[2]);
    else if (over == "another word")
        testing::drag(window->Label2[2], window->Label2[0]);
    else if (over == "number")
        testing::drag(window->Label2[2], window->Label3[1]);
    else if (over == "frame") // below slot 1, above slot 2
        testing::drag(window->Label2[2], inFrame(*window, QPoint(pixels(1500), pixels(787))));
    else if (over == "result")
        testing::drag(window->Label2[2], window->Label5);
    else if (over == "background")
        testing::drag(window->Label2[2], QPoint(pixels(4800), pixels(2400)));
    else if (over == "background, right held")
        testing::dragWithAnotherButtonHeld(window->Label2[2], QPoint(pixels(4800), pixels(2400)), window->Label4[2],
                                           Qt::RightButton);
    else if (over == "slot, hidden") {
        // Hiding the window must end the drag. The release is therefore sent only after the window
        // is back, over a slot that would otherwise accept the word.
        testing::dragWithoutRelease(window->Label2[2], window->Label4[2]);
        window->hide();
        testing::showAndWait(window.get());
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {},
                            inFrame(*window, window->Label4[2]->geometry().center()));
        // Lets pending events run first, so that a drop delivered late would still be seen by the
        // comparison below.
        QCoreApplication::processEvents();
    } else {
        // The row for a release outside the window: 40 pixels beyond its right edge.
        testing::drag(window->Label2[2], QPoint(window->width() + 40, window->height() / 2));
    }
    QCOMPARE(slotCaptions(*window), (QStringList{"", "счёты", "", ""}));
    // Word 1 is right in slot 2, yet the count stays 0, because a drop doesn't redo the check.
    QCOMPARE(window->Label6->caption(), " 0");

    // That drag is over: the next one fills its slot.
    testing::drag(window->Label2[2], window->Label4[2]);
    QCOMPARE(slotCaptions(*window), (QStringList{"", "счёты", "калькулятор", ""}));
}

void Drag::otherButtonsOnlyPressTheWord_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void Drag::otherButtonsOnlyPressTheWord()
{
    QFETCH(Qt::MouseButton, button);
    testing::click(window->Command1);
    // The whole gesture is made with the other button, press and release alike, so only the kind
    // of button keeps the word out of the slot.
    testing::drag(window->Label2[2], window->Label4[0], button);
    QCOMPARE(window->pressedWord, "калькулятор");
    QCOMPARE(slotCaptions(*window), QStringList(4));

    // No drag is left waiting for a left release: a click on a slot puts nothing there.
    testing::click(window->Label4[0]);
    QCOMPARE(slotCaptions(*window), QStringList(4));

    // The next left drag takes its own word.
    testing::drag(window->Label2[1], window->Label4[0]);
    QCOMPARE(slotCaptions(*window), (QStringList{"счёты", "", "", ""}));
}

void Drag::leftPressWithModifiersDrags_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier);
}

// Spells the drag out event by event so that the modifiers go with both the press and the release.
// The halfway move comes first, so the pointer travels to the slot instead of jumping there.
void Drag::leftPressWithModifiersDrags()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    testing::click(window->Command1);
    QWindow *handle = window->windowHandle();
    // A word is a direct child of the window, so its geometry is already in window coordinates;
    // the slot's has to be mapped from the frame.
    const QPoint from = window->Label2[3]->geometry().center();
    const QPoint to = inFrame(*window, window->Label4[0]->geometry().center());
    QTest::mousePress(handle, Qt::LeftButton, modifiers, from);
    QTest::mouseMove(handle, (from + to) / 2);
    QTest::mouseMove(handle, to);
    QTest::mouseRelease(handle, Qt::LeftButton, modifiers, to);
    // Retries until the caption arrives or a timeout passes, as the drop may be handled after the
    // release returns.
    QTRY_COMPARE(window->Label4[0]->caption(), "абак");
}

QTEST_MAIN(Drag)
#include "tst_drag.moc"
