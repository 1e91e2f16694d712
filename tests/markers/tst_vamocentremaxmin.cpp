/*
 * Builds a CentreMaxMin on a bare 768 × 576 parent widget and checks the labels it creates there.
 * It covers their names, sizes, style sheets and fonts, their stacking order, and where updateMax,
 * updateMin and updateCenter move them. It also covers how applyVisibility handles the centre
 * option and which label setValueText fills. Labels are found by object name with findChild, so
 * each name is part of what is tested. init gives every test a fresh parent, and cleanup destroys
 * it along with every label parented to it.
 */
#include "centremaxmin.h"

#include <QLabel>
#include <QWidget>
#include <QtTest>

#include <memory>

// The markers of the 384 × 288 camera, whose centre mark carries a value
// label of its own ("CenterTempLabel") that sits with its corner on the
// picture centre.
class TestVamoCentreMaxMin : public QObject
{
    Q_OBJECT

private slots:
    // A new parent per test means labels from an earlier CentreMaxMin never turn up in findChild.
    void init();
    void cleanup();

    void labels_data();
    void labels();
    void valueLabelsStackAboveTheCrossHair();
    void everyUpdatePlacesTheCentre_data();
    void everyUpdatePlacesTheCentre();
    void centreOptionShowsAndHidesItsLabel();
    void valueTextReachesEachLabel();

private:
    // Searches the parent's descendants by object name and returns null when no QLabel has that
    // name.
    QLabel *label(const char *name) const { return m_image->findChild<QLabel *>(QLatin1String(name)); }

    // Owns the parent; resetting it deletes the labels CentreMaxMin parented to it.
    std::unique_ptr<QWidget> m_image;
};

void TestVamoCentreMaxMin::init()
{
    m_image = std::make_unique<QWidget>();
    m_image->resize(768, 576);
}

void TestVamoCentreMaxMin::cleanup()
{
    m_image.reset();
}

void TestVamoCentreMaxMin::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("styleStart");

    // Shared style-sheet start of the three 60 × 20 value labels; the icon labels start with an
    // image URL instead.
    const QString value = QStringLiteral("color: rgb(255, 255, 255);\nfont: 12pt bold;\n");
    // Before any placement every label sits at (0, 0) with its own size; only the start of its
    // style sheet is compared.
    QTest::newRow("minimum icon") << "LowTempLabel" << QRect(0, 0, 32, 32)
                                  << "image: url(:/images/focus_low_32px.png);\n";
    QTest::newRow("centre value") << "CenterTempLabel" << QRect(0, 0, 60, 20) << value;
    QTest::newRow("maximum icon") << "HighTempLabel" << QRect(0, 0, 32, 32)
                                  << "image: url(:/images/focus_high_32px.png);\n";
    QTest::newRow("minimum value") << "MinTempLabel" << QRect(0, 0, 60, 20) << value;
    QTest::newRow("maximum value") << "MaxTempLabel" << QRect(0, 0, 60, 20) << value;
    // Nothing places the centre before the first frame.
    QTest::newRow("centre icon") << "CenterFocusLabel" << QRect(0, 0, 32, 32)
                                 << "image: url(:/images/center_focus.png);\n";
}

void TestVamoCentreMaxMin::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, styleStart);

    // The parent must be shown, or isVisible would be false for every child.
    CentreMaxMin markers(m_image.get());
    m_image->show();
    auto *l = m_image->findChild<QLabel *>(name);
    QVERIFY(l);
    QCOMPARE(l->geometry(), geometry);
    QVERIFY2(l->styleSheet().startsWith(styleStart), qPrintable(l->styleSheet()));
    QVERIFY(l->isVisible());
    // Width 60 singles out the value labels for the font and alignment checks.
    if (geometry.width() == 60) {
        QCOMPARE(l->font().pointSize(), 12);
        QCOMPARE(l->font().weight(), 50);
        QCOMPARE(l->alignment(), Qt::AlignCenter);
    }
}

void TestVamoCentreMaxMin::valueLabelsStackAboveTheCrossHair()
{
    CentreMaxMin markers(m_image.get());
    QStringList order;
    // children() lists widgets in stacking order, last on top, so the three value labels are
    // expected to paint over the centre icon.
    for (QObject *child : m_image->children())
        order << child->objectName();
    QCOMPARE(order, QStringList({"LowTempLabel", "HighTempLabel", "CenterFocusLabel", "MinTempLabel",
                                 "MaxTempLabel", "CenterTempLabel"}));
    // centreValue() must return the very label named CenterTempLabel.
    QCOMPARE(markers.centreValue(), label("CenterTempLabel"));
}

void TestVamoCentreMaxMin::everyUpdatePlacesTheCentre_data()
{
    QTest::addColumn<QString>("update"); // max, min or centre
    QTest::addColumn<float>("scale");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPoint>("icon");
    QTest::addColumn<QPoint>("label");
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QPoint>("centreLabel");

    // Scale 2: the picture is 768 × 576, its centre (384, 288).
    QTest::newRow("max, last pixel") << "max" << 2.0f << QPoint(383, 287) << QPoint(750, 558) << QPoint(708, 538)
                                     << QPoint(368, 272) << QPoint(384, 288);
    QTest::newRow("max, centre pixel") << "max" << 2.0f << QPoint(192, 144) << QPoint(368, 272)
                                       << QPoint(354, 304) << QPoint(368, 272) << QPoint(384, 288);
    // Scale 2.5: 960 × 720, centre (480, 360).
    QTest::newRow("min, first pixel") << "min" << 2.5f << QPoint(0, 0) << QPoint(-16, -16) << QPoint(0, 16)
                                      << QPoint(464, 344) << QPoint(480, 360);
    // At 2.5, 287 · 2.5 − 16 = 701.5 → 701. The label's y of 717.5 + 16 would end past 720, so it
    // goes above the icon at 701 − 20 = 681. Its x of 25 − 30 is clamped to 0.
    QTest::newRow("min, last row") << "min" << 2.5f << QPoint(10, 287) << QPoint(9, 701) << QPoint(0, 681)
                                   << QPoint(464, 344) << QPoint(480, 360);
    // updateCenter moves only the centre pair; the maximum icon and label stay where they were
    // created, at (0, 0).
    QTest::newRow("centre alone") << "centre" << 2.0f << QPoint() << QPoint(0, 0) << QPoint(0, 0)
                                  << QPoint(368, 272) << QPoint(384, 288);
}

void TestVamoCentreMaxMin::everyUpdatePlacesTheCentre()
{
    QFETCH(QString, update);
    QFETCH(float, scale);
    QFETCH(QPoint, pixel);
    QFETCH(QPoint, icon);
    QFETCH(QPoint, label);
    QFETCH(QPoint, centre);
    QFETCH(QPoint, centreLabel);

    CentreMaxMin markers(m_image.get());
    if (update == QLatin1String("max"))
        markers.updateMax(scale, scale, pixel.x(), pixel.y());
    else if (update == QLatin1String("min"))
        markers.updateMin(scale, scale, pixel.x(), pixel.y());
    else
        markers.updateCenter(scale, scale);

    // The pair that was not updated must stay at (0, 0), and the centre pair is checked after
    // every kind of update.
    QLabel *placedIcon = update == QLatin1String("min") ? markers.minIcon() : markers.maxIcon();
    QLabel *placedLabel = update == QLatin1String("min") ? markers.minValue() : markers.maxValue();
    QLabel *otherIcon = update == QLatin1String("min") ? markers.maxIcon() : markers.minIcon();
    QCOMPARE(placedIcon->pos(), icon);
    QCOMPARE(placedLabel->pos(), label);
    QCOMPARE(otherIcon->pos(), QPoint(0, 0));
    QCOMPARE(markers.centreMarker()->pos(), centre);
    QCOMPARE(markers.centreValue()->pos(), centreLabel);
}

void TestVamoCentreMaxMin::centreOptionShowsAndHidesItsLabel()
{
    CentreMaxMin markers(m_image.get());
    m_image->show();
    MarkerLayout::Flags flags;
    flags.centre = false;
    // With the centre flag clear, optionChange hides both centreMarker and centreValue and leaves
    // the maximum value label visible.
    markers.applyVisibility(MarkerLayout::optionChange(MarkerLayout::Centre, flags));
    QVERIFY(markers.centreMarker()->isHidden());
    QVERIFY(markers.centreValue()->isHidden());
    QVERIFY(markers.maxValue()->isVisible());

    flags.centre = true;
    markers.applyVisibility(MarkerLayout::optionChange(MarkerLayout::Centre, flags));
    QVERIFY(markers.centreMarker()->isVisible());
    QVERIFY(markers.centreValue()->isVisible());
}

void TestVamoCentreMaxMin::valueTextReachesEachLabel()
{
    CentreMaxMin markers(m_image.get());
    // Each option maps to one value label by name. ValueText maps to none, so the last call
    // changes no text.
    markers.setValueText(MarkerLayout::Centre, QStringLiteral("36.5"));
    markers.setValueText(MarkerLayout::Maximum, QStringLiteral("650.0"));
    markers.setValueText(MarkerLayout::Minimum, QStringLiteral("-30.0"));
    markers.setValueText(MarkerLayout::ValueText, QStringLiteral("x")); // no such label: nothing
    QCOMPARE(label("CenterTempLabel")->text(), QStringLiteral("36.5"));
    QCOMPARE(label("MaxTempLabel")->text(), QStringLiteral("650.0"));
    QCOMPARE(label("MinTempLabel")->text(), QStringLiteral("-30.0"));
}

// QTEST_MAIN creates a QApplication, which these widget tests need.
QTEST_MAIN(TestVamoCentreMaxMin)
#include "tst_vamocentremaxmin.moc"
