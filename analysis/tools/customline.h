#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QRect>

#include "lineboard.h"

#include <QtCharts/QChartView>

namespace QtCharts {
class QChart;
class QLineSeries;
class QValueAxis;
}

class QLine;
class QWidget;

// The line tool: its drawing (LineBoard) on the picture area and a chart of
// the temperatures along it. The readout rasterises the line once per pass,
// matches its pixels against the frame and hands over the profile.
class CustomLine : public QObject
{
    Q_OBJECT

public:
    // The parts that show() and hide() take.
    enum Part : qint8 { Everything = 0, ChartOnly = 1, SegmentOnly = 2 };

    explicit CustomLine(QWidget *parent, Qt::WindowFlags flags = {});
    ~CustomLine() override;

    QtCharts::QChart *APChart(QWidget *parent);

    void show(qint8 part);
    void hide(qint8 part);
    bool isVisible() const;
    void raise();
    // Closes and releases the chart view and the drawing.
    void close();

    void setColor(QColor colour);
    QColor color() const;
    void setGenre(int genre);
    qint8 getGenre() const;

    void movePointLine(int x1, int y1, int x2, int y2);
    // Orders the ends so that x1 <= x2 and answers the drawing's end-point
    // record, which stays valid while the line exists.
    const QLine *startControl();
    int goveEquat(int x, int y) const;
    QRect geometry() const;
    QRect getMovePointLine() const;
    // Lays the drawing out for a picture area of r's size.
    void setLineDis(QRect r);

    void setUnitTemp(QString unit);
    void setLinePoint(float scale);
    bool compareLinePoint(int col, int row, float t);
    void endLinePoint(float maxT, float minT);

    LineBoard *board() const { return m_board; }
    QtCharts::QChartView *chartView() const { return m_view; }
    QtCharts::QLineSeries *series() const { return m_series; }
    QtCharts::QValueAxis *axisX() const { return m_axisX; }
    QtCharts::QValueAxis *axisY() const { return m_axisY; }

    // The profile unit shared by every line of the library: 0 ℃, 1 K, 2 ℉.
    static qint8 tempUnit;

    // Whether the chart draws its series with OpenGL: only when allowed and
    // a GL context can be made on this platform (never offscreen).
    static bool useOpenGL();
    static void setOpenGLAllowed(bool allowed);

private:
    QPointer<LineBoard> m_board;
    QtCharts::QLineSeries *m_series = nullptr;
    QtCharts::QValueAxis *m_axisX = nullptr;
    QtCharts::QValueAxis *m_axisY = nullptr;
    QPointer<QtCharts::QChartView> m_view;
};
