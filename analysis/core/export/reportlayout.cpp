/*
 * Lays out the report on an open painter in fixed device coordinates, for the caller's page
 * callback to continue on fresh pages. LayoutRun holds the painter, the data, the callback, the
 * current font, a list of pending lines, the positions it records and the page index. run() draws
 * the title, header, picture and information table at fixed places. It then draws the tool table
 * from y 865, the difference table only after a non-empty tool table, and the note, passing the
 * running y along. Lines are gathered and drawn in batches, and a page break flushes them first so
 * each lands on its own page.
 */
#include "reportlayout.h"

#include "reportdata.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLine>
#include <QPainter>
#include <QPen>
#include <QStringList>

namespace {

// Named explicitly: "黑体" and the system default have no Chinese glyphs here,
// and a PDF would show boxes. The Latin font covers what the Chinese one lacks.
const QString cjkFamily = QStringLiteral("WenQuanYi Micro Hei");
const QString latinFamily = QStringLiteral("DejaVu Sans");

// Left edges of the four table columns, each columnWidth wide; columnEdges adds the right edge 875
// (665 + 210) for the five vertical lines.
const int columnLeft[] = {35, 245, 455, 665};
const int columnEdges[] = {35, 245, 455, 665, 875};
const int columnWidth = 210;
const int tableLeft = 35;
const int tableRight = 875;
const int rowHeight = 35;
const int pageTop = 30;
const int tableTop = 865;
// A row whose top plus this reaches the page height goes to the next page.
const int rowFit = 29;
// The note heading's baseline is 40 below its top, its underline 43 and the note text's baseline
// 80, so the note needs this much room.
const int noteSpace = 130;

// The report's texts are the window's: they share its context in the
// translation files, and lupdate finds them through tr().
class LayoutRun
{
    Q_DECLARE_TR_FUNCTIONS(ImageAnalysis)

public:
    // pages starts at 1 because the painter is already on the first page; page is the 0-based
    // index that at() records.
    LayoutRun(QPainter &painter, const ReportData &data, const ReportLayout::NewPage &newPage)
        : painter(painter), data(data), newPage(newPage)
    {
        positions.pages = 1;
    }

    ReportPositions run();

private:
    void title();
    void header();
    void picture();
    void information();
    bool tools(int &y);
    bool differences(int &y);
    bool note(int y);

    void drawTableHeader(int top, const QString &first);
    void drawRow(int top, const ReportRow &row);
    void verticals(int from, int to);
    void setFont(const QFont &base) { font = base; }
    void draw(const QRect &rect, int flags, const QString &s);
    void draw(const QPoint &baseline, const QString &s);
    void drawFitted(const QRect &rect, int flags, const QString &s);
    void flushLines();
    bool breakPage();
    ReportPlace at(int y) const { return {page, y}; }

    QPainter &painter;
    const ReportData &data;
    const ReportLayout::NewPage &newPage;
    QFont font;
    // Table and underline strokes wait here until flushLines() draws them all at once.
    QVector<QLine> lines;
    ReportPositions positions;
    int page = 0;
};

ReportPositions LayoutRun::run()
{
    QPen pen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::Antialiasing, true);

    title();
    header();
    picture();
    information();

    // Without tool rows neither table is drawn and the note starts at tableTop.
    int y = tableTop;
    if (!data.tools.isEmpty()) {
        if (!tools(y))
            return positions;
        if (!data.differences.isEmpty() && !differences(y))
            return positions;
    }
    // complete is set only here; an early return above leaves it false.
    positions.complete = note(y);
    return positions;
}

void LayoutRun::title()
{
    setFont(ReportLayout::headingFont(data.language, 30));
    draw(QPoint(320, 100), tr("测试报告"));
}

void LayoutRun::header()
{
    setFont(ReportLayout::bodyFont(16));
    const int leftCentred = Qt::AlignLeft | Qt::AlignVCenter;
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;

    draw(QRect(25, 180, 180, 30), leftCentred, tr("文件名称:"));
    // The file name may be long, so it shrinks or is elided to stay inside its field.
    drawFitted(QRect(205, 180, 230, 30), leftTop, data.fileName);
    draw(QRect(475, 180, 180, 30), leftCentred, tr("QRCode:"));
    drawFitted(QRect(655, 180, 230, 30), leftCentred, data.qrCode);
    draw(QRect(25, 215, 180, 30), leftCentred, tr("公司名称:"));
    draw(QRect(475, 215, 180, 30), leftCentred, tr("测试用户:"));
    draw(QRect(25, 250, 180, 30), leftCentred, tr("拍摄时间:"));
    draw(QRect(205, 250, 230, 30), leftTop, data.captureTime);
    draw(QRect(25, 285, 180, 30), leftCentred, tr("导出时间:"));
    draw(QRect(205, 285, 230, 30), leftCentred, data.exportTime);

    // Underlines beneath the file name, QR code, company and user fields (rows 180 to 210 and 215
    // to 245).
    lines << QLine(205, 210, 435, 210) << QLine(655, 210, 885, 210)
          << QLine(205, 245, 435, 245) << QLine(655, 245, 885, 245);
    flushLines();
}

void LayoutRun::picture()
{
    // With no picture nothing is drawn here and the other items keep their places.
    if (data.picture.isNull())
        return;
    // The result is at least 576 x 432 and keeps its aspect: a 1280 x 720 picture scales by
    // max(0.45, 0.6) = 0.6 to 768 x 432.
    const QImage scaled = data.picture.scaled(576, 432, Qt::KeepAspectRatioByExpanding,
                                              Qt::SmoothTransformation);
    painter.drawImage(QPoint(35, 335), scaled);
}

void LayoutRun::information()
{
    setFont(ReportLayout::bodyFont(11));
    // Five rows of 35 from y 335 end at 510; the loops below draw the six horizontal and three
    // vertical lines of that grid.
    const QString rows[][2] = {
        {tr("讯息"), tr("详情")},
        {tr("中心温"), data.centre},
        {tr("最高温"), data.max},
        {tr("最低温"), data.min},
        {tr("发射率"), QString::number(data.emissivity, 'g', 6)},
    };
    int top = 335;
    for (const auto &row : rows) {
        draw(QRect(650, top, 120, rowHeight), Qt::AlignCenter, row[0]);
        draw(QRect(770, top, 80, rowHeight), Qt::AlignCenter, row[1]);
        top += rowHeight;
    }
    for (int y = 335; y <= 510; y += rowHeight)
        lines << QLine(650, y, 850, y);
    for (int x : {650, 770, 850})
        lines << QLine(x, 335, x, 510);
    flushLines();
}

// y comes back as the bottom of the last tool row, where the difference table or the note goes on.
bool LayoutRun::tools(int &y)
{
    setFont(ReportLayout::bodyFont(11));
    drawTableHeader(tableTop, tr("分析对象"));
    lines << QLine(tableLeft, tableTop, tableRight, tableTop)
          << QLine(tableLeft, tableTop + rowHeight, tableRight, tableTop + rowHeight);

    // Rows that would not fit continue on a new page, as in the difference
    // table; otherwise the last tools of a full set would fall off the page.
    int segmentTop = tableTop;
    y = tableTop + rowHeight;
    for (const ReportRow &row : data.tools) {
        // A row at y 1257 or lower moves on, since 1257 + 29 reaches 1286. With rows from 900 in
        // steps of 35, the rows at 900 to 1250 (11 rows) stay and the 12th starts the next page at
        // 30.
        if (y + rowFit >= ReportLayout::PageHeight) {
            verticals(segmentTop, y);
            if (!breakPage())
                return false;
            y = pageTop;
            segmentTop = pageTop;
            // The moved part of the table gets its own top line.
            lines << QLine(tableLeft, y, tableRight, y);
        }
        positions.toolRows << at(y);
        drawRow(y, row);
        y += rowHeight;
        lines << QLine(tableLeft, y, tableRight, y);
    }
    verticals(segmentTop, y);
    flushLines();
    positions.toolTableEnd = at(y);
    return true;
}

// The header sits one empty row below y, so a gap of rowHeight separates the two tables.
bool LayoutRun::differences(int &y)
{
    // A header that would not fit starts the next page, with its top line at 30.
    if (y + rowHeight + rowFit >= ReportLayout::PageHeight) {
        if (!breakPage())
            return false;
        // Set back by one row so that headerTop becomes exactly pageTop.
        y = pageTop - rowHeight;
    }
    const int headerTop = y + rowHeight;
    positions.differenceHeader = at(headerTop);
    lines << QLine(tableLeft, headerTop, tableRight, headerTop);
    drawTableHeader(headerTop, tr("对比对象"));
    verticals(headerTop, headerTop + rowHeight);
    lines << QLine(tableLeft, headerTop + rowHeight, tableRight, headerTop + rowHeight);
    // y is now the bottom of the header row, where the first difference row begins.
    y += 2 * rowHeight;

    for (const ReportRow &row : data.differences) {
        if (y + rowFit >= ReportLayout::PageHeight) {
            if (!breakPage())
                return false;
            y = pageTop;
            lines << QLine(tableLeft, y, tableRight, y);
        }
        positions.differenceRows << at(y);
        drawRow(y, row);
        // Verticals go row by row here, so a page break needs no segment bookkeeping.
        verticals(y, y + rowHeight);
        y += rowHeight;
        lines << QLine(tableLeft, y, tableRight, y);
    }
    flushLines();
    return true;
}

bool LayoutRun::note(int y)
{
    // The note moves when y is above 1156 (1286 − 130).
    if (ReportLayout::PageHeight < y + noteSpace) {
        if (!breakPage())
            return false;
        y = pageTop;
    }
    setFont(ReportLayout::headingFont(data.language, 25));
    draw(QPoint(40, y + 40), tr("备注"));
    positions.noteBaseline = at(y + 40);
    lines << QLine(35, y + 43, 140, y + 43);

    setFont(ReportLayout::bodyFont(16));
    // One line: a line break would otherwise be drawn as an unknown glyph.
    QString note = data.note;
    note.replace(QLatin1Char('\n'), QLatin1Char(' '));
    draw(QPoint(35, y + 80), note);
    flushLines();
    return true;
}

void LayoutRun::drawTableHeader(int top, const QString &first)
{
    // Only the first column's title differs between the tool and the difference table.
    const QString titles[] = {first, tr("最高温"), tr("最低温"), tr("平均温")};
    for (int i = 0; i < 4; ++i)
        draw(QRect(columnLeft[i], top, columnWidth, rowHeight), Qt::AlignCenter,
                         titles[i]);
}

void LayoutRun::drawRow(int top, const ReportRow &row)
{
    // A max of "36.5" with unit "℃" becomes "36.5 ℃", which makes fontFor put the Latin family
    // first.
    const QString withUnit = QStringLiteral("%1 %2");
    const QString cells[] = {row.name, withUnit.arg(row.max, data.unit),
                             withUnit.arg(row.min, data.unit),
                             withUnit.arg(row.average, data.unit)};
    for (int i = 0; i < 4; ++i)
        draw(QRect(columnLeft[i], top, columnWidth, rowHeight), Qt::AlignCenter,
                         cells[i]);
}

void LayoutRun::draw(const QRect &rect, int flags, const QString &s)
{
    // The font is picked per string, so each text can switch to the Latin family independently.
    painter.setFont(ReportLayout::fontFor(font, s));
    painter.drawText(rect, flags, s);
}

// The file name and the QR text may be of any length, and the QR field
// reaches the page's right edge: a smaller size first (down to 10 points, so
// that a camera's file name shows whole), then elided at the end.
void LayoutRun::drawFitted(const QRect &rect, int flags, const QString &s)
{
    // Shrinks one point at a time while the text is wider than the rect, stopping at 10 points;
    // elidedText then cuts what still does not fit.
    constexpr int Smallest = 10;
    QFont f = ReportLayout::fontFor(font, s);
    int points = f.pointSize();
    // Widths are measured on the painter's device, so they are in the same 110-dpi pixels as rect.
    while (points > Smallest && QFontMetrics(f, painter.device()).horizontalAdvance(s) > rect.width())
        f.setPointSize(--points);
    painter.setFont(f);
    painter.drawText(rect, flags, QFontMetrics(f, painter.device()).elidedText(s, Qt::ElideRight, rect.width()));
}

void LayoutRun::draw(const QPoint &baseline, const QString &s)
{
    painter.setFont(ReportLayout::fontFor(font, s));
    painter.drawText(baseline, s);
}

void LayoutRun::verticals(int from, int to)
{
    for (int x : columnEdges)
        lines << QLine(x, from, x, to);
}

void LayoutRun::flushLines()
{
    if (!lines.isEmpty())
        painter.drawLines(lines);
    lines.clear();
}

bool LayoutRun::breakPage()
{
    // Pending lines belong to the page that is ending, so they are drawn before switching.
    flushLines();
    // On refusal the page counters stay as they are, and the caller stops the layout.
    if (!newPage())
        return false;
    ++page;
    ++positions.pages;
    return true;
}

} // namespace

ReportPositions ReportLayout::paint(QPainter &painter, const ReportData &data,
                                    const NewPage &newPage)
{
    // save() and restore() keep the pen, font and render hints set during the layout from reaching
    // the caller's painter.
    painter.save();
    const ReportPositions positions = LayoutRun(painter, data, newPage).run();
    painter.restore();
    return positions;
}

QFont ReportLayout::headingFont(const QString &language, int pointSize)
{
    // Family lists act as fallbacks in order: for Russian, Arial first, then the Latin and the
    // Chinese font; otherwise Chinese then Latin.
    const QStringList families = language == QLatin1String("Russian")
        ? QStringList{QStringLiteral("Arial"), latinFamily, cjkFamily}
        : QStringList{cjkFamily, latinFamily};
    QFont font(families.first());
    font.setFamilies(families);
    font.setPointSize(pointSize);
    font.setWeight(QFont::Bold);
    return font;
}

QFont ReportLayout::bodyFont(int pointSize)
{
    QFont font(cjkFamily);
    font.setFamilies({cjkFamily, latinFamily});
    font.setPointSize(pointSize);
    font.setWeight(QFont::Normal);
    return font;
}

QFont ReportLayout::fontFor(const QFont &base, const QString &text)
{
    // WenQuanYi claims ℃ and ℉ but draws them as empty outlines, and a claimed
    // glyph gets no fallback: texts with a unit symbol take the Latin font first.
    if (!text.contains(QChar(0x2103)) && !text.contains(QChar(0x2109)))
        return base;
    // removeAll then prepend leaves exactly one Latin entry, at the front: {cjk, latin} becomes
    // {latin, cjk}.
    QStringList families = base.families();
    families.removeAll(latinFamily);
    families.prepend(latinFamily);
    QFont font = base;
    font.setFamily(latinFamily);
    font.setFamilies(families);
    return font;
}
