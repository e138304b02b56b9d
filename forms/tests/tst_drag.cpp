/*
 * Plays pointer drags between labels of a real window and checks which drops come out of them.
 * Presses, moves and releases go through the window; the handlers bound in the window's
 * constructor start drags and log drops, and the tests read that log. Each test, and each data row
 * of a test, starts with a newly opened window, so the log and flags begin clear. A drop arrives
 * as a later event than its release, so a check for no drop means something only once pending
 * events have run.
 */
#include "form.h"
#include "program.h"
#include "shownwindow.h"
#include "twips.h"
#include "userinput.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

using namespace forms;

namespace {

// Sizes are in twips, 15 to a pixel, so Source covers pixels (20, 20) with a size of 100 by 40.
// The labels stand in two columns, 300 to 1800 and 3000 to 4500, and end at 3300 from the top; the
// tests rely on the bare background between and below them.
const WindowDescription dragWindow{
    .caption = "Перетаскивание", .width = 6000, .height = 4500,
    .controls = {
        {.kind = Kind::Label, .name = "Source", .left = 300, .top = 300, .width = 1500, .height = 600,
         .caption = "слово", .borderStyle = FixedSingle},
        {.kind = Kind::Label, .name = "Target", .index = 2, .left = 3000, .top = 300, .width = 1500,
         .height = 600, .borderStyle = FixedSingle},
        {.kind = Kind::Label, .name = "Plain", .left = 3000, .top = 1500, .width = 1500, .height = 600},
        {.kind = Kind::Label, .name = "Hidden", .left = 300, .top = 1500, .width = 1500, .height = 600,
         .visible = false},
        {.kind = Kind::Label, .name = "Disabled", .left = 300, .top = 2700, .width = 1500, .height = 600,
         .enabled = false},
        {.kind = Kind::Label, .name = "Other", .left = 3000, .top = 2700, .width = 1500, .height = 600,
         .caption = "другое", .borderStyle = FixedSingle},
    }};

// A window whose Source and Other begin a drag on a left press and whose Target, Hidden and
// Disabled labels take drops; it records what reached them.
class DragWindow : public Form {
public:
    // The base class builds the controls first and the source and other members are then looked
    // up, so both pointers are ready when this body binds to them.
    DragWindow() : Form(dragWindow)
    {
        for (Label *pressed : {source, other}) {
            bind(pressed, &Label::mouseDown, [this, pressed](qint16 button, qint16, float, float) {
                if (button == LeftButton)
                    pressed->beginDrag();
                // Set for whichever button was pressed, so a test can tell a press that began no
                // drag from one that did not arrive.
                pressHandled = true;
                // Read after beginDrag() has returned: it turns true if the drop ran inside that
                // call.
                dropSeenDuringPress = !drops.isEmpty();
            });
        }
        for (const char *name : {"Target", "Hidden", "Disabled"}) {
            // Target is described with index 2 and must be looked up with it; the other two have
            // no index and use -1. Hidden and Disabled get handlers too, so that a missing drop
            // there is due to their state and not to a missing handler.
            auto *target = control<Label>(name, QByteArray(name) == "Target" ? 2 : -1);
            bind(target, &Label::dragDrop, [this, target](QWidget *from, float x, float y) {
                drops << Drop{target, target->index(), from, QPointF(x, y)};
            });
        }
    }

    // One call of a drop handler: the label dropped on, its index, the widget dragged and the
    // point the handler was given, in twips inside the label.
    struct Drop {
        Label *target;
        qint16 index;
        QWidget *source;
        QPointF point;
    };

    Label *const source = control<Label>("Source");
    Label *const other = control<Label>("Other");
    QList<Drop> drops;
    bool pressHandled = false;
    bool dropSeenDuringPress = false;
};

} // namespace

class Drag : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void dropOnATarget();
    void releasesThatChangeNothing_data();
    void releasesThatChangeNothing();
    void otherButtonsBeginNoDrag();
    void dragThatLostItsRelease_data();
    void dragThatLostItsRelease();
    void dropArrivesAsAnEventOfItsOwn();
    void outlineFollowsThePointer();

private:
    // Replaced by init(); the new window is opened before the assignment destroys the old one.
    std::unique_ptr<DragWindow> window;
};

void Drag::initTestCase()
{
    Program::setUp("forms");
}

void Drag::init()
{
    window = testing::openWindow<DragWindow>();
}

void Drag::dropOnATarget()
{
    auto *target = window->control<Label>("Target", 2);
    testing::drag(window->source, target);
    QCOMPARE(window->drops.size(), 1);
    QCOMPARE(window->drops[0].target, target);
    QCOMPARE(window->drops[0].index, 2);
    QCOMPARE(window->drops[0].source, window->source);
    // The drop point is in twips inside the target: its middle.
    QCOMPARE(window->drops[0].point, QPointF(twips(target->rect().center().x()), twips(target->rect().center().y())));
    // Dragging leaves the source itself where it was and visible.
    QCOMPARE(window->source->geometry(), pixelRect(300, 300, 1500, 600));
    QVERIFY(window->source->isVisible());
}

void Drag::releasesThatChangeNothing_data()
{
    // The value is either the name of a control to release over or a keyword that the test turns
    // into a point.
    QTest::addColumn<QString>("over");
    QTest::newRow("the source itself") << "Source";
    QTest::newRow("a control without a drop handler") << "Plain";
    QTest::newRow("a hidden control") << "Hidden";
    QTest::newRow("a disabled control") << "Disabled";
    QTest::newRow("the window's background") << "background";
    QTest::newRow("outside the window") << "outside";
    QTest::newRow("the background, the right button held onto the target") << "background, right held";
    QTest::newRow("the background, the middle button held onto the target") << "background, middle held";
}

void Drag::releasesThatChangeNothing()
{
    QFETCH(QString, over);
    // The background point is pixel (133, 267), between the two columns and below the lowest
    // labels, which end at 220. Hidden is aimed at through its described rectangle, (20, 100) with
    // a size of 100 by 40, so the release falls at (69, 119), where the label would be.
    if (over == "background")
        testing::drag(window->source, QPoint(pixels(2000), pixels(4000)));
    else if (over == "outside")
        testing::drag(window->source, QPoint(-40, window->height() + 40));
    else if (over == "Hidden")
        testing::drag(window->source, pixelRect(300, 1500, 1500, 600).center());
    else if (over.endsWith("held"))
        testing::dragWithAnotherButtonHeld(window->source, QPoint(pixels(2000), pixels(4000)),
                                           window->control<Label>("Target", 2),
                                           over.contains("right") ? Qt::RightButton : Qt::MiddleButton);
    else
        testing::drag(window->source, window->control<Label>(qPrintable(over)));
    // Without this an empty log would also pass if the press had been lost.
    QVERIFY(window->pressHandled);
    QVERIFY(window->drops.isEmpty());

    // The drag is over: the next one reaches its target as usual.
    testing::drag(window->source, window->control<Label>("Target", 2));
    QCOMPARE(window->drops.size(), 1);
}

void Drag::otherButtonsBeginNoDrag()
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        testing::drag(window->source, window->control<Label>("Target", 2), button);
        QVERIFY(window->pressHandled);
        QVERIFY(window->drops.isEmpty());
    }
}

void Drag::dragThatLostItsRelease_data()
{
    QTest::addColumn<QString>("lost");
    QTest::newRow("the window hidden while another one is active") << "hidden";
    QTest::newRow("another window activated") << "deactivated";
    QTest::newRow("no sign of it") << "nothing";
}

void Drag::dragThatLostItsRelease()
{
    QFETCH(QString, lost);
    auto *target = window->control<Label>("Target", 2);
    QWidget active;
    // Another window is made active before the drag begins, so hiding the dragging window is the
    // sign under test and not a loss of activation that comes with it.
    if (lost == "hidden") {
        active.show();
        active.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&active));
    }
    testing::dragWithoutRelease(window->source, target);
    if (lost == "hidden") {
        window->hide();
        testing::showAndWait(window.get());
    } else if (lost == "deactivated") {
        QVERIFY(testing::activateAnotherWindowAndBack(window.get()));
    }
    // In the "nothing" row the drag is still open here, so a release would be a genuine drop;
    // there the next press has to replace the old drag.
    if (lost != "nothing") {
        // That drag has ended: its release, should it still come, drops nothing.
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, target->geometry().center());
        // Gives a wrongly queued drop its chance to run before the log is checked.
        QCoreApplication::processEvents();
        QVERIFY(window->drops.isEmpty());
    }

    // A new press begins a drag of its own, whose drop names its own source.
    testing::drag(window->other, target);
    // A leftover of the first drag would show as a second entry or as one that names Source.
    QCOMPARE(window->drops.size(), 1);
    QCOMPARE(window->drops[0].source, window->other);
}

void Drag::dropArrivesAsAnEventOfItsOwn()
{
    QWindow *handle = window->windowHandle();
    const QPoint from = window->source->geometry().center();
    const QPoint to = window->control<Label>("Target", 2)->geometry().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QVERIFY(window->pressHandled);
    QVERIFY(!window->dropSeenDuringPress);
    QTest::mouseMove(handle, to);

    // The release alone, with no event processed after it: the drop must not have run yet.
    const QPointF global = window->mapToGlobal(QPointF(to));
    // Built by hand in the source's coordinates, because the pressed widget receives the release
    // even when the pointer is over another one. sendEvent() returns as soon as the handlers have,
    // leaving queued events waiting.
    QMouseEvent release(QEvent::MouseButtonRelease, window->source->mapFromGlobal(global), global,
                        Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(window->source, &release);
    QVERIFY2(window->drops.isEmpty(), "the drop runs after the release, not inside it");
    // Runs the event loop until the queued drop has been logged, or fails after a time limit.
    QTRY_COMPARE(window->drops.size(), 1);
}

void Drag::outlineFollowsThePointer()
{
    QWindow *handle = window->windowHandle();
    const QPoint from = window->source->geometry().center();
    QTest::mousePress(handle, Qt::LeftButton, {}, from);
    QTest::mouseMove(handle, from + QPoint(70, 50));
    QWidget *outline = nullptr;
    // The outline is recognised by being a visible child that lets mouse events through. It is
    // then expected at (90, 70), the source's (20, 20) moved by the same (70, 50) as the pointer.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisible() && child->testAttribute(Qt::WA_TransparentForMouseEvents))
            outline = child;
    }
    QVERIFY(outline);
    QCOMPARE(outline->geometry(), window->source->geometry().translated(70, 50));
    QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(70, 50));
    // The pointer is used again after the release, so the outline has to be hidden by it and not
    // deleted.
    QVERIFY(!outline->isVisible());
    QCOMPARE(window->source->geometry(), pixelRect(300, 300, 1500, 600));
}

QTEST_MAIN(Drag)
#include "tst_drag.moc"
