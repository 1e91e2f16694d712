/*
 * Tests FolderButton on its own. Its text carries two leading blanks and is laid out right to
 * left. Its five-entry context menu reports each choice with the button's object name and the
 * entry's index through on_trig. Its arrow image is drawn near the right edge.
 */
#include "folderbutton.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class TestFolderButton : public QObject
{
    Q_OBJECT

private slots:
    void nameAfterTwoBlanks();
    void fiveActionsInMenuOrder();
    void rightClickReportsObjectNameAndIndex();
    void menuSwitchedOff();
    void arrowNearRightEdge_data();
    void arrowNearRightEdge();
};

void TestFolderButton::nameAfterTwoBlanks()
{
    FolderButton button;
    button.setText(QStringLiteral("DCIM"));
    QCOMPARE(button.text(), QStringLiteral("DCIM"));
    // Through the base class the shown text is seen, blanks and all.
    const QAbstractButton *base = &button;
    QCOMPARE(base->text(), QStringLiteral("  DCIM"));
    QCOMPARE(button.layoutDirection(), Qt::RightToLeft);
}

void TestFolderButton::fiveActionsInMenuOrder()
{
    FolderButton button;
    auto *menu = button.findChild<QMenu *>();
    QVERIFY(menu);
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction *action : actions)
        texts << action->text();
    // Menu order fixes the index sent by on_trig: the fourth entry sends 3.
    QCOMPARE(texts, (QStringList{"新建", "刷新", "删除", "重命名", "打开文件夹所在位置"}));
    QVERIFY(menu->styleSheet().contains("rgb(89,87,87)"));

    QSignalSpy spy(&button, &FolderButton::on_trig);
    // Set after construction yet seen in every emission, so the name is read when an action fires.
    button.setObjectName("renamed later");
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->trigger();
    QCOMPARE(spy.count(), 5);
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(spy.at(i).at(0).toString(), QStringLiteral("renamed later"));
        QCOMPARE(spy.at(i).at(1).value<qint8>(), qint8(i));
    }
}

void TestFolderButton::rightClickReportsObjectNameAndIndex()
{
    QWidget window;
    auto *button = new FolderButton(&window);
    button->setObjectName("DataBaSeHouse");
    button->resize(200, 34);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QSignalSpy spy(button, &FolderButton::on_trig);
    bool menuOpened = false;
    // The zero timer fires while the opened menu runs, picks the fourth action and closes the
    // menu; menuOpened shows the popup was active.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        menuOpened = true;
        menu->actions().at(3)->trigger();
        menu->close();
    });
    // Emitting the signal directly opens the menu without a real right-click.
    emit button->customContextMenuRequested(QPoint(10, 10));
    QVERIFY(menuOpened);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("DataBaSeHouse"));
    QCOMPARE(spy.at(0).at(1).value<qint8>(), qint8(3));
}

void TestFolderButton::menuSwitchedOff()
{
    QWidget window;
    auto *button = new FolderButton(&window);
    // With NoContextMenu the widget emits no customContextMenuRequested.
    button->setContextMenuPolicy(Qt::NoContextMenu);
    button->resize(200, 34);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy requests(button, &QWidget::customContextMenuRequested);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    QCOMPARE(requests.count(), 0);
    QVERIFY(!QApplication::activePopupWidget());
}

void TestFolderButton::arrowNearRightEdge_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    // The arrow picture is 10 x 16: drawn at width - 30, (height - 16) / 2.
    QTest::newRow("200 x 34") << QSize(200, 34) << 170 << 9;
    QTest::newRow("120 x 43") << QSize(120, 43) << 90 << 13;
}

void TestFolderButton::arrowNearRightEdge()
{
    QFETCH(QSize, size);
    QFETCH(int, left);
    QFETCH(int, top);

    const QPixmap arrow(":/images/ic_xyb.png");
    QCOMPARE(arrow.size(), QSize(10, 16));

    FolderButton button;
    // A white background without border leaves only the arrow as non-white pixels.
    button.setStyleSheet("QPushButton{border: none; background: white;}");
    button.resize(size);
    const QImage shot = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect inked;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
    QVERIFY(!inked.isEmpty());
    // The box must lie inside the 10 x 16 rectangle where the arrow belongs; on failure its actual
    // place is printed.
    QVERIFY2(QRect(left, top, 10, 16).contains(inked), qPrintable(QString("ink at %1,%2 %3x%4")
             .arg(inked.x()).arg(inked.y()).arg(inked.width()).arg(inked.height())));
}

QTEST_MAIN(TestFolderButton)
#include "tst_folderbutton.moc"
