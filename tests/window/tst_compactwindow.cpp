#include "analysiswindowhost.h"
#include "filenameanswer.h"
#include "funscale.h"
#include "imageanalysis.h"
#include "imageanalysisthread.h"
#include "lineboard.h"
#include "modaldriver.h"
#include "modelprofile.h"
#include "picturefixture.h"
#include "picturereader.h"
#include "reporttarget.h"
#include "testenvironment.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The analysis window of the 256 × 192 cameras, built once with the Brel and
// once with the Dask profile: the values of its form, the markers and new
// tools at their places, the open dialog's model check, and a picture saved
// after viewing it in an isotherm mode.
class TestCompactWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formValues();
    void centreMarkerStaysAtTheCentre();
    void maximumMarkerLabelAtTheEdges();
    void newPointAndLine();
    void openDialogRefusesTheOtherModel();
    void dialogFiltersCarryTheModel();
    void loadsTheTranslationsOfItsLibrary();
    void isothermModeLeavesTheSavedCountsAlone();

private:
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    QWidget *image() const { return m_window->findChild<QWidget *>(QStringLiteral("MainWidget")); }
    // Next to the tool's own widget, its name label shows the same text.
    QLabel *nameLabel(const QString &name) const;

    AnalysisWindowHost *m_host = nullptr;
    ImageAnalysis *m_window = nullptr;
    QObject *m_scope = nullptr;
};

namespace {

bool isBrel()
{
    return QByteArray(modelProfile().modelText) == "IrvoBrel";
}

QPoint centreOf(QLabel *marker)
{
    return marker->pos() + QPoint(16, 16);
}

} // namespace

void TestCompactWindow::init()
{
    TestEnvironment::useFreshHome();
    m_scope = new QObject;
    m_host = new AnalysisWindowHost;
    m_window = m_host->open();
    QVERIFY(m_host->show());
    QVERIFY(image());
}

void TestCompactWindow::cleanup()
{
    delete m_scope;
    m_scope = nullptr;
    delete m_host;
    m_host = nullptr;
    m_window = nullptr;
}

QLabel *TestCompactWindow::nameLabel(const QString &name) const
{
    for (QLabel *l : image()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (l->text() == name && l->objectName() != name)
            return l;
    }
    return nullptr;
}

void TestCompactWindow::formValues()
{
    auto *info = m_window->findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_20"));
    QVERIFY(info);
    QCOMPARE(info->contentsMargins(), QMargins(8, 0, 8, 0));
    const int label = isBrel() ? 4 : 3;
    const int value = isBrel() ? 3 : 2;
    for (const char *name : {"horizontalLayout_19", "horizontalLayout_27"}) {
        auto *row = m_window->findChild<QHBoxLayout *>(QLatin1String(name));
        QVERIFY2(row, name);
        QCOMPARE(row->stretch(0), label);
        QCOMPARE(row->stretch(1), value);
    }
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("verticalWidget"))->minimumSize(), QSize(0, 0));
    QCOMPARE(m_window->findChild<QWidget *>(QStringLiteral("verticalWidget_2"))->minimumSize(), QSize(250, 0));
}

// The centre marker starts at the centre of 512 × 384 and, with every update
// of the maximum marker, goes to the centre of the picture area: over frame
// pixel (128, 96).
void TestCompactWindow::centreMarkerStaysAtTheCentre()
{
    QLabel *centre = label("CenterFocusLabel");
    QVERIFY(centre);
    QCOMPARE(centre->geometry(), QRect(240, 176, 32, 32));
    // The form keeps the picture area at 640 × 480 at least; the frame at
    // scale 2 needs less.
    image()->setMinimumSize(0, 0);
    image()->setGeometry(0, 0, 512, 384);
    QCOMPARE(centreOf(centre), QPoint(256, 192));
    m_window->updateMaxMinTemp(10, 20, 30, 40, 5);
    QCOMPARE(centreOf(centre), QPoint(256, 192));
    QCOMPARE(label("HighTempLabel")->pos(), QPoint(20 * 2 - 16, 10 * 2 - 16));

    image()->setGeometry(0, 0, 640, 480);
    m_window->updateMaxMinTemp(10, 20, 30, 40, 5);
    QCOMPARE(centreOf(centre), QPoint(320, 240));
    QCOMPARE(centreOf(centre), QPoint(int(128 * 2.5f), int(96 * 2.5f)));
}

// A maximum in column 0 keeps its value label at x = 0; one in the last row
// puts the label above the icon.
void TestCompactWindow::maximumMarkerLabelAtTheEdges()
{
    image()->setMinimumSize(0, 0);
    image()->setGeometry(0, 0, 512, 384);
    m_window->updateMaxMinTemp(191, 0, 0, 0, 5);
    QLabel *icon = label("HighTempLabel");
    QLabel *value = label("MaxTempLabel");
    QCOMPARE(icon->pos(), QPoint(-16, 191 * 2 - 16));
    QCOMPARE(value->x(), 0);
    QVERIFY2(value->geometry().bottom() < icon->geometry().bottom(), "the label goes above the icon");
}

// Whatever the size of the picture area, a new point starts over widget
// pixels 245 .. 264 × 191 .. 210 and a new line from x 270 to 370 at y 192.
void TestCompactWindow::newPointAndLine()
{
    m_host->resizePictureArea(image(), QSize(800, 600));
    m_window->findChild<QPushButton *>(QStringLiteral("dots"))->click();
    auto *dot = image()->findChild<QFrame *>(QStringLiteral("P1"), Qt::FindDirectChildrenOnly);
    QVERIFY(dot);
    QCOMPARE(dot->geometry(), QRect(245, 191, 20, 20));
    QVERIFY(nameLabel(QStringLiteral("P1")));
    QCOMPARE(nameLabel(QStringLiteral("P1"))->geometry(), QRect(245, 172, 40, 20));

    m_window->findChild<QPushButton *>(QStringLiteral("line"))->click();
    auto *board = image()->findChild<LineBoard *>();
    QVERIFY(board);
    QVERIFY(board->ends());
    QCOMPARE(*board->ends(), QLine(270, 192, 370, 192));
    QVERIFY(nameLabel(QStringLiteral("L1")));
    QCOMPARE(nameLabel(QStringLiteral("L1"))->geometry(), QRect(270, 170, 40, 20));
}

void TestCompactWindow::openDialogRefusesTheOtherModel()
{
    const QByteArray own = modelProfile().modelText;
    const QByteArray other = isBrel() ? "IrvoDask" : "IrvoBrel";
    PictureFixture fixture(256, 192);
    fixture.modelText = other;
    const QString path = m_host->filePath(QStringLiteral("other.jpg"));
    QVERIFY(fixture.writeTo(path));

    whenModal<QFileDialog>(m_scope, [path](QFileDialog *dialog) {
        typeFileName(dialog, path);
        static_cast<QDialog *>(dialog)->accept();
    });
    QString message;
    whenModal<QMessageBox>(m_scope, [&message](QMessageBox *box) {
        message = box->text();
        box->accept();
    });
    m_window->findChild<QToolButton *>(QStringLiteral("readM"))->click();
    QCOMPARE(message, QString::fromUtf8("请选择") + QString::fromLatin1(own) + QString::fromUtf8("图片!"));
    QCOMPARE(label("messName")->text().contains(QLatin1String("other")), false);
}

void TestCompactWindow::dialogFiltersCarryTheModel()
{
    const QString own = QString::fromLatin1(modelProfile().modelText);
    QCOMPARE(ReportTarget::dialogFilter(), own + QStringLiteral(" (*.PDF);;") + own + QStringLiteral(" (*.CSV)"));
    QStringList filters;
    whenModal<QFileDialog>(m_scope, [&filters](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        dialog->reject();
    });
    m_window->findChild<QToolButton *>(QStringLiteral("toSaveM"))->click();
    QCOMPARE(filters, QStringList{own + QStringLiteral(" (*.jpg)")});
}

// The compiled translations lie in bin/irvotranslation/Brel or .../Dask,
// named after the library; English finds them, Chinese keeps the source texts.
void TestCompactWindow::loadsTheTranslationsOfItsLibrary()
{
    auto *open = m_window->findChild<QToolButton *>(QStringLiteral("readM"));
    QVERIFY(open);
    QCOMPARE(open->text(), QString::fromUtf8("读取"));
    m_window->changeLanguage(QStringLiteral("English"));
    QTRY_COMPARE(open->text(), QStringLiteral("Open"));
    m_window->changeLanguage(QString::fromUtf8("中文简体"));
    QTRY_COMPARE(open->text(), QString::fromUtf8("读取"));
}

// Viewing a picture in the isotherm modes clamps its counts for the picture
// only: a save stores the counts the picture was opened with, including
// those outside the raw window.
void TestCompactWindow::isothermModeLeavesTheSavedCountsAlone()
{
    PictureFixture fixture(256, 192);
    fixture.modelText = modelProfile().modelText;
    fixture.editState.customTempMenuState = StateMachine::CustomTempMenuState();
    fixture.raw[100] = 65000;
    fixture.raw[101] = 12;
    const QString path = m_host->filePath(QStringLiteral("iso.jpg"));
    QVERIFY(fixture.writeTo(path));
    m_window->loadImageName(path);
    m_window->loadImageAnalysis(path);
    QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));

    auto *bar = m_window->findChild<FunScale *>(QStringLiteral("funscale"));
    QVERIFY(bar);
    for (uchar mode : {2, 4, 5}) {
        bar->ScaleMenuSignal(mode);
        QVERIFY(AnalysisWindowHost::waitForFrames(m_window, 2));
    }
    QCOMPARE(ImageAnalysisThread::rawFrame()[100], quint16(65000));
    QCOMPARE(ImageAnalysisThread::rawFrame()[101], quint16(12));
    m_window->findChild<QToolButton *>(QStringLiteral("saveM"))->click();

    PictureContent saved;
    QVERIFY(PictureReader::readFile(path, 256 * 192, &saved).ok());
    QCOMPARE(saved.raw, fixture.raw);
    QCOMPARE(saved.trailer.resolutionText, QByteArray("256x192"));
}

QTEST_MAIN(TestCompactWindow)
#include "tst_compactwindow.moc"
