#pragma once

// What the end-to-end tests share: a library's entry object as the main
// program holds it, a probe of the frames a window hands to its tools, the
// drags and lookups both make, and one comparable form of what the user sees of a window's edit state.
#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

class QLabel;
class QRect;
class QVBoxLayout;
class QWidget;

// One entry object of a library, as the main program holds it.
class Entry
{
public:
    virtual ~Entry() = default;
    virtual void open() = 0;
    virtual void close() = 0;
};

template<typename Lab>
class EntryOf : public Entry
{
public:
    EntryOf(QWidget *page, QVBoxLayout *layout, const QString &path) : m_lab(page, layout, path) {}
    void open() override { m_lab.CreatImageAnalysis(); }
    void close() override { m_lab.closeImageAnalysis(); }

private:
    Lab m_lab;
};

// Keeps the temperature frame that a window hands to its tools.
class FrameProbe : public QObject
{
    Q_OBJECT

public:
    explicit FrameProbe(int pixels = 0) : pixels(pixels) {}
    QVector<float> frame;
    int frames = 0;
    int pixels;

    // True once count new frames have arrived. Frames rendered before the
    // call but still queued (a window slower than its worker, as under the
    // thread sanitizer) do not count; the bound only ends a window that hangs.
    bool waitForMore(int count);

public slots:
    void take(float *temperatures);
};

QString rectText(const QRect &r);
// Empty when no channel of any pixel differs by more than tolerance.
QString pictureDifference(const QImage &before, const QImage &after, int tolerance);
QByteArray fileBytes(const QString &path);

// The outline frame or dot of a rectangle, circle or point on the window's
// picture area (the line is drawn on a board as large as the area), and the
// label that names a tool.
QWidget *toolWidget(QWidget *window, const QString &name);
QLabel *nameLabel(QWidget *window, const QString &name);
// The object name of the widget with focus in one of the window's pop-up
// panels (the palette, image-mode or scale-mode button chosen last).
QString focusIn(QWidget *window, const char *panel);

// In the interval colour scale, drags each arrow a third of the column
// inwards, as a user does; empty when both arrows followed, else what failed.
QString moveScaleArrowsIn(QWidget *window);

// What the user sees of the edit state, in one comparable form.
struct Snapshot
{
    QMap<QString, QString> texts;   // exact: texts, values, geometries, visibility
    QMap<QString, double> readouts; // the value lists' numbers
    QVector<float> temperatures;
    QImage picture;                 // what Display shows
};

// Adds what every model's window shows alike: the pop-up panels' focus, the
// colour scale's parts, the picture-in-picture frame, the tools and
// differences with their values, the panel's readouts (their text up to
// readoutEnd), the boxes, the note and the QR text.
void readWindowState(QWidget *window, QChar readoutEnd, Snapshot *s);

// Empty when after shows what before showed: texts equal except those whose
// key starts with ignoredPrefix (if any), readouts within their one decimal,
// temperatures of `pixels` within float precision, and pictures within
// pictureTolerance levels; else what differs.
QString snapshotChanges(const Snapshot &before, const Snapshot &after, int pixels, int pictureTolerance,
                        const QString &ignoredPrefix = QString());
