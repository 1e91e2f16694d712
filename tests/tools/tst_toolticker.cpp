// The readout on the widgets: the ticker's passes reach the value list and
// the markers, differences are sent in the chosen unit, tools without pixels
// show no value, and the ticker can always be stopped.
#include "cbox.h"
#include "cf.h"
#include "customline.h"
#include "custombox.h"
#include "testenvironment.h"
#include "toolrig.h"
#include "tooltests.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <vector>

namespace {
constexpr int W = 320;
constexpr int H = 240;
}

class TestToolTicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void tickerDrivesTheReadout();
    void readoutReachesListAndMarkers();
    void pointDifferenceInFahrenheit();
    void toolWithoutPixelsShowsNoValue();
    void zeroLengthLineShowsNoValue();
    void noPassBeforeTheFirstFrame();
    void stopReleasesATickerWaitingForItsPass();
    void stopDuringTheWindowsShutdownWait();

private:
    std::vector<float> frame;
};

void TestToolTicker::initTestCase()
{
    ToolTests::countStyleWarnings();
}

void TestToolTicker::init()
{
    TestEnvironment::useFreshHome();
    CF::SaveInfoINIT(nullptr);
    CF::SRTE_UnitTemp(QStringLiteral("℃"));
    frame.assign(W * H, 0.0f);
    for (int k = 0; k < W * H; ++k)
        frame[std::size_t(k)] = float(k % 1000) / 10.0f;
}

void TestToolTicker::tickerDrivesTheReadout()
{
    ToolRig rig;
    rig.tools->append(1);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    // No direct call: only the ticker's passes fill the row.
    QTRY_VERIFY_WITH_TIMEOUT(rig.window.toolValues.first().max > 0.0f, 3000);
}

void TestToolTicker::readoutReachesListAndMarkers()
{
    std::vector<float> f(W * H);
    for (int k = 0; k < W * H; ++k)
        f[std::size_t(k)] = float(k);
    ToolRig rig;
    rig.tools->append(1);
    rig.tools->append(3);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, f.data()));
    rig.tools->temperatureValueToLable();
    const FakeWindow::Values r = rig.window.toolValues.at(0);
    QCOMPARE(r.max, float(135 * W + 175));
    QCOMPARE(r.min, float(85 * W + 125));
    zoneType *rect = rig.tools->rectangles().first();
    QCOMPARE(rect->count, 2601);
    QCOMPARE(rect->maxLabel->geometry(), QRect(339, 259, 22, 22));
    QCOMPARE(rect->minLabel->geometry(), QRect(239, 159, 22, 22));
    QCOMPARE(rig.window.toolValues.at(1).max, float(125 * W + 160));
    QCOMPARE(rig.window.toolValues.at(1).min, 0.0f);
    QCOMPARE(rig.tools->valueList()->boxes().at(1)->texts().at(1),
             QStringLiteral("  Val ") + QString::number(125 * W + 160) + QStringLiteral(".0"));
}

void TestToolTicker::pointDifferenceInFahrenheit()
{
    ToolRig rig;
    rig.tools->append(3);
    rig.tools->append(3);
    // Move the second point onto another pixel: drag it by its dot.
    QCOMPARE(rig.press(QPoint(315, 245)), qint8(1));
    rig.press(QPoint(415, 245), QEvent::MouseMove);
    rig.press(QPoint(415, 245), QEvent::MouseButtonRelease);
    rig.selectRow(0);
    rig.window.requestDifference();
    rig.selectRow(1);
    rig.window.requestDifference();
    QCOMPARE(rig.window.diffRows.size(), 1);
    QCOMPARE(rig.window.diffRows.first().t, qint8(1));

    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    const float p1 = rig.window.toolValues.at(0).max;
    const float p2 = rig.window.toolValues.at(1).max;
    QVERIFY(p1 != p2);
    const FakeWindow::Values celsius = rig.window.diffRows.first().values;
    QCOMPARE(celsius.max, std::fabs(p1 - p2));
    QCOMPARE(celsius.min, 0.0f);
    QCOMPARE(celsius.avg, 0.0f);

    CF::SRTE_UnitTemp(QStringLiteral("℉"));
    rig.tools->temperatureValueToLable();
    const FakeWindow::Values fahrenheit = rig.window.diffRows.first().values;
    QVERIFY(std::fabs(fahrenheit.max - 1.8f * celsius.max) < 1e-3f);
    QCOMPARE(fahrenheit.min, 0.0f);
    QCOMPARE(fahrenheit.avg, 0.0f);
}

// A tool that covers no pixel used to divide by zero and show "65535.0".
void TestToolTicker::toolWithoutPixelsShowsNoValue()
{
    ToolRig rig;
    rig.tools->append(4);
    rig.tools->append(1);
    rig.tools->rectangles().first()->frame->setGeometry(700, 500, 100, 100);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    const FakeWindow::Values v = rig.window.toolValues.at(1);
    QVERIFY(std::isnan(v.max) && std::isnan(v.min) && std::isnan(v.avg));
    QCOMPARE(rig.tools->valueList()->boxes().at(1)->texts().mid(1),
             (QStringList{"  Max --", "  Min --", "  Avg --"}));
    QVERIFY(rig.tools->rectangles().first()->maxLabel->isHidden());
    QVERIFY(!std::isnan(rig.window.toolValues.at(0).max));

    // Back inside the picture it reads again.
    rig.tools->rectangles().first()->frame->setGeometry(100, 100, 100, 100);
    rig.tools->temperatureValueToLable();
    QVERIFY(!std::isnan(rig.window.toolValues.at(1).avg));
    QVERIFY(!rig.tools->rectangles().first()->maxLabel->isHidden());
}

void TestToolTicker::zeroLengthLineShowsNoValue()
{
    ToolRig rig;
    rig.tools->append(2);
    rig.tools->lines().first()->line->movePointLine(300, 200, 300, 200);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    rig.tools->temperatureValueToLable();
    const FakeWindow::Values v = rig.window.toolValues.at(0);
    QVERIFY(std::isnan(v.max) && std::isnan(v.avg));
    QVERIFY(rig.tools->lines().first()->line->board()->points().isEmpty());
}

void TestToolTicker::noPassBeforeTheFirstFrame()
{
    ToolRig rig;
    rig.tools->append(1);
    rig.window.toolValues[0] = FakeWindow::Values{1, 2, 3};
    rig.tools->temperatureValueToLable();
    QCOMPARE(rig.window.toolValues.at(0).max, 1.0f);
    QCOMPARE(rig.tools->rectangles().first()->min, 65535.0f);
}

// The ticker waits for the GUI thread to run its pass. A window that stops it
// and then waits for it without running its event loop must not hang.
void TestToolTicker::stopReleasesATickerWaitingForItsPass()
{
    ToolRig rig;
    rig.tools->append(1);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    // Keep the GUI thread busy so that the ticker's next pass stays queued.
    QThread::msleep(500);
    CustomThread *ticker = rig.tools->ticker;
    QVERIFY(ticker->isRunning());
    // The stop ends the wait at once; the bound only guards against a hang.
    ticker->closeThread();
    QVERIFY(ticker->wait(30000));
    rig.tools->ticker = nullptr;
    delete ticker;
    // The pass that was still queued runs harmlessly.
    QCoreApplication::processEvents();
}

void TestToolTicker::stopDuringTheWindowsShutdownWait()
{
    ToolRig rig;
    rig.tools->append(2);
    QMetaObject::invokeMethod(rig.tools.data(), "temperatureDoingData", Q_ARG(float *, frame.data()));
    QTRY_VERIFY(!std::isnan(rig.window.toolValues.first().max) && rig.window.toolValues.first().max > 0.0f);
    // The window's order: stop, 300 ms with events, release later, wait, delete.
    CustomThread *ticker = rig.tools->ticker;
    ticker->closeThread();
    QTest::qWait(300);
    ticker->deleteLater();
    QVERIFY(ticker->wait(5000));
    rig.tools->ticker = nullptr;
    delete ticker;
    rig.tools->deletedTool();
}

QTEST_MAIN(TestToolTicker)
#include "tst_toolticker.moc"
