/*
 * Tests CentreMaxMin, which puts five labels on an image widget as children: icons for the minimum
 * and the maximum, a value label for each, and a centre mark. The tests check the labels' first
 * geometry, style and stacking; where updateMax and updateMin place them from scale factors and
 * pixel coordinates; how the strip's option switches, passed through MarkerLayout::optionChange,
 * show and hide them; and which value texts can be set. Each test gets a fresh 640 x 480 image
 * widget from init and loses it in cleanup.
 */
#include "centremaxmin.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <QtTest>

#include <memory>

using MarkerLayout::Flags;

class TestCentreMaxMin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void labels_data();
    void labels();
    void labelsStackAboveEarlierChildren();
    void picturesAreCompiledIn();
    void updateMaxPlacesIconLabelAndCentre();
    void updateMinLeavesTheCentre();
    void optionSequences();
    void valueTexts();

private:
    // Switches one option the way the strip does and applies the change.
    void toggle(CentreMaxMin &markers, Flags &flags, MarkerLayout::Option option, bool on);

    // Parent of the markers' labels, so resetting it also deletes them.
    std::unique_ptr<QWidget> m_image;
};

void TestCentreMaxMin::init()
{
    // init runs before each test function, and before each data row, so no test sees another
    // test's labels.
    m_image = std::make_unique<QWidget>();
    m_image->resize(640, 480);
}

void TestCentreMaxMin::cleanup()
{
    m_image.reset();
}

// The flag is set before optionChange is called, so the change it computes is based on the new
// state of every option.
void TestCentreMaxMin::toggle(CentreMaxMin &markers, Flags &flags, MarkerLayout::Option option, bool on)
{
    switch (option) {
    case MarkerLayout::Centre: flags.centre = on; break;
    case MarkerLayout::Maximum: flags.maximum = on; break;
    case MarkerLayout::Minimum: flags.minimum = on; break;
    case MarkerLayout::ValueText: flags.valueText = on; break;
    }
    // Only the change for this one option is applied, not the whole set of flags.
    markers.applyVisibility(MarkerLayout::optionChange(option, flags));
}

void TestCentreMaxMin::labels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("styleStart");
    QTest::addColumn<bool>("enabled");

    // The minimum icon starts disabled, while the other four labels start enabled.
    QTest::newRow("minimum icon") << "LowTempLabel" << QRect(0, 0, 32, 32)
                                  << "image: url(:/images/focus_low_32px.png);\n" << false;
    QTest::newRow("maximum icon") << "HighTempLabel" << QRect(0, 0, 32, 32)
                                  << "image: url(:/images/focus_high_32px.png);\n" << true;
    QTest::newRow("minimum value") << "MinTempLabel" << QRect(0, 0, 60, 20)
                                   << "color: rgb(255, 255, 255);\nfont: 12pt bold;\n" << true;
    QTest::newRow("maximum value") << "MaxTempLabel" << QRect(0, 0, 60, 20)
                                   << "color: rgb(255, 255, 255);\nfont: 12pt bold;\n" << true;
    // (304, 224) centres a 32 x 32 mark in 640 x 480: (640 - 32) / 2 and (480 - 32) / 2.
    QTest::newRow("centre") << "CenterFocusLabel" << QRect(304, 224, 32, 32)
                            << "image: url(:/images/center_focus.png);\n" << true;
}

void TestCentreMaxMin::labels()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, styleStart);
    QFETCH(bool, enabled);

    CentreMaxMin markers(m_image.get());
    m_image->show(); // as the window is shown after building its markers
    auto *label = m_image->findChild<QLabel *>(name);
    QVERIFY(label);
    QCOMPARE(label->geometry(), geometry);
    QVERIFY2(label->styleSheet().startsWith(styleStart), qPrintable(label->styleSheet()));
    QCOMPARE(label->isEnabled(), enabled);
    QVERIFY(label->isVisible());
    // Only the two 60-wide value labels get the font and alignment checks.
    if (name.endsWith(QLatin1String("TempLabel")) && geometry.width() == 60) {
        QCOMPARE(label->font().family(), QStringLiteral("13"));
        QCOMPARE(label->font().pointSize(), 12);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
}

void TestCentreMaxMin::labelsStackAboveEarlierChildren()
{
    auto *display = new QLabel(m_image.get());
    CentreMaxMin markers(m_image.get());
    QStringList order;
    // A QWidget's children() runs from bottom to top, so this order is also the stacking order.
    for (QObject *child : m_image->children())
        order << child->objectName();
    QCOMPARE(order.indexOf(QString()), 0); // the earlier child stays below
    QCOMPARE(order.mid(1), QStringList({"LowTempLabel", "HighTempLabel", "MinTempLabel", "MaxTempLabel",
                                        "CenterFocusLabel"}));
    // The label exists only to take the first child slot.
    Q_UNUSED(display)
}

void TestCentreMaxMin::picturesAreCompiledIn()
{
    // The pictures come from the Qt resource system, so a missing resource shows up as a null
    // pixmap.
    for (const char *path : {":/images/focus_low_32px.png", ":/images/focus_high_32px.png",
                             ":/images/center_focus.png"}) {
        const QPixmap picture{QString::fromLatin1(path)};
        QVERIFY2(!picture.isNull(), path);
        QCOMPARE(picture.size(), QSize(32, 32));
    }
}

void TestCentreMaxMin::updateMaxPlacesIconLabelAndCentre()
{
    CentreMaxMin markers(m_image.get());
    markers.updateMax(2.0f, 2.0f, 319, 239);
    // The icon is centred on the scaled point: 319 × 2 - 16 = 622 and 239 × 2 - 16 = 462.
    QCOMPARE(markers.maxIcon()->pos(), QPoint(622, 462));
    // 580 + 60 = 640, so the value label ends at the right edge, and 442 = 462 - 20 puts it just
    // above the icon.
    QCOMPARE(markers.maxValue()->pos(), QPoint(580, 442));
    QCOMPARE(markers.centreMarker()->pos(), QPoint(304, 224));

    // The centre follows the widget's size through updateMax.
    markers.updateMax(2.5f, 2.5f, 0, 0);
    QCOMPARE(markers.maxIcon()->pos(), QPoint(-16, -16));
    // At the top left corner the label starts at x 0 and below the icon: 16 = -16 + 32.
    QCOMPARE(markers.maxValue()->pos(), QPoint(0, 16));
    // 384 = 160 × 2.5 - 16, just as 304 = 160 × 2 - 16 above, i.e. the point (160, 120) scaled and
    // centred like an icon.
    QCOMPARE(markers.centreMarker()->pos(), QPoint(384, 284));
    // updateMax leaves the minimum icon where it was created.
    QCOMPARE(markers.minIcon()->pos(), QPoint(0, 0));
}

void TestCentreMaxMin::updateMinLeavesTheCentre()
{
    CentreMaxMin markers(m_image.get());
    markers.updateMin(2.5f, 2.5f, 160, 120);
    // 160 × 2.5 - 16 = 384 and 120 × 2.5 - 16 = 284.
    QCOMPARE(markers.minIcon()->pos(), QPoint(384, 284));
    // The value label is centred under the icon: 400 - 30 = 370 and 284 + 32 = 316.
    QCOMPARE(markers.minValue()->pos(), QPoint(370, 316));
    QCOMPARE(markers.centreMarker()->pos(), QPoint(304, 224));
    QCOMPARE(markers.maxIcon()->pos(), QPoint(0, 0));
}

void TestCentreMaxMin::optionSequences()
{
    CentreMaxMin markers(m_image.get());
    m_image->show();
    Flags flags; // the strip starts with every option on
    QVERIFY(markers.maxValue()->isVisible());
    QVERIFY(markers.minValue()->isVisible());

    toggle(markers, flags, MarkerLayout::ValueText, false);
    QVERIFY(markers.maxValue()->isHidden());
    QVERIFY(markers.minValue()->isHidden());

    // Turning Minimum off hides the minimum icon.
    toggle(markers, flags, MarkerLayout::Minimum, false);
    QVERIFY(markers.minIcon()->isHidden());
    toggle(markers, flags, MarkerLayout::ValueText, true);
    QVERIFY(!markers.maxValue()->isHidden());
    // Turning values back on shows only the maximum value; the minimum value stays hidden while
    // Minimum is off.
    QVERIFY(markers.minValue()->isHidden());

    // Maximum back on while values are off: the icon shows, its label stays as it was.
    toggle(markers, flags, MarkerLayout::ValueText, false);
    toggle(markers, flags, MarkerLayout::Maximum, false);
    toggle(markers, flags, MarkerLayout::Maximum, true);
    QVERIFY(!markers.maxIcon()->isHidden());
    QVERIFY(markers.maxValue()->isHidden());

    // The centre mark hides and shows with its own switch alone.
    toggle(markers, flags, MarkerLayout::Centre, false);
    QVERIFY(markers.centreMarker()->isHidden());
    toggle(markers, flags, MarkerLayout::Centre, true);
    QVERIFY(!markers.centreMarker()->isHidden());
}

void TestCentreMaxMin::valueTexts()
{
    CentreMaxMin markers(m_image.get());
    markers.setValueText(MarkerLayout::Maximum, QStringLiteral("212.0"));
    markers.setValueText(MarkerLayout::Minimum, QStringLiteral("-3.5"));
    // The reference centre mark carries no value label: nothing to write.
    markers.setValueText(MarkerLayout::Centre, QStringLiteral("36.5"));
    QCOMPARE(markers.maxValue()->text(), QStringLiteral("212.0"));
    QCOMPARE(markers.minValue()->text(), QStringLiteral("-3.5"));
    QVERIFY(!markers.centreValue());
}

QTEST_MAIN(TestCentreMaxMin)
#include "tst_centremaxmin.moc"
