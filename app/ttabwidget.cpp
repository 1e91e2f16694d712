#include "ttabwidget.h"
#include "ui_ttabwidget.h"

#include "cf.h"

#include <QEvent>

tTabwidget::tTabwidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_tTabwidget)
{
    ui->setupUi(this);
    applyLanguageFont();
    markTab(0);
    connect(ui->buttonTab, SIGNAL(buttonClicked(int)), this, SLOT(buttonClickResponse(int)));
}

tTabwidget::~tTabwidget()
{
    delete ui;
}

QString tTabwidget::tabStyleSheet(bool russian)
{
    // The style sheet's font declarations win over the font the form gives
    // the buttons.
    return QStringLiteral("QPushButton{"
                          "background-color: rgba(0, 0, 0,00%);"
                          "border:0px;"
                          "font-size:18px;"
                          "font-family:%1;"
                          "font-weight:500;"
                          "color:#FFFFFF;"
                          "line-height:43px;"
                          "outline:0px;"
                          "}")
        .arg(russian ? QStringLiteral("Arial") : QStringLiteral("PingFang SC"));
}

void tTabwidget::applyLanguageFont()
{
    // An exact comparison: "russian" or "Russian " keep the PingFang SC style.
    const QString style = tabStyleSheet(*CF::GRTE_language() == QLatin1String("Russian"));
    ui->Setting->setStyleSheet(style);
    ui->analyse->setStyleSheet(style);
    ui->ApowerMirror->setStyleSheet(style);
    ui->Archives->setStyleSheet(style);
}

void tTabwidget::markTab(int index)
{
    // The settings tab has no underline.
    ui->label_1->setVisible(index == 0);
    ui->label_2->setVisible(index == 1);
    ui->label_3->setVisible(index == 2);
}

void tTabwidget::selectTabwidget(int index)
{
    if (index < 0 || index > 3)
        return;
    markTab(index);
    emit selectTabIndex(index);
}

void tTabwidget::buttonClickResponse(int id)
{
    QAbstractButton *button = ui->buttonTab->button(id);
    if (!button)
        return;
    // The group numbers its buttons itself, so the tab is told by the
    // button's text, compared in the language the texts are shown in.
    const QString texts[] = {
        tr("浏览档案"),
        tr("实时投屏"),
        tr("照片/影片分析"),
        tr("设置"),
    };
    const QString text = button->text();
    for (int index = 0; index < 4; ++index) {
        if (text == texts[index]) {
            markTab(index);
            emit selectTabIndex(index);
            return;
        }
    }
}

void tTabwidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
