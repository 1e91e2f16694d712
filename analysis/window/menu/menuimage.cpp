/*
 * Emits the chosen image mode as the model's stored index, which imageIndex finds from the
 * reference mode. It highlights a button by the focus name the strip passes in.
 */
#include "menuimage.h"

#include "menuindex.h"
#include "panelfocus.h"
#include "ui_menuimage.h"

MenuImage::MenuImage(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_MenuImage)
{
    ui->setupUi(this);
}

MenuImage::~MenuImage()
{
    delete ui;
}

void MenuImage::mainMenuSetFocus(QString name)
{
    focusPanelButton(this, name);
}

void MenuImage::on_imageHot_clicked() { emit imageSignal(MenuIndex::imageIndex(MenuIndex::ImageThermal)); }
void MenuImage::on_imageWhite_clicked() { emit imageSignal(MenuIndex::imageIndex(MenuIndex::ImageVisible)); }
void MenuImage::on_imageFuse_clicked() { emit imageSignal(MenuIndex::imageIndex(MenuIndex::ImageFusion)); }
void MenuImage::on_imagePip_clicked() { emit imageSignal(MenuIndex::imageIndex(MenuIndex::ImagePictureInPicture)); }
