/*
 * Builds and moves the QLabel markers over the picture: the maximum and minimum icons with their
 * value labels, the centre cross-hair and, where the model profile asks for one, a centre value
 * label. The constructor creates every label on the image widget with a fixed style and size and
 * sets their stacking order. After that, each frame's pixel positions go through
 * MarkerLayout::place, which turns them into widget positions for the icon, the label and the
 * centre. applyVisibility and setValueText change what each label shows. Every label is reached
 * through a QPointer, so a label the widget has destroyed is skipped.
 */
#include "centremaxmin.h"

#include "modelprofile.h"

#include <QFont>
#include <QLabel>

namespace {

const char *const MinIconStyle = "image: url(:/images/focus_low_32px.png);\n"
                                 "font: 9pt bold;\n"
                                 "background-color: transparent;\n"
                                 "color: rgb(0, 255, 0);";
const char *const MaxIconStyle = "image: url(:/images/focus_high_32px.png);\n"
                                 "font: 9pt bold;\n"
                                 "background-color: transparent;\n"
                                 "color: rgb(170, 0, 0);";
const char *const CentreStyle = "image: url(:/images/center_focus.png);\n"
                                "background-color: transparent;\n";
const char *const ValueStyle = "color: rgb(255, 255, 255);\n"
                               "font: 12pt bold;\n"
                               "background-color: rgba(129, 129, 129,20%);\n"
                               "border-color: rgb(58, 58, 58);\n"
                               "border-left: 1px;\n"
                               "border-right: 1px;\n"
                               "border-top: 1px;\n"
                               "border-bottom: 1px;\n"
                               "border-radius:2px 2px bold bold;\n"
                               "padding: 0px 1px;";

// These are the sizes every icon and value label is created with. place() then reads each label's
// current size, while updateCenter uses ValueSize for the centre value label.
const QSize IconSize(32, 32);
const QSize ValueSize(60, 20);

QSize sensorSize()
{
    return QSize(modelProfile().sensorWidth, modelProfile().sensorHeight);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QRect &geometry, const char *style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setStyleSheet(QLatin1String(style));
    return label;
}

QLabel *makeValueLabel(QWidget *parent, const char *name)
{
    QLabel *label = makeLabel(parent, name, QRect(QPoint(0, 0), ValueSize), ValueStyle);
    QFont font;
    font.setFamily(QStringLiteral("13"));
    font.setPointSize(12);
    font.setWeight(50);
    font.setItalic(false);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Keep leaves the label as it is, Show shows it and any other change hides it. A null label, such
// as the missing centre value, is passed over.
void apply(QLabel *label, MarkerLayout::Change change)
{
    if (!label || change == MarkerLayout::Change::Keep)
        return;
    label->setVisible(change == MarkerLayout::Change::Show);
}

} // namespace

CentreMaxMin::CentreMaxMin(QWidget *imageWidget)
    : QObject(nullptr)
{
    // This is read once: without the option, m_centreValue is never created and stays null.
    const bool centreValueLabel = modelProfile().window->centreValueLabel;
    m_minIcon = makeLabel(imageWidget, "LowTempLabel", QRect(QPoint(0, 0), IconSize), MinIconStyle);
    m_minIcon->setEnabled(false);
    if (centreValueLabel)
        m_centreValue = makeValueLabel(imageWidget, "CenterTempLabel");
    m_maxIcon = makeLabel(imageWidget, "HighTempLabel", QRect(QPoint(0, 0), IconSize), MaxIconStyle);
    m_minValue = makeValueLabel(imageWidget, "MinTempLabel");
    m_maxValue = makeValueLabel(imageWidget, "MaxTempLabel");
    // With a value label the centre waits for the first frame's placement.
    const QPoint centreStart =
        centreValueLabel ? QPoint(0, 0) : MarkerLayout::initialCentre(sensorSize(), IconSize);
    m_centre = makeLabel(imageWidget, "CenterFocusLabel", QRect(centreStart, IconSize), CentreStyle);

    m_minIcon->raise();
    m_maxIcon->raise();
    if (centreValueLabel) {
        // The cross-hair goes under the value labels, which it would otherwise
        // hide near the centre.
        m_centre->raise();
        m_minValue->raise();
        m_maxValue->raise();
        m_centreValue->raise();
    } else {
        // Here the cross-hair is raised last, so it sits above the value labels.
        m_minValue->raise();
        m_maxValue->raise();
        m_centre->raise();
    }
}

// The labels belong to the image widget, so nothing is deleted here.
CentreMaxMin::~CentreMaxMin() = default;

QLabel *CentreMaxMin::minIcon() const { return m_minIcon; }
QLabel *CentreMaxMin::maxIcon() const { return m_maxIcon; }
QLabel *CentreMaxMin::minValue() const { return m_minValue; }
QLabel *CentreMaxMin::maxValue() const { return m_maxValue; }
QLabel *CentreMaxMin::centreMarker() const { return m_centre; }
QLabel *CentreMaxMin::centreValue() const { return m_centreValue; }

void CentreMaxMin::updateMax(float sx, float sy, int column, int row)
{
    place(m_maxIcon, m_maxValue, sx, sy, column, row, true);
}

void CentreMaxMin::updateMin(float sx, float sy, int column, int row)
{
    // The minimum re-centres the cross-hair only when the centre carries a value label.
    place(m_minIcon, m_minValue, sx, sy, column, row, modelProfile().window->centreValueLabel);
}

void CentreMaxMin::updateCenter(float sx, float sy)
{
    const QSize icon = m_centre ? m_centre->size() : IconSize;
    // Column and row are passed as 0, and moveCentre uses only the centre and centreLabel points
    // of the result.
    moveCentre(MarkerLayout::place({sx, sy}, 0, 0, icon, ValueSize, sensorSize()));
}

void CentreMaxMin::moveCentre(const MarkerLayout::Placement &p)
{
    if (m_centre)
        m_centre->move(p.centre);
    if (m_centreValue)
        m_centreValue->move(p.centreLabel);
}

void CentreMaxMin::place(QLabel *icon, QLabel *value, float sx, float sy, int column, int row,
                         bool withCentre)
{
    // Nothing moves unless the icon, the value label and the cross-hair all still exist, even when
    // withCentre is false.
    if (!icon || !value || !m_centre)
        return;
    const MarkerLayout::Placement p =
        MarkerLayout::place({sx, sy}, column, row, icon->size(), value->size(), sensorSize());
    icon->move(p.icon);
    value->move(p.label);
    if (withCentre)
        moveCentre(p);
}

void CentreMaxMin::applyVisibility(const MarkerLayout::Visibility &change)
{
    apply(m_centre, change.centre);
    apply(m_maxIcon, change.maxIcon);
    apply(m_maxValue, change.maxValue);
    apply(m_minIcon, change.minIcon);
    apply(m_minValue, change.minValue);
    apply(m_centreValue, change.centreValue);
}

void CentreMaxMin::setValueText(MarkerLayout::Option mark, const QString &text)
{
    QLabel *label = nullptr;
    switch (mark) {
    case MarkerLayout::Centre: label = m_centreValue; break;
    case MarkerLayout::Maximum: label = m_maxValue; break;
    case MarkerLayout::Minimum: label = m_minValue; break;
    // ValueText names an option, not a label, so its text goes nowhere. The same happens to the
    // centre's text where it has no value label.
    case MarkerLayout::ValueText: break;
    }
    if (label)
        label->setText(text);
}
