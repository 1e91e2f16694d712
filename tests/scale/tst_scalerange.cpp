#include "funscale.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

// The colour-scale bar of the 256 × 192 cameras: its manual range is −20 to
// 550 ℃ (span 570), and the last frame's pair starts there.
class TestScaleRange : public QObject
{
    Q_OBJECT

private slots:
    void framePairStartsAtTheManualRange();
    void manualModeAfterAWarmFrame_data();
    void manualModeAfterAWarmFrame();
    void intervalRecordRestoresToModeFour_data();
    void intervalRecordRestoresToModeFour();
};

namespace {

QLabel *label(const FunScale &bar, const char *name)
{
    return bar.findChild<QLabel *>(QLatin1String(name));
}

QString lastEmission(const QSignalSpy &spy)
{
    if (spy.isEmpty())
        return QString();
    const QList<QVariant> &args = spy.last();
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(int(args.at(0).value<qint8>()))
        .arg(double(args.at(1).toFloat()), 0, 'g', 6)
        .arg(double(args.at(2).toFloat()), 0, 'g', 6)
        .arg(int(args.at(3).toBool()))
        .arg(int(args.at(4).toBool()));
}

} // namespace

void TestScaleRange::framePairStartsAtTheManualRange()
{
    FunScale bar;
    QCOMPARE(bar.model().manualTop(), 550.0f);
    QCOMPARE(bar.model().manualBottom(), -20.0f);
    QCOMPARE(bar.model().frameMax(), 550.0f);
    QCOMPARE(bar.model().frameMin(), -20.0f);
}

void TestScaleRange::manualModeAfterAWarmFrame_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    QTest::newRow("℃") << 0 << "550.0" << "-20.0";
    QTest::newRow("℉") << 1 << "1022" << "-4.0"; // 1022 ℉ has no decimal
}

// After a frame of 600 / −30 the scale ends lie outside the manual range and
// become 550 and −20; the arrows go to the ends of the column (rows
// trunc(0 + (h − 570 / (570 / h))) = 0 and trunc(24 + h − 0) = 24 + h) and the
// thresholds read back from them are the range's ends.
void TestScaleRange::manualModeAfterAWarmFrame()
{
    QFETCH(int, unit);
    QFETCH(QString, top);
    QFETCH(QString, bottom);
    FunScale bar;
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    bar.displayColorMaxMin(600.0f, -30.0f, qint8(unit));
    bar.ScaleMenuSignal(5);
    QCOMPARE(bar.model().scaleTop(), 550.0f);
    QCOMPARE(bar.model().scaleBottom(), -20.0f);
    QCOMPARE(label(bar, "topText")->text(), top);
    QCOMPARE(label(bar, "bottomText")->text(), bottom);
    const int h = bar.model().columnHeight();
    QVERIFY(h > 100);
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("scaleUp"))->geometry().top(), 0);
    QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("scaleDown"))->geometry().top(), 24 + h);
    QCOMPARE(bar.model().upperThreshold(), 550.0f);
    QCOMPARE(bar.model().lowerThreshold(), -20.0f);
    QCOMPARE(lastEmission(spy), QStringLiteral("(5, 550, -20, 0, 0)"));
}

void TestScaleRange::intervalRecordRestoresToModeFour_data()
{
    QTest::addColumn<int>("barMode");
    QTest::newRow("new bar") << 0;
    QTest::newRow("bar in the manual mode") << 5;
}

// A mode-4 record ends, on a new bar as on one in the manual mode, with the
// restored thresholds, mode 4 and a last emission carrying mode 4.
void TestScaleRange::intervalRecordRestoresToModeFour()
{
    QFETCH(int, barMode);
    FunScale saved;
    saved.displayColorMaxMin(120.0f, 10.0f, 0);
    saved.ScaleMenuSignal(4);
    StateMachine::ColorScaleState css;
    saved.getStateMachineIF(css);
    QCOMPARE(css.mode, qint32(4));

    FunScale opened;
    opened.displayColorMaxMin(300.0f, 40.0f, 0);
    if (barMode == 5)
        opened.ScaleMenuSignal(5);
    QSignalSpy spy(&opened, &FunScale::changeCScaleMaxMin);
    opened.RecordColorScale(&css);
    QCOMPARE(opened.model().mode(), qint8(4));
    QCOMPARE(opened.model().upperThreshold(), css.upperThreshold);
    QCOMPARE(opened.model().lowerThreshold(), css.lowerThreshold);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().at(0).value<qint8>(), qint8(4));
    QCOMPARE(label(opened, "topText")->text(), QStringLiteral("120.0"));
    QCOMPARE(label(opened, "bottomText")->text(), QStringLiteral("10.0"));
}

QTEST_MAIN(TestScaleRange)
#include "tst_scalerange.moc"
