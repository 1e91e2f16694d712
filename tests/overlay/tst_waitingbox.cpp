/*
 * Checks WaitingBox, an application-modal busy overlay that covers its parent and centres a 240 x
 * 140 panel. The panel shows four compiled-in pictures in turn, driven by a repeating 200 ms
 * timer. Tests set the geometry for several parent sizes and the picture order under nextFrame or
 * the timer. They also check that sleep waits while events keep running, that key presses are
 * swallowed, and that the box is deleted on close. Pictures are compared as images of the label's
 * pixmap.
 */
#include "waitingbox.h"

#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

QImage shownPicture(const WaitingBox &box)
{
    const auto *label = box.findChild<QLabel *>(QStringLiteral("label"));
    // Returns an empty image when the label is missing, so the comparison fails instead of
    // crashing.
    return label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage();
}

QImage busyPicture(int number)
{
    // Reads the pictures from the Qt resource paths :/images/wait1.png to wait4.png.
    return QPixmap(QStringLiteral(":/images/wait%1.png").arg(number)).toImage();
}

class KeyCounter : public QWidget
{
public:
    int keys = 0;

protected:
    // Counts every key press that reaches the parent, so any key the box lets through shows up.
    void keyPressEvent(QKeyEvent *) override { ++keys; }
};

} // namespace

class TestWaitingBox : public QObject
{
    Q_OBJECT

private slots:
    void picturesAreCompiledIn();
    void coversParentWithCentredPanel_data();
    void coversParentWithCentredPanel();
    void nullParentKeepsFormSize();
    void animationCyclesFourPictures();
    void timerTurnsPictureEvery200ms();
    void sleepKeepsEventsRunning();
    void sleepZeroReturnsAtOnce();
    void keyPressesAreSwallowed();
    void closeDeletesTheBox();
};

void TestWaitingBox::picturesAreCompiledIn()
{
    for (int i = 1; i <= 4; ++i) {
        const QImage picture = busyPicture(i);
        QCOMPARE(picture.size(), QSize(81, 81));
        // Each picture is compared with every earlier one, so all four must be distinct; identical
        // pictures would let the animation tests pass with nothing changing.
        for (int j = 1; j < i; ++j)
            QVERIFY2(picture != busyPicture(j), "animation pictures must differ");
    }
}

void TestWaitingBox::coversParentWithCentredPanel_data()
{
    QTest::addColumn<QSize>("parentSize");
    QTest::addColumn<QPoint>("panelPos");

    QTest::newRow("640x480") << QSize(640, 480) << QPoint(200, 170);
    QTest::newRow("1280x800") << QSize(1280, 800) << QPoint(520, 330);
    // Odd remainders are dropped: (1001 - 240) / 2 = 380, (701 - 140) / 2 = 280.
    QTest::newRow("odd 1001x701") << QSize(1001, 701) << QPoint(380, 280);
    // The parent is smaller than the panel: (200 - 240) / 2 = -20 and (100 - 140) / 2 = -20, so
    // the panel sticks out on every side.
    QTest::newRow("smaller than panel") << QSize(200, 100) << QPoint(-20, -20);
}

void TestWaitingBox::coversParentWithCentredPanel()
{
    QFETCH(QSize, parentSize);
    QFETCH(QPoint, panelPos);

    QWidget parent;
    parent.resize(parentSize);
    parent.show();
    WaitingBox *box = new WaitingBox(&parent);

    QCOMPARE(box->geometry(), QRect(QPoint(0, 0), parentSize));
    QCOMPARE(box->objectName(), QStringLiteral("MessageBox"));
    QCOMPARE(box->windowTitle(), QStringLiteral("Form"));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!box->isVisible()); // the caller shows it

    const auto *panel = box->findChild<QWidget *>(QStringLiteral("widget"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(panelPos, QSize(240, 140)));
    const auto *label = box->findChild<QLabel *>(QStringLiteral("label"));
    QVERIFY(label);
    QCOMPARE(label->parentWidget(), panel);
    // The label is 81 x 81, the size of each picture, at 79, 29 inside the panel, and it starts on
    // the first picture.
    QCOMPARE(label->geometry(), QRect(79, 29, 81, 81));
    QCOMPARE(shownPicture(*box), busyPicture(1));
}

void TestWaitingBox::nullParentKeepsFormSize()
{
    QPointer<WaitingBox> box = new WaitingBox(nullptr);
    QCOMPARE(box->size(), QSize(640, 480));
    QCOMPARE(box->findChild<QWidget *>(QStringLiteral("widget"))->pos(), QPoint(200, 170));
    box->show();
    QVERIFY(box->sleep(20));
    box->close();
    QTRY_VERIFY(box.isNull());
}

void TestWaitingBox::animationCyclesFourPictures()
{
    QWidget parent;
    parent.resize(640, 480);
    WaitingBox box(&parent);
    // Each nextFrame moves one picture on, from 1 to 2 and so on, wrapping from 4 back to 1.
    const int expected[] = {2, 3, 4, 1, 2};
    for (int number : expected) {
        box.nextFrame();
        QCOMPARE(shownPicture(box), busyPicture(number));
    }
}

void TestWaitingBox::timerTurnsPictureEvery200ms()
{
    QWidget parent;
    parent.resize(640, 480);
    // Started before the box, whose timer starts with it: the time between
    // may be long on a loaded machine, and must not count against the interval.
    QElapsedTimer clock;
    clock.start();
    WaitingBox box(&parent);
    const auto *timer = box.findChild<QTimer *>();
    QVERIFY(timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 200);
    QVERIFY(!timer->isSingleShot());

    QTRY_COMPARE(shownPicture(box), busyPicture(2));
    // The bound is below 200 to allow for timer inaccuracy.
    QVERIFY2(clock.elapsed() >= 150, "the first step comes after one interval");
    QTRY_COMPARE(shownPicture(box), busyPicture(3));
}

void TestWaitingBox::sleepKeepsEventsRunning()
{
    QWidget parent;
    parent.resize(640, 480);
    WaitingBox box(&parent);
    box.show();

    bool fired = false;
    // This timer falls due during the sleep, so it can only fire if sleep runs the event loop.
    QTimer::singleShot(50, &parent, [&fired] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(box.sleep(450));
    const qint64 elapsed = clock.elapsed();

    QVERIFY2(elapsed >= 450, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 10 * 450, qPrintable(QString::number(elapsed))); // a hang guard
    QVERIFY(fired);
    // Its own animation ran during the wait too.
    QVERIFY(shownPicture(box) != busyPicture(1));
}

// At once: without a pass of the event loop, so a timer that is already due
// still waits.
void TestWaitingBox::sleepZeroReturnsAtOnce()
{
    WaitingBox box(nullptr);
    bool fired = false;
    QTimer::singleShot(0, &box, [&fired] { fired = true; });
    QVERIFY(box.sleep(0));
    QVERIFY(!fired);
    // The timer is delivered once QTRY_VERIFY runs the event loop.
    QTRY_VERIFY(fired);
}

void TestWaitingBox::keyPressesAreSwallowed()
{
    KeyCounter parent;
    parent.resize(640, 480);
    parent.show();
    auto *box = new WaitingBox(&parent);
    box->show();
    // Neither Escape nor a letter reaches the parent, and Escape does not close the box.
    QTest::keyClick(box, Qt::Key_Escape);
    QTest::keyClick(box, Qt::Key_A);
    QCOMPARE(parent.keys, 0);
    QVERIFY(box->isVisible());
}

void TestWaitingBox::closeDeletesTheBox()
{
    QWidget parent;
    parent.resize(640, 480);
    QPointer<WaitingBox> box = new WaitingBox(&parent);
    box->show();
    box->close();
    // WA_DeleteOnClose makes close delete the box later, so the pointer becomes null only once
    // events are processed.
    QTRY_VERIFY(box.isNull());
}

QTEST_MAIN(TestWaitingBox)
#include "tst_waitingbox.moc"
