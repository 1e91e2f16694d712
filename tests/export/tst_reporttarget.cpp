/*
 * Tests how ReportTarget turns a name and filter returned by a file dialog into an export kind and
 * a final path. The extension in the name wins over the filter, and is matched case-insensitively;
 * ".PDF" is searched for before ".CSV". Without either extension the filter decides, defaulting to
 * PDF, and the matching extension is appended.
 */
#include "reporttarget.h"

#include <QTest>

// Registers the enum so that addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(ReportTarget::Kind)

class TestReportTarget : public QObject
{
    Q_OBJECT

private slots:
    void dialogFilterNamesTheModel();
    void choose_data();
    void choose();
};

void TestReportTarget::dialogFilterNamesTheModel()
{
    // Two filters separated by ";;": PDF first, then CSV.
    QCOMPARE(ReportTarget::dialogFilter(), QStringLiteral("IrvoQuen (*.PDF);;IrvoQuen (*.CSV)"));
}

void TestReportTarget::choose_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<ReportTarget::Kind>("kind");
    QTest::addColumn<QString>("path");

    const QString pdf = QStringLiteral("IrvoQuen (*.PDF)");
    const QString csv = QStringLiteral("IrvoQuen (*.CSV)");
    // An empty name from a cancelled dialog gives None and an empty path.
    QTest::newRow("cancelled") << "" << pdf << ReportTarget::None << "";
    QTest::newRow("PDF") << "/r/a.PDF" << pdf << ReportTarget::Pdf << "/r/a.PDF";
    QTest::newRow("CSV") << "/r/a.CSV" << pdf << ReportTarget::Csv << "/r/a.CSV";
    QTest::newRow("lower-case pdf") << "/r/a.pdf" << csv << ReportTarget::Pdf << "/r/a.pdf";
    QTest::newRow("lower-case csv") << "/r/a.csv" << pdf << ReportTarget::Csv << "/r/a.csv";
    QTest::newRow("mixed-case Pdf") << "/r/a.Pdf" << csv << ReportTarget::Pdf << "/r/a.Pdf";
    QTest::newRow("no extension, PDF filter") << "/r/a" << pdf << ReportTarget::Pdf << "/r/a.PDF";
    QTest::newRow("no extension, CSV filter") << "/r/a" << csv << ReportTarget::Csv << "/r/a.CSV";
    // With an empty filter the choice falls back to PDF.
    QTest::newRow("no filter reported") << "/r/a" << "" << ReportTarget::Pdf << "/r/a.PDF";
    // The dot in the folder name "v1.2" is not taken as an extension, so the CSV filter appends
    // ".CSV".
    QTest::newRow("dotted folder") << "/r/v1.2/a" << csv << ReportTarget::Csv << "/r/v1.2/a.CSV";
    // ".txt" is kept, and ".PDF" is appended after it.
    QTest::newRow("other extension") << "/r/a.txt" << pdf << ReportTarget::Pdf << "/r/a.txt.PDF";
    // ".PDF" anywhere is looked for first, whatever the last extension.
    QTest::newRow(".PDF inside") << "/r/a.PDF.bak" << csv << ReportTarget::Pdf << "/r/a.PDF.bak";
    QTest::newRow(".PDF before .CSV") << "/r/a.PDF.CSV.x" << csv << ReportTarget::Pdf
                                      << "/r/a.PDF.CSV.x";
    QTest::newRow(".CSV inside") << "/r/a.CSV.old" << pdf << ReportTarget::Csv << "/r/a.CSV.old";
    // A name ending in a slash names no file and gives None.
    QTest::newRow("folder") << "/r/" << pdf << ReportTarget::None << "";
}

void TestReportTarget::choose()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QFETCH(ReportTarget::Kind, kind);
    QFETCH(QString, path);

    const ReportTarget::Choice choice = ReportTarget::choose(name, filter);
    QCOMPARE(choice.kind, kind);
    QCOMPARE(choice.path, path);
}

QTEST_GUILESS_MAIN(TestReportTarget)
#include "tst_reporttarget.moc"
