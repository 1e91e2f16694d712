/*
 * Tests ManualMarkup::parse, which turns manual source text into blocks (title, sections,
 * paragraphs and list items), each with the line it starts on and its joined text, and also
 * returns errors prefixed with their line numbers. It also tests ManualMarkup::spans, which splits
 * text at ** marks into alternating plain and bold pieces. The helpers flatten a document into one
 * string or into an outline, so each case needs only one comparison, and the last test loads both
 * manual sources to check that they parse without errors and have the same structure.
 */
#include "manualmarkup.h"

#include <QFile>
#include <QTest>

using ManualMarkup::Kind;

namespace {

QString describe(const ManualMarkup::Document &doc)
{
    // The array is indexed by the numeric value of block.kind, so the names must keep the order of
    // Kind's values.
    static const char *const names[] = {"title", "section", "subsection", "paragraph", "item"};
    QStringList parts;
    for (const ManualMarkup::Block &block : doc.blocks)
        parts << QStringLiteral("%1@%2:%3").arg(QLatin1String(names[int(block.kind)])).arg(block.line).arg(block.text);
    return parts.join(QLatin1Char('|'));
}

ManualMarkup::Document load(const char *name)
{
    // An unreadable file gives an empty Document with no errors, so in bothManualsAreSoundAndAlike
    // it fails the outline size check, not the error checks.
    QFile file(QStringLiteral(CALORIX_MANUAL_SOURCES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ManualMarkup::parse(QString::fromUtf8(file.readAll()));
}

// Each heading with the number of list items up to the next heading.
QStringList outline(const ManualMarkup::Document &doc)
{
    // Only structure counts, so translated text can differ: a section with two items followed by a
    // subsection with none gives {"##--", "###"}. The title and paragraphs add nothing, and items
    // before the first heading are dropped.
    QStringList lines;
    for (const ManualMarkup::Block &block : doc.blocks) {
        if (block.kind == Kind::Section || block.kind == Kind::Subsection)
            lines << QString(block.kind == Kind::Section ? QStringLiteral("##") : QStringLiteral("###"));
        else if (block.kind == Kind::Item && !lines.isEmpty())
            lines.last() += QLatin1Char('-');
    }
    return lines;
}

} // namespace

class TestManualMarkup : public QObject
{
    Q_OBJECT

private slots:
    void blocks_data();
    void blocks();
    void errors_data();
    void errors();
    void boldSpans();
    void bothManualsAreSoundAndAlike();
};

void TestManualMarkup::blocks_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("blocks");

    QTest::newRow("headings") << "# T\n## S\n### U\n" << "title@1:T|section@2:S|subsection@3:U";
    // Joined lines get one blank and lose their trailing blanks, and a paragraph's line number is
    // the line of its first line.
    QTest::newRow("paragraph lines join with a blank")
        << "# T\n\nOne\ntwo  \n\nThree\n" << "title@1:T|paragraph@3:One two|paragraph@6:Three";
    // When a Chinese character or mark sits at the join, no blank is put in, even if the next line
    // is Latin.
    QTest::newRow("Chinese lines join without one")
        << "# T\n第一行\n第二行，\nand more\n" << "title@1:T|paragraph@2:第一行第二行，and more";
    // An indented line continues the open item, and a blank line between items does not end the
    // list.
    QTest::newRow("items, continued when indented")
        << "# T\n- one\n  more\n- two\n\n- three\n" << "title@1:T|item@2:one more|item@4:two|item@6:three";
    QTest::newRow("a heading ends a paragraph") << "# T\ntext\n## S\ntext\n"
                                                 << "title@1:T|paragraph@2:text|section@3:S|paragraph@4:text";
    QTest::newRow("a paragraph after a list") << "# T\n- one\n\ntext\n" << "title@1:T|item@2:one|paragraph@4:text";
    // A carriage return before the line end is not kept in the text.
    QTest::newRow("CRLF line ends") << "# T\r\n- a\r\n" << "title@1:T|item@2:a";
}

void TestManualMarkup::blocks()
{
    QFETCH(QString, source);
    QFETCH(QString, blocks);

    const ManualMarkup::Document doc = ManualMarkup::parse(source);
    QCOMPARE(doc.errors, QStringList());
    QCOMPARE(describe(doc), blocks);
}

void TestManualMarkup::errors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("empty") << "" << QStringList{"line 1: the manual starts with its title, \"# \" and the text"};
    QTest::newRow("no title first")
        << "text\n# T\n"
        << QStringList{"line 1: the manual starts with its title, \"# \" and the text",
                       "line 2: the title must come first, and only once"};
    QTest::newRow("two titles") << "# T\n# U\n" << QStringList{"line 2: the title must come first, and only once"};
    QTest::newRow("fourth level") << "# T\n#### x\n"
                                  << QStringList{"line 2: a heading is \"# \", \"## \" or \"### \" and its text"};
    QTest::newRow("no blank after the marks") << "# T\n##x\n"
                                              << QStringList{"line 2: a heading is \"# \", \"## \" or \"### \" and its text"};
    QTest::newRow("unmatched bold") << "# T\n\n- a **b\n  c\n" << QStringList{"line 3: a ** mark has no partner"};
    QTest::newRow("indented line without an item")
        << "# T\n\n  text\n" << QStringList{"line 3: an indented line continues a list item, and none is open"};
}

void TestManualMarkup::errors()
{
    QFETCH(QString, source);
    QFETCH(QStringList, errors);

    QCOMPARE(ManualMarkup::parse(source).errors, errors);
}

void TestManualMarkup::boldSpans()
{
    const QVector<ManualMarkup::Span> spans = ManualMarkup::spans(QStringLiteral("Click **Save** or **另存**."));
    // Spans alternate, starting with plain text, so odd indexes are bold; in "****" both pieces
    // are empty, and the empty list shows empty spans are dropped.
    QCOMPARE(spans.size(), 5);
    const QStringList texts{"Click ", "Save", " or ", "另存", "."};
    for (int i = 0; i < spans.size(); ++i) {
        QCOMPARE(spans.at(i).text, texts.at(i));
        QCOMPARE(spans.at(i).bold, i % 2 == 1);
    }
    QVERIFY(ManualMarkup::spans(QStringLiteral("****")).isEmpty());
}

// The two languages tell the same: the same headings in the same order, each
// with as many list items.
void TestManualMarkup::bothManualsAreSoundAndAlike()
{
    const ManualMarkup::Document english = load("manual_en.txt");
    const ManualMarkup::Document chinese = load("manual_zh.txt");
    QCOMPARE(english.errors, QStringList());
    QCOMPARE(chinese.errors, QStringList());
    QVERIFY(outline(english).size() > 10);
    QCOMPARE(outline(chinese), outline(english));
}

QTEST_GUILESS_MAIN(TestManualMarkup)
#include "tst_manualmarkup.moc"
