/*
 * Checks MessageBox, a modal overlay that covers its parent and shows a centred panel with a
 * message label and up to three buttons named ENT1, ENT and ESC. For one, two and three button
 * texts, data-driven tests set where the panel, label and buttons go and which button gets focus.
 * They also check how Left and Right move focus with wrap-around, and what exec returns for each
 * choice made by Return or a click. Further tests cover deletion after exec, a parent deleted
 * while exec runs, a box without a parent, and replacing the message. Each test gets a fresh 800 x
 * 600 parent that is shown and active.
 */
#include "messagebox.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// One expected button: "-" for none, else its geometry inside the panel and
// whether it shows.
struct ButtonShape
{
    bool exists;
    QRect geometry;
    bool visible;
};

ButtonShape none()
{
    return {false, QRect(), false};
}

ButtonShape at(int x, bool visible = true)
{
    // Every button that is present is 81 x 40 at y 84 in the panel, and only x differs. For
    // example, at(133) is the second slot in a row of two or three buttons.
    return {true, QRect(x, 84, 81, 40), visible};
}

QPushButton *button(QWidget *box, const char *name)
{
    // Buttons are found by object name, so null means the box did not create that button.
    return box->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

Q_DECLARE_METATYPE(ButtonShape)

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void firstVisibleButtonHasFocus_data();
    void firstVisibleButtonHasFocus();
    void arrowKeys_data();
    void arrowKeys();
    void execResult_data();
    void execResult();
    void deletesItselfAfterExec();
    void parentDestroyedDuringExec();
    void nullParentKeepsFormSize();
    void labelTextReplacesMessage();

private:
    QWidget *parent = nullptr;
};

void TestMessageBox::init()
{
    parent = new QWidget;
    parent->resize(800, 600);
    parent->show();
    parent->activateWindow();
    // The key clicks and focus checks below rely on the parent being the active window.
    QVERIFY(QTest::qWaitForWindowActive(parent));
}

void TestMessageBox::cleanup()
{
    delete parent;
    parent = nullptr;
}

void TestMessageBox::layout_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QRect>("label");
    QTest::addColumn<ButtonShape>("ent1");
    QTest::addColumn<ButtonShape>("ent");
    QTest::addColumn<ButtonShape>("esc");

    // Parent 800 x 600: a 240 x 140 panel sits at 280, 230; a 347 x 140 one at 226, 230.
    const QRect small(280, 230, 240, 140);
    // (800 - 347) / 2 = 226 with the remainder dropped, and (800 - 240) / 2 = 280. Both panels are
    // 140 high, so y is (600 - 140) / 2 = 230.
    const QRect wide(226, 230, 347, 140);
    const QRect formLabel(10, 10, 222, 71);
    const QRect wideLabel(9, 9, 331, 71);

    // With one text only ENT is created, at x 80, and it shows even when its text is empty.
    QTest::newRow("one") << QStringList{"OK", "", ""} << small << formLabel
                         << none() << at(80) << none();
    QTest::newRow("one, empty text still shows") << QStringList{"", "", ""} << small << formLabel
                                                 << none() << at(80) << none();
    QTest::newRow("two") << QStringList{"Yes", "No", ""} << small << formLabel
                         << none() << at(26) << at(133);
    // With two or three texts, an empty first text keeps its button in place but hides it, and the
    // other buttons do not move.
    QTest::newRow("two, first empty") << QStringList{"", "No", ""} << small << formLabel
                                      << none() << at(26, false) << at(133);
    // Three buttons need the wider panel, and the label widens to 331 with it.
    QTest::newRow("three") << QStringList{"Yes", "No", "Cancel"} << wide << wideLabel
                           << at(26) << at(133) << at(240);
    QTest::newRow("three, first empty") << QStringList{"", "No", "Cancel"} << wide << wideLabel
                                        << at(26, false) << at(133) << at(240);
}

void TestMessageBox::layout()
{
    QFETCH(QStringList, texts);
    QFETCH(QRect, panel);
    QFETCH(QRect, label);
    QFETCH(ButtonShape, ent1);
    QFETCH(ButtonShape, ent);
    QFETCH(ButtonShape, esc);

    // The constructor shows the box; the test never calls show.
    auto *box = new MessageBox(parent, "message", texts[0], texts[1], texts[2]);
    QVERIFY(box->isVisible());
    // The box spans the parent's whole area from 0, 0, so it is sized to the parent and not to the
    // panel.
    QCOMPARE(box->geometry(), QRect(0, 0, 800, 600));
    QCOMPARE(box->windowModality(), Qt::ApplicationModal);
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(box->findChild<QWidget *>("widget")->geometry(), panel);
    const auto *messageLabel = box->findChild<QLabel *>("label");
    QCOMPARE(messageLabel->geometry(), label);
    QCOMPARE(messageLabel->text(), QStringLiteral("message"));

    const std::pair<const char *, ButtonShape> expected[] = {
        {"ENT1", ent1}, {"ENT", ent}, {"ESC", esc}};
    for (const auto &[name, shape] : expected) {
        QPushButton *b = button(box, name);
        QCOMPARE(b != nullptr, shape.exists);
        if (!b)
            continue;
        // Buttons are children of the panel, so their geometry is relative to the panel and not to
        // the box.
        QCOMPARE(b->parentWidget(), box->findChild<QWidget *>("widget"));
        QCOMPARE(b->geometry(), shape.geometry);
        QCOMPARE(b->isVisible(), shape.visible);
        QCOMPARE(b->minimumHeight(), 40);
        QCOMPARE(b->maximumHeight(), 40);
        QCOMPARE(b->font().pointSize(), 8);
    }
}

void TestMessageBox::firstVisibleButtonHasFocus_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("focus");

    // Focus goes to the first visible button in the order ENT1, ENT, ESC, so a hidden first button
    // passes focus on to the next.
    QTest::newRow("one") << QStringList{"OK", "", ""} << "ENT";
    QTest::newRow("two") << QStringList{"Yes", "No", ""} << "ENT";
    QTest::newRow("two, first empty") << QStringList{"", "No", ""} << "ESC";
    QTest::newRow("three") << QStringList{"Yes", "No", "Cancel"} << "ENT1";
    QTest::newRow("three, first empty") << QStringList{"", "No", "Cancel"} << "ENT";
}

void TestMessageBox::firstVisibleButtonHasFocus()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, focus);

    auto *box = new MessageBox(parent, "message", texts[0], texts[1], texts[2]);
    QVERIFY(box->focusWidget());
    QCOMPARE(box->focusWidget()->objectName(), focus);
}

void TestMessageBox::arrowKeys_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("to");

    const QStringList three{"Yes", "No", "Cancel"};
    const QStringList two{"Yes", "No", ""};
    // Right moves to the next visible button and Left to the previous one, wrapping at either end.
    // With a single button, both keys leave focus where it is.
    QTest::newRow("3: Right ENT1") << three << "ENT1" << int(Qt::Key_Right) << "ENT";
    QTest::newRow("3: Right ENT") << three << "ENT" << int(Qt::Key_Right) << "ESC";
    QTest::newRow("3: Right ESC wraps") << three << "ESC" << int(Qt::Key_Right) << "ENT1";
    QTest::newRow("3: Left ENT1 wraps") << three << "ENT1" << int(Qt::Key_Left) << "ESC";
    QTest::newRow("3: Left ENT") << three << "ENT" << int(Qt::Key_Left) << "ENT1";
    QTest::newRow("3: Left ESC") << three << "ESC" << int(Qt::Key_Left) << "ENT";
    QTest::newRow("2: Right ENT") << two << "ENT" << int(Qt::Key_Right) << "ESC";
    QTest::newRow("2: Right ESC") << two << "ESC" << int(Qt::Key_Right) << "ENT";
    QTest::newRow("2: Left ESC") << two << "ESC" << int(Qt::Key_Left) << "ENT";
    QTest::newRow("2: Left ENT") << two << "ENT" << int(Qt::Key_Left) << "ESC";
    QTest::newRow("1: Right stays") << QStringList{"OK", "", ""} << "ENT" << int(Qt::Key_Right) << "ENT";
    QTest::newRow("1: Left stays") << QStringList{"OK", "", ""} << "ENT" << int(Qt::Key_Left) << "ENT";
    // A hidden button takes no focus.
    QTest::newRow("3, ENT1 hidden: Right ESC stays") << QStringList{"", "No", "Cancel"} << "ESC"
                                                     << int(Qt::Key_Right) << "ESC";
    // Tab does not move focus.
    QTest::newRow("3: Tab swallowed") << three << "ENT1" << int(Qt::Key_Tab) << "ENT1";
}

void TestMessageBox::arrowKeys()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, to);

    auto *box = new MessageBox(parent, "message", texts[0], texts[1], texts[2]);
    QPushButton *start = box->findChild<QPushButton *>(from);
    start->setFocus(Qt::OtherFocusReason);
    QCOMPARE(box->focusWidget(), start);

    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(box->focusWidget()->objectName(), to);
    QVERIFY(box->isVisible());
}

void TestMessageBox::execResult_data()
{
    QTest::addColumn<QStringList>("texts");
    // Keys sent one after the other to the focused button; 0 means "click the
    // button named in press"; the box is closed by the test if still open.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");

    const QStringList one{"OK", "", ""};
    const QStringList two{"Yes", "No", ""};
    const QStringList three{"Yes", "No", "Cancel"};
    using Keys = QList<int>;

    // With three buttons, ENT1, ENT and ESC give 1, 0 and -1. With two, ENT and ESC give 1 and 0,
    // and with one, ENT gives 1. Escape returns what ESC would give, and 0 when there is no ESC.
    QTest::newRow("1: click") << one << Keys{} << "ENT" << 1;
    QTest::newRow("1: Return") << one << Keys{Qt::Key_Return} << "" << 1;
    QTest::newRow("1: Escape") << one << Keys{Qt::Key_Escape} << "" << 0;
    QTest::newRow("2: Return") << two << Keys{Qt::Key_Return} << "" << 1;
    QTest::newRow("2: Right, Return") << two << Keys{Qt::Key_Right, Qt::Key_Return} << "" << 0;
    QTest::newRow("2: click ESC") << two << Keys{} << "ESC" << 0;
    QTest::newRow("2: Escape") << two << Keys{Qt::Key_Escape} << "" << 0;
    QTest::newRow("3: Return") << three << Keys{Qt::Key_Return} << "" << 1;
    QTest::newRow("3: Right, Return") << three << Keys{Qt::Key_Right, Qt::Key_Return} << "" << 0;
    QTest::newRow("3: Left, Return") << three << Keys{Qt::Key_Left, Qt::Key_Return} << "" << -1;
    QTest::newRow("3: Escape") << three << Keys{Qt::Key_Escape} << "" << -1;
    QTest::newRow("3: click ENT") << three << Keys{} << "ENT" << 0;
    QTest::newRow("3: click ESC") << three << Keys{} << "ESC" << -1;
    // Only Return chooses: Space and keypad Enter do nothing, and a close
    // without a choice leaves -2.
    QTest::newRow("3: Space, Enter, close") << three << Keys{Qt::Key_Space, Qt::Key_Enter} << ""
                                            << -2;
}

void TestMessageBox::execResult()
{
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, keys);
    QFETCH(QString, press);
    QFETCH(int, result);

    QPointer<MessageBox> box = new MessageBox(parent, "message", texts[0], texts[1], texts[2]);
    // The call runs once exec has started its own event loop, because exec blocks. With box as the
    // context, the call is dropped if the box is already gone.
    QTimer::singleShot(0, box, [box, keys, press] {
        for (int key : keys)
            QTest::keyClick(box->focusWidget(), Qt::Key(key));
        if (!press.isEmpty())
            QTest::mouseClick(box->findChild<QPushButton *>(press), Qt::LeftButton);
        // Closing without a choice ends exec with -2; a box that a choice has already closed is
        // left alone.
        if (box->isVisible())
            box->close();
    });
    QCOMPARE(box->exec(), result);
}

void TestMessageBox::deletesItselfAfterExec()
{
    QPointer<MessageBox> box = new MessageBox(parent, "message", "OK", "", "");
    QTimer::singleShot(0, box, [box] { QTest::keyClick(box->focusWidget(), Qt::Key_Return); });
    QCOMPARE(box->exec(), 1);
    QVERIFY(!box.isNull()); // alive while its result is read
    // WA_DeleteOnClose deletes the box later from the event loop, so QTRY_VERIFY waits until the
    // pointer becomes null.
    QTRY_VERIFY(box.isNull());
}

void TestMessageBox::parentDestroyedDuringExec()
{
    QPointer<MessageBox> box = new MessageBox(parent, "message", "Yes", "No", "");
    // With no context object, this call is tied to no widget. It deletes the parent, and the box
    // with it, in the middle of exec.
    QTimer::singleShot(0, [this] {
        delete parent;
        parent = nullptr;
    });
    // exec still returns -2, the result for no choice, although the box was destroyed during it;
    // the QPointer then confirms that the box is gone.
    QCOMPARE(box->exec(), -2);
    QVERIFY(box.isNull());
}

void TestMessageBox::nullParentKeepsFormSize()
{
    QPointer<MessageBox> box = new MessageBox(nullptr, "message", "OK", "", "");
    // Without a parent the box keeps a 640 x 480 size and centres the 240 x 140 panel in it: (640
    // - 240) / 2 = 200 and (480 - 140) / 2 = 170.
    QCOMPARE(box->size(), QSize(640, 480));
    QCOMPARE(box->findChild<QWidget *>("widget")->geometry(), QRect(200, 170, 240, 140));
    box->close();
    QTRY_VERIFY(box.isNull());
}

void TestMessageBox::labelTextReplacesMessage()
{
    auto *box = new MessageBox(parent, "first", "OK", "", "");
    box->labelText("second");
    QCOMPARE(box->findChild<QLabel *>("label")->text(), QStringLiteral("second"));
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
