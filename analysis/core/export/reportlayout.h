#pragma once

#include <QVector>

#include <functional>

class QFont;
class QPainter;
class QString;
struct ReportData;

// Where an item of the report landed: page (0 for the first) and y in device pixels.
struct ReportPlace
{
    int page = -1;
    int y = -1;

    bool operator==(const ReportPlace &other) const
    {
        return page == other.page && y == other.y;
    }
};

// The positions the layout used, for callers that check them.
struct ReportPositions
{
    int pages = 0;
    QVector<ReportPlace> toolRows;       // top of each tool row
    ReportPlace toolTableEnd;            // bottom of the last tool row
    ReportPlace differenceHeader;        // top of the difference table's header row
    QVector<ReportPlace> differenceRows; // top of each difference row
    ReportPlace noteBaseline;            // baseline of the note heading
    bool complete = false;               // false when a new page could not be started
};

// The report's page layout: fixed device coordinates on an A4 page of
// 909 x 1286 pixels (110 dpi, no margins). Paints on whatever device the
// painter is open on; newPage must continue the painting on a fresh page
// (QPdfWriter::newPage, or a recorder's page counter in tests).
class ReportLayout
{
public:
    static constexpr int PageWidth = 909;
    static constexpr int PageHeight = 1286;
    static constexpr int Resolution = 110;

    using NewPage = std::function<bool()>;

    // Draws title, header, picture, information table, tool and difference
    // tables and the note. A table row that would reach the page bottom moves
    // to a new page that starts with a line at y 30 (the header is not
    // repeated); the note moves when less than 130 pixels are left.
    static ReportPositions paint(QPainter &painter, const ReportData &data, const NewPage &newPage);

    // Fonts that carry the Chinese texts: the headings' and the body's.
    static QFont headingFont(const QString &language, int pointSize);
    static QFont bodyFont(int pointSize);
    // base, or base with a Latin family first where text holds a character
    // that the Chinese font draws blank (the unit symbols ℃ and ℉).
    static QFont fontFor(const QFont &base, const QString &text);
};
