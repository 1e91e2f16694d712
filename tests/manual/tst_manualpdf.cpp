#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// The build makes both software manuals beside the program, under the names
// the settings page opens.
class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    void besideTheProgram_data();
    void besideTheProgram();
    void readsAsText_data();
    void readsAsText();

private:
    static void manuals();
};

void TestManualPdf::manuals()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("font");
    // Headings, and the last words, which a cut document would lose.
    QTest::addColumn<QStringList>("texts");

    QTest::newRow("English") << "Software Manuals.pdf" << "DejaVuSans"
                             << QStringList{"Calorix Software Manual", "The four pages", "The analysis window",
                                            "Colour-scale modes", "Measurement tools and differences",
                                            "Saving and reports", "The library's file operations",
                                            "Cameras and their disks on Linux",
                                            "copy them into a PC folder to keep them."};
    QTest::newRow("Chinese") << "软件手册.pdf" << "WenQuanYi"
                             << QStringList{"Calorix 软件手册", "四个页面", "分析窗口", "色条模式", "测温工具与对比",
                                            "保存与报告", "图库的文件操作", "Linux 下的相机与相机磁盘",
                                            "请把它们复制到电脑文件夹中。"};
}

void TestManualPdf::besideTheProgram_data()
{
    manuals();
}

void TestManualPdf::besideTheProgram()
{
    QFETCH(QString, name);
    QFETCH(QString, font);

    QFile file(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-1."));
    QVERIFY(pdf.trimmed().endsWith("%%EOF"));
    // Page objects, not the page tree ("/Type /Pages").
    int pages = 0;
    const QByteArray page("/Type /Page");
    for (int at = pdf.indexOf(page); at >= 0; at = pdf.indexOf(page, at + 1)) {
        if (pdf.mid(at + page.size(), 1) != "s")
            ++pages;
    }
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // The glyphs travel with the file: a reader needs no font of its own.
    QVERIFY(pdf.contains("/FontFile2"));
    QVERIFY(pdf.contains(font.toLatin1()));
}

void TestManualPdf::readsAsText_data()
{
    manuals();
}

// Text, not pictures of text: the headings and the end come back out of the
// PDF.
void TestManualPdf::readsAsText()
{
    QFETCH(QString, name);
    QFETCH(QStringList, texts);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                              QCoreApplication::applicationDirPath() + QLatin1Char('/') + name,
                              QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    // NFKC: the Latin font sets "ff" and "fi" as ligatures. A line ends
    // between two words (a blank) or between two Chinese characters (none).
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    QString joined = text;
    QString spaced = text;
    joined.remove(QLatin1Char('\n'));
    spaced.replace(QLatin1Char('\n'), QLatin1Char(' '));
    for (const QString &expected : texts)
        QVERIFY2(joined.contains(expected) || spaced.contains(expected), qPrintable(expected));
}

QTEST_GUILESS_MAIN(TestManualPdf)
#include "tst_manualpdf.moc"
