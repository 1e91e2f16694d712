#pragma once

#include <QtCore/QCoreApplication>

class IrvoFolderBtnTree;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The library page's form, written the way uic lays one out: setupUi builds
// the widgets on the page and connects its on_<object>_<signal> slots by name;
// retranslateUi sets the texts again in the context "ImageSys".
class Ui_ImageSys
{
public:
    QVBoxLayout *verticalLayout_2;
    QWidget *horizontalWidget_3;
    QHBoxLayout *horizontalLayout_6;
    QToolButton *toolButton_open;
    QToolButton *toolButton_copy;
    QToolButton *toolButton_paste;
    QToolButton *toolButton_cut;
    QToolButton *toolButton_del;
    QToolButton *toolButton_rename;
    QToolButton *toolButton_all;
    QToolButton *toolButton_allcancel;
    QWidget *horizontalWidget_2;
    QHBoxLayout *horizontalLayout_5;
    QLabel *label_5;
    QPushButton *usbUpData;
    IrvoFolderBtnTree *folderBtnTree;
    QLabel *label_8;
    QPushButton *pcUpData;
    QScrollArea *DataBaseArea;
    QWidget *DataBase;
    QVBoxLayout *verticalLayout_15;
    QListWidget *listWidget;
    QLabel *listNotice;
    QWidget *verticalWidget_6;
    QLabel *tImage;
    QLabel *rImage;
    QLabel *messNameN;
    QLabel *messName;
    QLabel *messFlieResizeN;
    QLabel *messFlieResizeV;
    QLabel *messResolutionN;
    QLabel *messResolutionV;
    QLabel *messCreationTimeN;
    QLabel *messCreationTimeV;
    QLabel *messModificationTimeN;
    QLabel *messModificationTimeV;
    QLabel *messQrCodeN;
    QLabel *messQrCodeV;
    QLabel *messMedackN;
    QLabel *messMedackV;

    void setupUi(QWidget *ImageSys);
    void retranslateUi(QWidget *ImageSys);
};

namespace Ui {
class ImageSys : public Ui_ImageSys
{
};
} // namespace Ui
