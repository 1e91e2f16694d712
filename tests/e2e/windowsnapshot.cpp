/*
 * Gathers what end-to-end tests compare of a window and drives its controls. `readWindowState`
 * looks up widgets by object name and writes their texts, geometries, focus and numbers into a
 * `Snapshot`. `snapshotChanges` then compares two snapshots key by key, with set tolerances for
 * numbers, temperatures and pictures. `FrameProbe` counts and copies the temperature frames a
 * window emits, so a test can wait for fresh frames before it reads a snapshot. A missing required
 * widget stops the whole test through `qFatal`, while optional parts are reported as text.
 */
#include "windowsnapshot.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// Returns the named descendant, or stops the test run through `qFatal` when it is absent; a null
// window counts as absent too.
template<typename T = QWidget>
T *need(QWidget *window, const char *name)
{
    T *w = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
    if (!w)
        qFatal("no widget %s", name);
    return w;
}


// A value list's rows: their names, and their three numbers into readouts.
QStringList readRows(QListWidget *list, QMap<QString, double> *readouts)
{
    QStringList names;
    // Each row adds three readouts under the key "row name, a space, label name", e.g. "R1
    // messQrCodeV_6"; text that does not parse as a number reads as 0.
    for (int row = 0; row < list->count(); ++row) {
        const QString name = list->item(row)->text();
        names << name;
        QWidget *panel = list->itemWidget(list->item(row));
        for (const char *value : {"messQrCodeV_6", "messFlieResizeV_4", "messModificationTimeV_4"})
            (*readouts)[name + QLatin1Char(' ') + QLatin1String(value)] =
                panel->findChild<QLabel *>(QLatin1String(value))->text().toDouble();
    }
    return names;
}

} // namespace

void FrameProbe::take(float *temperatures)
{
    // A null pointer still counts as a frame but keeps the previous copy; otherwise exactly
    // `pixels` floats are copied, so the sender's buffer must hold at least that many.
    if (temperatures)
        frame = QVector<float>(temperatures, temperatures + pixels);
    ++frames;
}

bool FrameProbe::waitForMore(int count)
{
    // Delivering already posted events first folds frames queued before this call into `frames`,
    // so the target counts only later ones.
    QCoreApplication::sendPostedEvents();
    const int target = frames + count;
    // Gives up after 30000 ms, returning false.
    return QTest::qWaitFor([this, target] { return frames >= target; }, 30000);
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString pictureDifference(const QImage &before, const QImage &after, int tolerance)
{
    // Both images are read as `QRgb` per pixel below, so they must use a 32-bit format; alpha is
    // not compared.
    if (before.isNull() || before.size() != after.size())
        return QStringLiteral("no picture, or pictures of different sizes");
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < before.height(); ++y) {
        const QRgb *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const QRgb *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            // The difference of a pixel is its largest channel difference, e.g. (10,20,30) against
            // (12,20,25) gives 5, which counts as differing only when tolerance is below 5.
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            // The reported maximum covers all pixels, including those within tolerance.
            largest = std::max(largest, d);
            if (d > tolerance)
                ++differing;
        }
    }
    if (differing == 0)
        return QString();
    return QStringLiteral("%1 pixels differ by more than %2, by up to %3").arg(differing).arg(tolerance).arg(largest);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString focusIn(QWidget *window, const char *panel)
{
    QWidget *focus = need(window, panel)->focusWidget();
    return focus ? focus->objectName() : QString();
}

QWidget *toolWidget(QWidget *window, const QString &name)
{
    // Only direct children of the frame named "MainWidget" are searched; returns null when no such
    // frame exists.
    return need(window, "MainWidget")->findChild<QFrame *>(name, Qt::FindDirectChildrenOnly);
}

QLabel *nameLabel(QWidget *window, const QString &name)
{
    for (QLabel *l : need(window, "MainWidget")->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        // The object-name check skips a label that is itself the tool named `name`, keeping only
        // the label that displays it.
        if (l->text() == name && l->objectName() != name)
            return l;
    }
    return nullptr;
}

QString moveScaleArrowsIn(QWidget *window)
{
    QWidget *scale = need(window, "funscale");
    const int column = scale->findChild<QWidget *>(QStringLiteral("scaleColumn"))->height();
    // A column of 100 rows or fewer would leave a third-column drag of at most 33 rows, so the
    // check is refused.
    if (column <= 100)
        return QStringLiteral("a colour-scale column of %1 rows").arg(column);
    for (const char *arrowName : {"scaleUp", "scaleDown"}) {
        QWidget *arrow = scale->findChild<QLabel *>(QLatin1String(arrowName));
        if (!arrow || !arrow->isVisible())
            return QStringLiteral("no arrow %1 shown").arg(QLatin1String(arrowName));
        // Grabs 10 pixels inside the arrow's corner so the press lands on it.
        const QPoint grab = arrow->geometry().topLeft() + QPoint(10, 10);
        // Character 5 tells "scaleUp" from "scaleDown": with a 300-row column the upper arrow
        // moves 100 rows down and the lower 100 rows up.
        const QPoint to = grab + QPoint(0, arrowName[5] == 'U' ? column / 3 : -column / 3);
        QTest::mousePress(scale, Qt::LeftButton, Qt::NoModifier, grab);
        // The move event is built by hand so it carries the held left button between press and
        // release.
        QMouseEvent move(QEvent::MouseMove, to, scale->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(scale, &move);
        QTest::mouseRelease(scale, Qt::LeftButton, Qt::NoModifier, to);
        // The arrow must end exactly where the grab point went, its top 10 rows above it; any
        // clamping or snapping is reported.
        if (arrow->geometry().top() != to.y() - 10)
            return QStringLiteral("arrow %1 at row %2, not %3")
                .arg(QLatin1String(arrowName)).arg(arrow->geometry().top()).arg(to.y() - 10);
    }
    return QString();
}

void readWindowState(QWidget *window, QChar readoutEnd, Snapshot *s)
{
    auto &t = s->texts;
    for (const char *panel : {"MenuPalette", "MenuImage", "MenuScale"})
        t[QStringLiteral("focus ") + QLatin1String(panel)] = focusIn(window, panel);

    QWidget *scale = need(window, "funscale");
    for (const char *part : {"scaleColumn", "upperShade", "lowerShade", "colorBar", "topText", "bottomText",
                             "scaleUp", "upperArrowText", "scaleDown", "lowerArrowText"}) {
        QWidget *w = scale->findChild<QWidget *>(QLatin1String(part));
        // Geometry and visibility are stored together, so either one changing shows as a
        // difference.
        t[QStringLiteral("scale ") + QLatin1String(part)] = rectText(w->geometry())
            + (w->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown"));
        if (auto *label = qobject_cast<QLabel *>(w))
            t[QStringLiteral("scale text ") + QLatin1String(part)] = label->text();
    }

    t[QStringLiteral("pip")] = rectText(need(window, "MainWidget")->findChild<QFrame *>(QStringLiteral("pip"))->geometry());
    auto *tools = need<QListWidget>(window, "listWidget_Cus");
    const QStringList toolNames = readRows(tools, &s->readouts);
    for (const QString &name : toolNames) {
        QWidget *tool = toolWidget(window, name);
        QLabel *label = nameLabel(window, name);
        // Names starting with 'L' record only their label, not a tool frame.
        if (!name.startsWith(QLatin1Char('L')))
            t[QStringLiteral("tool ") + name] = tool ? rectText(tool->geometry()) : QStringLiteral("missing");
        t[QStringLiteral("label ") + name] = label ? rectText(label->geometry()) : QStringLiteral("missing");
    }
    t[QStringLiteral("tools")] = toolNames.join(QLatin1Char(' '));
    // Difference rows add their readouts to the same map as the tools, keyed by their own row
    // names.
    t[QStringLiteral("differences")] =
        readRows(need<QListWidget>(window, "listWidget_Box"), &s->readouts).join(QLatin1Char(' '));
    for (const char *value : {"messC", "messMax", "messMin"})
        s->readouts[QLatin1String(value)] = need<QLabel>(window, value)->text().section(readoutEnd, 0, 0).toDouble();

    for (const char *box : {"emissivityV", "messDistenceV", "messEnvTempV"})
        t[QLatin1String(box)] = QString::number(need<QDoubleSpinBox>(window, box)->value());
    t[QStringLiteral("note")] = need<QPlainTextEdit>(window, "messMedackV")->toPlainText();
    t[QStringLiteral("qr")] = need<QLabel>(window, "messQrCodeV")->text();
}

QString snapshotChanges(const Snapshot &before, const Snapshot &after, int pixels, int pictureTolerance,
                        const QString &ignoredPrefix)
{
    QStringList changed;
    // Only keys from `before` are walked; a key missing from `after` compares as an empty string.
    for (auto it = before.texts.cbegin(); it != before.texts.cend(); ++it) {
        if (!ignoredPrefix.isEmpty() && it.key().startsWith(ignoredPrefix))
            continue;
        const QString now = after.texts.value(it.key());
        if (now != it.value())
            changed << QStringLiteral("%1: \"%2\" before, \"%3\" after").arg(it.key(), it.value(), now);
    }
    // The readouts show one decimal of values equal within float precision.
    if (after.readouts.keys() != before.readouts.keys())
        changed << QStringLiteral("value rows: %1 before, %2 after")
                       .arg(before.readouts.keys().join(QLatin1Char(',')), after.readouts.keys().join(QLatin1Char(',')));
    for (auto it = before.readouts.cbegin(); it != before.readouts.cend(); ++it) {
        const double now = after.readouts.value(it.key());
        // The extra 1e-9 admits one-decimal steps whose binary difference lands just above 0.1;
        // the negated form also flags NaN. A key missing from `after` compares as 0.
        if (!(std::fabs(now - it.value()) <= 0.1 + 1e-9))
            changed << QStringLiteral("%1: %2 before, %3 after").arg(it.key()).arg(it.value()).arg(now);
    }

    if (before.temperatures.size() != pixels || after.temperatures.size() != pixels) {
        changed << QStringLiteral("frames of %1 and %2 temperatures, not %3")
                       .arg(before.temperatures.size()).arg(after.temperatures.size()).arg(pixels);
    } else {
        double worst = 0;
        for (int k = 0; k < pixels; ++k) {
            const double a = before.temperatures[k], b = after.temperatures[k];
            // Relative error with a divisor of at least 1, so values near zero are compared
            // absolutely: 0.5 against 0.5000004 gives 4e-7.
            worst = std::max(worst, std::fabs(a - b) / std::max(1.0, std::fabs(a)));
        }
        if (!(worst <= 1e-6))
            changed << QStringLiteral("temperatures differ by up to %1 relative").arg(worst);
    }

    const QString difference = pictureDifference(before.picture, after.picture, pictureTolerance);
    if (!difference.isEmpty())
        changed << QStringLiteral("the shown picture: ") + difference;
    return changed.join(QStringLiteral("; "));
}
