#pragma once

#include <QObject>
#include <QPointer>

#include "markerlayout.h"

class QLabel;
class QWidget;

// The temperature markers over the shown picture: icons at the hottest and
// coldest pixel with their value labels, and the centre cross-hair. The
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
    // centres the centre marker.
    void updateMax(float sx, float sy, int column, int row);
    void updateMin(float sx, float sy, int column, int row);

    // Shows or hides the labels as a marker option change asks.
    void applyVisibility(const MarkerLayout::Visibility &change);
    void setValueTexts(const QString &maxText, const QString &minText);

    QLabel *minIcon() const;
    QLabel *maxIcon() const;
    QLabel *minValue() const;
    QLabel *maxValue() const;
    QLabel *centreMarker() const;

private:
    void place(QLabel *icon, QLabel *value, float sx, float sy, int column, int row, bool moveCentre);

    // Owned by the image widget; guarded because it may go first.
    QPointer<QLabel> m_minIcon;
    QPointer<QLabel> m_maxIcon;
    QPointer<QLabel> m_minValue;
    QPointer<QLabel> m_maxValue;
    QPointer<QLabel> m_centre;
};
