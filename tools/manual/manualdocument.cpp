/*
 * Turns a parsed manual into a rich-text document and then into an A4 PDF. lookOf maps each block
 * kind to size, weight, colour, margins and heading level; charFormat and blockFormat turn that
 * into the formats that build applies block by block, gathering consecutive items into bullet
 * lists. writePdf binds the document's layout to the PDF writer, sizes its pages, lets
 * keepHeadingsWithText add page breaks, then paints each page through a clip and adds its number.
 * missingGlyphs reads only the parsed markup, checking the family list the formats name.
 */
#include "manualdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QSet>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextListFormat>

#include <algorithm>

namespace ManualDocument {
namespace {

using ManualMarkup::Kind;

// The red of the program's tab bar, a shade darker for text on white.
const QColor headingColour(0xA8, 0x1C, 0x1C);
const qreal bodyPoints = 10.5;
const qreal pageMarginMm = 20;

struct Look
{
    // Becomes the block format's heading level; keepHeadingsWithText treats every block with a
    // nonzero level as a heading.
    int headingLevel; // 0 for body text
    qreal points;
    bool bold;
    qreal topMargin;
    qreal bottomMargin;
    bool coloured;
};

Look lookOf(Kind kind)
{
    switch (kind) {
    case Kind::Title:
        return {1, 22, true, 0, 14, true};
    case Kind::Section:
        return {2, 15, true, 18, 6, true};
    case Kind::Subsection:
        return {3, 12, true, 10, 4, false};
    case Kind::Paragraph:
        return {0, bodyPoints, false, 0, 6, false};
    case Kind::Item:
        return {0, bodyPoints, false, 0, 3, false};
    }
    return {0, bodyPoints, false, 0, 0, false};
}

// Bold when the kind or the span is, so a bold span in body text turns bold. The family list set
// after the single family gives the fallback order.
QTextCharFormat charFormat(const Look &look, bool bold)
{
    QTextCharFormat format;
    format.setFontFamily(fontFamilies().first());
    format.setFontFamilies(fontFamilies());
    format.setFontPointSize(look.points);
    format.setFontWeight(look.bold || bold ? QFont::Bold : QFont::Normal);
    if (look.coloured)
        format.setForeground(headingColour);
    return format;
}

QTextBlockFormat blockFormat(const Look &look)
{
    QTextBlockFormat format;
    format.setHeadingLevel(look.headingLevel);
    format.setTopMargin(look.topMargin);
    format.setBottomMargin(look.bottomMargin);
    // Chinese lines want more air than the font's own line height gives.
    format.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
    return format;
}

// A heading at the foot of a page, with its text on the next, starts that
// next page instead. One pass suffices: a break only moves what follows.
void keepHeadingsWithText(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    // The layout runs lazily, a part at a time; asking for the page count
    // finishes it, so that every block has its place before any moves.
    document->pageCount();
    const qreal pageHeight = document->pageSize().height();
    // Pages are stacked in one long layout, so a position's page is its integer quotient: with a
    // page height of 3500, y 3400 is on page 0 and y 3600 on page 1.
    const auto pageOf = [pageHeight](qreal y) { return int(y / pageHeight); };
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextBlock next = block.next();
        // Body blocks are skipped, and so is a heading that ends the document, having nothing to
        // keep.
        if (block.blockFormat().headingLevel() == 0 || !next.isValid())
            continue;
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF text = layout->blockBoundingRect(next);
        // The heading and the first two lines of what it heads.
        qreal end = text.top();
        // Leaves end at the bottom of the second line, of the only line when there is one, or at
        // the block's top when it has none.
        for (int line = 0; line < qMin(2, next.layout()->lineCount()); ++line)
            end = text.top() + next.layout()->lineAt(line).rect().bottom();
        // The break goes before the heading itself, so heading and text move to the next page
        // together.
        if (pageOf(heading.top()) != pageOf(end)) {
            QTextCursor cursor(block);
            QTextBlockFormat format = block.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            cursor.setBlockFormat(format);
        }
    }
}

} // namespace

QStringList fontFamilies()
{
    return {QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")};
}

QStringList missingGlyphs(const ManualMarkup::Document &manual)
{
    // Only installed families are checked, matched regardless of case; with none installed, every
    // visible character is reported.
    const QStringList installed = QFontDatabase().families();
    QVector<QRawFont> fonts;
    for (const QString &family : fontFamilies()) {
        if (installed.contains(family, Qt::CaseInsensitive))
            fonts.append(QRawFont::fromFont(QFont(family)));
    }

    QStringList missing;
    // Keeps each character to one report, naming the start line of the first block using it; a
    // block may span several source lines.
    QSet<uint> seen;
    for (const ManualMarkup::Block &block : manual.blocks) {
        // UCS-4 makes a character beyond the Basic Multilingual Plane one value, not two
        // surrogates, so it is checked and shown whole.
        for (const uint c : block.text.toUcs4()) {
            if (QChar::isSpace(c) || seen.contains(c))
                continue;
            seen.insert(c);
            const bool drawn = std::any_of(fonts.cbegin(), fonts.cend(),
                                           [c](const QRawFont &font) { return font.supportsCharacter(c); });
            if (!drawn) {
                missing << QStringLiteral("U+%1 %2 (line %3)")
                               .arg(QString::number(c, 16).toUpper().rightJustified(4, QLatin1Char('0')),
                                    QString::fromUcs4(&c, 1), QString::number(block.line));
            }
        }
    }
    return missing;
}

QTextDocument *build(const ManualMarkup::Document &manual, QObject *parent)
{
    auto *document = new QTextDocument(parent);
    QFont base(fontFamilies().first());
    base.setFamilies(fontFamilies());
    base.setPointSizeF(bodyPoints);
    document->setDefaultFont(base);

    QTextCursor cursor(document);
    QTextList *list = nullptr;
    bool first = true;
    for (const ManualMarkup::Block &block : manual.blocks) {
        const Look look = lookOf(block.kind);
        const QTextCharFormat plain = charFormat(look, false);
        // A new document already holds one empty block; the first manual block takes it over
        // instead of leaving a blank one on top.
        if (first)
            cursor.setBlockFormat(blockFormat(look));
        else
            cursor.insertBlock(blockFormat(look), plain);
        first = false;

        // Consecutive Item blocks share one list; any other kind ends it, so a later item starts a
        // fresh list.
        if (block.kind != Kind::Item) {
            list = nullptr;
        } else if (list) {
            list->add(cursor.block());
        } else {
            QTextListFormat listFormat;
            listFormat.setStyle(QTextListFormat::ListDisc);
            listFormat.setIndent(1);
            list = cursor.createList(listFormat);
        }

        for (const ManualMarkup::Span &span : ManualMarkup::spans(block.text))
            cursor.insertText(span.text, charFormat(look, span.bold));
    }
    return document;
}

bool writePdf(QTextDocument *document, const QString &title, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // leaves an existing file untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // No printer margins: the root frame's margin makes the page margin, so the layout's page
        // is the whole sheet.
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(300);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Calorix"));

        // Laid out for the writer itself, so that points are the writer's.
        document->documentLayout()->setPaintDevice(&writer);
        // Lengths of formats count in pixels of a 96 dpi screen, which the
        // layout scales to the device; the page size and positions are the
        // device's own.
        const qreal margin = pageMarginMm / 25.4 * writer.resolution();
        QTextFrameFormat frame = document->rootFrame()->frameFormat();
        // At 300 dpi the footer margin is 20 / 25.4 × 300 ≈ 236 device pixels; this frame margin,
        // 20 / 25.4 × 96 ≈ 75.6, scales by 300 / 96 to the same 236.
        frame.setMargin(pageMarginMm / 25.4 * 96);
        document->rootFrame()->setFrameFormat(frame);
        const QSizeF page(writer.width(), writer.height());
        document->setPageSize(page);
        keepHeadingsWithText(document);

        QPainter painter(&writer);
        QFont numberFont = document->defaultFont();
        numberFont.setPointSizeF(9);
        const int pages = document->pageCount();
        for (int i = 0; i < pages; ++i) {
            if (i > 0)
                writer.newPage();
            // Page i is the band from i × height to (i + 1) × height; translating up by its top
            // draws it at the sheet's top, and the clip keeps neighbouring pages out.
            const QRectF shown(0, i * page.height(), page.width(), page.height());
            painter.save();
            painter.translate(0, -shown.top());
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = shown;
            painter.setClipRect(shown);
            document->documentLayout()->draw(&painter, context);
            painter.restore();

            painter.setFont(numberFont);
            painter.setPen(Qt::darkGray);
            // Centred between the side margins in the upper half of the bottom margin, from height
            // − margin to height − margin / 2, about 118 pixels tall at 300 dpi.
            const QRectF foot(margin, page.height() - margin, page.width() - 2 * margin, margin / 2);
            painter.drawText(foot, Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("%1 / %2").arg(i + 1).arg(pages));
        }
        if (!painter.end()) {
            *error = QStringLiteral("the PDF could not be drawn");
            return false;
        }
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace ManualDocument
