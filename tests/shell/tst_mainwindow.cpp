/*
 * Exercises the main window Calorix as a whole: its first start in an empty home, the four pages
 * of its form, the translation files it loads for each stored language, and how tab buttons and
 * the connection signal choose the shown page. init gives each test a fresh home, and the test
 * then builds its own window into m_window. cleanup destroys that window and restores the
 * application font, because a Russian language setting switches the whole application to Arial.
 * ShellProbe reads the stored settings and finds the stack and pages. loadedTranslations learns
 * which files were loaded from the window's QTranslator children.
 */
#include "calorix.h"
#include "ttabwidget.h"

#include "shellprobe.h"
#include "testenvironment.h"

#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

// The main window's start: settings first, then the translator, then the form.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void firstStart();
    void formHasFourPagesInTabOrder();
    void translatorByLanguageSetting_data();
    void translatorByLanguageSetting();
    void tabShowsItsPage_data();
    void tabShowsItsPage();
    void connectionEventShowsItsPage_data();
    void connectionEventShowsItsPage();

private:
    // Files the window's translators loaded, program's and Qt's.
    static QStringList loadedTranslations(QObject *window);

    // The application font before any window existed. cleanup puts it back so that a row that
    // switched to Arial does not carry over into the next test. firstStart and the translator rows
    // compare against it.
    QFont m_applicationFont;
    // Reset in cleanup, before the font is restored, so each test builds and ends with its own
    // window.
    std::unique_ptr<Calorix> m_window;
};

void TestMainWindow::initTestCase()
{
    // Taken once, before any Calorix constructor could have touched the font.
    m_applicationFont = QApplication::font();
}

void TestMainWindow::init()
{
    // A window built after this starts from no stored settings, unless the test writes one first
    // as translatorByLanguageSetting does.
    TestEnvironment::useFreshHome();
}

void TestMainWindow::cleanup()
{
    // Destroying the window ends every test the same way. The font is restored afterwards because
    // building a window with a Russian setting sets Arial for the whole application.
    m_window.reset();
    QApplication::setFont(m_applicationFont);
}

QStringList TestMainWindow::loadedTranslations(QObject *window)
{
    QStringList files;
    // findChildren searches recursively, so a translator counts wherever it sits under the window,
    // but only if the window is among its ancestors.
    const QList<QTranslator *> translators = window->findChildren<QTranslator *>();
    for (QTranslator *translator : translators) {
        // A translator with an empty file path has loaded nothing and is left out. Only the file
        // name is kept, so the list does not depend on where the files are installed.
        if (!translator->filePath().isEmpty())
            files << QFileInfo(translator->filePath()).fileName();
    }
    // Sorted so the result does not depend on the order in which the window creates its
    // translators. Tests sort their expected lists the same way.
    files.sort();
    return files;
}

void TestMainWindow::firstStart()
{
    // Building the window alone must write the defaults and create the user folder; nothing else
    // runs before the checks.
    m_window = std::make_unique<Calorix>();

    const QString documents = TestEnvironment::documentsFolder();
    // Both folder settings default to this path. For example, with documents at /home/t/Documents
    // it is /home/t/Documents/Calorix/Users Files.
    const QString userFolder = documents + QStringLiteral("/Calorix/Users Files");
    QVERIFY(QFileInfo(userFolder).isDir());

    // Exactly these six keys, so an extra or missing key fails the comparison.
    QCOMPARE(ShellProbe::storedKeys(),
             QStringList({"PDFPath", "UnitDistence", "UnitTemp", "folderPath", "language", "pdfExcel"}));
    QCOMPARE(ShellProbe::storedSetting("UnitTemp"), QStringLiteral("℃"));
    QCOMPARE(ShellProbe::storedSetting("UnitDistence"), QStringLiteral("m"));
    QCOMPARE(ShellProbe::storedSetting("pdfExcel"), QStringLiteral("PDF 1"));
    QCOMPARE(ShellProbe::storedSetting("language"), QStringLiteral("中文简体"));
    QCOMPARE(ShellProbe::storedSetting("folderPath"), userFolder);
    QCOMPARE(ShellProbe::storedSetting("PDFPath"), userFolder);

    QCOMPARE(m_window->windowTitle(), QStringLiteral("Calorix PC Software v1.1.7"));
    // The library page, index 0, is shown first.
    QCOMPARE(ShellProbe::stack(m_window.get())->currentIndex(), 0);
    QCOMPARE(ShellProbe::underlines(ShellProbe::page(m_window.get(), "IrvoMenu")), QStringLiteral("100"));
    // With the default Chinese setting, the application font is left exactly as it was.
    QCOMPARE(QApplication::font(), m_applicationFont);
    QCOMPARE(m_window->size(), QSize(1280, 800));

    // No program translation for Chinese, the texts' own language.
    QVERIFY(!loadedTranslations(m_window.get()).contains(QStringLiteral("Main_zh.qm")));
    // The Archives button keeps its Chinese source text because no program translation was loaded.
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("Archives"))->text(), QStringLiteral("浏览档案"));

    // An icon that failed to load reports no sizes, so a 32×32 entry shows that the icon resource
    // was found.
    const QList<QSize> iconSizes = m_window->windowIcon().availableSizes();
    QVERIFY2(iconSizes.contains(QSize(32, 32)), "the window icon did not load");
}

void TestMainWindow::formHasFourPagesInTabOrder()
{
    m_window = std::make_unique<Calorix>();
    QStackedWidget *stack = ShellProbe::stack(m_window.get());
    // Exactly four pages. Tab clicks and connection events switch pages by index, so this order is
    // what tabShowsItsPage and connectionEventShowsItsPage rely on.
    QCOMPARE(stack->count(), 4);
    // Each row pairs the object name and the class name of the page at that stack index. page_3 is
    // a plain QWidget that hosts the analysis windows.
    const char *pages[][2] = {
        {"page_1", "ImageSys"}, {"page_2", "ApowerMirror"}, {"page_3", "QWidget"}, {"page_4", "Setting"},
    };
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(stack->widget(i)->objectName(), QLatin1String(pages[i][0]));
        // QCOMPARE on two const char* values compares their text, not their addresses.
        QCOMPARE(stack->widget(i)->metaObject()->className(), pages[i][1]);
    }
    QWidget *bar = ShellProbe::page(m_window.get(), "IrvoMenu");
    QVERIFY(qobject_cast<tTabwidget *>(bar));
    // Equal minimum and maximum heights fix the tab bar at 51 pixels, so the layout cannot stretch
    // or squeeze it.
    QCOMPARE(bar->minimumHeight(), 51);
    QCOMPARE(bar->maximumHeight(), 51);

    // The analysis windows go into xxxxx, inside the host page's layout.
    QWidget *host = ShellProbe::page(m_window.get(), "page_3");
    // qobject_cast gives null for any other layout type, and the next check turns that into a
    // failure instead of a crash.
    auto *outer = qobject_cast<QVBoxLayout *>(host->layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("verticalLayout_2"));
    // A single item: the nested layout xxxxx. Nothing may be added straight into verticalLayout_2.
    QCOMPARE(outer->count(), 1);
    QCOMPARE(outer->itemAt(0)->layout()->objectName(), QStringLiteral("xxxxx"));
}

void TestMainWindow::translatorByLanguageSetting_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("program"); // translation file, "" for none
    QTest::addColumn<QString>("qt");      // Qt's own translation file
    QTest::addColumn<QString>("settingsTab");
    // Whether the application font family must become Arial. Only the Russian row expects it.
    QTest::addColumn<bool>("arial");

    // A substring test: anything around the language name still selects it.
    QTest::newRow("xEnglishx") << "xEnglishx" << "Main_en.qm" << "qtbase_en.qm" << "Settings" << false;
    QTest::newRow("German") << "German" << "Main_de.qm" << "qtbase_de.qm" << "Einstellungen" << false;
    QTest::newRow("French") << "French" << "Main_fr.qm" << "qtbase_fr.qm" << "Paramètres" << false;
    QTest::newRow("Russian") << "Russian" << "Main_ru.qm" << "qtbase_ru.qm" << "Настройки" << true;
    QTest::newRow("Spanish") << "Spanish" << "Main_es.qm" << "qtbase_es.qm" << "Ajustes" << false;
    // Letter case counts: no language found means Chinese.
    QTest::newRow("russian") << "russian" << "" << "qtbase_zh_CN.qm" << "设置" << false;
    // Any text that matches no language falls back to Chinese: no program translation, and only
    // Qt's zh_CN file.
    QTest::newRow("unknown") << "Klingon" << "" << "qtbase_zh_CN.qm" << "设置" << false;
    // The default stored text loads no program translation either, since the form's source texts
    // are already Chinese.
    QTest::newRow("Chinese") << "中文简体" << "" << "qtbase_zh_CN.qm" << "设置" << false;
}

void TestMainWindow::translatorByLanguageSetting()
{
    QFETCH(QString, language);
    QFETCH(QString, program);
    QFETCH(QString, qt);
    QFETCH(QString, settingsTab);
    QFETCH(bool, arial);

    // Written before construction, because the window picks its translators while it is being
    // built.
    ShellProbe::writeSetting(QStringLiteral("language"), language);
    m_window = std::make_unique<Calorix>();

    QStringList expected;
    // An empty program column means that no program translation is expected.
    if (!program.isEmpty())
        expected << program;
    // Qt's translations come from a package that a bare build machine may lack.
    if (QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QLatin1Char('/') + qt))
        expected << qt;
    // Sorted the same way as the result of loadedTranslations.
    expected.sort();
    QCOMPARE(loadedTranslations(m_window.get()), expected);

    // The translator was in place before the form was built.
    QCOMPARE(m_window->findChild<QPushButton *>(QStringLiteral("Setting"))->text(), settingsTab);
    // Compares two bools: Arial must be set exactly when the row says so, for example true for
    // Russian and false for German.
    QCOMPARE(QApplication::font().family() == QLatin1String("Arial"), arial);
    // Rows without Arial must leave the whole font untouched, not just its family.
    if (!arial)
        QCOMPARE(QApplication::font(), m_applicationFont);
}

void TestMainWindow::tabShowsItsPage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("index");

    QTest::newRow("library") << "Archives" << 0;
    QTest::newRow("live") << "ApowerMirror" << 1;
    QTest::newRow("analysis") << "analyse" << 2;
    QTest::newRow("settings") << "Setting" << 3;
}

void TestMainWindow::tabShowsItsPage()
{
    QFETCH(QString, button);
    QFETCH(int, index);

    m_window = std::make_unique<Calorix>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QStackedWidget *stack = ShellProbe::stack(m_window.get());
    // Starts on a page other than the target, so a click that does nothing fails. Row "live"
    // (index 1) starts on 2; every other row starts on 1.
    stack->setCurrentIndex(index == 1 ? 2 : 1);

    // findChild looks up the button by object name anywhere under the window.
    QTest::mouseClick(m_window->findChild<QPushButton *>(button), Qt::LeftButton);
    // Checked right after the click, so the page switch must happen synchronously.
    QCOMPARE(stack->currentIndex(), index);
}

void TestMainWindow::connectionEventShowsItsPage_data()
{
    // Passed to USBStrongDiskSingnal as a qint8.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");

    // A camera's video arriving shows the live page, its disk the library;
    // a removed volume leaves the page as it is.
    QTest::newRow("video") << 2 << 1;
    QTest::newRow("disk") << 1 << 0;
    QTest::newRow("removed") << 0 << 3;
}

void TestMainWindow::connectionEventShowsItsPage()
{
    QFETCH(int, kind);
    QFETCH(int, index);

    m_window = std::make_unique<Calorix>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QStackedWidget *stack = ShellProbe::stack(m_window.get());
    // The settings page is no row's target except "removed", which expects it to stay shown.
    stack->setCurrentIndex(3);

    // Emitted from outside the window; the model argument is the same in every row.
    emit m_window->USBStrongDiskSingnal(qint8(kind), QStringLiteral("IrvoQuen"));
    // The routing is queued: nothing changes before the event loop runs.
    QCOMPARE(stack->currentIndex(), 3);
    // QTRY_COMPARE runs the event loop until the comparison holds or its default timeout of 5 s
    // ends. For "removed", both checks see 3.
    QTRY_COMPARE(stack->currentIndex(), index);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
