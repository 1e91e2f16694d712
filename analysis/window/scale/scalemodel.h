#pragma once

#include "statemachine.h"

#include <QEvent>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVector>

// One range for the renderer: colour-scale mode, upper and lower threshold (℃)
// and whether each threshold should follow the frame instead.
struct ScaleEmission
{
    qint8 mode;
    float max;
    float min;
    bool enUp;
    bool enDown;

    bool operator==(const ScaleEmission &o) const
    {
        return mode == o.mode && max == o.max && min == o.min && enUp == o.enUp && enDown == o.enDown;
    }
};
using ScaleEmissions = QVector<ScaleEmission>;

// Where a camera model's colour-scale bar parts from the reference bar.
struct ScaleVariant
{
    // The scale's ends follow every frame's extremes, the manual mode's too;
    // the manual mode's layout, drags and pick work on the fixed range, and
    // leaving the manual mode finds the ends already the frame's.
    bool endsFollowEveryFrame = false;
    // Picking the manual mode grabs no arrow and moves no focus; it sends the
    // manual thresholds once.
    bool quietManualPick = false;
    // A restore takes the record's mode (the whole word) and four values only
    // and lays the arrows out from them (the manual mode on the fixed range).
    bool restoreRecomputesLayout = false;
    // Picking an isotherm mode leaves the thresholds as they were until each
    // arrow is read back, so the interval mode's middle range still carries
    // the old upper threshold.
    bool pickKeepsThresholds = false;
};

// Everything the colour-scale bar knows and does, without widgets: the
// geometry of its ten children, which of them are shown, the four texts, the
// scale's ends and isotherm thresholds, the six modes, dragging the arrows and
// the saved record. Each operation returns the ranges to send to the renderer,
// in order; FunScale shows the result and sends them.
class ScaleModel
{
public:
    // The bar's children, bottom to top in their stacking order.
    enum Part {
        ScaleColumn, ColorBar, UpperShade, LowerShade, TopText, BottomText,
        UpperArrow, UpperArrowText, LowerArrow, LowerArrowText, PartCount
    };
    enum Arrow : qint8 { NoArrow = 0, Upper = 1, Lower = 2 };

    static constexpr int BarWidth = 124;
    static constexpr int InitialBarHeight = 480;
    static constexpr int ColumnLeft = 89;
    static constexpr int ColumnWidth = 33;
    static constexpr int ColumnTop = 24;
    static constexpr int ArrowWidth = 35;
    static constexpr int ArrowHeight = 24;
    static constexpr int TextWidth = 50;
    static constexpr int TextHeight = 24;
    static constexpr int WideShade = 50;

    using Variant = ScaleVariant;

    // The manual mode's fixed range, ℃ (a property of the camera model).
    ScaleModel(float manualBottom, float manualTop, Variant variant = Variant());

    // Lays the bar out for a new size (resizeEvent).
    ScaleEmissions resize(QSize barSize);
    // One rendered frame's extremes (℃) and the display unit (displayColorMaxMin).
    ScaleEmissions frame(float max, float min, qint8 unitCode);
    // The user picked colour-scale mode num (ScaleMenuSignal).
    ScaleEmissions pickMode(uchar num);
    // Press, move or release at p in bar coordinates (ColorMouseEvent); flag
    // becomes 1 when a press grabs an arrow, 2 when a release lets one go.
    ScaleEmissions mouse(QEvent::Type type, QPoint p, qint8 *flag);
    // The threshold of the arrow just moved (1 upper, 2 lower) (upDataColorScaleManual).
    ScaleEmissions arrowMoved(qint8 arrow);

    void fillState(StateMachine::ColorScaleState &css) const;
    // Rebuilds the bar from a picture's record (RecordColorScale).
    ScaleEmissions restore(const StateMachine::ColorScaleState &css);

    QRect rect(Part part) const { return m_rect[part]; }
    bool isShown(Part part) const { return m_shown[part]; }
    QString text(Part part) const { return m_text[part]; }
    bool isGrabbedLook(Arrow arrow) const { return m_grabbedLook[arrow]; }
    bool hasStrongFocus(Arrow arrow) const { return m_strongFocus[arrow]; }

    qint8 unit() const { return m_unit; }
    bool scalePrimed() const { return m_scalePrimed; }
    qint8 dragState() const { return m_dragState; }
    qint8 mode() const { return m_mode; }
    qint8 grabbedArrow() const { return m_grabbedArrow; }
    qint8 grabOffsetX() const { return m_grabOffsetX; }
    qint8 grabOffsetY() const { return m_grabOffsetY; }
    float frameMax() const { return m_frameMax; }
    float frameMin() const { return m_frameMin; }
    float scaleTop() const { return m_scaleTop; }
    float scaleBottom() const { return m_scaleBottom; }
    float upperThreshold() const { return m_upperThreshold; }
    float lowerThreshold() const { return m_lowerThreshold; }
    float manualBottom() const { return m_manualBottom; }
    float manualTop() const { return m_manualTop; }
    int columnHeight() const { return m_h; }
    bool upperParked() const;
    bool lowerParked() const;

    // Requests for the widget, cleared when taken: the arrow that should get
    // keyboard focus, the arrow to raise above its siblings.
    Arrow takeFocusRequest();
    Arrow takeRaiseRequest();

private:
    QRect &r(Part part) { return m_rect[part]; }
    int columnBottom() const { return ColumnTop + m_h - 1; }
    int upperLine() const;
    int lowerLine() const;

    void show(Part part, bool shown) { m_shown[part] = shown; }
    void showEndTexts(bool shown);
    void showArrow(Arrow arrow, bool shown);
    void parkUpper();
    void parkLower();
    void putArrow(Arrow arrow, int top);
    void placeText(Arrow arrow);
    void emptyUpperShade(int width);
    void emptyLowerShade(int width);
    void emptyShades(int width);
    void upperShadeTo(int line, int width);
    void lowerShadeFrom(int line, int width);
    void colorBarOnColumn();
    void colorBarBetweenShades(int width);
    void setText(Part part, const QString &text) { m_text[part] = text; }
    void requestFocus(Arrow arrow, bool strongPolicy);
    void restoreFrameEnds();
    void placeEndTexts();
    void layoutEmpty(bool endTexts);

    // manualForm: the manual mode's arrangement of the same formula (on the
    // fixed range when the ends follow the frames).
    float upperThresholdOfLine(bool manualForm) const;
    float lowerThresholdOfLine(bool manualForm) const;
    // Rows from the column's top to the line of t on the fixed range: (manual top − t) / span × h.
    float manualRangeOffset(float t) const;

    ScaleEmissions press(QPoint p, qint8 *flag);
    ScaleEmissions move(QPoint p);
    void release(qint8 *flag);
    ScaleEmissions simulatedPress(Arrow arrow);
    ScaleEmissions restoreLayout(const StateMachine::ColorScaleState &record);

    StateMachine::ColorScaleState bounded(const StateMachine::ColorScaleState &css) const;
    StateMachine::ColorScaleState boundedValues(const StateMachine::ColorScaleState &css) const;

    qint8 m_unit = 0;
    bool m_scalePrimed = false;
    qint8 m_dragState = 0;
    qint8 m_mode = 0;
    qint8 m_grabbedArrow = 0;
    qint8 m_grabOffsetX = 0;
    qint8 m_grabOffsetY = 0;
    // The last frame's extremes; before the first frame, the manual range.
    float m_frameMax;
    float m_frameMin;
    float m_scaleTop = 50.0f;
    float m_scaleBottom = 0.0f;
    float m_upperThreshold = 0.0f;
    float m_lowerThreshold = 0.0f;

    const float m_manualBottom;
    const float m_manualTop;
    const Variant m_variant;
    QSize m_barSize{BarWidth, InitialBarHeight};
    int m_h = 0;

    QRect m_rect[PartCount];
    bool m_shown[PartCount];
    QString m_text[PartCount];
    bool m_grabbedLook[3] = {false, false, false};
    bool m_strongFocus[3] = {false, false, false};
    Arrow m_focusRequest = NoArrow;
    Arrow m_raiseRequest = NoArrow;
};
