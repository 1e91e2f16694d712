#pragma once

#include <QWidget>

class Ui_MenuImage;

// The image-mode pop-up panel: thermal, visible light, fusion and
// picture-in-picture. The button of the current mode holds the focus, which
// its style paints as the highlighted choice.
class MenuImage : public QWidget
{
    Q_OBJECT

public:
    explicit MenuImage(QWidget *parent = nullptr);
    ~MenuImage() override;

signals:
    void imageSignal(uchar mode);

public slots:
    void mainMenuSetFocus(QString name);

    void on_imageHot_clicked();
    void on_imageWhite_clicked();
    void on_imageFuse_clicked();
    void on_imagePip_clicked();

private:
    Ui_MenuImage *ui;
};
