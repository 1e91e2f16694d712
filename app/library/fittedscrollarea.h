#pragma once

#include <QScrollArea>

// A scroll area that asks its layout for at least the width of its
// content's minimum and the vertical scroll bar beside it: a column of
// buttons shows every button whole, without a horizontal scroll bar, in any
// language and after buttons come or go.
class FittedScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    explicit FittedScrollArea(QWidget *parent = nullptr);
    ~FittedScrollArea() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
