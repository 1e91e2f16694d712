/*
 * Runs the settings page. Each row's button group opens a chooser, and a choice is shown in the
 * row and written through CF's setters; some choices are also announced by SignalsChangeConfig
 * with a code for what changed. Dialogs and the desktop opener are replaceable objects, and the
 * manual's folder can be set, so tests can drive the page without real windows. loadSettingValues
 * fills the rows from CF's stored values and runs again after each retranslation. A language
 * choice is stored at once but takes effect only at the next start.
 */
#include "setting.h"
#include "ui_setting.h"

#include "cf.h"
#include "desktopopener.h"
#include "languagefiles.h"
#include "settingdialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>

namespace {

QString nameStyle(const char *family, const char *align)
{
    // One stylesheet serves captions and values alike. Only the font family and the alignment
    // vary; the grey text, the 43px line height and the light background are shared.
    return QStringLiteral("font-size: 18px;\n"
                          "font-family: %1;\n"
                          "font-weight: 500;\n"
                          "color: #999999;\n"
                          "line-height: 43px;\n"
                          "text-align: %2;\n"
                          "border-left: 20px solid rgb(248,248,248);\n"
                          "background-color: #F8F8F8;")
        .arg(QLatin1String(family), QLatin1String(align));
}

// The language dialog's items, one table per language of the texts around
// it: the native name, then the name in that language.
const char *const LanguageItems[6][6] = {
    {"中文简体(中文简体)", "English(英文)", "Deutsch(德语)", "Français(法语)", "Русский(俄语)", "Español(西班牙语)"},
    {"中文简体(Simplified Chinese)", "English(English)", "Deutsch(German)", "Français(French)", "Русский(Russian)",
     "Español(Spanish)"},
    {"中文简体(Chinesisch)", "English(Englisch)", "Deutsch(Deutsch)", "Français(Französisch)", "Русский(Russisch)",
     "Español(Spanish)"},
    {"中文简体(Chinois simplifié)", "English(Anglais)", "Deutsch(Allemand)", "Français(Français)", "Русский(Russe)",
     "Español(Espagnol)"},
    {"中文简体(Упрощенный китайский)", "English(Английский)", "Deutsch(Немецкий)", "Français(французский)",
     "Русский(Русский)", "Español(испанский)"},
    {"中文简体(Chino simplificado)", "English(Inglés)", "Deutsch(Alemán)", "Français(Francés)", "Русский(Ruso)",
     "Español(Español)"},
};

// A language by its native name: the value stored for it, and the notice
// that the change waits for a restart, in that language (untranslated).
struct LanguageChoice
{
    // Matched against a dialog item by containment, and shown as the row's value.
    const char *nativeName;
    // The text stored through CF::SRTE_language and compared exactly by loadSettingValues and
    // isRussian.
    const char *value;
    const char *noticeTitle;
    const char *noticeText;
};

// This table is in the column order of LanguageItems, and languageGClickResponse relies on that
// when it uses a table index as the current item.
const LanguageChoice LanguageChoices[] = {
    {"中文简体", "Chinese", "语言(Language)", "重启软件生效!"},
    {"English", "English", "Language(语言)", "Restart the software to take effect!"},
    {"Deutsch", "German", "Sprache(语言)", "Inkrafttreten nach Neustart!"},
    {"Français", "French", "Langue(语言)", "redémarrez le logiciel pour qu'il prenne effet!"},
    {"Русский", "Russian", "Язык(语言)", "Перезапустите ПО!"},
    {"Español", "Spanish", "Idioma(语言)", "¡Reiniciar software para que surta efecto!"},
};

bool isRussian()
{
    // The comparison is exact: only the stored value "Russian" switches the page to Arial.
    return *CF::GRTE_language() == QLatin1String("Russian");
}

} // namespace

// These are built once at start-up; each Ru variant differs from its partner only by the Arial
// family.
const QString settingNameStyle = nameStyle("PingFang SC", "left");
const QString settingNameStyleRu = nameStyle("Arial", "left");
const QString settingValueStyle = nameStyle("PingFang SC", "right");
const QString settingValueStyleRu = nameStyle("Arial", "right");

Setting::Setting(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Setting)
    , dialogs(std::make_unique<SettingDialogs>())
    , manualFolder(QCoreApplication::applicationDirPath())
{
    // The opener and its answer callback are in place before any button can ask for the manual.
    setDesktop(std::make_unique<XdgDesktopOpener>());
    ui->setupUi(this);
    // Each slot ignores the button id it receives. The values are loaded last, after setupUi has
    // made the widgets.
    connect(ui->AboutG, SIGNAL(buttonClicked(int)), this, SLOT(AboutGClickResponse(int)));
    connect(ui->distenceUnitG, SIGNAL(buttonClicked(int)), this, SLOT(distenceUnitGClickResponse(int)));
    connect(ui->PDFPathG, SIGNAL(buttonClicked(int)), this, SLOT(PDFPathGClickResponse(int)));
    connect(ui->languageG, SIGNAL(buttonClicked(int)), this, SLOT(languageGClickResponse(int)));
    connect(ui->pdfExcelG, SIGNAL(buttonClicked(int)), this, SLOT(pdfExcelGClickResponse(int)));
    connect(ui->tempUnitG, SIGNAL(buttonClicked(int)), this, SLOT(tempUnitGClickResponse(int)));
    connect(ui->softwareG, SIGNAL(buttonClicked(int)), this, SLOT(softwareGClickResponse(int)));
    connect(ui->folderPathG, SIGNAL(buttonClicked(int)), this, SLOT(folderPathGClickResponse(int)));
    loadSettingValues();
}

Setting::~Setting()
{
    // Only ui is held raw; dialogs and desktop are freed by their unique_ptrs.
    delete ui;
}

void Setting::setDialogs(std::unique_ptr<SettingDialogs> replacement)
{
    // Later choosers, warnings and notices go to the replacement.
    dialogs = std::move(replacement);
}

void Setting::setDesktop(std::unique_ptr<DesktopOpener> replacement)
{
    desktop = std::move(replacement);
    // The page opens nothing but the manual.
    desktop->onAnswer([this](const QString &path, bool opened) {
        // A later report that opening failed gets the message for a file that exists but found no
        // program to open it.
        if (!opened)
            manualUnopened(path, true);
    });
}

void Setting::setManualFolder(const QString &folder)
{
    manualFolder = folder;
}

void Setting::loadSettingValues()
{
    // Every value is read from CF again, so the method can run any number of times.
    ui->distenceUnitV->setText(*CF::GRTE_UnitDistence());
    ui->PDFPathV->setText(*CF::GRTE_PDFPath());
    ui->folderPathV->setText(*CF::GRTE_folderPath());
    ui->pdfExcelV->setText(*CF::GRTE_pdfExcel());
    ui->tempUnitV->setText(*CF::GRTE_UnitTemp());

    const bool russian = isRussian();
    // Captions switch to Arial for Russian and back to the default family otherwise.
    for (QPushButton *caption : {ui->tempUnitN, ui->distenceUnitN, ui->softwareN, ui->languageN, ui->pdfExcelN,
                                 ui->AboutN, ui->folderPathN, ui->PDFPathN})
        caption->setStyleSheet(russian ? settingNameStyleRu : settingNameStyle);
    ui->languageV->setStyleSheet(russian ? settingValueStyleRu : settingValueStyle);

    // Only a stored value of the page's own choices names a language here;
    // anything else keeps the text the form gave.
    const QString &language = *CF::GRTE_language();
    for (const LanguageChoice &choice : LanguageChoices) {
        // Example: a stored "German" shows "Deutsch".
        if (language == QLatin1String(choice.value)) {
            ui->languageV->setText(QString::fromUtf8(choice.nativeName));
            break;
        }
    }
}

void Setting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's texts back into the value fields, so the stored values
        // must be loaded after it, not before.
        ui->retranslateUi(this);
        loadSettingValues();
    }
}

QString Setting::chooseItem(const QString &title, const QString &label, const QStringList &items, int current)
{
    QString chosen;
    // An empty string means no choice. No caller offers an empty item, so callers read empty as
    // cancelled.
    if (!dialogs->chooseItem(title, label, items, current, &chosen))
        return QString();
    return chosen;
}

QString Setting::chooseFolder(const QString &start)
{
    // Callers keep the old folder when the answer is empty.
    return dialogs->chooseFolder(this, tr("选择文件夹"), start);
}

void Setting::tempUnitGClickResponse(int)
{
    const QStringList units = {QStringLiteral("℃"), QStringLiteral("℉"), QStringLiteral("K")};
    // Codes 0 ℃, 1 ℉, 2 K: the list's order.
    const int current = CF::TempConversion_S2f(*CF::GRTE_UnitTemp());
    const QString unit = chooseItem(tr("温度单位"), tr("单位:"), units, current);
    if (unit.isEmpty())
        return;
    ui->tempUnitV->setText(unit);
    CF::SRTE_UnitTemp(unit);
    // Also for the unit already set: the analysis window re-reads it.
    emit SignalsChangeConfig(0);
}

void Setting::distenceUnitGClickResponse(int)
{
    // Only one unit is offered, so the dialog can only confirm "m".
    const QString unit = chooseItem(tr("距离单位"), tr("单位:"), {QStringLiteral("m")}, 0);
    if (unit.isEmpty())
        return;
    ui->distenceUnitV->setText(unit);
    CF::SRTE_UnitDistence(unit);
}

void Setting::pdfExcelGClickResponse(int)
{
    const QString layout =
        chooseItem(QStringLiteral("PDF/Excel"), QStringLiteral("PDF/Excel:"), {QStringLiteral("PDF 1")}, 0);
    if (layout.isEmpty())
        return;
    ui->pdfExcelV->setText(layout);
    CF::SRTE_pdfExcel(layout);
}

void Setting::languageGClickResponse(int)
{
    // The table of the language the page is shown in, opened on that language.
    const QString &language = *CF::GRTE_language();
    // Example: a stored "German" contains names[1], so table 2, the German row, opens with item 2,
    // "Deutsch(Deutsch)", selected, because rows and columns share one order. A value that names
    // none of the five, Chinese included, gives table 0.
    int table = 0;
    const char *const names[] = {"English", "German", "French", "Russian", "Spanish"};
    for (int i = 0; i < 5; ++i) {
        if (language.contains(QLatin1String(names[i]))) {
            table = i + 1;
            break;
        }
    }
    QStringList items;
    for (const char *item : LanguageItems[table])
        items << QString::fromUtf8(item);

    const QString item = chooseItem(tr("语言"), tr("语言:(重启软件生效!)"), items, table);
    if (item.isEmpty())
        return;
    // The value style is reset to plain first and switched to Arial only for Russian. The captions
    // keep their style until loadSettingValues runs again.
    ui->languageV->setStyleSheet(settingValueStyle);
    // Only the text before the bracket is shown: "Deutsch(Deutsch)" shows as "Deutsch".
    ui->languageV->setText(item.section(QLatin1Char('('), 0, 0));

    // The first choice whose native name the item contains wins; each item begins with the native
    // name of its column's language.
    for (const LanguageChoice &choice : LanguageChoices) {
        if (!item.contains(QString::fromUtf8(choice.nativeName)))
            continue;
        CF::SRTE_language(QLatin1String(choice.value));
        if (qstrcmp(choice.value, "Russian") == 0)
            ui->languageV->setStyleSheet(settingValueStyleRu);
        // In the chosen language: the program's texts change only at the next start.
        dialogs->inform(this, QString::fromUtf8(choice.noticeTitle), QString::fromUtf8(choice.noticeText));
        break;
    }
}

void Setting::folderPathGClickResponse(int)
{
    const QString folder = chooseFolder(*CF::GRTE_folderPath());
    if (folder.isEmpty())
        return;
    ui->folderPathV->setText(folder);
    CF::SRTE_folderPath(folder);
    // Code 3 tells listeners that this folder changed; the PDF folder below is stored without a
    // signal.
    emit SignalsChangeConfig(3);
}

void Setting::PDFPathGClickResponse(int)
{
    const QString folder = chooseFolder(*CF::GRTE_PDFPath());
    if (folder.isEmpty())
        return;
    ui->PDFPathV->setText(folder);
    CF::SRTE_PDFPath(folder);
}

void Setting::softwareGClickResponse(int)
{
    // The manual in the language the program speaks: the Chinese one wherever
    // the setting picks no translation, the default "中文简体" included, the
    // English one for every translated language.
    const bool chinese = LanguageFiles::suffixOf(*CF::GRTE_language()) == QLatin1String("zh");
    // Any suffix other than "zh" picks the English file.
    const QString name = chinese ? QStringLiteral("软件手册.pdf") : QStringLiteral("Software Manuals.pdf");
    // Beside the program, not wherever the program was started from.
    const QString path = QDir(manualFolder).filePath(name);
    // Checked here: xdg-open without a desktop environment says nothing
    // visible about a missing file.
    if (!QFileInfo(path).isFile())
        manualUnopened(path, false);
    else if (!desktop->open(path))
        manualUnopened(path, true);
}

void Setting::manualUnopened(const QString &path, bool found)
{
    // Native separators show the path the way the system writes it.
    const QString native = QDir::toNativeSeparators(path);
    dialogs->warn(this, tr("软件手册"),
                  found ? tr("无法打开软件手册：\n%1\n没有可以打开PDF文件的程序。").arg(native)
                        : tr("找不到软件手册：\n%1").arg(native));
}

void Setting::AboutGClickResponse(int)
{
}
