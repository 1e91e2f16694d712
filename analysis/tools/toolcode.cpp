/*
 * Maps tool kinds to one-byte codes, letters and names. firstCode lays the codes out as
 * consecutive blocks of rectangles, lines, points and circles, each block as long as its limit,
 * and code, kindOf and indexOf invert one another inside those blocks. newName takes numbers
 * either from one pool of MaxTools shared by all kinds or per kind, as the model profile chooses.
 * kindOfToolName accepts only names of the form that a tool of this set can carry.
 */
#include "toolcode.h"

#include "modelprofile.h"

ToolLimits ToolLimits::ofModel()
{
    const ModelProfile &p = modelProfile();
    return ToolLimits{p.maxRectangles, p.maxLines, p.maxPoints, p.maxCircles};
}

int ToolLimits::of(ToolKind kind) const
{
    switch (kind) {
    case ToolKind::Rectangle:
        return rectangles;
    case ToolKind::Line:
        return lines;
    case ToolKind::Point:
        return points;
    case ToolKind::Circle:
        return circles;
    case ToolKind::None:
        break;
    }
    return 0;
}

ToolCode::ToolCode(ToolLimits limits)
    : m_limits(limits)
{
}

qint8 ToolCode::firstCode(ToolKind kind) const
{
    switch (kind) {
    case ToolKind::Rectangle:
        return 1;
    case ToolKind::Line:
        // With limits 3/1/5/3: rectangles start at 1, the line at 4, points at 5, circles at 10.
        return qint8(1 + m_limits.rectangles);
    case ToolKind::Point:
        return qint8(1 + m_limits.rectangles + m_limits.lines);
    case ToolKind::Circle:
        return qint8(1 + m_limits.rectangles + m_limits.lines + m_limits.points);
    case ToolKind::None:
        break;
    }
    return 0;
}

qint8 ToolCode::code(ToolKind kind, int index) const
{
    // With those limits, code(Point, 2) is 7; index 5 lies past the limit and gives 0.
    if (kind == ToolKind::None || index < 0 || index >= m_limits.of(kind))
        return 0;
    return qint8(firstCode(kind) + index);
}

ToolKind ToolCode::kindOf(qint8 code) const
{
    // Blocks are scanned in code order. A kind whose limit is 0 has an empty block and never
    // matches, and 0 or a negative code lies below every block.
    for (ToolKind kind : {ToolKind::Rectangle, ToolKind::Line, ToolKind::Point, ToolKind::Circle}) {
        const int first = firstCode(kind);
        if (code >= first && code < first + m_limits.of(kind))
            return kind;
    }
    return ToolKind::None;
}

int ToolCode::indexOf(qint8 code) const
{
    const ToolKind kind = kindOf(code);
    // Code 7 with limits 3/1/5/3 is a point with index 7 − 5 = 2.
    return kind == ToolKind::None ? -1 : code - firstCode(kind);
}

QChar ToolCode::letter(ToolKind kind)
{
    switch (kind) {
    case ToolKind::Rectangle:
        return QLatin1Char('R');
    case ToolKind::Line:
        return QLatin1Char('L');
    case ToolKind::Point:
        return QLatin1Char(modelProfile().window->pointLetter);
    case ToolKind::Circle:
        return QLatin1Char('C');
    case ToolKind::None:
        break;
    }
    return QChar();
}

ToolKind ToolCode::kindByLetters(const QString &name, const char *order)
{
    for (const char *c = order; *c; ++c) {
        // 'P' in an order stands for the model's point letter.
        if (*c == 'P' && name.contains(letter(ToolKind::Point)))
            return ToolKind::Point;
        if (name.contains(QLatin1Char(*c))) {
            switch (*c) {
            case 'R':
                return ToolKind::Rectangle;
            case 'L':
                return ToolKind::Line;
            case 'P':
                break;
            case 'C':
                return ToolKind::Circle;
            default:
                break;
            }
        }
    }
    return ToolKind::None;
}

bool ToolCode::sharedNumbers()
{
    return modelProfile().window->sharedToolNumbers;
}

int ToolCode::numberOf(const QString &name)
{
    // Exactly two characters with a digit 1 to 6: "R3" gives 3, while "R7" and "R12" give 0.
    if (name.size() != 2 || name.at(1) < QLatin1Char('1') || name.at(1) > QLatin1Char('6'))
        return 0;
    return name.at(1).digitValue();
}

QString ToolCode::newName(ToolKind kind, const QStringList &names)
{
    const QString prefix = letter(kind);
    if (sharedNumbers()) {
        // toolNumberPool: the lowest of the six numbers no tool of any kind
        // bears. The window never asks for a seventh tool.
        bool taken[MaxTools + 1] = {};
        // Slot 0 collects names that carry no usable number and is never read as a free number.
        for (const QString &name : names)
            taken[numberOf(name)] = true;
        // Names R1 and L2 leave 3 as the lowest free number, so a point becomes its letter
        // followed by 3.
        for (int n = 1; n <= MaxTools; ++n) {
            if (!taken[n])
                return prefix + QString::number(n);
        }
        return QString();
    }
    const int n = names.size();
    // With n names, at most n candidates can be taken, so one of 1..n+1 is free. R2 alone gives
    // R1, and R1, R2 give R3.
    for (int k = 1; k <= n; ++k) {
        const QString candidate = prefix + QString::number(k);
        if (!names.contains(candidate))
            return candidate;
    }
    return prefix + QString::number(n + 1);
}

ToolKind ToolCode::kindOfToolName(const QString &name) const
{
    if (name.size() < 2)
        return ToolKind::None;
    ToolKind kind = ToolKind::None;
    for (ToolKind k : {ToolKind::Rectangle, ToolKind::Line, ToolKind::Point, ToolKind::Circle}) {
        // If two kinds share a letter, the later kind in this list wins.
        if (name.at(0) == letter(k))
            kind = k;
    }
    // A '0' after the letter rejects leading zeros and the number 0.
    if (kind == ToolKind::None || name.at(1) == QLatin1Char('0'))
        return ToolKind::None;
    // Digits only, so signs and spaces fail before toInt runs.
    for (int i = 1; i < name.size(); ++i) {
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return ToolKind::None;
    }
    bool ok = false;
    // ok is false when the digits overflow int.
    const int number = name.mid(1).toInt(&ok);
    // With a line limit of 1 and no shared numbers, "L2" is rejected.
    const int highest = sharedNumbers() ? MaxTools : m_limits.of(kind);
    if (!ok || number < 1 || number > highest)
        return ToolKind::None;
    return kind;
}
