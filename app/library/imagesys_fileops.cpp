// File operations of the library page's tool bar and menus.
#include "imagesys.h"

void ImageSys::on_FolderPC(QString, qint8) {}
void ImageSys::on_New_clicked() {}
void ImageSys::on_toolButton_open_clicked() {}
void ImageSys::on_toolButton_paste_clicked() {}
void ImageSys::on_toolButton_cut_clicked() {}
void ImageSys::on_toolButton_del_clicked() {}
void ImageSys::on_toolButton_rename_clicked() {}
void ImageSys::on_toolButton_copy_clicked() {}
void ImageSys::on_openExplorerFile_clicked() {}
