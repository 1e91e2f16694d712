/*
 * Parses the manual's source line by line into blocks, collecting each problem as a "line N:"
 * message instead of stopping. A non-blank line becomes a heading, a list item or a paragraph, or
 * joins the last block while open allows; appendLine chooses whether a blank goes between.
 * Whole-document checks, the title and paired bold marks, follow the pass.
 */
#include "manualmarkup.h"

namespace ManualMarkup {
namespace {

const QString boldMark = QStringLiteral("**");

// CJK ideographs and punctuation, kana, and the full-width forms.
bool isWide(QChar c)
{
    // Tests one UTF-16 unit, so a character beyond the Basic Multilingual Plane, stored as
    // surrogates, never counts as wide.
    const ushort u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF);
}

void appendLine(QString &text, const QString &line)
{
    // "left" and "right" join as "left right", but two lines of Chinese join with nothing between.
    if (!text.isEmpty() && !isWide(text.back()) && !isWide(line.front()))
        text += QLatin1Char(' ');
    text += line;
}

struct Heading
{
    const char *mark;
    Kind kind;
};

const Heading headings[] = {
    {"### ", Kind::Subsection},
    {"## ", Kind::Section},
    {"# ", Kind::Title},
};

} // namespace

Document parse(const QString &source)
{
    Document doc;
    // The block being gathered, open while lines may still join it.
    bool open = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int number = i + 1;
        QString raw = lines.at(i);
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            open = false;
            continue;
        }

        const Heading *heading = nullptr;
        for (const Heading &h : headings) {
            // Matched on the untrimmed line, so an indented "# " is not a heading.
            if (raw.startsWith(QLatin1String(h.mark))) {
                heading = &h;
                break;
            }
        }
        if (heading) {
            // A second title is reported but still kept as a block.
            if (heading->kind == Kind::Title && !doc.blocks.isEmpty())
                doc.errors << QStringLiteral("line %1: the title must come first, and only once").arg(number);
            doc.blocks.append({heading->kind, raw.mid(int(qstrlen(heading->mark))).trimmed(), number});
            open = false;
            continue;
        }
        if (raw.startsWith(QLatin1Char('#'))) {
            doc.errors << QStringLiteral("line %1: a heading is \"# \", \"## \" or \"### \" and its text").arg(number);
            continue;
        }
        if (raw.startsWith(QLatin1String("- "))) {
            doc.blocks.append({Kind::Item, line.mid(2).trimmed(), number});
            open = true;
            continue;
        }
        const bool indented = raw.front().isSpace();
        // A paragraph takes any following line; an item takes only indented ones, so an unindented
        // line right after an item starts a paragraph.
        if (open && (doc.blocks.last().kind == Kind::Paragraph || indented)) {
            appendLine(doc.blocks.last().text, line);
            continue;
        }
        if (indented)
            doc.errors << QStringLiteral("line %1: an indented line continues a list item, and none is open")
                              .arg(number);
        doc.blocks.append({Kind::Paragraph, line, number});
        open = true;
    }

    // Prepended so the missing title leads the list.
    if (doc.blocks.isEmpty() || doc.blocks.first().kind != Kind::Title)
        doc.errors.prepend(QStringLiteral("line 1: the manual starts with its title, \"# \" and the text"));
    for (const Block &block : qAsConst(doc.blocks)) {
        if (block.text.count(boldMark) % 2 != 0)
            doc.errors << QStringLiteral("line %1: a ** mark has no partner").arg(block.line);
    }
    return doc;
}

QVector<Span> spans(const QString &text)
{
    QVector<Span> result;
    const QStringList parts = text.split(boldMark);
    for (int i = 0; i < parts.size(); ++i) {
        // Empty parts are dropped only after their index has set the parity: "**b** c" splits into
        // "", "b", " c", giving bold "b" and plain " c".
        if (!parts.at(i).isEmpty())
            result.append({parts.at(i), i % 2 == 1});
    }
    return result;
}

} // namespace ManualMarkup
