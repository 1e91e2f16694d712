// The line tool's widgets: its drawing, the matching of its pixels against
// the frame, the profile chart and its axes, and the chart's drawing back end.
#include "customline.h"
#include "lineboard.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QTest>

#include <cmath>
#include <limits>
#include <vector>

using namespace QtCharts;

// Each slot builds its own parent and CustomLine, so widget state never carries between slots; the
// temperature unit and the OpenGL permission are class-wide and do carry over.
class TestLineProfile : public QObject
{
    Q_OBJECT

private slots:
    void newLine();
    void showAndHideParts();
    void endsKeptAsDrawnUntilOrdered();
    void unitOfText_data();
    void unitOfText();
    void pixelsMatchedInScanOrder();
    void profileAndAxes();
    void hiddenChartKeepsItsSeries();
    void lineWithoutPixelsKeepsTheRange();
    void noOpenGLOffscreen();

private:
    // Feeds all 76800 pixels of a 320 by 240 frame to compareLinePoint in row-major scan order, x
    // = k % 320 and y = k / 320, so the vector must hold at least that many values.
    static void offerFrame(CustomLine &line, const std::vector<float> &frame);
};

void TestLineProfile::newLine()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    // The default line runs 100 pixels flat through the parent's middle, from (270,240) to
    // (370,240); getMovePointLine packs the two ends into a QRect as x1, y1, x2, y2, while
    // geometry() is their bounding box, hence height 0.
    QCOMPARE(line.getMovePointLine(), QRect(270, 240, 370, 240));
    QCOMPARE(line.geometry(), QRect(270, 240, 100, 0));
    QCOMPARE(line.board()->geometry(), QRect(0, 0, 640, 480));
    QVERIFY(line.board()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(line.chartView()->geometry(), QRect(0, 165, 340, 250));
    QVERIFY(line.chartView()->isHidden());
    QVERIFY(line.chartView()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QCOMPARE(line.color(), QColor(Qt::green));
    QCOMPARE(line.axisX()->max(), 200.0);
    QCOMPARE(line.axisY()->min(), -6.0);
    QCOMPARE(line.axisY()->max(), 6.0);
    // A point 10 pixels below the middle of the default line gives 10, matching its distance from
    // the line.
    QCOMPARE(line.goveEquat(320, 250), 10);
    // Only the size of the given rectangle reaches the board: x 40 is dropped and the board stays
    // at the origin with 800 by 600.
    line.setLineDis(QRect(40, 0, 800, 600));
    QCOMPARE(line.board()->geometry(), QRect(0, 0, 800, 600));
}

void TestLineProfile::showAndHideParts()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    line.show(CustomLine::SegmentOnly);
    QVERIFY(!line.board()->isHidden());
    QVERIFY(line.chartView()->isHidden());
    line.show(CustomLine::ChartOnly);
    QVERIFY(!line.chartView()->isHidden());
    line.hide(CustomLine::ChartOnly);
    QVERIFY(line.chartView()->isHidden());
    QVERIFY(!line.board()->isHidden());
    // 7 is not one of the named parts, and showing it leaves the chart hidden.
    line.show(7);
    QVERIFY(line.chartView()->isHidden());
    line.hide(CustomLine::Everything);
    QVERIFY(line.board()->isHidden());
    // After close() the board and chart view pointers are null and the geometry is empty, so
    // nothing below touches them.
    line.close();
    QVERIFY(!line.board());
    QVERIFY(!line.chartView());
    QCOMPARE(line.geometry(), QRect());
}

void TestLineProfile::endsKeptAsDrawnUntilOrdered()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    // Ends are given right to left; geometry is the bounding box 200..400 by 100..300, while the
    // stored ends keep the drawn order.
    line.movePointLine(400, 100, 200, 300);
    QCOMPARE(line.getMovePointLine(), QRect(400, 100, 200, 300));
    QCOMPARE(line.geometry(), QRect(200, 100, 200, 200));
    // startControl reorders the stored ends so the left one comes first, (200,300) then (400,100),
    // and hands back a pointer into that stored record, as the check after the next move shows.
    const QLine *ends = line.startControl();
    QCOMPARE(*ends, QLine(200, 300, 400, 100));
    QCOMPARE(line.getMovePointLine(), QRect(200, 300, 400, 100));
    // The record follows later moves.
    line.movePointLine(10, 20, 30, 40);
    QCOMPARE(*ends, QLine(10, 20, 30, 40));
    line.setGenre(3);
    QCOMPARE(line.getGenre(), qint8(3));
}

void TestLineProfile::unitOfText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    // Matching is exact and case-sensitive: "K" gives 1 and "℉" gives 2, while "℃" and lower-case
    // "k" both give 0.
    QTest::newRow("K") << "K" << 1;
    QTest::newRow("℉") << QStringLiteral("℉") << 2;
    QTest::newRow("℃") << QStringLiteral("℃") << 0;
    QTest::newRow("lower-case k") << "k" << 0;
}

void TestLineProfile::unitOfText()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QWidget area;
    CustomLine line(&area);
    line.setUnitTemp(text);
    // tempUnit is static, so the last row leaves it at 0 for any later slot that does not set its
    // own unit.
    QCOMPARE(int(CustomLine::tempUnit), unit);
}

void TestLineProfile::offerFrame(CustomLine &line, const std::vector<float> &frame)
{
    for (int k = 0; k < 320 * 240; ++k)
        line.compareLinePoint(k % 320, k / 320, frame[std::size_t(k)]);
}

void TestLineProfile::pixelsMatchedInScanOrder()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    line.setUnitTemp(QStringLiteral("℉"));
    line.setLinePoint(2.0f);
    // The default line is 100 widget pixels long and a step of 2.0 gives 100 / 2 = 50 points,
    // matched at frame columns 135 to 184 of row 120, half the widget coordinates (270 / 2 = 135,
    // 240 / 2 = 120).
    QCOMPARE(line.board()->points().size(), 50);
    std::vector<float> frame(320 * 240, 20.0f);
    // Only the next unmatched point is accepted: (0,0) is off the line, a repeat of (135,120) is
    // refused, and column 185 after the 50th point is refused.
    QVERIFY(!line.compareLinePoint(0, 0, 20.0f));
    QVERIFY(line.compareLinePoint(135, 120, 20.0f));
    QVERIFY(!line.compareLinePoint(135, 120, 20.0f));
    for (int col = 136; col < 185; ++col)
        QVERIFY(line.compareLinePoint(col, 120, 20.0f));
    QVERIFY(!line.compareLinePoint(185, 120, 20.0f));
    // Each matched value is stored in the chosen unit: 20 ℃ becomes 20 × 9 / 5 + 32 = 68 ℉.
    for (const lineP &p : line.board()->points())
        QCOMPARE(p.value, 68.0f);
}

void TestLineProfile::profileAndAxes()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    line.show(CustomLine::Everything);
    line.setUnitTemp(QStringLiteral("℉"));
    // Drawn right to left, yet the series below still starts at column 135.
    line.movePointLine(370, 240, 270, 240);
    std::vector<float> frame(320 * 240);
    for (int k = 0; k < 320 * 240; ++k)
        frame[std::size_t(k)] = float(k % 320) / 10.0f;
    line.setLinePoint(2.0f);
    offerFrame(line, frame);
    line.endLinePoint(18.44f, 13.52f);
    QCOMPARE(line.series()->count(), 50);
    // Columns 135 .. 184 at a tenth of a degree each, in ℉ with one decimal.
    QCOMPARE(line.series()->at(0), QPointF(0, double(56.3f)));
    QCOMPARE(line.series()->at(49), QPointF(49, double(65.1f)));
    // X runs over point indices, 0 to 49.
    QCOMPARE(line.axisX()->min(), 0.0);
    QCOMPARE(line.axisX()->max(), 49.0);
    QCOMPARE(line.axisY()->min(), double(56.3f));
    // The Y range comes from endLinePoint's arguments, not the series: 18.44 gives 65.192, rounded
    // to 65.2, above the series' top of 65.1, and 13.52 gives 56.336, i.e. 56.3.
    QCOMPARE(line.axisY()->max(), double(65.2f));
    // endLinePoint empties the board's points, so the next profile starts from a fresh
    // setLinePoint and pass over the frame.
    QVERIFY(line.board()->points().isEmpty());

    // The same number of points replaces them in one step.
    line.setLinePoint(2.0f);
    offerFrame(line, frame);
    line.endLinePoint(18.4f, 13.5f);
    QCOMPARE(line.series()->count(), 50);
}

void TestLineProfile::hiddenChartKeepsItsSeries()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    line.show(CustomLine::Everything);
    std::vector<float> frame(320 * 240, 25.0f);
    line.setLinePoint(2.0f);
    offerFrame(line, frame);
    line.endLinePoint(25.0f, 25.0f);
    QCOMPARE(line.series()->count(), 50);
    line.hide(CustomLine::ChartOnly);
    // A 100-pixel line again gives 50 points, so this step alone cannot tell a kept series from a
    // replaced one.
    line.movePointLine(100, 100, 200, 100);
    line.setLinePoint(2.0f);
    offerFrame(line, frame);
    line.endLinePoint(25.0f, 25.0f);
    QCOMPARE(line.series()->count(), 50);
    QCOMPARE(line.axisX()->max(), 49.0);
    // With the chart hidden the series stays at 50 points even though this 200-pixel line gives
    // 200 / 2 = 100, yet the X axis still follows the new profile and ends at 99.
    line.movePointLine(100, 100, 300, 100);
    line.setLinePoint(2.0f);
    offerFrame(line, frame);
    line.endLinePoint(25.0f, 25.0f);
    QCOMPARE(line.series()->count(), 50);
    QCOMPARE(line.axisX()->max(), 99.0);
}

void TestLineProfile::lineWithoutPixelsKeepsTheRange()
{
    QWidget area;
    area.resize(640, 480);
    CustomLine line(&area);
    line.show(CustomLine::Everything);
    line.movePointLine(200, 200, 200, 200);
    // Coinciding ends give no distance, so no pixel lies on the line.
    QCOMPARE(line.goveEquat(200, 200), LineGeometry::NoDistance);
    line.setLinePoint(2.0f);
    QVERIFY(line.board()->points().isEmpty());
    const float none = std::numeric_limits<float>::quiet_NaN();
    // NaN bounds with no points leave the series empty and the Y axis at its default of -6 to 6.
    line.endLinePoint(none, none);
    QCOMPARE(line.series()->count(), 0);
    QCOMPARE(line.axisY()->min(), -6.0);
    QCOMPARE(line.axisY()->max(), 6.0);
}

void TestLineProfile::noOpenGLOffscreen()
{
    // The run must use the offscreen platform plugin, where useOpenGL() reports false and neither
    // of the chart's two series draws with OpenGL.
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    QVERIFY(!CustomLine::useOpenGL());
    QWidget area;
    CustomLine line(&area);
    const QList<QAbstractSeries *> series = line.chartView()->chart()->series();
    QCOMPARE(series.size(), 2);
    for (QAbstractSeries *s : series)
        QVERIFY(!s->useOpenGL());
    CustomLine::setOpenGLAllowed(false);
    QVERIFY(!CustomLine::useOpenGL());
    // The permission is class-wide and outlasts this slot, so it is set back to allowed here.
    CustomLine::setOpenGLAllowed(true);
}

// QTEST_MAIN creates a QApplication here, which the widgets made in each slot need.
QTEST_MAIN(TestLineProfile)
#include "tst_lineprofile.moc"
