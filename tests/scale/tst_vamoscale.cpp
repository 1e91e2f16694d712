// The 384 × 288 camera's colour scale: −30 .. 650 ℃, ends that follow every
// frame, and a manual pick that sends its thresholds once. The default bar is
// 480 high: column rows 24 .. 443 (h = 420); one manual row is 680 / 420 ℃.
#include "scalemodel.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {

ScaleModel vamoModel()
{
    return ScaleModel(-30.0f, 650.0f, ScaleModel::Variant{true, true, true, true});
}

QString text(const ScaleEmission &e)
{
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(int(e.mode))
        .arg(double(e.max), 0, 'g', 6)
        .arg(double(e.min), 0, 'g', 6)
        .arg(int(e.enUp))
        .arg(int(e.enDown));
}

QStringList texts(const ScaleEmissions &es)
{
    QStringList out;
    for (const ScaleEmission &e : es)
        out << text(e);
    return out;
}

// A real drag: press inside the arrow, move so that its top lands on `top`, release.
ScaleEmissions drag(ScaleModel &m, ScaleModel::Part arrow, int top)
{
    const QRect a = m.rect(arrow);
    const int grabY = arrow == ScaleModel::UpperArrow ? a.top() + 10 : a.top() + 5;
    qint8 flag = 0;
    m.mouse(QEvent::MouseButtonPress, QPoint(a.left() + 10, grabY), &flag);
    const ScaleEmissions out = m.mouse(QEvent::MouseMove, QPoint(a.left() + 10, top + grabY - a.top()), &flag);
    m.mouse(QEvent::MouseButtonRelease, QPoint(a.left() + 10, top + grabY - a.top()), &flag);
    return out;
}

// Steps that bring a bar into a state: "f100/0" a frame (℃), "m4" a mode
// pick, "u105" / "l339" a drag of the upper / lower arrow's top to that row.
void play(ScaleModel &m, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString arg = step.mid(1);
        switch (step.at(0).toLatin1()) {
        case 'f':
            m.frame(arg.section(QLatin1Char('/'), 0, 0).toFloat(), arg.section(QLatin1Char('/'), 1, 1).toFloat(), 0);
            break;
        case 'm':
            m.pickMode(uchar(arg.toInt()));
            break;
        case 'u':
            drag(m, ScaleModel::UpperArrow, arg.toInt());
            break;
        case 'l':
            drag(m, ScaleModel::LowerArrow, arg.toInt());
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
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
    void modePick_data();
    void modePick();
    void resizePositions_data();
    void resizePositions();
    void manualDrag_data();
    void manualDrag();
    void restoreByMode_data();
    void restoreByMode();
    void damagedRecord_data();
    void damagedRecord();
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
    // Both arrows at their ends of the column.
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), 0);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), 444);
}

void TestVamoScale::modePick_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("upperTop");
    QTest::addColumn<int>("lowerTop");

    // The upper arrow, parked at row 0, reads 100 − 0 × 100 / 420.
    QTest::newRow("down from AGC") << QStringList{"f100/0"} << 2
                                   << QStringList{"(2, 100, 0, 1, 0)", "(2, 100, 0, 0, 0)"} << 0 << 444;
    // Upper arrow at 105: 100 − 105 × 100 / 420 = 75. Both arrows are parked
    // for the new mode; the middle range carries the upper threshold from
    // before the switch.
    QTest::newRow("interval after down") << QStringList{"f100/0", "m2", "u105"} << 4
                                         << QStringList{"(4, 100, 0, 0, 1)", "(4, 75, 0, 0, 1)", "(4, 100, 0, 1, 0)"}
                                         << 0 << 444;
    // Picked again, the arrows stay and are read back where they are
    // (lower at 339: 100 − 315 × 100 / 420 = 25).
    QTest::newRow("interval again") << QStringList{"f100/0", "m4", "u105", "l339"} << 4
                                    << QStringList{"(4, 100, 0, 0, 0)", "(4, 75, 25, 0, 0)", "(4, 75, 25, 0, 0)"}
                                    << 105 << 339;
    // Leaving the manual mode: the ends are already the last frame's. The
    // manual lower arrow stood at trunc(640 / 680 × 420 + 24) = 419.
    QTest::newRow("up after manual") << QStringList{"f120/10", "m5", "f130/5"} << 3
                                     << QStringList{"(3, 130, 5, 0, 0)", "(3, 130, 5, 0, 0)"} << 0 << 444;
}

void TestVamoScale::modePick()
{
    QFETCH(QStringList, steps);
    QFETCH(int, mode);
    QFETCH(QStringList, sent);
    QFETCH(int, upperTop);
    QFETCH(int, lowerTop);
    ScaleModel m = vamoModel();
    play(m, steps);
    QCOMPARE(texts(m.pickMode(uchar(mode))), sent);
    QCOMPARE(m.mode(), qint8(mode));
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), upperTop);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), lowerTop);
    QVERIFY(!m.scalePrimed());
}

void TestVamoScale::resizePositions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("upperTop");
    QTest::addColumn<int>("lowerTop");
    QTest::addColumn<QStringList>("sent");

    // Thresholds 75 and 25, then a frame of 0 .. 200; a bar 580 high has
    // h = 520: upper trunc(125 / 200 × 520) = 325, lower 24 + trunc(175 / 200 × 520) = 479.
    QTest::newRow("down") << QStringList{"f100/0", "m2", "u105", "f200/0"} << 580 << 325 << 544 << QStringList{};
    QTest::newRow("up") << QStringList{"f100/0", "m3", "l339", "f200/0"} << 580 << 0 << 479 << QStringList{};
    // The lower threshold 25 above a frame of 0 .. 24: the 24 rows are added
    // before the cut, trunc(−1 / 24 × 520 + 24.0) = trunc(2.33) = 2, not
    // 24 + trunc(−21.67) = 3.
    QTest::newRow("up, threshold above the frame")
        << QStringList{"f100/0", "m3", "l339", "f24/0"} << 580 << 0 << 2 << QStringList{};
    QTest::newRow("interval") << QStringList{"f100/0", "m4", "u105", "l339", "f200/0"} << 580 << 325 << 479
                              << QStringList{"(4, 75, 25, 0, 0)"};
    // Manual thresholds 100 and 0 on −30 .. 650, whatever the frames since:
    // trunc(550 / 680 × 520) = 420, trunc(650 / 680 × 520 + 24) = 521.
    QTest::newRow("manual") << QStringList{"f100/0", "m5", "f40/20"} << 580 << 420 << 521
                            << QStringList{"(5, 100, 0, 0, 0)"};
    // A first manual frame of 660 .. 700 puts the thresholds beyond the range,
    // and the arrows follow unclamped: trunc(−50 / 680 × 420) = −30 and
    // trunc(−10 / 680 × 420 + 24.0) = trunc(17.82) = 17, not 24 + trunc(−6.18).
    QTest::newRow("manual beyond the range") << QStringList{"m2", "m5", "f700/660"} << 480 << -30 << 17
                                             << QStringList{"(5, 700, 660, 0, 0)"};
}

void TestVamoScale::resizePositions()
{
    QFETCH(QStringList, steps);
    QFETCH(int, height);
    QFETCH(int, upperTop);
    QFETCH(int, lowerTop);
    QFETCH(QStringList, sent);
    ScaleModel m = vamoModel();
    play(m, steps);
    QCOMPARE(texts(m.resize(QSize(124, height))), sent);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), upperTop);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), lowerTop);
    if (m.isShown(ScaleModel::UpperArrow))
        QCOMPARE(m.rect(ScaleModel::UpperArrowText).top(), upperTop);
    if (m.isShown(ScaleModel::LowerArrow))
        QCOMPARE(m.rect(ScaleModel::LowerArrowText).top(), lowerTop);
}

void TestVamoScale::manualDrag_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("upperText");
    QTest::addColumn<QString>("lowerText");

    // Manual thresholds 100 and 0 (arrows at 339 and 425), then a frame of
    // 20 .. 40 that the drags must not use. Upper at 100:
    // 680 / 420 × (420 − 100) − 30 = 488.095; lower at 300: 680 / 420 × 144 − 30 = 203.143.
    const QStringList start{"f100/0", "m5", "f40/20"};
    QTest::newRow("upper") << (start + QStringList{"u100"}) << "(5, 488.095, 0, 0, 0)" << "488.1" << "0.0";
    QTest::newRow("lower") << (start + QStringList{"u100", "l300"}) << "(5, 488.095, 203.143, 0, 0)" << "488.1"
                           << "203.1";
    // At the column's ends the arrows read the fixed range's ends and are parked.
    QTest::newRow("upper to the top") << (start + QStringList{"u0"}) << "(5, 650, 0, 1, 0)" << "650.0" << "0.0";
    QTest::newRow("lower to the bottom") << (start + QStringList{"l444"}) << "(5, 100, -30, 0, 1)" << "100.0"
                                         << "-30.0";
}

void TestVamoScale::manualDrag()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, sent);
    QFETCH(QString, upperText);
    QFETCH(QString, lowerText);
    ScaleModel m = vamoModel();
    play(m, steps.mid(0, steps.size() - 1));
    const QString last = steps.last();
    const ScaleEmissions out = drag(m, last.startsWith(QLatin1Char('u')) ? ScaleModel::UpperArrow
                                                                         : ScaleModel::LowerArrow,
                                    last.mid(1).toInt());
    QCOMPARE(texts(out), QStringList{sent});
    QCOMPARE(m.text(ScaleModel::UpperArrowText), upperText);
    QCOMPARE(m.text(ScaleModel::LowerArrowText), lowerText);
    QCOMPARE(m.scaleTop(), 40.0f);
    QCOMPARE(m.scaleBottom(), 20.0f);
}

void TestVamoScale::restoreByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("upperTop");
    QTest::addColumn<int>("lowerTop");
    QTest::addColumn<QString>("upperText"); // empty: hidden
    QTest::addColumn<QString>("lowerText");
    QTest::addColumn<QRect>("colorBar");

    // Records of a 20 .. 40 ℃ frame opened in a window that shows ℉.
    const QRect full(89, 24, 33, 420);
    QTest::newRow("0 AGC") << 0 << 35.0f << 25.0f << "(0, 40, 20, 1, 1)" << 0 << 444 << "" << "" << full;
    QTest::newRow("1 auto") << 1 << 35.0f << 25.0f << "(1, 40, 20, 0, 0)" << 0 << 444 << "" << "" << full;
    // (40 − 30) / 20 × 420 = 210.
    QTest::newRow("2 down") << 2 << 30.0f << 25.0f << "(2, 30, 20, 0, 0)" << 210 << 444 << "30.0" << "" << full;
    // (40 − 25) / 20 × 420 = 315, the arrow's top 24 below that.
    QTest::newRow("3 up") << 3 << 35.0f << 25.0f << "(3, 40, 25, 0, 0)" << 0 << 339 << "" << "25.0" << full;
    QTest::newRow("4 interval") << 4 << 35.0f << 25.0f << "(4, 35, 25, 0, 0)" << 105 << 339 << "35.0" << "25.0"
                                << full;
    // On −30 .. 650: 340 / 680 × 420 = 210, 680 / 680 × 420 = 420; the
    // colour bar between the panels.
    QTest::newRow("5 manual") << 5 << 310.0f << -30.0f << "(5, 310, -30, 0, 0)" << 210 << 444 << "310.0" << "-30.0"
                              << QRect(89, 234, 33, 210);
}

void TestVamoScale::restoreByMode()
{
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(QString, sent);
    QFETCH(int, upperTop);
    QFETCH(int, lowerTop);
    QFETCH(QString, upperText);
    QFETCH(QString, lowerText);
    QFETCH(QRect, colorBar);

    ScaleModel m = vamoModel();
    m.frame(50.0f, 0.0f, 1);
    StateMachine::ColorScaleState css = record(qint8(mode), upper, lower, 20.0f, 40.0f);
    // The rectangles of a record play no part.
    css.upperArrow = QRect(54, 300, 35, 24);
    css.colorBar = QRect(89, 100, 33, 10);
    QCOMPARE(texts(m.restore(css)), QStringList{sent});
    QCOMPARE(m.mode(), qint8(mode));
    QVERIFY(m.scalePrimed());
    QCOMPARE(m.upperThreshold(), upper);
    QCOMPARE(m.lowerThreshold(), lower);
    QCOMPARE(m.scaleTop(), 40.0f);
    QCOMPARE(m.scaleBottom(), 20.0f);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), upperTop);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), lowerTop);
    QCOMPARE(m.rect(ScaleModel::ColorBar), colorBar);
    QCOMPARE(m.isShown(ScaleModel::UpperArrow), !upperText.isEmpty());
    QCOMPARE(m.isShown(ScaleModel::LowerArrow), !lowerText.isEmpty());
    QCOMPARE(m.isShown(ScaleModel::TopText), mode != 0);
    if (!upperText.isEmpty())
        QCOMPARE(m.text(ScaleModel::UpperArrowText), upperText);
    if (!lowerText.isEmpty())
        QCOMPARE(m.text(ScaleModel::LowerArrowText), lowerText);
    if (mode == 5) {
        QCOMPARE(m.text(ScaleModel::TopText), QStringLiteral("1202"));
        QCOMPARE(m.text(ScaleModel::BottomText), QStringLiteral("-22.0"));
    }

    // The next layout keeps the arrows where the restore put them.
    m.resize(QSize(124, 480));
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), upperTop);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), lowerTop);
}

void TestVamoScale::damagedRecord_data()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::addColumn<int>("mode");
    QTest::addColumn<float>("upper");
    QTest::addColumn<float>("lower");
    QTest::addColumn<float>("bottom");
    QTest::addColumn<float>("top");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("upperTop");
    QTest::addColumn<int>("lowerTop");
    QTest::addColumn<int>("modeAfter");

    // A mode the bar does not know sends nothing and moves no arrow; a word
    // beyond a byte is not taken for the byte's mode (261 is not 5, 258 not 2).
    QTest::newRow("mode 261") << 261 << 30.0f << 25.0f << 20.0f << 40.0f << QStringList{} << 0 << 444 << 127;
    QTest::newRow("mode 258") << 258 << 30.0f << 25.0f << 20.0f << 40.0f << QStringList{} << 0 << 444 << 127;
    QTest::newRow("mode -1") << -1 << 30.0f << 25.0f << 20.0f << 40.0f << QStringList{} << 0 << 444 << -1;
    // Thresholds that are not numbers sit at the ends.
    QTest::newRow("NaN and -inf") << 4 << nan << -inf << 0.0f << 100.0f << QStringList{"(4, 100, 0, 0, 0)"} << 0
                                  << 444 << 4;
    // No top: the bar's own (50 at the start); (50 − 30) / 50 × 420 = 168.
    QTest::newRow("no top") << 2 << 30.0f << 20.0f << 0.0f << nan << QStringList{"(2, 30, 0, 0, 0)"} << 168 << 444
                            << 2;
    QTest::newRow("ends reversed") << 2 << 30.0f << 0.0f << 40.0f << 20.0f << QStringList{"(2, 30, 20, 0, 0)"} << 210
                                   << 444 << 2;
    // A uniform frame: no division by zero, the arrows at the column's ends.
    QTest::newRow("uniform down") << 2 << 25.0f << 25.0f << 25.0f << 25.0f << QStringList{"(2, 25, 25, 1, 0)"} << 0
                                  << 444 << 2;
    QTest::newRow("uniform up") << 3 << 25.0f << 25.0f << 25.0f << 25.0f << QStringList{"(3, 25, 25, 0, 1)"} << 0
                                << 444 << 3;
    QTest::newRow("uniform interval") << 4 << 25.0f << 25.0f << 25.0f << 25.0f << QStringList{"(4, 25, 25, 0, 0)"}
                                      << 0 << 444 << 4;
    QTest::newRow("manual infinities") << 5 << inf << -inf << 0.0f << 100.0f << QStringList{"(5, 650, -30, 0, 0)"}
                                       << 0 << 444 << 5;
    // Manual thresholds go no further than the record's ends: −40 .. 700 gives
    // trunc(−50 / 680 × 420) = −30 and trunc(690 / 680 × 420) + 24 = 450.
    QTest::newRow("manual far out") << 5 << 1e30f << -1e30f << -40.0f << 700.0f
                                    << QStringList{"(5, 700, -40, 0, 0)"} << -30 << 450 << 5;
}

void TestVamoScale::damagedRecord()
{
    QFETCH(int, mode);
    QFETCH(float, upper);
    QFETCH(float, lower);
    QFETCH(float, bottom);
    QFETCH(float, top);
    QFETCH(QStringList, sent);
    QFETCH(int, upperTop);
    QFETCH(int, lowerTop);
    QFETCH(int, modeAfter);

    ScaleModel m = vamoModel();
    StateMachine::ColorScaleState css = record(0, upper, lower, bottom, top);
    css.mode = mode;
    QCOMPARE(texts(m.restore(css)), sent);
    QCOMPARE(int(m.mode()), modeAfter);
    QCOMPARE(m.rect(ScaleModel::UpperArrow).top(), upperTop);
    QCOMPARE(m.rect(ScaleModel::LowerArrow).top(), lowerTop);
    for (float v : {m.scaleTop(), m.scaleBottom(), m.upperThreshold(), m.lowerThreshold()})
        QVERIFY(std::isfinite(v));
    QVERIFY(m.scaleBottom() <= m.scaleTop());
    // Laid out again, the bar sends what the restore sent for modes 4 and 5
    // only, and nothing for a mode it does not know.
    const ScaleEmissions again = m.resize(QSize(124, 480));
    QCOMPARE(texts(again), modeAfter >= 4 && modeAfter <= 5 ? sent : QStringList{});
    // The record's values are saved back as the bar now holds them.
    StateMachine::ColorScaleState saved;
    m.fillState(saved);
    QCOMPARE(saved.mode, qint32(modeAfter));
}

QTEST_GUILESS_MAIN(TestVamoScale)
#include "tst_vamoscale.moc"
