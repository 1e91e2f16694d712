#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The software manual's source text: a tiny markup with a title, two levels of
// headings, paragraphs and bulleted lists, and **bold** inside any of them.
//
//   # Title              (once, first)
//   ## Section
//   ### Subsection
//   - list item          (a line indented by blanks continues the item)
//   text                 (consecutive lines make one paragraph)
//
// A blank line ends a paragraph or a list. Lines are joined with a blank,
// except next to a Chinese character, where a blank would show as a gap.
namespace ManualMarkup {

enum class Kind { Title, Section, Subsection, Paragraph, Item };

struct Block
{
    Kind kind;
    QString text; // with its ** marks
    int line;     // where it starts in the source, from 1
};

// One run of text and whether it is bold.
struct Span
{
    QString text;
    bool bold;
};

struct Document
{
    QVector<Block> blocks;
    QStringList errors; // "line N: what is wrong"; empty when the source is sound
};

Document parse(const QString &source);

// A block's text cut at its ** marks; an unmatched mark is an error of parse().
QVector<Span> spans(const QString &text);

} // namespace ManualMarkup
