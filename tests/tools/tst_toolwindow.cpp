// The tools in the open analysis window: the tool menu's requests, real mouse
// events on the window, the readout of a known picture, and the tools and
// differences written into the picture and found again when it is reopened,
// also at another window size.
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "lineboard.h"
#include "picturefixture.h"
#include "testenvironment.h"
#include "tooltests.h"
#include "windowmouse.h"

#include "../window/modaldriver.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {
// One tool entry of the edit state as the file holds it (words 47 to 130).
struct FileTool
{
    // Each field is read from a fixed slice of one 56-byte entry: name from bytes 0 to 11, frame
    // from 12 to 27, label from 28 to 43 and difference from 44 to 55, as fileTools lays them out.
    QString name;
    QRect frame;
    QRect label;
    QString difference;
};

// Takes the text up to the first NUL, or the whole slice if there is none. A 12-byte name that
// fills its field still reads in full, and a slot that starts with NUL reads as empty.
QString fieldText(const QByteArray &field)
{
    const int end = field.indexOf('\0');
    return QString::fromUtf8(end < 0 ? field : field.left(end));
}

// Reads four big-endian signed 32-bit values in the order x, y, width, height, so the caller must
// supply 16 readable bytes. A slot of zero bytes gives QRect(0, 0, 0, 0), which the unused-slot
// checks compare against.
QRect fieldRect(const char *p)
{
    const int x = qFromBigEndian<qint32>(p);
    const int y = qFromBigEndian<qint32>(p + 4);
    const int w = qFromBigEndian<qint32>(p + 8);
    const int h = qFromBigEndian<qint32>(p + 12);
    return QRect(x, y, w, h);
}

// Read straight from the bytes: the edit state is 2,586 bytes before the end
// of a file without camera block, its tool entries start at word 47.
QList<FileTool> fileTools(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The six entries sit 47 words (188 bytes) into the edit state. They therefore start 2,398
    // bytes before the end of the file and span 6 × 56 = 336 bytes.
    const QByteArray entries = bytes.mid(bytes.size() - 2586 + 47 * 4, 6 * 56);
    QList<FileTool> tools;
    for (int i = 0; i < 6; ++i) {
        // Entry i starts at byte i × 56 of the slice; the fourth tool, i = 3, starts at byte 168.
        const char *e = entries.constData() + i * 56;
        tools.append(FileTool{fieldText(QByteArray(e, 12)), fieldRect(e + 12), fieldRect(e + 28),
                              fieldText(QByteArray(e + 44, 12))});
    }
    return tools;
}
}

// init builds a new host before every slot and cleanup deletes it afterwards, so no window or
// picture carries over between tests. openWindow is the only place that sets m_window.
class TestToolWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolTests::countStyleWarnings(); }
    void init();
    void cleanup();
    void seventhToolIsRefused();
    void differenceNeedsTwoTools();
    void readoutMatchesThePicture();
    void editedToolsComeBackAfterSaveAndReopen();
    void reopenedInALargerAreaKeepsTheFile();

private:
    ImageAnalysis *openWindow(const QString &path);
    QString writePicture(const StateMachine::CustomTempMenuState &tools);
    bool waitForFrames(int frames);
    void mouse(QEvent::Type type, QPoint inImage);
    void drag(QPoint from, QPoint to);
    void request(uchar action);
    // All mouse positions and tool geometries in these tests are in the coordinates of this
    // MainWidget child, the picture area.
    QWidget *image() const { return m_window->findChild<QWidget *>(QStringLiteral("MainWidget")); }
    // Tool frames are found as QFrame children named after the tool, such as "R1"; a name that is
    // not present gives null.
    QFrame *toolFrame(const char *name) const { return image()->findChild<QFrame *>(QLatin1String(name)); }
    // The line tool is reached through the first LineBoard child rather than by name, and its
    // geometry is compared through geometryModel().packed().
    LineBoard *lineBoard() const { return image()->findChild<LineBoard *>(); }
    QListWidget *list(const char *name) const { return m_window->findChild<QListWidget *>(QLatin1String(name)); }
    QStringList rowNames(const char *listName) const;
    QStringList rowValues(int row) const;
    void resizeImageTo(QSize size);

    // Rebuilt in init, so the temperatures and tools written by one test never reach the next.
    PictureFixture m_fixture;
    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    // Passed to whenModal as the scope of its handlers, and deleted in cleanup after the host.
    QObject *m_scope = nullptr;
};

void TestToolWindow::init()
{
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    QVERIFY(m_host->folder().isValid());
    QVERIFY(m_host->show());
    // Reassigning drops the tools that a previous test stored through writePicture.
    m_fixture = PictureFixture();
    m_fixture.editState.imageMode = 0;
    m_fixture.editState.imageState.mode = 0;
}

void TestToolWindow::cleanup()
{
    // Forgets the window before the host goes, so the next test's first openWindow does not try to
    // shut down a window of a deleted host.
    m_window = nullptr;
    delete m_host;
    m_host = nullptr;
    delete m_scope;
    m_scope = nullptr;
}

ImageAnalysis *TestToolWindow::openWindow(const QString &path)
{
    // A second open within one test, as in the reopen checks, first shuts the old window down
    // through the host. It then lets the events this posts run before the new window appears.
    if (m_window) {
        m_host->shutDown(m_window);
        QCoreApplication::processEvents();
    }
    m_window = m_host->open();
    QCoreApplication::processEvents();
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    // Gives the load's queued work 50 ms to run; tests that need live readings wait longer with
    // waitForFrames.
    QTest::qWait(50);
    return m_window;
}

// Every call writes the same tools.jpg in the host's folder, replacing the previous picture, and
// openWindow and fileTools reuse that path. qFatal stops the whole run, since no test can go on
// without its picture.
QString TestToolWindow::writePicture(const StateMachine::CustomTempMenuState &tools)
{
    m_fixture.editState.customTempMenuState = tools;
    const QString path = m_host->filePath(QStringLiteral("tools.jpg"));
    if (!m_fixture.writeTo(path))
        qFatal("cannot write the picture");
    return path;
}

bool TestToolWindow::waitForFrames(int frames)
{
    return AnalysisWindowHost::waitForFrames(m_window, frames);
}

void TestToolWindow::mouse(QEvent::Type type, QPoint inImage)
{
    WindowMouse::send(m_window, image(), type, inImage);
}

void TestToolWindow::drag(QPoint from, QPoint to)
{
    WindowMouse::drag(m_window, image(), from, to);
}

// focus_clicked is called by name, so renaming that slot or changing its uchar parameter makes
// invokeMethod return false and the check fail. As the expected rows show, the tests use 1 for
// rectangle, 2 line, 3 point, 4 circle, 5 difference and 6 delete.
void TestToolWindow::request(uchar action)
{
    QVERIFY(QMetaObject::invokeMethod(m_window, "focus_clicked", Q_ARG(uchar, action)));
}

QStringList TestToolWindow::rowNames(const char *listName) const
{
    QStringList names;
    // Returns the item texts in list order; a list of this name must exist.
    QListWidget *l = list(listName);
    for (int i = 0; i < l->count(); ++i)
        names << l->item(i)->text();
    return names;
}

QStringList TestToolWindow::rowValues(int row) const
{
    // The values sit in labels of the row's item widget. readoutMatchesThePicture compares these
    // three, in this order, with the maximum, minimum and mean of the covered pixels.
    QWidget *panel = list("listWidget_Cus")->itemWidget(list("listWidget_Cus")->item(row));
    QStringList values;
    for (const char *name : {"messQrCodeV_6", "messFlieResizeV_4", "messModificationTimeV_4"})
        values << panel->findChild<QLabel *>(QLatin1String(name))->text();
    return values;
}

void TestToolWindow::resizeImageTo(QSize size)
{
    // The host sets the picture area's size; the tests then check that size and work in it.
    m_host->resizePictureArea(image(), size);
}

void TestToolWindow::seventhToolIsRefused()
{
    openWindow(writePicture(StateMachine::CustomTempMenuState()));
    // Six requests give two rectangles, one line, two points and one circle, filling all six
    // places.
    for (uchar kind : {1, 1, 2, 3, 3, 4})
        request(kind);
    QCOMPARE(rowNames("listWidget_Cus"), (QStringList{"R1", "R2", "L1", "P1", "P2", "C1"}));
    // The tool bar stays in view after each request.
    QVERIFY(m_window->findChild<QWidget *>(QStringLiteral("menu"))->isVisible());
    QString title, text;
    // The handler is registered before the request because the message box is modal and would
    // block the request until it is closed. The handler records the box's title and text, then
    // accepts it.
    whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    request(4);
    QCOMPARE(title, QStringLiteral("圆形工具"));
    QCOMPARE(text, QStringLiteral("超出工具数目!"));
    // The refused circle leaves the list at six rows.
    QCOMPARE(list("listWidget_Cus")->count(), 6);

    // Deleting through the menu frees a place; a kind at its limit stays silent.
    request(6);
    // The delete request removed the last tool, C1.
    QCOMPARE(rowNames("listWidget_Cus"), (QStringList{"R1", "R2", "L1", "P1", "P2"}));
    // L1 still exists, so a second line request adds nothing even though a place is free.
    request(2);
    QCOMPARE(list("listWidget_Cus")->count(), 5);
}

void TestToolWindow::differenceNeedsTwoTools()
{
    openWindow(writePicture(StateMachine::CustomTempMenuState()));
    // A single rectangle is not enough for a difference, so the difference request raises the
    // message box captured here.
    request(1);
    QString title, text;
    whenModal<QMessageBox>(m_scope, [&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    request(5);
    QCOMPARE(title, QStringLiteral("测温工具"));
    QCOMPARE(text, QStringLiteral("需要两个工具!"));
}

void TestToolWindow::readoutMatchesThePicture()
{
    StateMachine::CustomTempMenuState tools;
    tools.name[0] = QStringLiteral("R1");
    tools.frame[0] = QRect(330, 150, 120, 100); // over the warm object
    tools.nameLabel[0] = QRect(330, 130, 40, 20);
    openWindow(writePicture(tools));
    // Waits for three frames so that the readout has worked from live data before the labels are
    // read.
    QVERIFY(waitForFrames(3));
    const QSize area = image()->size();
    QFrame *frame = toolFrame("R1");
    QVERIFY(frame);

    // The covered pixels, from the frame as it lies in the picture area now.
    const float sx = float(area.width()) / 320.0f, sy = float(area.height()) / 240.0f;
    // The picture's temperatures are 320 × 240, so the frame's area pixels are scaled back by the
    // area's size. On a 640 × 480 area, sx = sy = 2.
    const QRect g = frame->geometry();
    double max = -1e9, min = 1e9, sum = 0;
    int count = 0;
    for (int row = 0; row < 240; ++row) {
        for (int col = 0; col < 320; ++col) {
            // Both bounds are inclusive. A frame at x 330 with width 120 on a 640-wide area covers
            // columns 165 to 225: 61 columns, one more than 120 / 2.
            if (g.y() / sy <= row && row <= (g.y() + g.height()) / sy && g.x() / sx <= col
                && col <= (g.x() + g.width()) / sx) {
                // Temperatures are stored row by row, 320 to a row.
                const double t = m_fixture.temperatures.at(row * 320 + col);
                max = std::max(max, t);
                min = std::min(min, t);
                sum += t;
                ++count;
            }
        }
    }
    // Guards against a frame that collapsed or fell off the picture, which would leave the
    // comparisons below with almost no pixels.
    QVERIFY(count > 1000);
    // Polls for up to 3 s until the maximum label no longer reads "35.3", then reads all three
    // labels once so they come from the same update.
    QTRY_VERIFY_WITH_TIMEOUT(rowValues(0).first() != QStringLiteral("35.3"), 3000);
    const QStringList values = rowValues(0);
    // The labels show one decimal, so a correct value lies within 0.05 of the exact figure; a
    // failure prints all three labels.
    QVERIFY2(std::fabs(values.at(0).toDouble() - max) <= 0.05, qPrintable(values.join(' ')));
    QVERIFY2(std::fabs(values.at(1).toDouble() - min) <= 0.05, qPrintable(values.join(' ')));
    QVERIFY2(std::fabs(values.at(2).toDouble() - sum / count) <= 0.05, qPrintable(values.join(' ')));
}

void TestToolWindow::editedToolsComeBackAfterSaveAndReopen()
{
    const QString path = writePicture(StateMachine::CustomTempMenuState());
    openWindow(path);
    // A fixed 640 × 480 area makes the mouse coordinates below predictable.
    resizeImageTo(QSize(640, 480));
    QCOMPARE(image()->size(), QSize(640, 480));

    // A rectangle, moved and then widened by its right edge.
    request(1);
    QFrame *r1 = toolFrame("R1");
    QVERIFY(r1);
    // The drag moves the frame by (−150, −100). Ending at (100, 70) shows it started at (250,
    // 170), and its size stays 100 × 100.
    drag(QPoint(300, 220), QPoint(150, 120));
    QCOMPARE(r1->geometry(), QRect(100, 70, 100, 100));
    // Pressing at x 200, the right edge of a frame running from 100 to 200, and moving 40 to the
    // right widens it to 140 while the left edge stays at 100.
    drag(QPoint(200, 120), QPoint(240, 120));
    QCOMPARE(r1->geometry(), QRect(100, 70, 140, 100));

    // The line's end dragged to the pointer.
    request(2);
    // packed() holds the line's start in x and y and its end in width and height. The start stays
    // at (270, 240), and the end grabbed at (365, 241) lands on the drag target (500, 100).
    drag(QPoint(365, 241), QPoint(500, 100));
    QCOMPARE(lineBoard()->geometryModel().packed(), QRect(270, 240, 500, 100));

    // Two points and their difference, the second picked by a press.
    request(3);
    request(3);
    // Both new points start with a frame centred at (319, 249), and the drag from there moves P2.
    // Its 20 × 20 frame ends centred on the drop point, running from (90, 390) to (110, 410).
    QFrame *p2 = toolFrame("P2");
    drag(QPoint(319, 249), QPoint(100, 400));
    QCOMPARE(p2->geometry(), QRect(90, 390, 20, 20));
    // Pressing on P2 selects it, and it becomes the first tool of the pair when the difference is
    // requested.
    mouse(QEvent::MouseButtonPress, QPoint(100, 400));
    mouse(QEvent::MouseButtonRelease, QPoint(100, 400));
    request(5);
    // A press on P1, still at its start, picks the second tool, giving the item "P2&P1".
    mouse(QEvent::MouseButtonPress, QPoint(319, 249));
    mouse(QEvent::MouseButtonRelease, QPoint(319, 249));
    QCOMPARE(rowNames("listWidget_Box"), QStringList{"P2&P1"});

    QVERIFY(QMetaObject::invokeMethod(m_window, "on_saveM_clicked"));
    // The save is read back from the file's bytes, independently of the window's own loading.
    const QList<FileTool> file = fileTools(path);
    // Tools are stored in list order: R1, L1, P1, P2. The difference goes into the first
    // difference slot, whichever tool shares that entry.
    QCOMPARE(file.at(0).name, QStringLiteral("R1"));
    QCOMPARE(file.at(0).frame, QRect(100, 70, 140, 100));
    // The label is 40 × 20 and sits 20 above the frame's top: 70 − 20 = 50.
    QCOMPARE(file.at(0).label, QRect(100, 50, 40, 20));
    QCOMPARE(file.at(0).difference, QStringLiteral("P2&P1"));
    QCOMPARE(file.at(1).name, QStringLiteral("L1"));
    QCOMPARE(file.at(1).frame, QRect(270, 240, 500, 100));
    QCOMPARE(file.at(2).name, QStringLiteral("P1"));
    QCOMPARE(file.at(2).frame, QRect(309, 239, 20, 20));
    QCOMPARE(file.at(3).name, QStringLiteral("P2"));
    QCOMPARE(file.at(3).frame, QRect(90, 390, 20, 20));
    // The two unused slots keep an empty name, a zero frame and an empty difference.
    for (int i = 4; i < 6; ++i) {
        QVERIFY(file.at(i).name.isEmpty());
        QCOMPARE(file.at(i).frame, QRect(0, 0, 0, 0));
        QVERIFY(file.at(i).difference.isEmpty());
    }

    // Reopened at the same 640 × 480 size, the window must place every tool exactly at its saved
    // file coordinates.
    openWindow(path);
    resizeImageTo(QSize(640, 480));
    QCOMPARE(rowNames("listWidget_Cus"), (QStringList{"R1", "L1", "P1", "P2"}));
    QCOMPARE(rowNames("listWidget_Box"), QStringList{"P2&P1"});
    QCOMPARE(toolFrame("R1")->geometry(), QRect(100, 70, 140, 100));
    QCOMPARE(toolFrame("P2")->geometry(), QRect(90, 390, 20, 20));
    QCOMPARE(lineBoard()->geometryModel().packed(), QRect(270, 240, 500, 100));
}

// Tools used to be placed from the file as pixels of whatever area the picture
// opened in, so every save in a larger window shrank them.
void TestToolWindow::reopenedInALargerAreaKeepsTheFile()
{
    StateMachine::CustomTempMenuState tools;
    const char *names[] = {"R1", "L1", "P1", "C2"};
    const QRect frames[] = {QRect(250, 170, 100, 100), QRect(270, 240, 370, 240), QRect(309, 239, 20, 20),
                            QRect(63, 63, 121, 63)};
    for (int i = 0; i < 4; ++i) {
        tools.name[i] = QString::fromUtf8(names[i]);
        tools.frame[i] = frames[i];
        tools.nameLabel[i] = i == 1 ? QRect(270, 218, 40, 20) : QRect(frames[i].x(), frames[i].y() - 20, 40, 20);
    }
    tools.difference[0] = QStringLiteral("R1&C2");
    const QString path = writePicture(tools);
    openWindow(path);
    // The area is twice 640 × 480, so every restored coordinate doubles: R1 at (250, 170, 100,
    // 100) becomes (500, 340, 200, 200).
    resizeImageTo(QSize(1280, 960));
    QCOMPARE(image()->size(), QSize(1280, 960));
    QCOMPARE(rowNames("listWidget_Cus"), (QStringList{"R1", "L1", "P1", "C2"}));
    QCOMPARE(toolFrame("R1")->geometry(), QRect(500, 340, 200, 200));
    // The line's start (270, 240) and its end (370, 240) both double.
    QCOMPARE(lineBoard()->geometryModel().packed(), QRect(540, 480, 740, 480));

    // Two save-and-reopen rounds at the large size. Each save must write the file's original
    // coordinates again, not the doubled ones, or the second round would find the tools moved.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(QMetaObject::invokeMethod(m_window, "on_saveM_clicked"));
        const QList<FileTool> file = fileTools(path);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(file.at(i).name, tools.name[i]);
            QCOMPARE(file.at(i).frame, tools.frame[i]);
        }
        QCOMPARE(file.at(0).difference, QStringLiteral("R1&C2"));
        openWindow(path);
        resizeImageTo(QSize(1280, 960));
    }
}

QTEST_MAIN(TestToolWindow)
#include "tst_toolwindow.moc"
