/*
 * Builds the line tool's two widgets on a parent: a chart view that ignores the mouse and plots
 * the profile as a filled area, and a LineBoard that draws the segment from start ends read from
 * the model profile. Both are held through QPointer, so once close() has released them every call
 * forwards nothing and answers an empty value. endLinePoint reads the points the board holds,
 * pushes them into the series, resizes both axes and then clears the board's points, so it closes
 * a pass that setLinePoint and compareLinePoint fill. The profile unit and the OpenGL switch are
 * static and shared by every line.
 */
#include "customline.h"

#include "lineboard.h"
#include "lineprofile.h"
#include "modelprofile.h"

#include <QtCharts/QAreaSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QGuiApplication>
#include <QOpenGLContext>

#include <cmath>

using namespace QtCharts;

// Starts at 0, the first unit of the header's list, until setUnitTemp changes it for all lines.
qint8 CustomLine::tempUnit = 0;

namespace {
// Read only when a chart is built, so setOpenGLAllowed affects charts made afterwards, not
// existing ones.
bool openGLAllowed = true;

bool platformHasOpenGL()
{
    // The lambda runs on the first call only and its answer is cached for the process, so later
    // platform changes are not seen.
    static const bool available = [] {
        // A plain QCoreApplication has no GUI platform to make a GL context on.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        // A throwaway context proves that GL works here; it is destroyed when the lambda returns.
        QOpenGLContext context;
        return context.create() && context.isValid();
    }();
    return available;
}
}

bool CustomLine::useOpenGL()
{
    return openGLAllowed && platformHasOpenGL();
}

void CustomLine::setOpenGLAllowed(bool allowed)
{
    openGLAllowed = allowed;
}

CustomLine::CustomLine(QWidget *parent, Qt::WindowFlags)
{
    // APChart also creates the series and axes that endLinePoint and the getters use, so it runs
    // before the view exists.
    QChart *chart = APChart(parent);
    m_view = new QChartView(chart, parent);
    // Mouse input passes through to the picture area beneath; the view starts hidden and appears
    // only through show() with Everything or ChartOnly.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_view->setContentsMargins(0, 0, 0, 0);
    m_view->setStyleSheet(QStringLiteral("background:transparent;border:0px"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setGeometry(0, 165, 340, 250);
    m_view->hide();

    // The four ints of the model's tool-start entry go to LineBoard in order as its first ends.
    const int (&line)[4] = modelProfile().toolStart->line;
    m_board = new LineBoard(parent, line[0], line[1], line[2], line[3]);
}

CustomLine::~CustomLine() = default;

QChart *CustomLine::APChart(QWidget *parent)
{
    auto *chart = new QChart();
    chart->setParent(parent);
    chart->setFocusPolicy(Qt::NoFocus);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->setBackgroundBrush(QBrush(QColor(150, 150, 150, 80)));

    // The line series itself is never drawn; it serves as the upper boundary of the area series,
    // which paints the profile.
    m_series = new QLineSeries(chart);
    m_series->setVisible(false);
    m_series->setPointsVisible(false);
    auto *area = new QAreaSeries(m_series, nullptr);
    area->setColor(QColor(0, 150, 0, 100));
    area->setPen(QPen(QColor(0, 0, 255)));
    area->setPointsVisible(true);
    // Decided once, when the chart is built.
    area->setUseOpenGL(useOpenGL());
    chart->addSeries(m_series);
    chart->addSeries(area);

    const QFont labelFont(QString(), 5);
    m_axisX = new QValueAxis(chart);
    m_axisX->setLabelsColor(Qt::white);
    m_axisX->setLabelsFont(labelFont);
    // Seven major ticks split the x range into six parts, e.g. 0..200 gives labels about 33 apart.
    m_axisX->setTickCount(7);
    m_axisX->setMinorTickCount(1);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(m_axisX, Qt::AlignTop);

    m_axisY = new QValueAxis(chart);
    m_axisY->setLabelsColor(Qt::white);
    m_axisY->setLabelsFont(labelFont);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    // Five ticks over -6..6 give labels 3.0 apart.
    m_axisY->setTickCount(5);
    m_axisY->setMinorTickCount(1);
    chart->addAxis(m_axisY, Qt::AlignLeft);

    m_series->attachAxis(m_axisX);
    m_series->attachAxis(m_axisY);
    area->attachAxis(m_axisX);
    area->attachAxis(m_axisY);
    // After attaching: an attached series without points resets the range.
    m_axisX->setRange(0, 200);
    m_axisY->setRange(-6, 6);
    return chart;
}

void CustomLine::show(qint8 part)
{
    // Everything and ChartOnly touch the view, Everything and SegmentOnly the board; the null
    // checks make calls after close() do nothing.
    if ((part == Everything || part == ChartOnly) && m_view)
        m_view->show();
    if ((part == Everything || part == SegmentOnly) && m_board)
        m_board->show();
}

void CustomLine::hide(qint8 part)
{
    if ((part == Everything || part == ChartOnly) && m_view)
        m_view->hide();
    if ((part == Everything || part == SegmentOnly) && m_board)
        m_board->hide();
}

bool CustomLine::isVisible() const
{
    // Follows the board only; showing or hiding the chart view alone does not change the answer.
    return m_board && !m_board->isHidden();
}

void CustomLine::raise()
{
    if (m_board)
        m_board->raise();
}

void CustomLine::close()
{
    if (m_view) {
        m_view->close();
        // deleteLater lets pending events for the widget run first, while clearing the QPointer
        // makes later calls no-ops at once.
        m_view->deleteLater();
        m_view.clear();
    }
    if (m_board) {
        m_board->clear();
        m_board->close();
        m_board->deleteLater();
        m_board.clear();
    }
    // The series and axes are not deleted here, only forgotten, so endLinePoint and the getters
    // stop using them.
    m_series = nullptr;
    m_axisX = nullptr;
    m_axisY = nullptr;
}

void CustomLine::setColor(QColor colour)
{
    if (m_board)
        m_board->setColor(colour);
}

QColor CustomLine::color() const
{
    return m_board ? m_board->color() : QColor();
}

void CustomLine::setGenre(int genre)
{
    if (m_board)
        m_board->setGenre(qint8(genre));
}

qint8 CustomLine::getGenre() const
{
    return m_board ? m_board->genre() : 0;
}

void CustomLine::movePointLine(int x1, int y1, int x2, int y2)
{
    if (m_board)
        m_board->drawLine(x1, y1, x2, y2);
}

const QLine *CustomLine::startControl()
{
    if (!m_board)
        return nullptr;
    // setLineKB runs on the board before its end record is read, so the record handed back
    // reflects that call.
    m_board->setLineKB();
    return m_board->ends();
}

int CustomLine::goveEquat(int x, int y) const
{
    return m_board ? m_board->x2y(x, y) : LineGeometry::NoDistance;
}

QRect CustomLine::geometry() const
{
    return m_board ? m_board->geo() : QRect();
}

QRect CustomLine::getMovePointLine() const
{
    // packed() holds both ends in one QRect, x and y the first end and width and height the
    // second, the same form movePointLine takes.
    return m_board ? m_board->geometryModel().packed() : QRect();
}

void CustomLine::setLineDis(QRect r)
{
    if (m_board)
        m_board->setLineDis(r);
}

void CustomLine::setUnitTemp(QString unit)
{
    // Static, so setting it through any line changes the unit for every line's next
    // compareLinePoint and y axis range.
    tempUnit = LineProfile::unitOfText(unit);
}

void CustomLine::setLinePoint(float scale)
{
    if (m_board)
        m_board->getLinePointList(scale);
}

bool CustomLine::compareLinePoint(int col, int row, float t)
{
    return m_board && m_board->closestPoint(col, row, t, tempUnit);
}

void CustomLine::endLinePoint(float maxT, float minT)
{
    if (!m_board)
        return;
    const QList<lineP> &matched = m_board->points();
    // Shown as far as the line is concerned (the window may be hidden).
    if (m_view && !m_view->isHidden() && m_series) {
        const QList<QPointF> points = LineProfile::chartPoints(matched);
        // With an equal point count replace() swaps all points in one step; otherwise the series
        // is rebuilt point by point.
        if (m_series->count() == points.size()) {
            m_series->replace(points);
        } else {
            m_series->clear();
            for (const QPointF &p : points)
                m_series->append(p);
        }
    }
    // X runs over point indices: 5 matched points give 0..4, while none or one give 0..0.
    if (m_axisX)
        m_axisX->setRange(0, qMax(0, matched.size() - 1));
    // A line that covers no pixel has no range; the axis keeps the last one.
    if (m_axisY && !std::isnan(maxT) && !std::isnan(minT))
        m_axisY->setRange(LineProfile::value(minT, tempUnit), LineProfile::value(maxT, tempUnit));
    // Emptied after use, so a second call without a new pass finds no points and, with the view
    // shown, empties the series and sets x to 0..0.
    m_board->clearPoints();
}
