#pragma once

#include <QMap>
#include <QString>

#include "irvodeviceinfo.h"

class QObject;
class QWidget;

// Process-wide settings texts, temperature units and small lookups shared by
// the main program and every analysis library. Each binary that links this
// class has its own copy of the texts.
class CF
{
public:
    // The six settings texts, empty until SaveInfoINIT(); callers read them in place.
    static QString *GRTE_UnitTemp();
    static QString *GRTE_UnitDistence();
    static QString *GRTE_pdfExcel();
    static QString *GRTE_language();
    static QString *GRTE_folderPath();
    static QString *GRTE_PDFPath();

    // Write a setting through to the settings file (only if the file exists),
    // then keep it as the process-wide text.
    static void SRTE_UnitTemp(const QString &value);
    static void SRTE_UnitDistence(const QString &value);
    static void SRTE_pdfExcel(const QString &value);
    static void SRTE_language(const QString &value);
    static void SRTE_folderPath(const QString &value);
    static void SRTE_PDFPath(const QString &value);

    // Loads the six texts from the settings file, writing the default of every
    // missing entry back into it. The store lives for the call only;
    // storeParent, the caller's window, is no longer needed for it.
    static void SaveInfoINIT(QObject *storeParent);

    // Documents + "/Calorix/SystemCON/IniFormat.ini"
    static QString settingsFilePath();
    // Documents + "/Calorix/Users Files"
    static QString defaultUserFolder();

    // A Celsius value in the unit of code (0 ℃, 1 ℉, 2 K), in single precision.
    static float TempConversion_C2FK_f2f(float celsius, signed char code);
    // A Celsius value as text with one decimal in the unit named by unitText.
    static QString TempConversion_C2FK_fs2s(float celsius, QString unitText);
    // "K" gives 2, "℉" gives 1, anything else 0.
    static qint8 TempConversion_S2f(QString unitText);

    // The first top-level QMainWindow, or null.
    static QWidget *getMainWindow();

    // The table of camera models, by model text.
    static QMap<QString, IrvoDeviceInfo> getIrvoDeviceInfo();
};
