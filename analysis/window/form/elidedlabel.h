#pragma once

#include <QLabel>

// A one-line label for a text of any length (the QR text, the file name): what
// does not fit is elided, at the end unless told otherwise, and the whole text
// is its tool tip. text() stays whole, and a long text never widens the
// label's minimum size, so it cannot push over its neighbours.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);

    // Where a text too long for the label loses its characters.
    void setElideMode(Qt::TextElideMode mode);
    // The text as drawn: whole when it fits the contents rectangle.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    Qt::TextElideMode elideMode = Qt::ElideRight;
};
