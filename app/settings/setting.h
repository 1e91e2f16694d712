#pragma once

#include <QString>
#include <QWidget>

// The settings page: temperature unit, language, folders and the manual.
class Setting : public QWidget
{
    Q_OBJECT

public:
    explicit Setting(QWidget *parent = nullptr);
    ~Setting() override;

signals:
    void changeLanguage(QString language);
    // 0: the temperature unit changed; 3: the picture folder changed.
    void SignalsChangeConfig(qint8 code);
};
