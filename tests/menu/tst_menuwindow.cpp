/*
 * Drives an opened analysis window through its tool-bar buttons, its public slots and a signal
 * probe, then reads back the widgets it changes: which button holds focus in each panel, whether
 * the picture-in-picture frame shows, and the texts and styles of the rows in the tool list and
 * the difference list. init opens and shows a new window through the host for every test, and
 * cleanup deletes the host afterwards. Rows are read through the object names of their four
 * labels, the same names the value-list tests check on each Custom record, so both files depend on
 * those names staying fixed.
 */
#include "cf.h"
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "testenvironment.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

// Stands in for the tool set's box list: it asks the window through
// reference-parameter signals and reads the answer right after emitting.
class BoxListProbe : public QObject
{
    Q_OBJECT

signals:
    // The name is taken by reference so that a directly connected slot can fill it in before emit
    // returns.
    void CustomRow(qint8 num, QString &name);
    // Same pattern for the row count: the slot writes into num, and the test reads it right after
    // emitting.
    void CustomSize(qint8 &num);
};

// The tool-bar choices and the value lists as the analysis window carries
// them out: focus requests back to the panels, the picture-in-picture frame,
// and the rows the tool set appends, fills, marks and closes.
class TestMenuWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void choiceIsHighlightedInItsPanel_data();
    void choiceIsHighlightedInItsPanel();
    void pictureInPictureFrameFollowsImageMode();
    void strayImageModeIsIgnored();
    void toolRowsFollowTheSlots();
    void pointShowsItsValueInFahrenheit();
    void queriesAnswerSynchronously();
    void differenceRows();
    void clickOnAToolRowSelectsThatTool();

private:
    // Looks up a descendant of the window by object name and asserts in debug builds when none has
    // that name, so a renamed widget fails at the lookup and not at a later dereference.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = m_window->findChild<T *>(QLatin1String(name));
        Q_ASSERT(w);
        return w;
    }
    // Reports, by object name, which child of a panel last held focus inside it; the choice tests
    // treat this as the highlighted button, and an empty string means no child has had focus yet.
    QString focusIn(const char *panel) const
    {
        QWidget *focus = child<QWidget>(panel)->focusWidget();
        return focus ? focus->objectName() : QString();
    }
    QFrame *pipFrame() const;
    QStringList rowTexts(int row) const;

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
};

// No picture is loaded here; every test works on the window's widgets and slots alone, so show
// must succeed before any click or focus check means anything.
void TestMenuWindow::init()
{
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
}

void TestMenuWindow::cleanup()
{
    // Both pointers are cleared so that nothing in a later test can reach the deleted objects.
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

QFrame *TestMenuWindow::pipFrame() const
{
    // QLabel derives from QFrame, so labels among MainWidget's direct children are skipped; the
    // first other frame is taken as the picture-in-picture frame, and nullptr comes back when
    // there is none.
    const QList<QFrame *> frames = child<QWidget>("MainWidget")->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QFrame *frame : frames) {
        if (!qobject_cast<QLabel *>(frame))
            return frame;
    }
    return nullptr;
}

QStringList TestMenuWindow::rowTexts(int row) const
{
    // The four texts come back as name, maximum, minimum and average; the labels are the ones the
    // value-list tests reach through nameLabel, maxLabel, minLabel and avgLabel.
    QWidget *rowWidget = child<QListWidget>("listWidget_Cus")->itemWidget(child<QListWidget>("listWidget_Cus")->item(row));
    return {rowWidget->findChild<QLabel *>("messQrCode_7")->text(),
            rowWidget->findChild<QLabel *>("messQrCodeV_6")->text(),
            rowWidget->findChild<QLabel *>("messFlieResizeV_4")->text(),
            rowWidget->findChild<QLabel *>("messModificationTimeV_4")->text()};
}

void TestMenuWindow::choiceIsHighlightedInItsPanel_data()
{
    // Each row names the slot to invoke, the panel whose focus is read, the index passed in, and
    // the button expected to hold focus afterwards; for example, mainPalette_clicked with 2 must
    // leave whilehot focused in MenuPalette.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<QByteArray>("panel");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("button");

    QTest::newRow("palette 0") << QByteArray("mainPalette_clicked") << QByteArray("MenuPalette") << 0 << "lron";
    QTest::newRow("palette 2") << QByteArray("mainPalette_clicked") << QByteArray("MenuPalette") << 2 << "whilehot";
    QTest::newRow("palette 6") << QByteArray("mainPalette_clicked") << QByteArray("MenuPalette") << 6 << "rain_bowhc";
    QTest::newRow("image 0") << QByteArray("mainImage_clicked") << QByteArray("MenuImage") << 0 << "imageHot";
    QTest::newRow("image 3") << QByteArray("mainImage_clicked") << QByteArray("MenuImage") << 3 << "imagePip";
    QTest::newRow("scale 0") << QByteArray("mainScale_clicked") << QByteArray("MenuScale") << 0 << "scaleAGC";
    QTest::newRow("scale 4") << QByteArray("mainScale_clicked") << QByteArray("MenuScale") << 4 << "scaleOther";
    QTest::newRow("scale 5") << QByteArray("mainScale_clicked") << QByteArray("MenuScale") << 5 << "scaleLock";
}

void TestMenuWindow::choiceIsHighlightedInItsPanel()
{
    QFETCH(QByteArray, slot);
    QFETCH(QByteArray, panel);
    QFETCH(int, index);
    QFETCH(QString, button);

    // invokeMethod finds the slot by name and a uchar argument; it returns false when the window
    // has no such invokable, which fails the test instead of silently doing nothing.
    auto call = [&](int value) {
        QVERIFY(QMetaObject::invokeMethod(m_window, slot.constData(), Q_ARG(uchar, uchar(value))));
    };
    call(index);
    QCOMPARE(focusIn(panel.constData()), button);
    // A stored index no button bears (a picture may hold any byte) moves nothing.
    call(200);
    QCOMPARE(focusIn(panel.constData()), button);
    // A second value outside the table, 7, must likewise leave focus on the button chosen first.
    call(7);
    QCOMPARE(focusIn(panel.constData()), button);
}

void TestMenuWindow::pictureInPictureFrameFollowsImageMode()
{
    // The frame exists before any click; the test only follows its visibility.
    QFrame *frame = pipFrame();
    QVERIFY(frame);
    // Through the real strip: the panel button, the strip, then the window.
    child<QPushButton>("imagePip")->click();
    // Each click travels through the panel and the strip before the window acts, so visibility is
    // polled and not read at once.
    QTRY_VERIFY(frame->isVisible());
    QCOMPARE(focusIn("MenuImage"), QStringLiteral("imagePip"));
    child<QPushButton>("imageFuse")->click();
    QTRY_VERIFY(!frame->isVisible());
    child<QPushButton>("imagePip")->click();
    QTRY_VERIFY(frame->isVisible());
    child<QPushButton>("imageHot")->click();
    QTRY_VERIFY(!frame->isVisible());
    QCOMPARE(focusIn("MenuImage"), QStringLiteral("imageHot"));
}

void TestMenuWindow::strayImageModeIsIgnored()
{
    QFrame *frame = pipFrame();
    // Index 3 is imagePip in the panel table, so the frame shows; 4 and 255 must then leave it
    // shown.
    m_window->image_clicked(3);
    QVERIFY(frame->isVisible());
    m_window->image_clicked(4);
    m_window->image_clicked(255);
    QVERIFY(frame->isVisible());
}

void TestMenuWindow::toolRowsFollowTheSlots()
{
    // Each appended row starts with the placeholder texts 35.3, 31.9 and 33.6 until values are
    // set.
    auto *list = child<QListWidget>("listWidget_Cus");
    for (const char *name : {"R1", "P1", "C1"})
        m_window->CustomAppend(name);
    QCOMPARE(list->count(), 3);
    QCOMPARE(rowTexts(0), (QStringList{"R1", "35.3", "31.9", "33.6"}));

    // CustomShow makes the matching row current; an empty name matches every row, so the last one,
    // row 2, ends up current.
    m_window->CustomShow("P1");
    QCOMPARE(list->currentRow(), 1);
    m_window->CustomShow(QString());
    QCOMPARE(list->currentRow(), 2);

    m_window->CustomClose("C1"); // the current row
    QCOMPARE(list->count(), 2);
    // Closing the current row makes row 0 current, and P1 stays at index 1.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(rowTexts(1).first(), QStringLiteral("P1"));
    // L1 names no row, so the count stays 2.
    m_window->CustomClose("L1");
    QCOMPARE(list->count(), 2);
}

void TestMenuWindow::pointShowsItsValueInFahrenheit()
{
    // From here the expected texts are in ℉: 36.27 × 1.8 + 32 = 97.286, shown as 97.3 three times
    // because a point row shows one value; R1 was never set and keeps its placeholders.
    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    m_window->CustomAppend("R1");
    m_window->CustomAppend("P2");
    m_window->CustomSetText("P2", 36.27f, 20.0f, 30.0f);
    QCOMPARE(rowTexts(1), (QStringList{"P2", "97.3", "97.3", "97.3"}));
    QCOMPARE(rowTexts(0), (QStringList{"R1", "35.3", "31.9", "33.6"}));
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    // Back in ℃ a rectangle shows all three values rounded to one decimal: 40.04 → 40.0, 30.57 →
    // 30.6.
    m_window->CustomSetText("R1", 40.04f, 20.0f, 30.57f);
    QCOMPARE(rowTexts(0), (QStringList{"R1", "40.0", "20.0", "30.6"}));
}

void TestMenuWindow::queriesAnswerSynchronously()
{
    BoxListProbe probe;
    // Probe and window live in the same thread, so the default connection calls the slot directly
    // and the reference arguments are filled before emit returns.
    connect(&probe, SIGNAL(CustomRow(qint8,QString&)), m_window, SLOT(CustomRow(qint8,QString&)));
    connect(&probe, SIGNAL(CustomSize(qint8&)), m_window, SLOT(CustomSize(qint8&)));

    // Starting at -1 means a reading of 0 shows that the slot really wrote the value.
    qint8 size = -1;
    emit probe.CustomSize(size);
    QCOMPARE(int(size), 0);

    for (const char *name : {"R1", "L1", "P3"})
        m_window->CustomAppend(name);
    emit probe.CustomSize(size);
    QCOMPARE(int(size), 3);
    QString name;
    // Rows are asked for by position: 2 is P3 and 0 is R1; once R1 is closed, L1 moves to position
    // 0.
    emit probe.CustomRow(2, name);
    QCOMPARE(name, QStringLiteral("P3"));
    emit probe.CustomRow(0, name);
    QCOMPARE(name, QStringLiteral("R1"));

    m_window->CustomClose("R1");
    emit probe.CustomSize(size);
    QCOMPARE(int(size), 2);
    emit probe.CustomRow(0, name);
    QCOMPARE(name, QStringLiteral("L1"));
}

void TestMenuWindow::differenceRows()
{
    auto *box = child<QListWidget>("listWidget_Box");
    m_window->CustomDiffAppend("R1&R2", 0, 0, 1);
    m_window->CustomDiffAppend("P1&P2", 1, 20, 21);
    QCOMPARE(box->count(), 2);

    auto texts = [box](int row) {
        QWidget *w = box->itemWidget(box->item(row));
        return QStringList{w->findChild<QLabel *>("messQrCode_7")->text(),
                           w->findChild<QLabel *>("messQrCodeV_6")->text(),
                           w->findChild<QLabel *>("messFlieResizeV_4")->text(),
                           w->findChild<QLabel *>("messModificationTimeV_4")->text()};
    };
    // Row 1 is a point difference, so only its first value shows, 2.46 → 2.5, three times.
    m_window->CustomDiffSetText(1, 2.46f, -1.0f, 0.5f);
    QCOMPARE(texts(1), (QStringList{"P1&P2", "2.5", "2.5", "2.5"}));
    // Row 0 shows all three values rounded to one decimal: 12.34 → 12.3, -5.54 → -5.5, 3.06 → 3.1.
    m_window->CustomDiffSetText(0, 12.34f, -5.54f, 3.06f);
    QCOMPARE(texts(0), (QStringList{"R1&R2", "12.3", "-5.5", "3.1"}));

    // Closing index 0 shifts P1&P2 to index 0 of the box list.
    m_window->CustomDiffClose(0);
    QCOMPARE(box->count(), 1);
    QCOMPARE(texts(0).first(), QStringLiteral("P1&P2"));
    // The remaining row keeps its kind: still a point difference.
    m_window->CustomDiffSetText(0, 7.0f, 1.0f, 2.0f);
    QCOMPARE(texts(0), (QStringList{"P1&P2", "7.0", "7.0", "7.0"}));
}

void TestMenuWindow::clickOnAToolRowSelectsThatTool()
{
    // Two real points from the tool panel; the newest is the selected one.
    child<QPushButton>("dots")->click();
    // The two clicks give rows P1 and P2; the count is polled in case the rows arrive later than
    // the clicks.
    child<QPushButton>("dots")->click();
    auto *list = child<QListWidget>("listWidget_Cus");
    QTRY_COMPARE(list->count(), 2);
    // Selection is visible only as the stylesheet of the row's inner panel, so that is what the
    // checks compare.
    auto panelStyle = [list](int row) {
        return list->itemWidget(list->item(row))->findChild<QWidget *>("verticalWidget_5")->styleSheet();
    };
    const QString selected = QStringLiteral("background: #A0A0A0;\nborder-radius: 10px;");
    const QString plain = QStringLiteral("background: #F8F8F8;\nborder-radius: 10px;");
    QCOMPARE(rowTexts(0).first(), QStringLiteral("P1"));
    QCOMPARE(panelStyle(1), selected);

    // The click lands on the row's panel and reaches the list through it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QTRY_COMPARE(panelStyle(0), selected);
    QCOMPARE(panelStyle(1), plain);
    QCOMPARE(list->currentRow(), 0);

    // A click on a difference row does nothing.
    m_window->CustomDiffAppend("P1&P2", 1, 20, 21);
    auto *box = child<QListWidget>("listWidget_Box");
    // The click goes to the difference list; the tool rows' styles must stay exactly as they were.
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, box->visualItemRect(box->item(0)).center());
    QCOMPARE(panelStyle(0), selected);
    QCOMPARE(panelStyle(1), plain);
}

QTEST_MAIN(TestMenuWindow)
#include "tst_menuwindow.moc"
