/*
 * Tests the tab bar widget: each test builds a new shown bar, optionally under a loaded
 * translation, then clicks its buttons or calls selectTabwidget and checks the selectTabIndex
 * signal and the underline pattern read through ShellProbe. init resets the global language to
 * Chinese before every test, and cleanup destroys the bar before the translator it may have been
 * built under. Data rows cover button texts per language, out-of-range indexes and the language
 * string that picks the buttons' font.
 */
#include "ttabwidget.h"

#include "cf.h"
#include "shellprobe.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <memory>

// The tab bar tells a click by the button's text, so clicks must resolve in
// every language, and it reports every selection, also of the marked tab.
class TestTabBar : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickMarksAndReports_data();
    void clickMarksAndReports();
    void selectByIndex_data();
    void selectByIndex();
    void secondClickReportsAgain();
    void buttonStyleByExactLanguage_data();
    void buttonStyleByExactLanguage();

private:
    // Finds a tab button by object name rather than by text, so the same lookup works in every
    // language; yields null if no child has that name.
    QPushButton *button(const char *name) const
    {
        return m_bar->findChild<QPushButton *>(QLatin1String(name));
    }
    // A shown tab bar, built under the translation of lang ("" for none).
    void makeBar(const QString &lang);

    std::unique_ptr<tTabwidget> m_bar;
    std::unique_ptr<QTranslator> m_translator;
};

void TestTabBar::init()
{
    *CF::GRTE_language() = QStringLiteral("中文简体");
}

void TestTabBar::cleanup()
{
    m_bar.reset();
    m_translator.reset(); // uninstalls itself
}

// An empty lang installs no translator, so the bar keeps its untranslated Chinese texts; otherwise
// "en" loads Main_en.qm from irvotranslation/main beside the test binary, and a failed load ends
// the test before any bar is built.
void TestTabBar::makeBar(const QString &lang)
{
    if (!lang.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QCoreApplication::applicationDirPath()
                                   + QStringLiteral("/irvotranslation/main/Main_%1.qm").arg(lang)));
        // Installed before the bar is constructed, so the texts checked later are those of a bar
        // built under this translation.
        QCoreApplication::installTranslator(m_translator.get());
    }
    m_bar = std::make_unique<tTabwidget>();
    m_bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_bar.get()));
}

void TestTabBar::clickMarksAndReports_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("underlines");

    // One underline character per tab for the first three tabs, '1' for the marked one: "010"
    // means the live tab; the settings tab has no underline, hence "000".
    QTest::newRow("library") << "" << "Archives" << "浏览档案" << 0 << "100";
    QTest::newRow("live") << "" << "ApowerMirror" << "实时投屏" << 1 << "010";
    QTest::newRow("analysis") << "" << "analyse" << "照片/影片分析" << 2 << "001";
    QTest::newRow("settings, no underline") << "" << "Setting" << "设置" << 3 << "000";
    QTest::newRow("en library") << "en" << "Archives" << "Browse Archive" << 0 << "100";
    QTest::newRow("en live") << "en" << "ApowerMirror" << "Live View" << 1 << "010";
    QTest::newRow("en analysis") << "en" << "analyse" << "Photo/Video Analysis" << 2 << "001";
    QTest::newRow("en settings") << "en" << "Setting" << "Settings" << 3 << "000";
    QTest::newRow("ru analysis") << "ru" << "analyse" << "Анализ фото/видео" << 2 << "001";
}

void TestTabBar::clickMarksAndReports()
{
    QFETCH(QString, lang);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, underlines);

    makeBar(lang);
    // A freshly built bar starts with the library tab marked, whatever the language.
    QCOMPARE(ShellProbe::underlines(m_bar.get()), QStringLiteral("100"));
    QPushButton *tab = this->button(qPrintable(button));
    QCOMPARE(tab->text(), text);

    // Created after the bar is built, so only the click's emission is counted.
    QSignalSpy reported(m_bar.get(), &tTabwidget::selectTabIndex);
    QTest::mouseClick(tab, Qt::LeftButton);
    QCOMPARE(reported.count(), 1);
    QCOMPARE(reported.at(0).at(0).toInt(), index);
    QCOMPARE(ShellProbe::underlines(m_bar.get()), underlines);
}

void TestTabBar::selectByIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("reported");
    QTest::addColumn<QString>("underlines");

    QTest::newRow("0") << 0 << true << "100";
    QTest::newRow("1") << 1 << true << "010";
    QTest::newRow("2") << 2 << true << "001";
    QTest::newRow("3") << 3 << true << "000";
    // Out of range: the live tab, marked before, stays marked.
    QTest::newRow("4") << 4 << false << "010";
    QTest::newRow("-1") << -1 << false << "010";
}

void TestTabBar::selectByIndex()
{
    QFETCH(int, index);
    QFETCH(bool, reported);
    QFETCH(QString, underlines);

    makeBar(QString());
    // Marks the live tab first, so an out-of-range index shows as "010" left unchanged instead of
    // the starting "100".
    m_bar->selectTabwidget(1);
    QSignalSpy spy(m_bar.get(), &tTabwidget::selectTabIndex);
    m_bar->selectTabwidget(index);
    QCOMPARE(spy.count(), reported ? 1 : 0);
    if (reported)
        QCOMPARE(spy.at(0).at(0).toInt(), index);
    QCOMPARE(ShellProbe::underlines(m_bar.get()), underlines);
}

void TestTabBar::secondClickReportsAgain()
{
    makeBar(QString());
    QSignalSpy spy(m_bar.get(), &tTabwidget::selectTabIndex);
    // Clicking the tab that is already marked still emits, so the two clicks and the call give
    // three signals, each carrying 0.
    QTest::mouseClick(button("Archives"), Qt::LeftButton); // marked already
    QTest::mouseClick(button("Archives"), Qt::LeftButton);
    m_bar->selectTabwidget(0);
    QCOMPARE(spy.count(), 3);
    for (const QList<QVariant> &arguments : qAsConst(spy))
        QCOMPARE(arguments.at(0).toInt(), 0);
    QCOMPARE(ShellProbe::underlines(m_bar.get()), QStringLiteral("100"));
}

void TestTabBar::buttonStyleByExactLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");

    // Arial is expected only for the exact string "Russian"; a lowercase "russian" or a trailing
    // space falls back to PingFang SC, like English and Chinese.
    QTest::newRow("Russian") << "Russian" << "font-family:Arial;";
    QTest::newRow("russian") << "russian" << "font-family:PingFang SC;";
    QTest::newRow("Russian with more") << "Russian " << "font-family:PingFang SC;";
    QTest::newRow("English") << "English" << "font-family:PingFang SC;";
    QTest::newRow("Chinese") << "中文简体" << "font-family:PingFang SC;";
}

void TestTabBar::buttonStyleByExactLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, family);

    *CF::GRTE_language() = language;
    makeBar(QString());
    // All four buttons must carry the font family together with the 18px size and white text.
    for (const char *name : {"Archives", "ApowerMirror", "analyse", "Setting"}) {
        const QString style = button(name)->styleSheet();
        QVERIFY2(style.contains(family), qPrintable(style));
        QVERIFY(style.contains(QLatin1String("font-size:18px;")));
        QVERIFY(style.contains(QLatin1String("color:#FFFFFF;")));
    }
}

QTEST_MAIN(TestTabBar)
#include "tst_tabbar.moc"
