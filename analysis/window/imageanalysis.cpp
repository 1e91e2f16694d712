#include "imageanalysis.h"

#include "cf.h"

#include <QLabel>
#include <QVBoxLayout>

ImageAnalysis::ImageAnalysis(QWidget *parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    CF::SaveInfoINIT(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
}

ImageAnalysis::~ImageAnalysis() = default;

void ImageAnalysis::loadImageName(QString path)
{
    m_path = path;
}

void ImageAnalysis::loadImageAnalysis(QString path)
{
    m_label->setText(path);
}

void ImageAnalysis::on_SD_LOS()
{
}

QString ImageAnalysis::unitSetting() const
{
    return *CF::GRTE_UnitTemp();
}

void ImageAnalysis::loadConfigAnalysisSignals(quint8 code)
{
    if (code == 0 || code == 1)
        CF::SaveInfoINIT(this);
}
