/*
 * Paints reports through ReportLayout onto a RecordingDevice and checks the recorded texts, lines
 * and images by page and pixel position. paintReport drives one layout pass and hands the
 * positions and the recording back together. A caller-supplied new-page callback either starts a
 * device page or refuses, so page breaks and failed breaks can both be tested. Row, note and
 * page-break positions are checked against hand-computed values. Font choice is checked by
 * measuring and rendering glyphs, and fixed texts are checked against their boxes in every loaded
 * translation.
 */
#include "recordingdevice.h"
#include "reportfixture.h"
#include "reportlayout.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTranslator>
#include <QTest>

namespace {

// Keeps a layout result and the device that recorded it together, so tests can check both after
// painting ends.
struct Painted
{
    ReportPositions positions;
    std::unique_ptr<RecordingDevice> device;
};

Painted paintReport(const ReportData &data, bool pagesWork = true)
{
    // The device sits behind a unique_ptr so its address stays the same when Painted is moved out
    // of the function. The new-page lambda holds a raw pointer to it.
    Painted out{{}, std::make_unique<RecordingDevice>()};
    RecordingDevice *device = out.device.get();
    QPainter painter(device);
    // The layout calls the lambda whenever it needs a new page. With pagesWork false the lambda
    // adds no page and returns false, which stands for a failed page break.
    out.positions = ReportLayout::paint(painter, data, [device, pagesWork] {
        if (pagesWork)
            device->newPage();
        return pagesWork;
    });
    // The painter is ended before returning, so everything drawn has reached the device before any
    // check runs.
    painter.end();
    return out;
}

// A default-constructed ReportPlace marks a part that the layout did not draw, for example a table
// with no rows.
const ReportPlace nowhere;

ReportPlace place(int page, int y)
{
    return {page, y};
}

// The recorded text that is exactly text (a run of its own).
const RecordingDevice::Text *exact(const RecordingDevice &device, const QString &text)
{
    // Returns the first recorded run equal to text, or null. The pointer points into device.texts
    // and is only valid while that device is alive.
    for (const auto &t : device.texts) {
        if (t.text == text)
            return &t;
    }
    return nullptr;
}

} // namespace

// Registers ReportPlace with the meta-type system so that addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(ReportPlace)

namespace QTest {
// Lets QCOMPARE print a ReportPlace as "page 1 y 70" when a comparison fails. QTest frees the
// returned string with delete[], which is why it is copied with qstrdup.
template <>
char *toString(const ReportPlace &p)
{
    const QByteArray text = "page " + QByteArray::number(p.page) + " y " + QByteArray::number(p.y);
    return qstrdup(text.constData());
}
} // namespace QTest

class TestReportLayout : public QObject
{
    Q_OBJECT

private slots:
    void positions_data();
    void positions();
    void rowsSitInTheirCells();
    void tableBreakStartsWithTopLine();
    void titleAndHeader();
    void headingFontFollowsLanguage();
    void glyphsHaveInk_data();
    void glyphsHaveInk();
    void timesFitTheirCells();
    void longFieldsStayInTheirBoxes_data();
    void longFieldsStayInTheirBoxes();
    void translatedTextsFitTheirBoxes_data();
    void translatedTextsFitTheirBoxes();
    void emissivityText_data();
    void emissivityText();
    void pictureCoversItsArea_data();
    void pictureCoversItsArea();
    void noteIsOneLine();
    void failedNewPageStopsPainting();
};

// Worked example: three tools end at 900 + 3 × 35 = 1005. A difference header follows 35 below, at
// 1040, and its first row starts at 1075. The page bottom is 1286, so a part that does not fit
// continues at y 30 on the next page.
void TestReportLayout::positions_data()
{
    QTest::addColumn<int>("tools");
    QTest::addColumn<int>("differences");
    QTest::addColumn<int>("pages");
    QTest::addColumn<ReportPlace>("toolEnd");
    QTest::addColumn<ReportPlace>("differenceHeader");
    QTest::addColumn<ReportPlace>("firstDifference");
    QTest::addColumn<ReportPlace>("lastDifference");
    QTest::addColumn<ReportPlace>("note");

    // Tool rows start at 900, 35 high; the difference header sits 35 below
    // the tool table, its rows follow it; the note heading's baseline is 40
    // below the last table, on a new page (y 30) when 130 pixels do not fit.
    QTest::newRow("no tools") << 0 << 0 << 1 << nowhere << nowhere << nowhere << nowhere
                              << place(0, 905);
    // The difference table needs a tool table to follow: with no tools it is not drawn, and the
    // note stays at 905.
    QTest::newRow("differences without tools") << 0 << 2 << 1 << nowhere << nowhere << nowhere
                                               << nowhere << place(0, 905);
    // Three tool rows end at 1005, and the note baseline is 1005 + 40 = 1045.
    QTest::newRow("three tools") << 3 << 0 << 1 << place(0, 1005) << nowhere << nowhere
                                 << nowhere << place(0, 1045);
    // The single difference row starts at 1075, so the table ends at 1110 and the note sits at
    // 1110 + 40 = 1150.
    QTest::newRow("three tools, one difference")
        << 3 << 1 << 1 << place(0, 1005) << place(0, 1040) << place(0, 1075) << place(0, 1075)
        << place(0, 1150);
    // Six rows fit (the last from 1250); the note does not (1285 + 130 > 1286).
    QTest::newRow("three tools, six differences")
        << 3 << 6 << 2 << place(0, 1005) << place(0, 1040) << place(0, 1075) << place(0, 1250)
        << place(1, 70);
    // Seven rows end at 1145, and 1145 + 130 = 1275 still fits under the page bottom at 1286.
    QTest::newRow("seven tools, note just fits") << 7 << 0 << 1 << place(0, 1145) << nowhere
                                                 << nowhere << nowhere << place(0, 1185);
    // Eight rows end at 1180, and 1180 + 130 = 1310 goes past 1286. The note starts page 2 at 30 +
    // 40 = 70.
    QTest::newRow("eight tools, note moves") << 8 << 0 << 2 << place(0, 1180) << nowhere
                                             << nowhere << nowhere << place(1, 70);
    // Rows from 1250 fit (1250 + 29 < 1286); a row at 1285 moves to y 30.
    QTest::newRow("eight tools, six differences")
        << 8 << 6 << 2 << place(0, 1180) << place(0, 1215) << place(0, 1250) << place(1, 170)
        << place(1, 245);
    // A difference header at 1285 would lie below the page: it starts the next one.
    QTest::newRow("ten tools, one difference")
        << 10 << 1 << 2 << place(0, 1250) << place(1, 30) << place(1, 65) << place(1, 65)
        << place(1, 140);
    // Eleven rows end exactly at 1285, which leaves no room for the note.
    QTest::newRow("eleven tools fill the page") << 11 << 0 << 2 << place(0, 1285) << nowhere
                                                << nowhere << nowhere << place(1, 70);
    // Twelve tools, the most a Quen picture holds: the twelfth row starts page 2.
    QTest::newRow("twelve tools, two differences")
        << 12 << 2 << 2 << place(1, 65) << place(1, 100) << place(1, 135) << place(1, 170)
        << place(1, 245);
}

// Paints the fixture for each row of data and compares every recorded position. The note heading
// and note text must also be painted exactly where noteBaseline says.
void TestReportLayout::positions()
{
    QFETCH(int, tools);
    QFETCH(int, differences);
    QFETCH(int, pages);
    QFETCH(ReportPlace, toolEnd);
    QFETCH(ReportPlace, differenceHeader);
    QFETCH(ReportPlace, firstDifference);
    QFETCH(ReportPlace, lastDifference);
    QFETCH(ReportPlace, note);

    const Painted painted = paintReport(reportFixture(tools, differences));
    const ReportPositions &p = painted.positions;
    QVERIFY(p.complete);
    QCOMPARE(p.pages, pages);
    // device->page counts from zero, while p.pages is a count.
    QCOMPARE(painted.device->page + 1, pages);
    QCOMPARE(p.toolRows.size(), tools);
    QCOMPARE(p.toolTableEnd, toolEnd);
    QCOMPARE(p.differenceHeader, differenceHeader);
    // value(0) returns a default ReportPlace, which equals nowhere, when there are no difference
    // rows.
    QCOMPARE(p.differenceRows.value(0), firstDifference);
    // last() must not be called on an empty list, so the empty case maps to nowhere explicitly.
    QCOMPARE(p.differenceRows.isEmpty() ? nowhere : p.differenceRows.last(), lastDifference);
    QCOMPARE(p.noteBaseline, note);

    // The painted note heading and note text sit where the positions say.
    const auto *heading = exact(*painted.device, QStringLiteral("备注"));
    QVERIFY(heading);
    QCOMPARE(heading->page, note.page);
    QCOMPARE(heading->baseline, QPointF(40, note.y));
    const auto noteText = painted.device->find(QStringLiteral("Pump bearing"));
    QCOMPARE(noteText.size(), 1);
    QCOMPARE(noteText[0].page, note.page);
    // The note text sits 40 pixels below the heading baseline, starting at x 35 instead of the
    // heading's 40.
    QCOMPARE(noteText[0].baseline, QPointF(35, note.y + 40));
    QVERIFY(painted.device->hasHorizontal(note.page, note.y + 3, 35, 140));
}

void TestReportLayout::rowsSitInTheirCells()
{
    // Three tools and one difference put the tool header at 865, the rows at 900 to 970, the
    // difference header at 1040 and D1 at 1075. The value texts join the fixture's number and unit
    // with a space, for example "31.5 ℃".
    const Painted painted = paintReport(reportFixture(3, 1));
    const RecordingDevice &d = *painted.device;

    // Row texts: name in the first column, values with their unit in the others.
    const struct
    {
        QString text;
        int left;
        int top;
    } cells[] = {
        {"分析对象", 35, 865}, {"平均温", 665, 865},
        {"P1", 35, 900},        {"31.5 ℃", 245, 900}, {"21.0 ℃", 455, 900}, {"21.8 ℃", 665, 900},
        {"P3", 35, 970},        {"23.8 ℃", 665, 970},
        {"对比对象", 35, 1040}, {"D1", 35, 1075},      {"1.5 ℃", 245, 1075}, {"-1.0 ℃", 455, 1075},
    };
    for (const auto &cell : cells) {
        const auto *found = exact(d, cell.text);
        QVERIFY2(found, qPrintable(cell.text));
        const RecordingDevice::Text &t = *found;
        QVERIFY2(t.page == 0, qPrintable(cell.text));
        // Centred in a 210 x 35 cell: starts inside the cell's left half, baseline inside the row.
        QVERIFY2(t.baseline.x() > cell.left && t.baseline.x() < cell.left + 105,
                 qPrintable(cell.text + QString::number(t.baseline.x())));
        QVERIFY2(t.baseline.y() > cell.top && t.baseline.y() < cell.top + 35,
                 qPrintable(cell.text + QString::number(t.baseline.y())));
    }

    for (int y : {865, 900, 935, 970, 1005, 1040, 1075, 1110})
        QVERIFY2(d.hasHorizontal(0, y, 35, 875), qPrintable(QString::number(y)));
    // The information table's frame.
    for (int y : {335, 370, 405, 440, 475, 510})
        QVERIFY2(d.hasHorizontal(0, y, 650, 850), qPrintable(QString::number(y)));
    // Column edges run through the whole tool table.
    for (int x : {35, 245, 455, 665, 875}) {
        // The columns are 210 wide, with edges at 35, 245, 455, 665 and 875. These vertical lines
        // cover only the tool table, from 865 to 1005.
        const bool found = std::any_of(d.lines.begin(), d.lines.end(), [x](const auto &l) {
            return l.page == 0 && l.line == QLineF(x, 865, x, 1005);
        });
        QVERIFY2(found, qPrintable(QString::number(x)));
    }
}

void TestReportLayout::tableBreakStartsWithTopLine()
{
    // Twelve tool rows: the eleventh ends at 1285, so P12 cannot fit and is painted as the first
    // row of page 1, between 30 and 65.
    const Painted painted = paintReport(reportFixture(12, 0));
    const RecordingDevice &d = *painted.device;

    const auto last = d.find(QStringLiteral("P12"));
    QCOMPARE(last.size(), 1);
    QCOMPARE(last[0].page, 1);
    QVERIFY(last[0].baseline.y() > 30 && last[0].baseline.y() < 65);
    QVERIFY(d.hasHorizontal(1, 30, 35, 875));
    QVERIFY(d.hasHorizontal(1, 65, 35, 875));
    // Each page's column edges end with that page's rows.
    for (const auto &[page, from, to] : {std::tuple{0, 865, 1285}, std::tuple{1, 30, 65}}) {
        // The table is drawn in one piece per page. Its right edge stops at 1285 on page 0, and on
        // page 1 it runs only from 30 to 65.
        const bool found = std::any_of(d.lines.begin(), d.lines.end(), [&](const auto &l) {
            return l.page == page && l.line == QLineF(875, from, 875, to);
        });
        QVERIFY2(found, qPrintable(QString::number(page)));
    }
    // 1286 is the page height in pixels, matching the 909 × 1286 page that the PDF test reads back
    // at 110 dpi.
    for (const auto &l : d.lines)
        QVERIFY2(l.line.y1() <= 1286 && l.line.y2() <= 1286, "nothing below the page");
}

void TestReportLayout::titleAndHeader()
{
    // Checks the title's position and font, the left-aligned header values, and the lines under
    // the first two header rows.
    const Painted painted = paintReport(reportFixture(0, 0));
    const RecordingDevice &d = *painted.device;

    const auto *title = exact(d, QStringLiteral("测试报告"));
    QVERIFY(title);
    QCOMPARE(title->page, 0);
    // The title starts at x 320 with its baseline at 100. It is painted at 30 points, bold, in the
    // same family as the body texts.
    QCOMPARE(title->baseline, QPointF(320, 100));
    QCOMPARE(title->font.pointSize(), 30);
    QCOMPARE(title->font.weight(), int(QFont::Bold));
    QCOMPARE(title->font.family(), QStringLiteral("WenQuanYi Micro Hei"));

    // Values left-aligned from x 205 in their 30-pixel rows.
    const struct
    {
        QString text;
        int top;
    } values[] = {
        {"IR_20240105_0001.jpg", 180},
        {"2024-01-05 10:20:30", 250},
        {"2024-02-01 08:00:00", 285},
    };
    // Each value must sit at x 205 inside its row and keep to 230 pixels. It may shrink from 16
    // points down to 10 to do so.
    for (const auto &v : values) {
        const auto *t = exact(d, v.text);
        QVERIFY2(t, qPrintable(v.text));
        QCOMPARE(t->baseline.x(), 205.0);
        QVERIFY2(t->baseline.y() > v.top && t->baseline.y() < v.top + 30, qPrintable(v.text));
        // 16 points, or smaller where the text would leave its 230-pixel field.
        QVERIFY(t->font.pointSize() <= 16 && t->font.pointSize() >= 10);
        QVERIFY2(QFontMetrics(t->font, &d).horizontalAdvance(t->text) <= 230, qPrintable(v.text));
        QCOMPARE(t->font.family(), QStringLiteral("WenQuanYi Micro Hei"));
    }
    // The capture time needs no shrinking, which agrees with timesFitTheirCells.
    QCOMPARE(exact(d, QStringLiteral("2024-01-05 10:20:30"))->font.pointSize(), 16);
    const auto *qr = exact(d, QStringLiteral("QR-7731"));
    QVERIFY(qr);
    // The right-hand header field starts at x 655. Its line runs from 655 to 885, while the left
    // field's line runs from 205 to 435.
    QCOMPARE(qr->baseline.x(), 655.0);
    QVERIFY(!d.find(QStringLiteral("文件名称")).isEmpty());

    QVERIFY(d.hasHorizontal(0, 210, 205, 435));
    QVERIFY(d.hasHorizontal(0, 210, 655, 885));
    QVERIFY(d.hasHorizontal(0, 245, 205, 435));
    QVERIFY(d.hasHorizontal(0, 245, 655, 885));
}

void TestReportLayout::headingFontFollowsLanguage()
{
    // A Russian heading font lists a different family first and keeps the body family in its
    // families list, as the check below shows. An English heading uses the body family in bold.
    QCOMPARE(ReportLayout::headingFont(QStringLiteral("Russian"), 25).families().first(),
             QStringLiteral("Arial"));
    QCOMPARE(ReportLayout::fontFor(ReportLayout::bodyFont(11), QStringLiteral("P1")).family(),
             QStringLiteral("WenQuanYi Micro Hei"));
    // fontFor keeps the body family for "P1" and switches to another family for a text containing
    // ℃.
    QCOMPARE(ReportLayout::fontFor(ReportLayout::bodyFont(11), QStringLiteral("1.5 ℃")).family(),
             QStringLiteral("DejaVu Sans"));
    QVERIFY(ReportLayout::headingFont(QStringLiteral("Russian"), 25)
                .families()
                .contains(QStringLiteral("WenQuanYi Micro Hei")));
    QCOMPARE(ReportLayout::headingFont(QStringLiteral("English"), 25).family(),
             QStringLiteral("WenQuanYi Micro Hei"));
    QCOMPARE(ReportLayout::headingFont(QStringLiteral("English"), 25).weight(), int(QFont::Bold));
}

void TestReportLayout::glyphsHaveInk_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("language");

    QTest::newRow("Chinese") << "温" << "Chinese";
    QTest::newRow("degree Celsius") << "℃" << "Chinese";
    QTest::newRow("degree Fahrenheit") << "℉" << "Chinese";
    QTest::newRow("value with unit") << "36.5 ℃" << "Chinese";
    QTest::newRow("Cyrillic heading") << "Отчёт" << "Russian";
}

// Each character drawn with the font the layout would pick leaves ink: no
// missing or empty glyph (WenQuanYi draws ℃ and ℉ blank).
void TestReportLayout::glyphsHaveInk()
{
    QFETCH(QString, text);
    QFETCH(QString, language);

    // Tests both paths: the body font and the heading font for the row's language, each after
    // fontFor has picked a family for the text.
    const QFont fonts[] = {ReportLayout::fontFor(ReportLayout::bodyFont(16), text),
                           ReportLayout::fontFor(ReportLayout::headingFont(language, 25), text)};
    for (const QFont &font : fonts) {
        for (const QChar c : text) {
            // Spaces and the full stop are skipped because they leave too few dark pixels to
            // count.
            if (c.isSpace() || c == QLatin1Char('.'))
                continue;
            QImage image(80, 80, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.drawText(10, 60, QString(c));
            painter.end();
            int ink = 0;
            // Counts pixels darker than grey 128 in an 80 × 80 image. More than 10 such pixels
            // counts as a visible glyph.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            QVERIFY2(ink > 10, qPrintable(QString(c) + " in " + font.families().join(',')));
        }
    }
}

void TestReportLayout::timesFitTheirCells()
{
    RecordingDevice device; // 110 dpi, as the PDF
    // Measures on the device itself, so the width is in the device's pixels and matches the
    // 230-pixel field.
    const QFontMetrics metrics(ReportLayout::bodyFont(16), &device);
    QVERIFY(metrics.horizontalAdvance(QStringLiteral("2024-01-05 10:20:30")) <= 230);
}

void TestReportLayout::longFieldsStayInTheirBoxes_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("qrCode");
    QTest::newRow("short") << "a.jpg" << "QR-7731";
    QTest::newRow("long QR text") << "IR_20240105_0001.jpg" << "QR-PLANT-7/PUMP-12/LINE-4/BEARING-NORTH-SIDE-2026";
    QTest::newRow("long file name") << "IR_20240105_0001_pump_bearing_north_side_again.jpg" << "QR-7731";
    QTest::newRow("long Chinese QR text") << "a.jpg" << QString::fromUtf8("二维码-工厂七号-泵十二号-北侧轴承-二〇二六年检查");
}

// A long QR text used to run off the page; both fields of the first header
// row reach their box's right edge (the QR one the page's).
void TestReportLayout::longFieldsStayInTheirBoxes()
{
    QFETCH(QString, fileName);
    QFETCH(QString, qrCode);
    ReportData data = reportFixture(0, 0);
    data.fileName = fileName;
    data.qrCode = qrCode;
    const Painted painted = paintReport(data);
    const RecordingDevice &d = *painted.device;
    const struct
    {
        QString whole;
        int left;
    } fields[] = {{fileName, 205}, {qrCode, 655}};
    for (const auto &field : fields) {
        const RecordingDevice::Text *shown = nullptr;
        // Picks the run that starts at the field's left edge with its baseline inside the first
        // header row, between 180 and 210. The last such run wins.
        for (const auto &t : d.texts) {
            if (t.baseline.x() == field.left && t.baseline.y() > 180 && t.baseline.y() < 210)
                shown = &t;
        }
        QVERIFY2(shown, qPrintable(field.whole));
        const int wide = QFontMetrics(shown->font, &d).horizontalAdvance(shown->text);
        QVERIFY2(wide <= 230, qPrintable(QStringLiteral("%1: %2").arg(shown->text).arg(wide)));
        // Whole when it fits, else its beginning and an ellipsis.
        if (shown->text != field.whole) {
            // U+2026 is the single ellipsis character. The first four characters must match, which
            // shows the text was cut at its end.
            QVERIFY2(shown->text.endsWith(QChar(0x2026)), qPrintable(shown->text));
            QVERIFY(field.whole.startsWith(shown->text.left(4)));
        }
    }
    // In the short row the QR text fits and must be painted whole.
    QVERIFY(exact(d, QStringLiteral("QR-7731")) || qrCode != QStringLiteral("QR-7731"));
}

void TestReportLayout::translatedTextsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("language");
    // The Chinese row loads no translation, so the source strings themselves are measured. Its
    // language name selects the heading font used for Chinese.
    QTest::newRow("Chinese") << "" << "中文简体";
    for (const char *suffix : {"en", "de", "fr", "ru", "es"})
        QTest::newRow(suffix) << suffix << (QByteArray(suffix) == "ru" ? "Russian" : "English");
}

// Every fixed text of the report in every language, measured at the PDF's
// resolution against the box it is drawn in.
void TestReportLayout::translatedTextsFitTheirBoxes()
{
    QFETCH(QString, suffix);
    QFETCH(QString, language);
    QTranslator translator;
    if (!suffix.isEmpty()) {
        // The .qm file is named after the suffix, for example Quen_ru.qm. Installing it makes
        // translate() return that language's text.
        QVERIFY(translator.load(QStringLiteral(CALORIX_TRANSLATIONS_DIR "/Quen_") + suffix + QStringLiteral(".qm")));
        QCoreApplication::installTranslator(&translator);
    }
    const auto tr = [](const char *source) { return QCoreApplication::translate("ImageAnalysis", source); };
    RecordingDevice device;
    const struct
    {
        QFont font;
        int width;
        const char *source;
    } boxes[] = {
        // The headings from their left ends to the page's right edge.
        {ReportLayout::headingFont(language, 30), 909 - 320, "测试报告"},
        {ReportLayout::headingFont(language, 25), 909 - 40, "备注"},
        {ReportLayout::bodyFont(16), 180, "文件名称:"},
        {ReportLayout::bodyFont(16), 180, "QRCode:"},
        {ReportLayout::bodyFont(16), 180, "公司名称:"},
        {ReportLayout::bodyFont(16), 180, "测试用户:"},
        {ReportLayout::bodyFont(16), 180, "拍摄时间:"},
        {ReportLayout::bodyFont(16), 180, "导出时间:"},
        {ReportLayout::bodyFont(11), 120, "讯息"},
        {ReportLayout::bodyFont(11), 80, "详情"},
        {ReportLayout::bodyFont(11), 120, "中心温"},
        {ReportLayout::bodyFont(11), 120, "发射率"},
        {ReportLayout::bodyFont(11), 120, "最高温"},
        {ReportLayout::bodyFont(11), 120, "最低温"},
        {ReportLayout::bodyFont(11), 210, "平均温"},
        {ReportLayout::bodyFont(11), 210, "分析对象"},
        {ReportLayout::bodyFont(11), 210, "对比对象"},
    };
    for (const auto &box : boxes) {
        const QString text = tr(box.source);
        // With a translation loaded, every source must actually be translated. "QRCode:" is the
        // one allowed to stay the same.
        if (!suffix.isEmpty())
            QVERIFY2(text != QString::fromUtf8(box.source) || QByteArray(box.source) == "QRCode:", box.source);
        // Measures with the font fontFor would pick for the translated text, at the device's
        // resolution.
        const int wide = QFontMetrics(ReportLayout::fontFor(box.font, text), &device).horizontalAdvance(text);
        // The text must leave a 4-pixel margin in its box. For example, a body label must be at
        // most 176 pixels wide in its 180 box.
        QVERIFY2(wide <= box.width - 4, qPrintable(QStringLiteral("%1 is %2 wide in %3").arg(text).arg(wide).arg(box.width)));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestReportLayout::emissivityText_data()
{
    QTest::addColumn<double>("emissivity");
    QTest::addColumn<QString>("text");

    QTest::newRow("0.95") << 0.95 << "0.95";
    QTest::newRow("1") << 1.0 << "1";
    // At most six significant digits, with trailing zeros dropped: 0.123456789 becomes "0.123457"
    // and 1.0 becomes "1". A float 0.95 widens to 0.949999988…, which also rounds to "0.95".
    QTest::newRow("six digits") << 0.123456789 << "0.123457";
    // As the window holds it: a float widened to double.
    QTest::newRow("float 0.95") << double(0.95f) << "0.95";
}

void TestReportLayout::emissivityText()
{
    QFETCH(double, emissivity);
    QFETCH(QString, text);

    ReportData data = reportFixture(0, 0);
    data.emissivity = emissivity;
    const Painted painted = paintReport(data);
    const auto *t = exact(*painted.device, text);
    QVERIFY(t);
    // Inside the emissivity row of the information table, between 475 and 510, right of the label
    // column.
    QVERIFY(t->baseline.x() > 770 && t->baseline.x() < 850);
    QVERIFY(t->baseline.y() > 475 && t->baseline.y() < 510);
}

void TestReportLayout::pictureCoversItsArea_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("target");

    // The area starts at (35, 335) and is 576 × 432. A 640 × 480 picture is scaled by 0.9, and 320
    // × 240 by 1.8, to fill it exactly.
    QTest::newRow("640x480") << QSize(640, 480) << QRectF(35, 335, 576, 432);
    QTest::newRow("320x240 enlarged") << QSize(320, 240) << QRectF(35, 335, 576, 432);
    // Scaled by height, 432 / 400 = 1.08, which gives 648 × 432 and runs past the area's width.
    QTest::newRow("wide covers by height") << QSize(600, 400) << QRectF(35, 335, 648, 432);
    // Scaled by width, 576 / 480 = 1.2, which gives 576 × 576 and runs past its height.
    QTest::newRow("tall covers by width") << QSize(480, 480) << QRectF(35, 335, 576, 576);
    // A null image draws nothing, and the default QRectF is null, so this row takes the early
    // return below.
    QTest::newRow("no picture") << QSize() << QRectF();
}

void TestReportLayout::pictureCoversItsArea()
{
    QFETCH(QSize, size);
    QFETCH(QRectF, target);

    ReportData data = reportFixture(0, 0);
    data.picture = size.isValid() ? QImage(size, QImage::Format_RGB32) : QImage();
    const Painted painted = paintReport(data);
    if (target.isNull()) {
        QVERIFY(painted.device->images.isEmpty());
        return;
    }
    QCOMPARE(painted.device->images.size(), 1);
    QCOMPARE(painted.device->images[0].target, target);
}

void TestReportLayout::noteIsOneLine()
{
    ReportData data = reportFixture(0, 0);
    data.note = QStringLiteral("first\nsecond");
    const Painted painted = paintReport(data);
    const auto found = painted.device->find(QStringLiteral("first"));
    QCOMPARE(found.size(), 1);
    // The line break in the note is painted as a single space, all in one run.
    QCOMPARE(found[0].text, QStringLiteral("first second"));
    // With no tools the heading baseline is 905, so the note text sits 40 below it, at 945.
    QCOMPARE(found[0].baseline, QPointF(35, 945));
}

void TestReportLayout::failedNewPageStopsPainting()
{
    // Eight tools need a second page for the note, and the callback refuses it.
    const Painted painted = paintReport(reportFixture(8, 0), false);
    QVERIFY(!painted.positions.complete);
    QVERIFY(painted.device->find(QStringLiteral("备注")).isEmpty());
    // Everything before the failed break is still reported, but complete is false and the note is
    // never painted.
    QCOMPARE(painted.positions.toolTableEnd, place(0, 1180));
}

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"
