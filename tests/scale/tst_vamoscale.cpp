// The 384 × 288 camera's colour scale: −30 .. 650 ℃, ends that follow every
// frame, and a manual pick that sends its thresholds once.
#include "scalemodel.h"

#include <QTest>

namespace {

ScaleModel vamoModel()
{
    return ScaleModel(-30.0f, 650.0f, ScaleModel::Variant{true, true, true});
}

StateMachine::ColorScaleState record(qint8 mode, float upper, float lower, float bottom, float top)
{
    StateMachine::ColorScaleState css;
    css.mode = mode;
    css.upperThreshold = upper;
    css.lowerThreshold = lower;
    css.scaleBottom = bottom;
    css.scaleTop = top;
    return css;
}

} // namespace

class TestVamoScale : public QObject
{
    Q_OBJECT

private slots:
    void manualPickAfterAHotFrame_data();
    void manualPickAfterAHotFrame();
    void manualModeEndsFollowTheFrames();
    void restoredManualArrowsUseTheFixedRange();
    void intervalPickSendsThreeTimes();
    void restoredUpperArrow();
    void uniformRecordDividesByNothing();
};

void TestVamoScale::manualPickAfterAHotFrame_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::newRow("℃") << 0 << "650.0" << "-30.0";
    QTest::newRow("℉") << 1 << "1202" << "-22.0";
}

void TestVamoScale::manualPickAfterAHotFrame()
{
    QFETCH(int, unit);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    ScaleModel m = vamoModel();
    QCOMPARE(m.columnHeight(), 420);
    m.pickMode(1);
    m.frame(700.0f, -40.0f, qint8(unit));
    const ScaleEmissions sent = m.pickMode(5);
    QCOMPARE(m.scaleTop(), 650.0f);
    QCOMPARE(m.scaleBottom(), -30.0f);
    QCOMPARE(m.upperThreshold(), 650.0f);
    QCOMPARE(m.lowerThreshold(), -30.0f);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 0);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 444);
    QCOMPARE(m.text(ScaleModel::TopText), top);
    QCOMPARE(m.text(ScaleModel::BottomText), bottom);
    // Sent once, so that the picture follows the manual bar at once.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first(), (ScaleEmission{5, 650.0f, -30.0f, false, false}));
    QCOMPARE(m.mode(), qint8(5));
    QCOMPARE(m.takeFocusRequest(), ScaleModel::NoArrow);
}

void TestVamoScale::manualModeEndsFollowTheFrames()
{
    ScaleModel m = vamoModel();
    m.frame(120.0f, 10.0f, 0);
    m.pickMode(5);
    QVERIFY(m.frame(40.0f, 12.5f, 0).isEmpty());
    QCOMPARE(m.scaleTop(), 40.0f);
    QCOMPARE(m.scaleBottom(), 12.5f);
    QCOMPARE(m.text(ScaleModel::TopText), QString("650.0"));
    QCOMPARE(m.text(ScaleModel::BottomText), QString("-30.0"));
}

void TestVamoScale::restoredManualArrowsUseTheFixedRange()
{
    // trunc(340 / 680 × 420) = 210, whatever top and bottom are.
    ScaleModel m = vamoModel();
    m.restore(record(5, 310.0f, -30.0f, 20.0f, 40.0f));
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 210);
}

void TestVamoScale::intervalPickSendsThreeTimes()
{
    ScaleModel m = vamoModel();
    m.frame(100.0f, 0.0f, 0);
    const ScaleEmissions sent = m.pickMode(4);
    QCOMPARE(sent.size(), 3);
    QCOMPARE(sent.last().mode, qint8(4));
    QCOMPARE(sent.last().enDown, false);
}

void TestVamoScale::restoredUpperArrow()
{
    ScaleModel m = vamoModel();
    m.frame(50.0f, 0.0f, 1); // in ℉: the record's values show as stored
    const ScaleEmissions sent = m.restore(record(2, 30.0f, 20.0f, 20.0f, 40.0f));
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 210);
    QCOMPARE(m.text(ScaleModel::UpperArrowText), QString("30.0"));
    QCOMPARE(sent, (ScaleEmissions{{2, 30.0f, 20.0f, false, false}}));
    QVERIFY(m.isShown(ScaleModel::UpperArrow));
    QVERIFY(!m.isShown(ScaleModel::LowerArrow));
}

void TestVamoScale::uniformRecordDividesByNothing()
{
    ScaleModel m = vamoModel();
    m.restore(record(4, 25.0f, 25.0f, 25.0f, 25.0f));
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 0);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 24);
}

QTEST_GUILESS_MAIN(TestVamoScale)
#include "tst_vamoscale.moc"
