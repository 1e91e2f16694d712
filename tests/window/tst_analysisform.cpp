/*
 * Checks the ImageAnalysis form: its named children and their classes, spin box ranges, the tool
 * row, pictures, minimum panel sizes, fonts chosen by language, and whether the strip's button
 * texts are drawn whole on one baseline. Checks that only read the form share one window built in
 * initTestCase(). Checks that change values, settings or visibility get a fresh AnalysisWindowHost
 * from init() and a window from makeWindow(), which writes the language to the settings file
 * before opening. formWidgets() drops children built by the strip, the colour-scale bar and the
 * value lists, so only the form's own widgets are counted. inkRows() locates drawn text in a
 * screenshot by comparing it with a reference drawing of the same text.
 */
#include "analysiswindowhost.h"
#include "imageanalysis.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QSettings>
#include <QTest>
#include <QToolButton>

namespace {

// The first and last rows of columns [left, right) of image that hold a pixel
// differing from background; {-1, -1} when there is none.
QPair<int, int> inkRows(const QImage &image, int left, int right, QRgb background)
{
    // Rows are scanned from the top, and the scan of a row stops at its first ink pixel, because
    // only the first and last rows holding ink are kept.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        // The column range is clamped to the image, so a button geometry reaching past the grab's
        // edge reads no pixel outside it.
        for (int x = qMax(0, left); x < qMin(right, image.width()); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // A pixel is ink when its grey level differs from the background's by more than 80: on
            // grey 91, the text colour 248 counts, a blended grey of 160 does not.
            if (qAbs(qGray(pixel) - qGray(background)) > 80) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

// The analysis window's form: its widget tree, inputs, pictures and the
// language-dependent fonts.
class TestAnalysisForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void objectsExist_data();
    void objectsExist();
    void spinBoxes_data();
    void spinBoxes();
    void spinBoxRefusesOutOfRange();
    void toolRow();
    void placeholderAndPictures();
    void panelsKeepTheirMinimumSizes();
    void fontsFollowLanguage_data();
    void fontsFollowLanguage();
    void toolStripTextsShareOneBaseline_data();
    void toolStripTextsShareOneBaseline();

private:
    ImageAnalysis *makeWindow(const QString &language);
    // The form's own widgets named name: the strip, the colour-scale bar and
    // the value lists build children of their own.
    static QList<QWidget *> formWidgets(ImageAnalysis *window, const QString &name = QString());
    // Created in init() and deleted in cleanup(), so each test that calls makeWindow() gets a new
    // host; it is null between tests.
    AnalysisWindowHost *m_host = nullptr;
    // One window for the checks that only read the form: building a window and
    // shutting it down takes a third of a second.
    QMainWindow *m_sharedMain = nullptr;
    // The form is a child of m_sharedMain and is deleted along with it.
    ImageAnalysis *m_shared = nullptr;
};

void TestAnalysisForm::initTestCase()
{
    TestEnvironment::useFreshHome();
    m_sharedMain = new QMainWindow;
    m_shared = new ImageAnalysis(m_sharedMain);
    m_sharedMain->setCentralWidget(m_shared);
}

void TestAnalysisForm::cleanupTestCase()
{
    // on_SD_LOS() runs on the form while it still exists, before deleting the main window also
    // deletes the form.
    m_shared->on_SD_LOS();
    delete m_sharedMain;
}

QList<QWidget *> TestAnalysisForm::formWidgets(ImageAnalysis *window, const QString &name)
{
    QList<QWidget *> own;
    // The four widgets whose children are left out; a missing one is null and matches no parent.
    for (const char *n : {"menu", "funscale", "listWidget_Cus", "listWidget_Box"})
        own << window->findChild<QWidget *>(QLatin1String(n));
    QList<QWidget *> result;
    // An empty name matches every child; each widget is kept unless one of the four is among its
    // ancestors, so the four themselves stay in.
    for (QWidget *w : window->findChildren<QWidget *>(name)) {
        bool inOwn = false;
        for (QWidget *p = w->parentWidget(); p && !inOwn; p = p->parentWidget())
            inOwn = own.contains(p);
        if (!inOwn)
            result << w;
    }
    return result;
}

void TestAnalysisForm::init()
{
    // Each test starts from an empty home, so settings written by an earlier makeWindow() cannot
    // leak into it.
    TestEnvironment::useFreshHome();
    m_host = new AnalysisWindowHost;
}

void TestAnalysisForm::cleanup()
{
    delete m_host;
    m_host = nullptr;
}

ImageAnalysis *TestAnalysisForm::makeWindow(const QString &language)
{
    // An empty language leaves the settings file untouched, so the window opens with what a fresh
    // home holds.
    if (!language.isEmpty()) {
        QSettings file(TestEnvironment::settingsFile(), QSettings::IniFormat);
        // UTF-8 keeps non-Latin values such as the Chinese language name intact in the ini file.
        file.setIniCodec("UTF-8");
        file.setValue(QStringLiteral("setting/language"), language);
    }
    // The QSettings object has gone out of scope, and so written its value, before open() runs.
    return m_host->open();
}

void TestAnalysisForm::objectsExist_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    // Layouts and button groups are not widgets, so objectsExist() counts them without the form
    // filter.
    const char *const objects[][2] = {
        {"readM", "QToolButton"}, {"saveM", "QToolButton"}, {"toSaveM", "QToolButton"},
        {"exportM", "QToolButton"}, {"turnM", "QToolButton"}, {"levelM", "QToolButton"},
        {"recoverM", "QToolButton"}, {"returnM", "QToolButton"}, {"menu", "MenuAnalysis"},
        {"horizontalWidget_6", "QWidget"}, {"horizontalWidget_7", "QWidget"},
        {"verticalWidget_2", "QWidget"}, {"verticalWidget", "QWidget"},
        {"messNameN", "QLabel"}, {"messName", "ElidedLabel"}, {"messFlieResizeN", "QLabel"},
        {"messFlieResizeV", "QLabel"}, {"messResolutionN", "QLabel"}, {"messResolutionV", "QLabel"},
        {"messCreationTimeN", "QLabel"}, {"messCreationTimeV", "QLabel"},
        {"messModificationTimeN", "QLabel"}, {"messModificationTimeV", "QLabel"},
        {"messQrCodeN", "QLabel"}, {"messQrCodeV", "ElidedLabel"}, {"pushButtonQrCode", "QPushButton"},
        {"messMedackN", "QLabel"}, {"pushButton_4", "QPushButton"}, {"widgetxxx", "QWidget"},
        {"messPlay", "QPushButton"}, {"messPlaySlider", "QSlider"}, {"label_10", "QLabel"},
        {"messMedackV", "QPlainTextEdit"}, {"widget_5", "QWidget"}, {"widget", "QWidget"},
        {"MainWidget", "QWidget"}, {"Display", "QLabel"}, {"funscale", "FunScale"},
        {"tParamTitle", "QLabel"}, {"verticalWidget_3", "QWidget"}, {"messCN", "QLabel"},
        {"messC", "QLabel"}, {"messMaxN", "QLabel"}, {"messMax", "QLabel"}, {"messMinN", "QLabel"},
        {"messMin", "QLabel"}, {"cParamTitle", "QLabel"}, {"verticalWidget_4", "QWidget"},
        {"emissivityN", "QPushButton"}, {"emissivityV", "QDoubleSpinBox"},
        {"messEnvTempN", "QPushButton"}, {"messEnvTempV", "QDoubleSpinBox"},
        {"messDistenceN", "QPushButton"}, {"messDistenceV", "QDoubleSpinBox"},
        {"widget_4", "QWidget"}, {"listWidget_Cus", "QListWidget"}, {"listWidget_Box", "QListWidget"},
        {"emissivityG", "QButtonGroup"}, {"unitG", "QButtonGroup"},
        {"verticalLayout_2", "QVBoxLayout"}, {"horizontalLayout_15", "QHBoxLayout"},
        {"verticalLayout_20", "QVBoxLayout"}, {"horizontalLayout_23", "QHBoxLayout"},
        {"verticalLayout_26", "QVBoxLayout"}, {"horizontalLayout_34", "QHBoxLayout"},
    };
    for (const auto &o : objects)
        QTest::newRow(o[0]) << QString::fromLatin1(o[0]) << QString::fromLatin1(o[1]);
}

void TestAnalysisForm::objectsExist()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QList<QObject *> found;
    for (QObject *o : m_shared->findChildren<QObject *>(name))
        if (!o->isWidgetType() || formWidgets(m_shared, name).contains(static_cast<QWidget *>(o)))
            found << o;
    // Exactly one match: a missing name and a duplicate both fail.
    QCOMPARE(found.size(), 1);
    // className() gives the most derived class, so a subclass of the listed class also fails.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
}

void TestAnalysisForm::spinBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("initial");
    // Columns: minimum, maximum, single step and initial value; every box also shows two decimals.
    QTest::newRow("emissivity") << "emissivityV" << 0.01 << 1.0 << 0.01 << 0.95;
    QTest::newRow("fusion ratio") << "messEnvTempV" << 0.0 << 1.0 << 0.01 << 0.5;
    QTest::newRow("distance") << "messDistenceV" << 0.25 << 4.0 << 0.05 << 0.6;
}

void TestAnalysisForm::spinBoxes()
{
    QFETCH(QString, name);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(double, initial);
    auto *box = m_shared->findChild<QDoubleSpinBox *>(name);
    QVERIFY(box);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->singleStep(), step);
    QCOMPARE(box->value(), initial);
    QCOMPARE(box->decimals(), 2);
    QCOMPARE(box->contextMenuPolicy(), Qt::NoContextMenu);
}

void TestAnalysisForm::spinBoxRefusesOutOfRange()
{
    // A fresh window, because this test changes values that spinBoxes() checks on the shared one.
    ImageAnalysis *window = makeWindow(QString());
    auto *emissivity = window->findChild<QDoubleSpinBox *>(QStringLiteral("emissivityV"));
    // Out-of-range values are clamped: 0.001 becomes the minimum 0.01, and 1.5 becomes the maximum
    // 1.0.
    emissivity->setValue(0.001);
    QCOMPARE(emissivity->value(), 0.01);
    emissivity->setValue(1.5);
    QCOMPARE(emissivity->value(), 1.0);

    auto *distance = window->findChild<QDoubleSpinBox *>(QStringLiteral("messDistenceV"));
    // A step beyond the maximum stays at 4.0; one step of 0.05 up from 0.25 gives 0.3.
    distance->setValue(4.0);
    distance->stepBy(1);
    QCOMPARE(distance->value(), 4.0);
    distance->setValue(0.25);
    distance->stepBy(1);
    // QCOMPARE on doubles compares fuzzily, so the floating-point sum 0.25 + 0.05 matches 0.3.
    QCOMPARE(distance->value(), 0.3);
}

void TestAnalysisForm::toolRow()
{
    ImageAnalysis *window = m_shared;
    const char *const order[] = {"readM", "saveM", "toSaveM", "exportM", "menu",
                                 "turnM", "levelM", "recoverM", "returnM"};
    // Captions in layout order; the null at the strip's place skips the button checks, since the
    // strip is no tool button.
    const char *const texts[] = {"读取", "储存", "另存", "导出PDF", nullptr, "180翻转", "水平对调", "复原", "恢复"};
    auto *row = window->findChild<QWidget *>(QStringLiteral("horizontalWidget_6"));
    QLayout *layout = row->layout();
    // Exactly nine items: the eight buttons and the strip, nothing else.
    QCOMPARE(layout->count(), 9);
    for (int i = 0; i < 9; ++i) {
        QWidget *w = layout->itemAt(i)->widget();
        QCOMPARE(w->objectName(), QString::fromLatin1(order[i]));
        if (!texts[i])
            continue;
        auto *button = qobject_cast<QToolButton *>(w);
        QCOMPARE(button->text(), QString::fromUtf8(texts[i]));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QCOMPARE(button->iconSize(), QSize(30, 25));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // A null pixmap at the icon size means the button has no usable icon image.
        QVERIFY2(!button->icon().pixmap(QSize(30, 25)).isNull(), order[i]);
    }
    // The eight buttons and then the strip are raised in that order: the strip is on top.
    const QObjectList children = row->children();
    // Raising a widget moves it to the end of its parent's children(), so the last child is the
    // one on top.
    QCOMPARE(children.last()->objectName(), QStringLiteral("menu"));
}

void TestAnalysisForm::placeholderAndPictures()
{
    ImageAnalysis *window = m_shared;
    auto *display = window->findChild<QLabel *>(QStringLiteral("Display"));
    QCOMPARE(display->styleSheet(), QStringLiteral("image: url(:/images/im_tpqs.png);"));
    // The placeholder is drawn by the style sheet, not set as the label's pixmap.
    QVERIFY(display->pixmap(Qt::ReturnByValue).isNull());
    const QPixmap placeholder(QStringLiteral(":/images/im_tpqs.png"));
    QCOMPARE(placeholder.size(), QSize(640, 480));

    // Every picture that the form's styles and buttons name is compiled in.
    for (const char *name : {":/images/ic_bj.png", ":/images/ic_ly_01.png", ":/images/ic_ly_02.png",
                             ":/images/+.png", ":/images/-.png", ":/Resource/spinbox/right_hover.png",
                             ":/Resource/spinbox/left_hover.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(name)).isNull(), name);

    // Each value label starts with empty text.
    for (const char *name : {"messName", "messFlieResizeV", "messResolutionV", "messCreationTimeV",
                             "messModificationTimeV", "messQrCodeV", "messC", "messMax", "messMin"})
        QVERIFY2(window->findChild<QLabel *>(QLatin1String(name))->text().isEmpty(), name);
    // isVisibleTo() judges visibility relative to the form, so the result holds even though the
    // shared window is never shown.
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("pushButton_4"))->isVisibleTo(window));
    QVERIFY(!window->findChild<QWidget *>(QStringLiteral("widgetxxx"))->isVisibleTo(window));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void TestAnalysisForm::panelsKeepTheirMinimumSizes()
{
    ImageAnalysis *window = makeWindow(QString());
    m_host->main()->resize(400, 300); // far too small: the minimum sizes win
    m_host->main()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host->main()));
    auto *area = window->findChild<QWidget *>(QStringLiteral("widget_5"));
    // Even in a 400 x 300 main window the picture area keeps at least 777 x 480, and each side
    // panel at least 250 wide.
    QVERIFY(area->width() >= 777);
    QVERIFY(area->height() >= 480);
    for (const char *name : {"verticalWidget_2", "verticalWidget"})
        QVERIFY2(window->findChild<QWidget *>(QLatin1String(name))->width() >= 250, name);
}

void TestAnalysisForm::fontsFollowLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("arial");
    QTest::newRow("Russian") << "Russian" << true;
    QTest::newRow("English") << "English" << false;
    // Only the exact value Russian switches fonts: a different case or a longer text containing it
    // does not.
    QTest::newRow("lower-case russian is not Russian") << "russian" << false;
    QTest::newRow("Russian inside a longer text") << "xRussian" << false;
}

void TestAnalysisForm::fontsFollowLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, arial);
    ImageAnalysis *window = makeWindow(language);

    const QStringList listed = {
        "exportM", "levelM", "readM", "recoverM", "returnM", "saveM", "toSaveM", "turnM",
        "messNameN", "messFlieResizeN", "messResolutionN", "messCreationTimeN", "messModificationTimeN",
        "messQrCodeN", "messCN", "messMaxN", "messMinN", "emissivityN", "messDistenceN", "messEnvTempN",
        "messMedackN", "tParamTitle", "cParamTitle"};
    int styled = 0;
    // Only widgets whose style names a font family are checked: with Russian, listed widgets must
    // name Arial and not PingFang SC, and every other styled widget the reverse.
    for (QWidget *w : formWidgets(window)) {
        const QString style = w->styleSheet();
        if (!style.contains(QLatin1String("font-family")))
            continue;
        ++styled;
        const bool expectArial = arial && listed.contains(w->objectName());
        QVERIFY2(style.contains(QLatin1String("Arial")) == expectArial, qPrintable(w->objectName()));
        QVERIFY2(style.contains(QLatin1String("PingFang SC")) == !expectArial, qPrintable(w->objectName()));
    }
    // More styled widgets than listed names shows that widgets outside the list were checked too.
    QVERIFY(styled > listed.size()); // the value labels keep their own PingFang SC styles
    // The titles take the 16-pixel title style in every language.
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("tParamTitle"))->styleSheet().contains(
        QLatin1String("font-size: 16px;")));
}

void TestAnalysisForm::toolStripTextsShareOneBaseline_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("imageText");
    // Each language with the caption expected on the image-mode button.
    QTest::newRow("Chinese") << "中文简体" << "图像模式";
    QTest::newRow("English") << "English" << "Image";
    QTest::newRow("German") << "German" << "Bild";
    QTest::newRow("Russian, in Arial") << "Russian" << "Режим";
}

// The image-mode button has the one taller icon (30 x 30 beside 30 x 25) in a
// strip of fixed height: its text was pushed down and cut at the bottom.
void TestAnalysisForm::toolStripTextsShareOneBaseline()
{
    QFETCH(QString, language);
    QFETCH(QString, imageText);
    ImageAnalysis *window = makeWindow(language);
    // The window must be shown so that the strip is laid out at its real size before the grab.
    QVERIFY(m_host->show());
    auto *strip = window->findChild<QWidget *>(QStringLiteral("widget_sss"));
    QVERIFY(strip);
    // The strip's fixed height of 62 is the limit that a baseline plus descent must not pass.
    QCOMPARE(strip->height(), 62);
    const QRgb background = qRgb(91, 91, 91);

    const char *const names[] = {"menucentre", "menuimage", "menupalette", "menutool", "menuscale"};
    QList<QToolButton *> buttons;
    for (const char *name : names) {
        auto *button = strip->findChild<QToolButton *>(QLatin1String(name));
        QVERIFY2(button, name);
        // Only menuimage has the taller 30 x 30 icon; the others use 30 x 25.
        QCOMPARE(button->iconSize(), QSize(30, qstrcmp(name, "menuimage") == 0 ? 30 : 25));
        // Icons of their own size that draw nothing: every pixel that differs
        // from the strip's grey is then the button's text.
        QPixmap blank(button->iconSize());
        blank.fill(Qt::transparent);
        button->setIcon(QIcon(blank));
        buttons << button;
    }
    QCOMPARE(buttons.at(1)->text(), imageText);
    // A focused button paints a lighter background.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    // One grab of the whole strip; each button is then cut out by its geometry(), which is in its
    // parent's coordinates.
    const QImage shown = strip->grab().toImage();

    int firstBaseline = 0;
    for (QToolButton *button : qAsConst(buttons)) {
        const QString text = button->text();
        // The same text, whole, drawn on a known baseline in the button's font.
        const QFontMetrics metrics(button->font());
        // Three line heights tall, with 10 pixels of margin on each side, so no part of the
        // reference text is clipped.
        QImage reference(metrics.horizontalAdvance(text) + 20, 3 * metrics.height(), QImage::Format_RGB32);
        reference.fill(background);
        // The baseline lies one line height plus the ascent down, leaving a full blank line above
        // the glyphs.
        const int referenceBaseline = metrics.height() + metrics.ascent();
        {
            QPainter painter(&reference);
            painter.setFont(button->font());
            // Near white on the grey background, well past the 80-level ink threshold.
            painter.setPen(QColor(248, 248, 248));
            painter.drawText(10, referenceBaseline, text);
        }
        const QPair<int, int> whole = inkRows(reference, 0, reference.width(), background);
        QVERIFY2(whole.first >= 0, qPrintable(text));

        const QRect place = button->geometry();
        const QPair<int, int> ink = inkRows(shown, place.left(), place.right() + 1, background);
        QVERIFY2(ink.first >= 0, qPrintable(text));
        // Whole: as many rows of ink as the text has, none of them cut off.
        QVERIFY2(ink.second - ink.first == whole.second - whole.first,
                 qPrintable(QStringLiteral("%1: rows %2..%3, whole text %4 rows")
                                .arg(text).arg(ink.first).arg(ink.second).arg(whole.second - whole.first + 1)));
        // ink.second is the lowest ink row on screen, and whole.second - referenceBaseline is how
        // far the ink reaches below the baseline: lowest ink on row 50 reaching 3 rows below the
        // baseline gives a baseline of 47.
        const int baseline = ink.second - (whole.second - referenceBaseline);
        // With the descent added, the line must still fit inside the strip's height.
        QVERIFY2(baseline + metrics.descent() <= strip->height(), qPrintable(text));
        // The first button's baseline is the one that every other button must match.
        if (button == buttons.first())
            firstBaseline = baseline;
        QVERIFY2(baseline == firstBaseline,
                 qPrintable(QStringLiteral("%1 on row %2, %3 on row %4")
                                .arg(buttons.first()->text()).arg(firstBaseline).arg(text).arg(baseline)));
    }
}

// Widgets are created and shown here, so a full GUI application is needed.
QTEST_MAIN(TestAnalysisForm)
#include "tst_analysisform.moc"
