#pragma once

#include "scalemodel.h"
#include "statemachine.h"

#include <QEvent>
#include <QWidget>

class QLabel;
class QMouseEvent;
class QResizeEvent;
class Ui_FunScale;

// The vertical colour-scale bar beside the analysis picture: the palette as a
// bar, the temperatures of its ends and, in the isotherm modes, the arrows
// that set the thresholds. It tells the renderer the range to use through
// changeCScaleMaxMin. What it shows and sends is worked out by ScaleModel;
// this widget only mirrors the model onto its children.
class FunScale : public QWidget
{
    Q_OBJECT

public:
    explicit FunScale(QWidget *parent = nullptr);
    ~FunScale() override;

    // Restacks the children: column, bar, shades, end texts, then the arrows with their texts.
    void ColorScaleRaise();
    // Reads back the threshold of the arrow just moved (1 upper, 2 lower) and sends the range.
    void upDataColorScaleManual(qint8 arrow);

    const ScaleModel &model() const { return m_model; }

signals:
    void changeCScaleMaxMin(qint8 mode, float max, float min, bool enUp, bool enDown);

public slots:
    void displayColorMaxMin(float max, float min, qint8 uno_mxc);
    void displayColorScale(uchar index);
    void ScaleMenuSignal(uchar num);
    void ColorMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag);
    void RecordColorScale(StateMachine::ColorScaleState *css);
    void getStateMachineIF(StateMachine::ColorScaleState &css);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void mouseEvent(QMouseEvent *event);
    // Shows the model's state on the children, then sends the ranges in order.
    void apply(const ScaleEmissions &emissions);
    QWidget *part(ScaleModel::Part p) const { return m_parts[p]; }
    QLabel *arrow(ScaleModel::Arrow a) const;
    // Gives a value label the largest font at which its text shows whole.
    void fitValueText(ScaleModel::Part p, QLabel *label);

    Ui_FunScale *ui;
    ScaleModel m_model;
    QWidget *m_parts[ScaleModel::PartCount] = {};
    bool m_arrowLook[3] = {false, false, false};
    int m_textPoints[ScaleModel::PartCount] = {}; // of the value labels' style sheets
};
