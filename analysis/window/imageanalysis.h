#pragma once

#include <QString>
#include <QWidget>

class QLabel;

// The window in which one picture is analysed. It owns everything of that
// picture's analysis and is the switchboard between its parts.
class ImageAnalysis : public QWidget
{
    Q_OBJECT
    // The unit setting as this library last loaded it.
    Q_PROPERTY(QString unitSetting READ unitSetting)

public:
    explicit ImageAnalysis(QWidget *parent = nullptr);
    ~ImageAnalysis() override;

    void loadImageName(QString path);
    void loadImageAnalysis(QString path);
    void on_SD_LOS();

    QString unitSetting() const;

public slots:
    void loadConfigAnalysisSignals(quint8 code);

private:
    QString m_path = QStringLiteral(" ");
    QLabel *m_label;
};
