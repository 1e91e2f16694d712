#pragma once

#include <QObject>
#include <QPointer>

#include "markerlayout.h"

class QLabel;
class QWidget;

// The temperature markers over the shown picture: icons at the hottest and
// coldest pixel with their value labels, and the centre cross-hair, with a
// value label of its own where the model's centre mark carries one. The
// labels belong to the image widget; the analysis window drives them every
// frame and when the user switches a marker option.
class CentreMaxMin : public QObject
{
    Q_OBJECT

public:
    explicit CentreMaxMin(QWidget *imageWidget);
    ~CentreMaxMin() override;

    // Place the maximum (minimum) icon and value label for frame pixel
    // (column, row); sx, sy are widget pixels per frame pixel. updateMax also
    // centres the centre marker, and so does updateMin where the centre
    // carries a value label.
    void updateMax(float sx, float sy, int column, int row);
    void updateMin(float sx, float sy, int column, int row);
    // Centres the centre marker and its value label.
    void updateCenter(float sx, float sy);

    // Shows or hides the labels as a marker option change asks.
    void applyVisibility(const MarkerLayout::Visibility &change);
    // The text of one value label; the centre's where it has one.
    void setValueText(MarkerLayout::Option mark, const QString &text);

    QLabel *minIcon() const;
    QLabel *maxIcon() const;
    QLabel *minValue() const;
    QLabel *maxValue() const;
    QLabel *centreMarker() const;
    // Null where the centre mark carries no value label.
    QLabel *centreValue() const;

private:
    void place(QLabel *icon, QLabel *value, float sx, float sy, int column, int row, bool withCentre);
    void moveCentre(const MarkerLayout::Placement &p);

    // Owned by the image widget; guarded because it may go first.
    QPointer<QLabel> m_minIcon;
    QPointer<QLabel> m_maxIcon;
    QPointer<QLabel> m_minValue;
    QPointer<QLabel> m_maxValue;
    QPointer<QLabel> m_centre;
    QPointer<QLabel> m_centreValue;
};
