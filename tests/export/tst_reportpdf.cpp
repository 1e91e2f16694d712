/*
 * Writes reports with ReportPdf::write into a fresh temporary folder and reads them back with the
 * poppler command-line tools. pdfinfo checks the page count and size, pdftotext checks the
 * embedded text, and pdftoppm renders the page for pixel checks on the picture. Failure tests
 * check that nothing new is left beside the target and that an existing file keeps its content.
 * The tools must be on the PATH; when one is missing or fails, ok stays false and the calling
 * check fails.
 */
#include "filesizelimit.h"
#include "reportfixture.h"
#include "reportpdf.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Runs a poppler tool and returns its standard output; fails the test on error.
QByteArray poppler(const QString &tool, const QStringList &arguments, bool *ok)
{
    *ok = false;
    // Searches the PATH. When the tool is not found, the function returns with ok still false.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found: install poppler-utils", qPrintable(tool));
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // Waits up to 30 seconds. A timeout or a non-zero exit code counts as failure, and the tool's
    // error output is logged.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    *ok = true;
    return process.readAllStandardOutput();
}

} // namespace

class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void reportReadsBack();
    void longReportHasTwoPages();
    void failureLeavesNoReport_data();
    void failureLeavesNoReport();
    void fullDiskKeepsOldReport();

private:
    // Replaced in init() before each test, so every test starts with an empty folder.
    std::unique_ptr<QTemporaryDir> dir;
    QString file(const QString &name) const { return dir->filePath(name); }
    QStringList entries() const
    {
        return QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }
};

void TestReportPdf::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void TestReportPdf::reportReadsBack()
{
    const QString path = file(QStringLiteral("report.pdf"));
    QString error;
    QVERIFY2(ReportPdf::write(path, reportFixture(3, 1), &error), qPrintable(error));

    bool ok = false;
    const QString info = QString::fromUtf8(poppler("pdfinfo", {path}, &ok));
    QVERIFY(ok);
    // The page count line must read exactly one page, and the size line must name A4.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

    const QString text = QString::fromUtf8(poppler("pdftotext", {path, "-"}, &ok));
    QVERIFY(ok);
    // The Chinese texts come out as text: their glyphs are in the embedded font.
    const QStringList expected = {
        "测试报告", "文件名称:", "IR_20240105_0001.jpg", "QR-7731", "2024-01-05 10:20:30",
        "2024-02-01 08:00:00", "25.3℃", "0.95", "分析对象", "P1", "31.5 ℃", "P3", "23.8 ℃",
        "对比对象", "D1", "-1.0 ℃", "备注", "Pump bearing, check again in March"};
    for (const QString &fragment : expected)
        QVERIFY2(text.contains(fragment), qPrintable(fragment + "\n---\n" + text));

    // The page at 110 dpi: the picture (red) fills 35..611 x 335..767.
    poppler("pdftoppm", {"-r", "110", "-png", "-singlefile", path, file("page")}, &ok);
    QVERIFY(ok);
    // -singlefile writes page.png without a page number, into the same temporary folder.
    const QImage page(file(QStringLiteral("page.png")));
    QVERIFY(!page.isNull());
    // A4 at 110 dpi comes to 909 × 1286 pixels, the same page size the layout tests use. One pixel
    // of rounding is allowed.
    QVERIFY2(qAbs(page.width() - 909) <= 1 && qAbs(page.height() - 1286) <= 1,
             qPrintable(QString("%1 x %2").arg(page.width()).arg(page.height())));
    // Points near the top-left, the middle and the bottom-right of the picture area must be red,
    // like the fixture's fill.
    for (const QPoint &p : {QPoint(40, 340), QPoint(323, 551), QPoint(605, 760)}) {
        const QColor c = page.pixelColor(p);
        QVERIFY2(c.red() > 150 && c.green() < 80 && c.blue() < 80,
                 qPrintable(QString("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c.name())));
    }
    // x 20 lies in the page margin, left of the picture's left edge at 35.
    QCOMPARE(page.pixelColor(20, 600), QColor(Qt::white));
    // Only the report and the rendered page may remain, so the write leaves no other file behind.
    QCOMPARE(entries(), (QStringList{"page.png", "report.pdf"}));
}

void TestReportPdf::longReportHasTwoPages()
{
    const QString path = file(QStringLiteral("long.PDF"));
    QVERIFY(ReportPdf::write(path, reportFixture(12, 6)));

    bool ok = false;
    const QString info = QString::fromUtf8(poppler("pdfinfo", {path}, &ok));
    QVERIFY(ok);
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    const QString second =
        QString::fromUtf8(poppler("pdftotext", {"-f", "2", "-l", "2", path, "-"}, &ok));
    QVERIFY(ok);
    // Page 2 holds the twelfth tool row, all six differences and the note heading, while P11 stays
    // on page 1.
    for (const char *fragment : {"P12", "D1", "D6", "备注"})
        QVERIFY2(second.contains(QString::fromUtf8(fragment)), fragment);
    QVERIFY(!second.contains(QStringLiteral("P11")));
}

void TestReportPdf::failureLeavesNoReport_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("folder missing") << "missing/report.PDF";
    QTest::newRow("parent is a file") << "plain.txt/report.PDF";
}

void TestReportPdf::failureLeavesNoReport()
{
    QFETCH(QString, target);
    // Prepares a folder and an empty plain file for the targets in the data: a folder as the
    // target, a missing parent, and a file used as a parent.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("folder")));
    QFile plain(file(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QString error;
    QVERIFY(!ReportPdf::write(file(target), reportFixture(1, 0), &error));
    QVERIFY(!error.isEmpty());
    // A failed write must report an error and add nothing, neither beside the target nor inside
    // the folder.
    QCOMPARE(entries(), (QStringList{"folder", "plain.txt"}));
    QVERIFY(QDir(file(QStringLiteral("folder"))).isEmpty());
}

void TestReportPdf::fullDiskKeepsOldReport()
{
    const QString path = file(QStringLiteral("report.PDF"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("%PDF old report");
    old.close();

    {
        // The limit is held only inside this block, so the old file is read back after it ends.
        FileSizeLimit limit(16 * 1024);
        QVERIFY(limit.active);
        QVERIFY(!ReportPdf::write(path, reportFixture(3, 1)));
    }
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("%PDF old report"));
    // The old report keeps its content, and no other file is left in the folder.
    QCOMPARE(entries(), QStringList{"report.PDF"});
}

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
