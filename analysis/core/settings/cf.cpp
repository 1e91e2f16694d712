#include "cf.h"

#include "saveinfo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>

namespace {

const QString kGroup = QStringLiteral("setting");

struct Setting
{
    QString text;
    const char *key;
};

// In declaration order; SaveInfoINIT reads them in its own order.
Setting s_unitTemp{QString(), "UnitTemp"};
Setting s_unitDistence{QString(), "UnitDistence"};
Setting s_pdfExcel{QString(), "pdfExcel"};
Setting s_language{QString(), "language"};
Setting s_folderPath{QString(), "folderPath"};
Setting s_pdfPath{QString(), "PDFPath"};

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void writeThrough(Setting &setting, const QString &value)
{
    // A short-lived store: it writes the file when it goes at the end of this
    // call, so a later crash loses nothing.
    SaveInfo store(nullptr, CF::settingsFilePath());
    store.writeInfo(kGroup, QLatin1String(setting.key), value);
    setting.text = value;
}

} // namespace

QString *CF::GRTE_UnitTemp() { return &s_unitTemp.text; }
QString *CF::GRTE_UnitDistence() { return &s_unitDistence.text; }
QString *CF::GRTE_pdfExcel() { return &s_pdfExcel.text; }
QString *CF::GRTE_language() { return &s_language.text; }
QString *CF::GRTE_folderPath() { return &s_folderPath.text; }
QString *CF::GRTE_PDFPath() { return &s_pdfPath.text; }

void CF::SRTE_UnitTemp(const QString &value) { writeThrough(s_unitTemp, value); }
void CF::SRTE_UnitDistence(const QString &value) { writeThrough(s_unitDistence, value); }
void CF::SRTE_pdfExcel(const QString &value) { writeThrough(s_pdfExcel, value); }
void CF::SRTE_language(const QString &value) { writeThrough(s_language, value); }
void CF::SRTE_folderPath(const QString &value) { writeThrough(s_folderPath, value); }
void CF::SRTE_PDFPath(const QString &value) { writeThrough(s_pdfPath, value); }

QString CF::settingsFilePath()
{
    return documentsFolder() + QStringLiteral("/Calorix/SystemCON/IniFormat.ini");
}

QString CF::defaultUserFolder()
{
    return documentsFolder() + QStringLiteral("/Calorix/Users Files");
}

void CF::SaveInfoINIT(QObject *storeParent)
{
    const QString path = settingsFilePath();
    // QSettings would create the folder on its first flush; make it now so that
    // the defaults reach the disk even when Documents itself is new.
    QDir().mkpath(QFileInfo(path).absolutePath());

    // Every analysis window reads the settings: the store goes with this call,
    // not with the window, so that opening many pictures keeps no store each.
    Q_UNUSED(storeParent)
    SaveInfo store(nullptr, path);
    auto read = [&store](Setting &setting, const QString &defaultValue) {
        setting.text = store.readInfo(kGroup, QLatin1String(setting.key), defaultValue);
    };
    read(s_unitDistence, QStringLiteral("m"));
    read(s_folderPath, defaultUserFolder());
    read(s_pdfPath, defaultUserFolder());
    read(s_language, QStringLiteral("中文简体"));
    read(s_pdfExcel, QStringLiteral("PDF 1"));
    read(s_unitTemp, QStringLiteral("℃"));
}

float CF::TempConversion_C2FK_f2f(float celsius, signed char code)
{
    switch (code) {
    case 1:
        return celsius * 1.8f + 32.0f;
    case 2:
        return celsius + 273.15f;
    default:
        return celsius;
    }
}

QString CF::TempConversion_C2FK_fs2s(float celsius, QString unitText)
{
    return QString::number(TempConversion_C2FK_f2f(celsius, TempConversion_S2f(unitText)), 'f', 1);
}

qint8 CF::TempConversion_S2f(QString unitText)
{
    if (unitText == QLatin1String("K"))
        return 2;
    if (unitText == QStringLiteral("℉"))
        return 1;
    return 0;
}

QWidget *CF::getMainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *widget : widgets) {
        if (qobject_cast<QMainWindow *>(widget))
            return widget;
    }
    return nullptr;
}

QMap<QString, IrvoDeviceInfo> CF::getIrvoDeviceInfo()
{
    QMap<QString, IrvoDeviceInfo> table;
    const struct { const char *name; int width, height; } models[] = {
        {"IrvoQuen", 320, 240}, {"IrvoTovi", 320, 240}, {"IrvoBrel", 256, 192},
        {"IrvoDask", 256, 192}, {"IrvoVamo", 384, 288},
    };
    for (const auto &model : models) {
        IrvoDeviceInfo info;
        info.deviceName = QLatin1String(model.name);
        info.swVersion = QStringLiteral("1.2");
        info.hwVersion = QStringLiteral("1.2.2");
        info.senserWidth = model.width;
        info.senserHeight = model.height;
        info.displayWidth = 640;
        info.displayHeight = 480;
        table.insert(info.deviceName, info);
    }
    return table;
}
