#include "imageanalysis.h"

#include "cf.h"
#include "centremaxmin.h"
#include "customtempmenu.h"
#include "formslots.h"
#include "imageanalysisstyle.h"
#include "imageanalysisthread.h"
#include "imagepip.h"
#include "irtemp.h"
#include "languagefiles.h"
#include "modelprofile.h"
#include "picturefields.h"
#include "pictureformat.h"
#include "pictureloader.h"
#include "ui_imageanalysis.h"
#include "waitingbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTranslator>

#include <algorithm>

namespace {

// A worker that has been told to stop ends within one pass and one 200 ms
// sleep; far longer means it is stuck, and the window must not hang with it.
constexpr int WorkerStopMs = 5000;

// Releases a worker that has been told to stop. Neither worker needs the GUI
// thread to end (the ticker's wait for its pass is its own, cut short by
// closeThread), so the wait runs no events: this also runs in the destructor,
// where delivering posted events would reach a parent half destroyed. One
// that does not end in time is left to release itself when it does: deleting
// a running QThread aborts the program.
void releaseWorker(QThread *worker)
{
    if (worker->wait(WorkerStopMs)) {
        delete worker;
        return;
    }
    qWarning("Calorix: a worker thread did not stop within %d ms; it is released when it ends",
             WorkerStopMs);
    QObject::connect(worker, &QThread::finished, worker, &QObject::deleteLater);
}

// Stops and releases the tool set's ticker, if it still has one.
void releaseTicker(CustomTempMenu *tools)
{
    if (CustomThread *ticker = tools->ticker) {
        ticker->closeThread();
        tools->ticker = nullptr;
        releaseWorker(ticker);
    }
}

// The few values of the form that differ between camera models.
void applyModelForm(Ui_ImageAnalysis *ui, const FormValues &form)
{
    const int side = form.infoPanelSideMargin;
    ui->verticalLayout_20->setContentsMargins(side, 0, side, 0);
    for (QBoxLayout *row : {ui->horizontalLayout_19, ui->horizontalLayout_27}) {
        row->setStretch(0, form.timeRowStretch[0]);
        row->setStretch(1, form.timeRowStretch[1]);
    }
    if (!form.notePanelKeepsMinimum)
        ui->verticalWidget->setMinimumSize(0, 0);
}

} // namespace

ImageAnalysis::ImageAnalysis(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_ImageAnalysis())
{
    const ModelProfile &profile = modelProfile();
    std::copy(std::begin(profile.pipBounds), std::end(profile.pipBounds), pipBounds);
    std::copy(std::begin(profile.parallax), std::end(profile.parallax), parallax);
    distance = quint16(profile.window->fusionDistanceMin);

    translator = new QTranslator(this);
    qtTranslator = new QTranslator(this);
    CF::SaveInfoINIT(this);
    changeLanguage(*CF::GRTE_language());
    ui->setupUi(this);
    connectFormSlots(this);
    // A long file name keeps its start and its extension.
    ui->messName->setElideMode(Qt::ElideMiddle);
    ui->messDistenceV->setRange(profile.window->distanceBox[0], profile.window->distanceBox[1]);
    ui->messDistenceV->setSingleStep(profile.window->distanceBox[2]);
    applyModelForm(ui, *profile.form);
    initUiStyle(*CF::GRTE_language());

    centreMaxMin = new CentreMaxMin(ui->MainWidget);

    ui->pushButton_4->hide();
    ui->widgetxxx->hide();
    setAttribute(Qt::WA_DeleteOnClose);

    connect(ui->menu, SIGNAL(centreShow(unsigned char)), this, SLOT(centreShow(unsigned char)));
    connect(ui->menu, SIGNAL(changeColorIndex(unsigned char)),
            ui->funscale, SLOT(displayColorScale(unsigned char)));

    imagePIP = new ImagePIP(ui->MainWidget,
                            QRect(profile.pipFrame[0], profile.pipFrame[1], profile.pipFrame[2], profile.pipFrame[3]));
    // Made without a parent; the window owns it and takes it along.
    imagePIP->setParent(this);
    connect(this, SIGNAL(mousePipEvent(QEvent::Type,QPoint *,qint8 *)),
            imagePIP, SLOT(mainMouseEvent(QEvent::Type,QPoint *,qint8 *)));
    connect(imagePIP, &ImagePIP::SignalsPipPos, this, [this](QRect rect) { setPipBounds(rect); });

    customTempMenu = new CustomTempMenu(ui->MainWidget, this);
    connect(this, SIGNAL(temperatureDoingData(float*)), customTempMenu, SLOT(temperatureDoingData(float*)));
    connect(this, SIGNAL(mouseCustomEvent(QEvent::Type,QPoint *,qint8 *)),
            customTempMenu, SLOT(mainMouseEvent(QEvent::Type,QPoint *,qint8 *)));

    imageAnalysisThread = new ImageAnalysisThread(CF::getMainWindow());
    ImageAnalysisThread::windowOpened();
    connect(imageAnalysisThread, SIGNAL(ColorMaxMin(float, float,qint8)),
            ui->funscale, SLOT(displayColorMaxMin(float,float,qint8)));
    connect(ui->funscale, SIGNAL(changeCScaleMaxMin(qint8,float,float,bool,bool)),
            imageAnalysisThread, SLOT(changeSeekMaxMin(qint8,float,float,bool,bool)));

    qRegisterMetaType<IrTemp>("IrTemp");

    connect(imageAnalysisThread, SIGNAL(updateIrImage(QImage, IrTemp,uint16_t*, float*,qint8)),
            this, SLOT(setImageDisplay(QImage, IrTemp,uint16_t*,float*,qint8)));
    connect(ui->menu, SIGNAL(changeColorIndex(unsigned char)),
            imageAnalysisThread, SLOT(updateColorIndex(unsigned char)));
    connect(ui->menu, SIGNAL(changeColorIndex(unsigned char)), this, SLOT(mainPalette_clicked(unsigned char)));
    connect(ui->menu, SIGNAL(scaleSignal(unsigned char)), ui->funscale, SLOT(ScaleMenuSignal(unsigned char)));
    connect(imageAnalysisThread, SIGNAL(updateMaxMinTemp(int, int, int, int, int)),
            this, SLOT(updateMaxMinTemp(int, int, int, int, int)));
    connect(imageAnalysisThread, SIGNAL(updataMaxMin(float,float,float,qint8)),
            this, SLOT(updataMaxMin(float,float,float,qint8)));
    connect(ui->menu, SIGNAL(focusSignal(unsigned char)), this, SLOT(focus_clicked(unsigned char)));
    connect(ui->menu, SIGNAL(imageSignal(unsigned char)), this, SLOT(image_clicked(unsigned char)));
    connect(this, SIGNAL(mainMenuPaletteSetFocus(QString)), ui->menu, SIGNAL(mainMenuPaletteSetFocus(QString)));
    connect(this, SIGNAL(mainMenuImageSetFocus(QString)), ui->menu, SIGNAL(mainMenuImageSetFocus(QString)));
    connect(this, SIGNAL(mainMenuScaleSetFocus(QString)), ui->menu, SIGNAL(mainMenuScaleSetFocus(QString)));
    connect(ui->menu, SIGNAL(imageSignal(unsigned char)), this, SLOT(mainImage_clicked(unsigned char)));
    connect(ui->menu, SIGNAL(scaleSignal(unsigned char)), this, SLOT(mainScale_clicked(unsigned char)));

    listWidgetInit();
}

ImageAnalysis::~ImageAnalysis()
{
    ImageAnalysisThread::windowClosed();
    // Without a shutdown (the host page went first) the workers would keep
    // running under the main window and abort the program when that deletes them.
    // Both are told to stop before either is waited for, so that they end
    // side by side.
    if (imageAnalysisThread)
        imageAnalysisThread->closeThread();
    if (customTempMenu && customTempMenu->ticker)
        customTempMenu->ticker->closeThread();
    if (imageAnalysisThread) {
        releaseWorker(imageAnalysisThread);
        imageAnalysisThread = nullptr;
    }
    if (customTempMenu) {
        releaseTicker(customTempMenu);
        delete customTempMenu;
        customTempMenu = nullptr;
    }
    // The marker object has no parent (its labels belong to MainWidget).
    delete centreMaxMin;
    qDeleteAll(customList);
    qDeleteAll(customDiffList);
    delete ui;
}

void ImageAnalysis::loadImageName(QString path)
{
    imagePath = path;
}

QString ImageAnalysis::unitSetting() const
{
    return *CF::GRTE_UnitTemp();
}

void ImageAnalysis::changeLanguage(QString language)
{
    const QString suffix = LanguageFiles::suffixOf(language);
    const QString folder = QString::fromUtf8(modelProfile().translationFolder);
    // Installing again would list the translators twice; without a file the
    // texts stay in their Chinese source form (Qt's own in English). Ours go
    // in last, so they are searched first.
    QCoreApplication::removeTranslator(qtTranslator);
    QCoreApplication::removeTranslator(translator);
    LanguageFiles::loadQtTranslation(qtTranslator, suffix);
    translator->load(QCoreApplication::applicationDirPath() + QStringLiteral("/irvotranslation/") + folder
                     + QLatin1Char('/') + folder + QLatin1Char('_') + suffix + QStringLiteral(".qm"));
    QCoreApplication::installTranslator(qtTranslator);
    QCoreApplication::installTranslator(translator);
    update();
}

void ImageAnalysis::initUiStyle(QString language)
{
    const bool russian = language == QLatin1String("Russian");
    const QString &buttonStyle = russian ? alytitleBtnStyleRu : alytitleBtnStyle;
    const QString &labelStyle = russian ? infolabelStyleRu : infolabelStyle;
    const QString &titleStyle = russian ? subTitleStyleRu : subTitleStyle;

    for (QWidget *w : {static_cast<QWidget *>(ui->exportM), static_cast<QWidget *>(ui->levelM),
                       static_cast<QWidget *>(ui->readM), static_cast<QWidget *>(ui->recoverM),
                       static_cast<QWidget *>(ui->returnM), static_cast<QWidget *>(ui->saveM),
                       static_cast<QWidget *>(ui->toSaveM), static_cast<QWidget *>(ui->turnM)})
        w->setStyleSheet(buttonStyle);
    for (QWidget *w : {static_cast<QWidget *>(ui->messNameN), static_cast<QWidget *>(ui->messFlieResizeN),
                       static_cast<QWidget *>(ui->messResolutionN), static_cast<QWidget *>(ui->messCreationTimeN),
                       static_cast<QWidget *>(ui->messModificationTimeN), static_cast<QWidget *>(ui->messQrCodeN),
                       static_cast<QWidget *>(ui->messCN), static_cast<QWidget *>(ui->messMaxN),
                       static_cast<QWidget *>(ui->messMinN), static_cast<QWidget *>(ui->emissivityN),
                       static_cast<QWidget *>(ui->messDistenceN), static_cast<QWidget *>(ui->messEnvTempN)})
        w->setStyleSheet(labelStyle);
    for (QWidget *w : {static_cast<QWidget *>(ui->messMedackN), static_cast<QWidget *>(ui->tParamTitle),
                       static_cast<QWidget *>(ui->cParamTitle)})
        w->setStyleSheet(titleStyle);
}

void ImageAnalysis::loadConfigAnalysisSignals(quint8 code)
{
    switch (code) {
    case 0: {
        CF::SaveInfoINIT(this);
        imageAnalysisThread->setUnitCode(LoadedPicture::unitCode(*CF::GRTE_UnitTemp()));
        break;
    }
    case 1:
        CF::SaveInfoINIT(this);
        changeLanguage(*CF::GRTE_language());
        break;
    default:
        break;
    }
}

// ---- Mouse dispatch ---------------------------------------------------------

void ImageAnalysis::mousePressEvent(QMouseEvent *event)
{
    const QPoint mapped = ui->MainWidget->mapFrom(this, event->pos());

    // The tool set gets the first chance.
    QPoint point = mapped;
    qint8 answer = 0;
    emit mouseCustomEvent(event->type(), &point, &answer);

    if (answer != 0) {
        // A tool reacted: let the frame drop whatever it may hold.
        QPoint origin = ui->MainWidget->pos();
        qint8 second = 0;
        emit mousePipEvent(QEvent::MouseButtonPress, &origin, &second);
        origin = ui->MainWidget->pos();
        emit mousePipEvent(QEvent::MouseButtonRelease, &origin, &second);
        if (answer == 1)
            return;
    }

    point = mapped;
    answer = 0;
    emit mousePipEvent(event->type(), &point, &answer);
}

void ImageAnalysis::mouseReleaseEvent(QMouseEvent *event)
{
    mouseMoveEvent(event);
}

void ImageAnalysis::mouseMoveEvent(QMouseEvent *event)
{
    QPoint point = ui->MainWidget->mapFrom(this, event->pos());
    qint8 answer = 0;
    emit mousePipEvent(event->type(), &point, &answer);
    emit mouseCustomEvent(event->type(), &point, &answer);
}

void ImageAnalysis::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Installing the translator during construction announces a language
    // change before the form exists; its pointers are null until setupUi.
    if (event->type() == QEvent::LanguageChange && ui->readM)
        ui->retranslateUi(this);
}

void ImageAnalysis::releaseGrabs(QPoint point)
{
    qint8 answer = 0;
    QPoint p = point;
    emit mousePipEvent(QEvent::MouseButtonPress, &p, &answer);
    p = point;
    emit mouseCustomEvent(QEvent::MouseButtonPress, &p, &answer);
    p = point;
    emit mousePipEvent(QEvent::MouseButtonRelease, &p, &answer);
    p = point;
    emit mouseCustomEvent(QEvent::MouseButtonRelease, &p, &answer);
}

// ---- Tool-bar commands ------------------------------------------------------

void ImageAnalysis::on_readM_clicked()
{
    const PictureFormat &format = PictureFormat::current();
    const QString path = QFileDialog::getOpenFileName(this, tr("打开文件"), QStringLiteral("./DBase/"),
                                                      format.openFilter());
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString model = format.modelText(&file);
    file.close();

    const QString ownModel = QString::fromUtf8(modelProfile().modelText);
    if (model == ownModel) {
        loadImageAnalysis(path);
        return;
    }
    QMessageBox::critical(this, tr("图片读取"), tr("请选择") + ownModel + tr("图片!"), QMessageBox::Ok);
}

void ImageAnalysis::on_saveM_clicked()
{
    QPoint point(0, 0);
    qint8 answer = 0;
    emit mousePipEvent(QEvent::MouseButtonPress, &point, &answer);
    point = QPoint(0, 0);
    emit mouseCustomEvent(QEvent::MouseButtonPress, &point, &answer);
    answer = 0;
    point = QPoint(0, 0);
    emit mousePipEvent(QEvent::MouseButtonRelease, &point, &answer);
    point = QPoint(0, 0);
    emit mouseCustomEvent(QEvent::MouseButtonRelease, &point, &answer);
    coverageStateImageRedack();
}

void ImageAnalysis::on_toSaveM_clicked()
{
    // The dialog does not add the filter's extension on Linux; the default
    // suffix does, so that the overwrite question is asked for the real name.
    const QString suffix = PictureFormat::current().suffix();
    QFileDialog dialog(this, tr("保存文件"), imagePath,
                       QString::fromUtf8(modelProfile().modelText) + QStringLiteral(" (*.%1)").arg(suffix));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.selectedFiles().value(0);
    if (name.isEmpty())
        return;
    releaseGrabs(ui->MainWidget->pos());
    newStateImageRedack(name);
}

void ImageAnalysis::on_pushButtonQrCode_clicked()
{
    bool accepted = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("QrCode"), tr("请输入："), QLineEdit::Normal,
                                               ui->messQrCodeV->text(), &accepted, Qt::WindowCloseButtonHint);
    if (!accepted)
        return;
    ui->messQrCodeV->setText(text);
    ui->messQrCodeV->setToolTip(text);
}

void ImageAnalysis::on_recoverM_clicked()
{
    QMessageBox::critical(this, tr("恢复"), tr("功能未开放!"), QMessageBox::Ok);
}

void ImageAnalysis::on_returnM_clicked()
{
    const qint8 rows = qint8(ui->listWidget_Cus->count());
    if (rows <= 0)
        return;
    qint8 answer = 0;
    customTempMenu->ButtonPressSelect(rows - 1, &answer);
    emit on_customDelet_clicked();
}

// ---- Shutdown ---------------------------------------------------------------

// A render pass may still end while the shutdown waits for its worker, or
// after the wait has given up on it, and a readout pass the ticker asked for
// may still be queued: either would reach a window whose tool-bar strip and
// tool set are gone. Qt delivers a call queued before a disconnect all the
// same, so what is queued already is dropped as well; nothing can be queued
// after the disconnect.
void ImageAnalysis::detachWorkers()
{
    if (imageAnalysisThread) {
        disconnect(imageAnalysisThread, nullptr, this, nullptr);
        disconnect(imageAnalysisThread, nullptr, ui->funscale, nullptr);
    }
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    QCoreApplication::removePostedEvents(ui->funscale, QEvent::MetaCall);
    if (customTempMenu) {
        if (customTempMenu->ticker)
            disconnect(customTempMenu->ticker, nullptr, customTempMenu, nullptr);
        QCoreApplication::removePostedEvents(customTempMenu, QEvent::MetaCall);
    }
}

void ImageAnalysis::on_SD_LOS()
{
    auto *busy = new WaitingBox(CF::getMainWindow());
    busy->raise();
    busy->show();
    busy->setFocus(Qt::OtherFocusReason);

    if (imageAnalysisThread)
        imageAnalysisThread->closeThread();
    if (customTempMenu && customTempMenu->ticker)
        customTempMenu->ticker->closeThread();
    detachWorkers();

    busy->sleep(300);

    if (imageAnalysisThread) {
        releaseWorker(imageAnalysisThread);
        imageAnalysisThread = nullptr;
    }

    // The tool set and the overlay go now, not at the event loop's next pass:
    // pictures opened one after another without a return to the event loop
    // would otherwise keep every closed window's share until the program ends.
    // Nothing of either is on the call stack here, and the ticker has ended.
    if (customTempMenu) {
        releaseTicker(customTempMenu);
        customTempMenu->deletedTool();
        delete customTempMenu;
        customTempMenu = nullptr;
    }

    if (ui->menu) {
        ui->menu->clearFocus();
        ui->menu->deleteLater();
        ui->menu->close();
        ui->menu = nullptr;
    }

    delete busy;
    deleteLater();
    close();
}
