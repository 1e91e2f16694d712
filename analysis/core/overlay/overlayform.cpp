#include "overlayform.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMetaObject>
#include <QWidget>

void OverlayForm::setupUi(QWidget *box)
{
    if (box->objectName().isEmpty())
        box->setObjectName(QStringLiteral("MessageBox"));
    box->resize(640, 480);

    widget = new QWidget(box);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(200, 170, 240, 140);
    widget->setStyleSheet(QStringLiteral(
        "background-color: rgba(61, 60, 81,90%);\n"
        "border-color: rgba(0, 0, 255,60%) ;\n"
        // rgb(), not rgba(): Qt rejects rgba() without an alpha value, which
        // would leave the message in the palette's dark text on the dark panel.
        "color: rgb(255, 255, 255);\n"
        "border-left: 30px;\n"
        "border-right: 3px;\n"
        "border-top: 3px;\n"
        "border-bottom: 3px;\n"
        "border-radius:10px 10px bold bold;"));

    label = new QLabel(widget);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(10, 10, 222, 71);
    QFont font;
    font.setPointSize(10);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("background-color: rgba(31, 31, 31,0%);"));
    label->setAlignment(Qt::AlignCenter);

    retranslateUi(box);
    QMetaObject::connectSlotsByName(box);
}

void OverlayForm::retranslateUi(QWidget *box)
{
    // Both overlays share one translation context, that of the message box.
    box->setWindowTitle(QCoreApplication::translate("MessageBox", "Form"));
    label->setText(QString());
}

void OverlayForm::coverParent(QWidget *box)
{
    if (const QWidget *parent = box->parentWidget())
        box->setGeometry(0, 0, parent->width(), parent->height());
}

void OverlayForm::centrePanel(QWidget *box, QWidget *panel)
{
    panel->move((box->width() - panel->width()) / 2, (box->height() - panel->height()) / 2);
}
