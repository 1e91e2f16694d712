#pragma once

#include <QString>
#include <QStringList>

// Kinds of measurement tool, numbered as the tool menu asks for them.
enum class ToolKind : qint8 { None = 0, Rectangle = 1, Line = 2, Point = 3, Circle = 4 };

// How many tools of each kind the model allows (ModelProfile).
struct ToolLimits
{
    int rectangles = 0;
    int lines = 0;
    int points = 0;
    int circles = 0;

    static ToolLimits ofModel();
    int of(ToolKind kind) const;
    int total() const { return rectangles + lines + points + circles; }
};

// The tool code byte, tool names and the kind letters. A code names a kind
// and a position in that kind's list: 0 none, then the rectangles, the line,
// the points and the circles one after the other (1-3, 4, 5-9, 10-12 with the
// limits 3/1/5/3). A name is the kind's letter and a number (R1, L1, P3, C2);
// the point letter is the model's.
class ToolCode
{
public:
    // The window's cap on tools of all kinds together.
    static constexpr int MaxTools = 6;

    explicit ToolCode(ToolLimits limits = ToolLimits::ofModel());

    const ToolLimits &limits() const { return m_limits; }

    // 0 when index lies outside the kind's limit or the kind is None.
    qint8 code(ToolKind kind, int index) const;
    // None for 0 and for codes above the last circle or below 0.
    ToolKind kindOf(qint8 code) const;
    // Position within the kind's list; -1 when the code names no kind.
    int indexOf(qint8 code) const;
    qint8 firstCode(ToolKind kind) const;

    static QChar letter(ToolKind kind);
    // The kind of the first of the letters of order ("RLPC", "RCPL") that
    // name contains; None when it contains none of them.
    static ToolKind kindByLetters(const QString &name, const char *order);
    // Value-box type: 1 for a point, 0 for the area tools.
    static qint8 boxType(ToolKind kind) { return kind == ToolKind::Point ? 1 : 0; }

    // The name of a new tool: the kind's letter and the lowest number that no
    // tool in names bears (n + 1 when 1 to n are all taken, n being the count
    // of names). With numbers shared over all kinds (model profile), names
    // holds every tool's name, numbers run from 1 to 6, and the result is
    // empty when all six are taken.
    static QString newName(ToolKind kind, const QStringList &names);
    // Whether one pool of six numbers serves all kinds.
    static bool sharedNumbers();
    // The number 1 to 6 of a two-character name, else 0.
    static int numberOf(const QString &name);

    // A name this tool set can itself give: a kind letter and a number from 1
    // to the kind's limit without leading zeros. Such names never contain one
    // another, which lookups by substring rely on. None for any other text.
    ToolKind kindOfToolName(const QString &name) const;

private:
    ToolLimits m_limits;
};
