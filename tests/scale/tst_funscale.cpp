/*
 * Exercises the colour-scale widget FunScale through its public slots, its changeCScaleMaxMin
 * signal and real mouse events. It checks that the widget's children follow the ScaleModel it
 * exposes in geometry, visibility, texts, style sheets, stacking and focus. Children are found by
 * object name, and each emission is turned into a short text so that a run of emissions compares
 * as one string list. Wiring stands in for the window's objects so connections can be made by the
 * old string signatures. Most tests show the bar and wait for exposure first, since the first
 * layout, which hides parts by mode, happens when the bar is shown.
 */
#include "funscale.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

// The colour-scale bar as a widget: its children mirror the model, its slots
// and signals carry the signatures the analysis window connects by, and real
// mouse events on its children reach the arrows.
namespace {

// Object names of the parts, in ScaleModel::Part order; the construction test also requires this
// to be the stacking order, bottom to top.
const char *const kPartNames[ScaleModel::PartCount] = {
    "scaleColumn", "colorBar", "upperShade", "lowerShade", "topText", "bottomText",
    "scaleUp", "upperArrowText", "scaleDown", "lowerArrowText",
};

QWidget *child(const FunScale &bar, ScaleModel::Part p)
{
    // Searches the whole subtree by name, so parts inside the intermediate container are found;
    // returns null if no child has the name.
    return bar.findChild<QWidget *>(QLatin1String(kPartNames[p]));
}

QLabel *label(const FunScale &bar, ScaleModel::Part p)
{
    // Also null when the part exists but is not a QLabel.
    return qobject_cast<QLabel *>(child(bar, p));
}

QString emission(const QList<QVariant> &args)
{
    // Fields follow the signal's order (mode, max, min, enUp, enDown); floats print with up to six
    // significant digits and no trailing zeros, so 50.0f reads 50, and flags read 0 or 1.
    return QStringLiteral("(%1, %2, %3, %4, %5)")
        .arg(int(args.at(0).value<qint8>()))
        .arg(double(args.at(1).toFloat()), 0, 'g', 6)
        .arg(double(args.at(2).toFloat()), 0, 'g', 6)
        .arg(int(args.at(3).toBool()))
        .arg(int(args.at(4).toBool()));
}

QStringList emissions(const QSignalSpy &spy)
{
    QStringList out;
    for (const QList<QVariant> &args : spy)
        out << emission(args);
    return out;
}

void sendMouse(QWidget *target, QEvent::Type type, QPoint pos)
{
    // A move carries no button but reports the left one held, as during a drag; a release reports
    // the left button with none held afterwards.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, held, Qt::NoModifier);
    // Delivered directly to the target, bypassing the window system, so the position is in the
    // target's coordinates and no mouse grab picks the receiver.
    QApplication::sendEvent(target, &event);
}

// Stands in for the analysis window's thread object and tool-bar strip.
class Wiring : public QObject
{
    Q_OBJECT
signals:
    void ColorMaxMin(float max, float min, qint8 unit);
    void changeColorIndex(uchar index);
    void scaleSignal(uchar num);

public slots:
    void changeSeekMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown)
    {
        // Each received update is stored in the same text form that emission() builds, in arrival
        // order.
        received << QStringLiteral("(%1, %2, %3, %4, %5)").arg(int(mode)).arg(double(max)).arg(double(min))
                        .arg(int(enUp)).arg(int(enDown));
    }

public:
    QStringList received;
};

} // namespace

class TestFunScale : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void firstLayoutAndResize();
    void frameTexts_data();
    void frameTexts();
    void valueTextsShowWhole_data();
    void valueTextsShowWhole();
    void paletteStyleSheets_data();
    void paletteStyleSheets();
    void windowConnectionsBySignature();
    void dragHiddenArrowWithMouseEvents();
    void grabbedArrowLookAndFocus();
    void recordRoundTrip();
    void arrowPictures_data();
    void arrowPictures();
};

void TestFunScale::construction()
{
    FunScale bar;
    QCOMPARE(bar.objectName(), QStringLiteral("FunScale"));
    QCOMPARE(bar.size(), QSize(124, 480));
    QCOMPARE(bar.windowTitle(), QStringLiteral("Form"));
    // Before the bar is shown, every part already holds the model's rectangle and none is hidden.
    for (int p = 0; p < ScaleModel::PartCount; ++p) {
        const auto part = ScaleModel::Part(p);
        QWidget *w = child(bar, part);
        QVERIFY2(w, kPartNames[p]);
        // Parts are children of a container named widget, not of the bar itself.
        QCOMPARE(w->parentWidget()->objectName(), QStringLiteral("widget"));
        QCOMPARE(w->geometry(), bar.model().rect(part));
        QVERIFY(!w->isHidden());
    }
    // With the default height of 480 the column spans rows 24..443: 24 rows for the top text above
    // it, and the bottom text starting at 24 + 420 = 444.
    QCOMPARE(child(bar, ScaleModel::ScaleColumn)->geometry(), QRect(89, 24, 33, 420));
    QCOMPARE(child(bar, ScaleModel::TopText)->geometry(), QRect(74, 0, 50, 24));
    QCOMPARE(child(bar, ScaleModel::BottomText)->geometry(), QRect(74, 444, 50, 24));
    // The starting range is 50.0 over 0.0, shown with one decimal.
    QCOMPARE(label(bar, ScaleModel::TopText)->text(), QStringLiteral("50.0"));
    QCOMPARE(label(bar, ScaleModel::BottomText)->text(), QStringLiteral("0.0"));
    QCOMPARE(label(bar, ScaleModel::TopText)->alignment(), Qt::AlignCenter);
    // Style sheets set at construction end in a newline, unlike those set later through
    // displayColorScale.
    QCOMPARE(child(bar, ScaleModel::ColorBar)->styleSheet(),
             QStringLiteral("border-image: url(:/images/ColorMap/colormap_Iron.png);\n"));
    QCOMPARE(child(bar, ScaleModel::UpperArrow)->styleSheet(),
             QStringLiteral("border-image: url(:/images/MainMenu/scale/beaconUp2.png);\nbackground-color: transparent;\n"));
    // Arrows take no keyboard focus until grabbed; grabbedArrowLookAndFocus checks the switch to
    // strong focus.
    QCOMPARE(child(bar, ScaleModel::UpperArrow)->focusPolicy(), Qt::NoFocus);
    QCOMPARE(child(bar, ScaleModel::LowerArrow)->focusPolicy(), Qt::NoFocus);

    // Stacking order: column lowest, the lower arrow's text highest.
    const QObjectList order = child(bar, ScaleModel::ScaleColumn)->parent()->children();
    int last = -1;
    for (int p = 0; p < ScaleModel::PartCount; ++p) {
        // Each part must come after the previous one among its parent's children, which is what
        // stacks it above.
        const int at = order.indexOf(child(bar, ScaleModel::Part(p)));
        QVERIFY2(at > last, kPartNames[p]);
        last = at;
    }
}

void TestFunScale::firstLayoutAndResize()
{
    FunScale bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Laid out in mode 0: no end texts and no arrows.
    for (ScaleModel::Part p : {ScaleModel::TopText, ScaleModel::BottomText, ScaleModel::UpperArrow,
                               ScaleModel::UpperArrowText, ScaleModel::LowerArrow, ScaleModel::LowerArrowText})
        QVERIFY2(child(bar, p)->isHidden(), kPartNames[p]);

    // Entering mode 4 sends updates of its own; clearing the spy leaves only what the resize
    // sends.
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    bar.ScaleMenuSignal(4);
    spy.clear();
    // All 20 extra rows go to the column, 420 to 440, which moves the bottom text and the lower
    // arrow down to row 464.
    bar.resize(124, 500);
    QCOMPARE(child(bar, ScaleModel::ScaleColumn)->geometry(), QRect(89, 24, 33, 440));
    QCOMPARE(child(bar, ScaleModel::BottomText)->geometry(), QRect(74, 464, 50, 24));
    QCOMPARE(child(bar, ScaleModel::LowerArrow)->geometry(), QRect(54, 464, 35, 24));
    // The resize re-sends the current 50..0 range once, with both flags false.
    QCOMPARE(emissions(spy), QStringList{"(4, 50, 0, 0, 0)"});
    // After any relayout, each part's geometry and visibility equal what the model reports.
    for (int p = 0; p < ScaleModel::PartCount; ++p) {
        QCOMPARE(child(bar, ScaleModel::Part(p))->geometry(), bar.model().rect(ScaleModel::Part(p)));
        QCOMPARE(!child(bar, ScaleModel::Part(p))->isHidden(), bar.model().isShown(ScaleModel::Part(p)));
    }
}

void TestFunScale::frameTexts_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    // Four-digit values lose the decimal: 600 ℃ is 1112 ℉, while −12.34 ℃ is 9.788 ℉, shown as
    // 9.8.
    QTest::newRow("℉") << 1 << "1112" << "9.8";
    QTest::newRow("℃") << 0 << "600.0" << "-12.3";
}

void TestFunScale::frameTexts()
{
    QFETCH(int, unit);
    QFETCH(QString, top);
    QFETCH(QString, bottom);

    FunScale bar;
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);
    bar.displayColorMaxMin(600.0f, -12.34f, qint8(unit));
    QCOMPARE(label(bar, ScaleModel::TopText)->text(), top);
    QCOMPARE(label(bar, ScaleModel::BottomText)->text(), bottom);
    // A new frame range only rewrites the texts and sends nothing back.
    QCOMPARE(spy.count(), 0);
}

void TestFunScale::valueTextsShowWhole_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("unit");
    QTest::addColumn<float>("max");
    QTest::addColumn<float>("min");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("bottom");
    // The manual range's ends (-40 to 400 ℃) and far frames, in each unit.
    QTest::newRow("manual, ℃") << 5 << 0 << 30.0f << 20.0f << "400.0" << "-40.0";
    QTest::newRow("manual, ℉") << 5 << 1 << 30.0f << 20.0f << "752.0" << "-40.0";
    QTest::newRow("manual, K") << 5 << 2 << 30.0f << 20.0f << "673.2" << "233.1";
    QTest::newRow("interval, far frame") << 4 << 0 << 999.9f << -199.9f << "999.9" << "-199.9";
    // −273 ℃ is about 0.15 K, shown as 0.1; 999 ℃ is about 1272.15 K, which has four integer
    // digits and so shows no decimal.
    QTest::newRow("auto, K") << 1 << 2 << 999.0f << -273.0f << "1272" << "0.1";
}

// Each value shows whole in its box: "400.0" once showed as "400.C".
void TestFunScale::valueTextsShowWhole()
{
    QFETCH(int, mode);
    QFETCH(int, unit);
    QFETCH(float, max);
    QFETCH(float, min);
    QFETCH(QString, top);
    QFETCH(QString, bottom);

    FunScale bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.ScaleMenuSignal(uchar(mode));
    bar.displayColorMaxMin(max, min, qint8(unit));
    bar.displayColorMaxMin(max, min, qint8(unit));
    QCOMPARE(label(bar, ScaleModel::TopText)->text(), top);
    QCOMPARE(label(bar, ScaleModel::BottomText)->text(), bottom);
    for (ScaleModel::Part p : {ScaleModel::TopText, ScaleModel::BottomText, ScaleModel::UpperArrowText,
                               ScaleModel::LowerArrowText}) {
        QLabel *l = label(bar, p);
        // Labels hidden in the current mode have nothing to fit and are skipped.
        if (l->isHidden())
            continue;
        // The label draws its text in its contents rectangle.
        const int room = l->contentsRect().width();
        // The text's pixel width in the label's own font must fit its contents rectangle, without
        // the font dropping below 6 points to get there.
        const int wide = QFontMetrics(l->font()).horizontalAdvance(l->text());
        QVERIFY2(wide <= room, qPrintable(QStringLiteral("%1: \"%2\" is %3 wide in %4")
                                              .arg(QLatin1String(kPartNames[p]), l->text())
                                              .arg(wide)
                                              .arg(room)));
        QVERIFY(l->font().pointSize() >= 6);
    }
}

void TestFunScale::paletteStyleSheets_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("styleSheet");
    QTest::newRow("0 Iron") << 0 << "border-image: url(:/images/ColorMap/colormap_Iron.png);";
    QTest::newRow("1 RainBow") << 1 << "border-image: url(:/images/ColorMap/colormap_RainBow.png);";
    QTest::newRow("2 WhiteHot") << 2 << "border-image: url(:/images/ColorMap/colormap_whitehot.png);";
    QTest::newRow("3 RedHot") << 3 << "border-image: url(:/images/ColorMap/colormap_redhot.png);";
    QTest::newRow("4 BlackHot") << 4 << "border-image: url(:/images/ColorMap/colormap_blackhot.png);";
    QTest::newRow("5 Lava") << 5 << "border-image: url(:/images/ColorMap/colormap_Lava.png);";
    QTest::newRow("6 RainBowHC") << 6 << "border-image: url(:/images/ColorMap/colormap_RainBowHC.png);";
    // Indices past the seven pictures clear the style sheet, unlike paletteTable, which falls back
    // to Iron.
    QTest::newRow("7 no picture") << 7 << "";
    QTest::newRow("255 no picture") << 255 << "";
}

void TestFunScale::paletteStyleSheets()
{
    QFETCH(int, index);
    QFETCH(QString, styleSheet);

    FunScale bar;
    bar.displayColorScale(uchar(index));
    QCOMPARE(child(bar, ScaleModel::ColorBar)->styleSheet(), styleSheet);
}

void TestFunScale::windowConnectionsBySignature()
{
    FunScale bar;
    Wiring wiring;
    // The string syntax resolves normalised signatures at run time, so connect returns false and
    // the check fails when a parameter type no longer matches.
    QVERIFY(connect(&bar, SIGNAL(changeCScaleMaxMin(qint8,float,float,bool,bool)), &wiring,
                    SLOT(changeSeekMaxMin(qint8,float,float,bool,bool))));
    QVERIFY(connect(&wiring, SIGNAL(changeColorIndex(unsigned char)), &bar, SLOT(displayColorScale(unsigned char))));
    QVERIFY(connect(&wiring, SIGNAL(scaleSignal(unsigned char)), &bar, SLOT(ScaleMenuSignal(unsigned char))));
    // The frames come from the render thread, queued.
    QVERIFY(connect(&wiring, SIGNAL(ColorMaxMin(float, float,qint8)), &bar, SLOT(displayColorMaxMin(float,float,qint8)),
                    Qt::QueuedConnection));

    emit wiring.ColorMaxMin(80.0f, 20.0f, 0);
    // QTRY_COMPARE runs the event loop until the queued frame has arrived and set the top text.
    QTRY_COMPARE(label(bar, ScaleModel::TopText)->text(), QStringLiteral("80.0"));
    emit wiring.scaleSignal(4);
    // Switching to mode 4 delivers three updates with the 80..20 range: both flags set, then only
    // the lower flag, then only the upper.
    QCOMPARE(wiring.received, (QStringList{"(4, 80, 20, 1, 1)", "(4, 80, 20, 0, 1)", "(4, 80, 20, 1, 0)"}));
    emit wiring.changeColorIndex(5);
    QCOMPARE(child(bar, ScaleModel::ColorBar)->styleSheet(),
             QStringLiteral("border-image: url(:/images/ColorMap/colormap_Lava.png);"));
}

void TestFunScale::dragHiddenArrowWithMouseEvents()
{
    FunScale bar; // column rows 24..443
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.displayColorMaxMin(100.0f, 0.0f, 0);
    // The range is 100..0 over the 420 column rows; in mode 2 the arrows are hidden, yet the lower
    // one can still be dragged.
    bar.ScaleMenuSignal(2);
    QSignalSpy spy(&bar, &FunScale::changeCScaleMaxMin);

    // The press lands on the bottom text, which passes it on to the bar.
    QWidget *bottomText = child(bar, ScaleModel::BottomText);
    // Bar point (80, 450) lies below the column, on the bottom text; the press grabs the lower
    // arrow and gives it the grabbed picture, while the upper arrow keeps its normal one.
    QTest::mousePress(bottomText, Qt::LeftButton, Qt::NoModifier, bottomText->mapFrom(&bar, QPoint(80, 450)));
    QCOMPARE(bar.model().grabbedArrow(), qint8(ScaleModel::Lower));
    QVERIFY(child(bar, ScaleModel::LowerArrow)->styleSheet().contains(QLatin1String("beaconDown1.png")));
    QVERIFY(child(bar, ScaleModel::UpperArrow)->styleSheet().contains(QLatin1String("beaconUp2.png")));

    // The arrow keeps the press's offset into it, 450 − 444 = 6, so this move puts the line at
    // 234: 210 of the 420 rows below row 24, the middle of 0..100, hence min 50.
    sendMouse(&bar, QEvent::MouseMove, QPoint(80, 240));
    sendMouse(&bar, QEvent::MouseMove, QPoint(80, 460)); // beyond the column: dropped
    QCOMPARE(emissions(spy), QStringList{"(2, 100, 50, 0, 0)"});
    QCOMPARE(child(bar, ScaleModel::LowerShade)->geometry(), QRect(89, 234, 33, 210));
    QCOMPARE(child(bar, ScaleModel::LowerArrow)->geometry(), QRect(54, 234, 35, 24));
    // In mode 2 the arrow moves with the line but stays hidden.
    QVERIFY(child(bar, ScaleModel::LowerArrow)->isHidden());

    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(80, 240));
    // The release ends the drag in state 3 with no arrow grabbed and the normal picture back, and
    // it sends no further update.
    QCOMPARE(bar.model().dragState(), qint8(3));
    QCOMPARE(bar.model().grabbedArrow(), qint8(0));
    QVERIFY(child(bar, ScaleModel::LowerArrow)->styleSheet().contains(QLatin1String("beaconDown2.png")));
    QCOMPARE(spy.count(), 1);

    // A double click is neither press nor release.
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    QCOMPARE(bar.model().dragState(), qint8(3));
    QCOMPARE(spy.count(), 1);
}

void TestFunScale::grabbedArrowLookAndFocus()
{
    FunScale bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    // Entering mode 3 shows the lower arrow already grabbed: it has strong focus, is the focus
    // widget and shows the grabbed picture.
    bar.ScaleMenuSignal(3);
    QLabel *lower = label(bar, ScaleModel::LowerArrow);
    QVERIFY(!lower->isHidden());
    QCOMPARE(lower->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(bar.focusWidget(), lower);
    QVERIFY(lower->styleSheet().contains(QLatin1String("beaconDown1.png")));
    // Raised above every other child.
    QCOMPARE(lower->parent()->children().constLast(), lower);

    // Real events on the arrow itself reach the bar through its parents.
    const QRect before = lower->geometry();
    // The press goes to the arrow in its own coordinates; the move goes to the bar at the same
    // point 100 rows higher, so the arrow follows by exactly 100 rows.
    QTest::mousePress(lower, Qt::LeftButton, Qt::NoModifier, QPoint(10, 5));
    sendMouse(&bar, QEvent::MouseMove, QPoint(before.left() + 10, before.top() + 5 - 100));
    QCOMPARE(lower->geometry(), before.translated(0, -100));
    QTest::mouseRelease(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(before.left() + 10, before.top() - 95));
    // The release removes the focus policy again and restores the normal picture.
    QCOMPARE(lower->focusPolicy(), Qt::NoFocus);
    QVERIFY(lower->styleSheet().contains(QLatin1String("beaconDown2.png")));
}

void TestFunScale::recordRoundTrip()
{
    FunScale saved;
    saved.displayColorMaxMin(100.0f, 0.0f, 0);
    saved.ScaleMenuSignal(4);
    StateMachine::ColorScaleState css;
    saved.getStateMachineIF(css);
    QCOMPARE(css.mode, qint32(4));
    // A 100..0 range in mode 4 saves both shades with zero height, one at the column's first row
    // 24 and one just below its last row, at 444.
    QCOMPARE(css.upperShade, QRect(89, 24, 50, 0));
    QCOMPARE(css.lowerShade, QRect(89, 444, 50, 0));

    FunScale opened;
    QSignalSpy spy(&opened, &FunScale::changeCScaleMaxMin);
    opened.RecordColorScale(&css);
    // The record alone carries the 100..0 range, since this bar has had no frame; restoring mode 4
    // sends only the upper flag, then only the lower.
    QCOMPARE(emissions(spy), (QStringList{"(4, 100, 0, 1, 0)", "(4, 100, 0, 0, 1)"}));
    QCOMPARE(child(opened, ScaleModel::UpperShade)->geometry(), QRect(89, 24, 50, 0));
    // The upper arrow sits at row 0, just above the column, and its text shows the top value.
    QCOMPARE(child(opened, ScaleModel::UpperArrow)->geometry(), QRect(54, 0, 35, 24));
    QCOMPARE(label(opened, ScaleModel::UpperArrowText)->text(), QStringLiteral("100.0"));
    QVERIFY(!child(opened, ScaleModel::LowerArrow)->isHidden());

    // Mode 7 applies the record and sends nothing; ℉ ends of a manual record.
    spy.clear();
    css.mode = 7;
    opened.RecordColorScale(&css);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(opened.model().mode(), qint8(7));

    FunScale fahrenheit;
    fahrenheit.displayColorMaxMin(30.0f, 20.0f, 1);
    css.mode = 5;
    css.scaleTop = 400.0f;
    css.scaleBottom = -40.0f;
    // The bar's unit comes from its last frame, ℉ here, so the record's 400 ℃ shows as 400 × 1.8 +
    // 32 = 752.0 and −40 stays −40.0.
    fahrenheit.RecordColorScale(&css);
    QCOMPARE(label(fahrenheit, ScaleModel::TopText)->text(), QStringLiteral("752.0"));
    QCOMPARE(label(fahrenheit, ScaleModel::BottomText)->text(), QStringLiteral("-40.0"));
}

void TestFunScale::arrowPictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<bool>("grabbed");
    QTest::newRow("up, normal") << "beaconUp2.png" << true << false;
    QTest::newRow("up, grabbed") << "beaconUp1.png" << true << true;
    QTest::newRow("down, normal") << "beaconDown2.png" << false << false;
    QTest::newRow("down, grabbed") << "beaconDown1.png" << false << true;
}

void TestFunScale::arrowPictures()
{
    QFETCH(QString, name);
    QFETCH(bool, upper);
    QFETCH(bool, grabbed);

    const QImage image(QStringLiteral(":/images/MainMenu/scale/") + name);
    // Each picture is 35 by 24, the size of the arrow part it fills.
    QCOMPARE(image.size(), QSize(35, 24));
    // The point at the bar's side lies on the threshold line: the bottom row of
    // the upper arrow, the top row of the lower one; the opposite corner is clear.
    const int lineRow = upper ? 23 : 0;
    const int farRow = upper ? 0 : 23;
    // Column 33 sits next to the bar and must be mostly opaque on the line row; column 34 in the
    // far row must be fully clear.
    QVERIFY(qAlpha(image.pixel(33, lineRow)) > 128);
    QCOMPARE(qAlpha(image.pixel(34, farRow)), 0);
    const QRgb body = image.pixel(8, 12);
    // At the body point (8, 12) the grabbed pictures lean green and the normal ones blue.
    QVERIFY(grabbed ? qGreen(body) > qBlue(body) : qBlue(body) > qGreen(body));
}

// A full QApplication is needed, since the tests show widgets and send mouse events.
QTEST_MAIN(TestFunScale)
#include "tst_funscale.moc"
