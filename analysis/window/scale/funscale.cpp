/*
 * Mirrors a ScaleModel onto the children of the colour-scale bar. The constructor creates the
 * panels and labels and records them in m_parts by part. Each later input (resize, frame range,
 * mode pick, mouse, arrow move, restored state) goes to the model, and the emissions it returns
 * pass through apply. apply first copies each part's geometry, text and visibility, then the
 * arrows' looks, focus policies and pending raise or focus. Only then does it emit
 * changeCScaleMaxMin once per emission, in their order.
 */
#include "funscale.h"

#include "modelprofile.h"
#include "scalestyles.h"
#include "ui_funscale.h"

#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

#include <iterator>

FunScale::FunScale(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_FunScale)
    , m_model(modelProfile().scaleManualMin, modelProfile().scaleManualMax,
              ScaleModel::Variant{modelProfile().window->scaleEndsFollowEveryFrame,
                                  modelProfile().window->scaleQuietManualPick,
                                  modelProfile().window->scaleRestoreRecomputesLayout,
                                  modelProfile().window->scalePickKeepsThresholds})
{
    // setupUi must run first because the parts are created as children of ui->widget.
    ui->setupUi(this);

    const auto makePanel = [this](ScaleModel::Part p, const char *name, const QString &style) {
        QWidget *w = new QWidget(ui->widget);
        w->setObjectName(QLatin1String(name));
        w->setStyleSheet(style);
        m_parts[p] = w;
    };
    const auto makeLabel = [this](ScaleModel::Part p, const char *name, const QString &style) {
        QLabel *l = new QLabel(ui->widget);
        l->setObjectName(QLatin1String(name));
        l->setFocusPolicy(Qt::NoFocus);
        l->setStyleSheet(style);
        m_parts[p] = l;
        return l;
    };

    makePanel(ScaleModel::ScaleColumn, "scaleColumn", ScaleStyles::scaleColumn());
    makePanel(ScaleModel::UpperShade, "upperShade", ScaleStyles::upperShade());
    makePanel(ScaleModel::LowerShade, "lowerShade", ScaleStyles::lowerShade());
    makePanel(ScaleModel::ColorBar, "colorBar", ScaleStyles::initialColorBar());
    makeLabel(ScaleModel::TopText, "topText", ScaleStyles::endText())->setAlignment(Qt::AlignCenter);
    makeLabel(ScaleModel::BottomText, "bottomText", ScaleStyles::endText())->setAlignment(Qt::AlignCenter);
    makeLabel(ScaleModel::UpperArrow, "scaleUp", ScaleStyles::upperArrow(false));
    makeLabel(ScaleModel::UpperArrowText, "upperArrowText", ScaleStyles::arrowText());
    makeLabel(ScaleModel::LowerArrow, "scaleDown", ScaleStyles::lowerArrow(false));
    makeLabel(ScaleModel::LowerArrowText, "lowerArrowText", ScaleStyles::arrowText());

    // Shows the model's initial layout; there is nothing to send yet.
    apply({});
    ColorScaleRaise();
}

FunScale::~FunScale()
{
    delete ui;
}

QLabel *FunScale::arrow(ScaleModel::Arrow a) const
{
    // The cast holds because makeLabel created both arrow parts as labels.
    return static_cast<QLabel *>(m_parts[a == ScaleModel::Upper ? ScaleModel::UpperArrow : ScaleModel::LowerArrow]);
}

void FunScale::ColorScaleRaise()
{
    // Each raise puts the part on top, so the last part in order ends up above all the others.
    for (QWidget *w : m_parts)
        w->raise();
}

void FunScale::apply(const ScaleEmissions &emissions)
{
    for (int p = 0; p < ScaleModel::PartCount; ++p) {
        const auto part = ScaleModel::Part(p);
        QWidget *w = m_parts[p];
        w->setGeometry(m_model.rect(part));
        // Only labels carry text; the plain panels yield no label here.
        if (QLabel *label = qobject_cast<QLabel *>(w)) {
            label->setText(m_model.text(part));
            fitValueText(part, label);
        }
        w->setVisible(m_model.isShown(part));
    }

    for (const auto a : {ScaleModel::Upper, ScaleModel::Lower}) {
        QLabel *l = arrow(a);
        const bool grabbed = m_model.isGrabbedLook(a);
        // The style sheet is rewritten only when the grabbed look changes; m_arrowLook keeps the
        // look last set for each arrow.
        if (grabbed != m_arrowLook[a]) {
            m_arrowLook[a] = grabbed;
            l->setStyleSheet(a == ScaleModel::Upper ? ScaleStyles::upperArrow(grabbed)
                                                    : ScaleStyles::lowerArrow(grabbed));
        }
        l->setFocusPolicy(m_model.hasStrongFocus(a) ? Qt::StrongFocus : Qt::NoFocus);
    }
    // Taking a request clears it in the model, so each raise or focus request is acted on once.
    if (const auto a = m_model.takeRaiseRequest())
        arrow(a)->raise();
    if (const auto a = m_model.takeFocusRequest())
        arrow(a)->setFocus();

    for (const ScaleEmission &e : emissions)
        emit changeCScaleMaxMin(e.mode, e.max, e.min, e.enUp, e.enDown);
}

// "400.0" in the manual mode is wider than the 50-pixel box at the design
// size, and the label cut it to "400.C"; the box cannot grow within the
// column, so the font shrinks instead.
void FunScale::fitValueText(ScaleModel::Part p, QLabel *label)
{
    const bool end = p == ScaleModel::TopText || p == ScaleModel::BottomText;
    if (!end && p != ScaleModel::UpperArrowText && p != ScaleModel::LowerArrowText)
        return;
    // Polishing first puts the style sheet's font in effect before the text is measured.
    label->ensurePolished();
    const int largest = end ? ScaleStyles::EndTextPoints : ScaleStyles::ArrowTextPoints;
    const int points = ScaleStyles::fittingPoints(label->font(), label->text(),
                                                  label->contentsRect().width(), largest);
    // An unchanged size leaves the style sheet alone, which would otherwise be reapplied on every
    // update.
    if (points == m_textPoints[p])
        return;
    m_textPoints[p] = points;
    label->setStyleSheet(end ? ScaleStyles::endText(points) : ScaleStyles::arrowText(points));
}

void FunScale::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize in the isotherm modes 4 and 5 returns one emission, so resizing also resends the
    // thresholds.
    apply(m_model.resize(event->size()));
}

void FunScale::displayColorMaxMin(float max, float min, qint8 uno_mxc)
{
    apply(m_model.frame(max, min, uno_mxc));
}

void FunScale::displayColorScale(uchar index)
{
    // The bar pictures are in the reference numbering; the model's stored
    // numbering may differ.
    const quint8 *meaning = modelProfile().window->paletteMeaning;
    // An index beyond the meaning table is used unchanged as the picture number.
    const uchar picture = index < std::size(modelProfile().window->paletteMeaning) ? meaning[index] : index;
    m_parts[ScaleModel::ColorBar]->setStyleSheet(ScaleStyles::colorBar(picture));
}

void FunScale::ScaleMenuSignal(uchar num)
{
    apply(m_model.pickMode(num));
}

void FunScale::ColorMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag)
{
    // A null point is ignored and the model is not called.
    if (!event)
        return;
    apply(m_model.mouse(type, *event, flag));
}

void FunScale::upDataColorScaleManual(qint8 arrow)
{
    apply(m_model.arrowMoved(arrow));
}

void FunScale::RecordColorScale(StateMachine::ColorScaleState *css)
{
    if (!css)
        return;
    apply(m_model.restore(*css));
}

void FunScale::getStateMachineIF(StateMachine::ColorScaleState &css)
{
    // Only fills the caller's state; nothing is shown or sent.
    m_model.fillState(css);
}

// Press, move and release share one body. A double click arrives here through
// QWidget::mouseDoubleClickEvent with its own type, which the bar ignores.
void FunScale::mouseEvent(QMouseEvent *event)
{
    // toPoint rounds the local position to the nearest pixel; the flag is local and is not read
    // here afterwards.
    QPoint p = event->localPos().toPoint();
    qint8 flag = 0;
    ColorMouseEvent(event->type(), &p, &flag);
}

void FunScale::mousePressEvent(QMouseEvent *event)
{
    mouseEvent(event);
}

void FunScale::mouseReleaseEvent(QMouseEvent *event)
{
    mouseEvent(event);
}

void FunScale::mouseMoveEvent(QMouseEvent *event)
{
    mouseEvent(event);
}
