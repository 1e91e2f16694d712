#pragma once

#include "statemachine.h"

#include <QEvent>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <cstdint>

class CentreMaxMin;
class CustomTempMenu;
class ImageAnalysisThread;
class ImagePIP;
class QMouseEvent;
class QResizeEvent;
class QTranslator;
class Ui_ImageAnalysis;
struct Custom;
struct IrTemp;
struct PictureEdit;
struct PictureInfo;

// The window in which one picture is analysed. It owns everything of that
// picture's analysis (form, markers, tools, picture-in-picture frame and the
// analysis thread) and is the switchboard between them.
//
// The class is split over several files by concern: imageanalysis.cpp
// (construction, input dispatch, language, tool-bar commands, shutdown),
// imageanalysis_display.cpp (opening and composing the picture),
// imageanalysis_markers.cpp, imageanalysis_menus.cpp, imageanalysis_values.cpp,
// imageanalysis_tools.cpp, imageanalysis_file.cpp and imageanalysis_export.cpp.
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
    void setStateMachine();
    void on_SD_LOS();

    void changeLanguage(QString language);
    void initUiStyle(QString language);

    QString unitSetting() const;

    // Picture file side (imageanalysis_file.cpp).
    void folderPC_message(QString path);
    void coverageStateImageRedack();
    void newStateImageRedack(QString path);
    static void int2ch4(int value, char *bytes);

    // Value lists (imageanalysis_values.cpp).
    void listWidgetInit();
    void Add_listWidget_Cus(QString name);
    void Add_listWidget_Box(QString name);

    // Shows an image in Display, scaled to it (imageanalysis_display.cpp).
    void resizeDisplay(QImage image);

signals:
    void on_customDiff_clicked();
    void on_customDelet_clicked();
    void mainMenuPaletteSetFocus(QString name);
    void mainMenuImageSetFocus(QString name);
    void mainMenuScaleSetFocus(QString name);
    void temperatureDoingData(float *temperatures);
    // The answer byte: 0 untouched, 1 taken, 2 released or declined. Both
    // signals must stay direct: the receivers write through the pointers.
    void mousePipEvent(QEvent::Type type, QPoint *point, qint8 *answer);
    void mouseCustomEvent(QEvent::Type type, QPoint *point, qint8 *answer);

public slots:
    void loadConfigAnalysisSignals(quint8 code);

    // Markers (imageanalysis_markers.cpp).
    void centreShow(uchar option);
    void updataMaxMin(float centre, float max, float min, qint8 unit);
    void updateMaxMinTemp(int maxRow, int maxCol, int minRow, int minCol, int n);

    // Picture display (imageanalysis_display.cpp).
    void setImageDisplay(QImage frame, const IrTemp &temps, uint16_t *raw, float *temperatures, qint8 unit);
    void updateImageMode(uchar mode);

    // Measurement tools (imageanalysis_tools.cpp).
    void focus_clicked(uchar action);

    // Tool-bar menus (imageanalysis_menus.cpp).
    void image_clicked(uchar mode);
    void mainImage_clicked(uchar mode);
    void mainPalette_clicked(uchar index);
    void mainScale_clicked(uchar mode);

    // Value lists (imageanalysis_values.cpp).
    void CustomAppend(QString name);
    void CustomClose(QString name);
    void CustomSetText(QString name, float maxt, float mint, float avgt);
    void CustomShow(QString name);
    void CustomRow(qint8 num, QString &name);
    void CustomSize(qint8 &num);
    void CustomDiffAppend(QString name, qint8 t, qint8 f1, qint8 f2);
    void CustomDiffClose(qint8 num);
    void CustomDiffSetText(qint8 num, float maxt, float mint, float avgt);

    // Tool-bar commands, connected by name to the form.
    void on_readM_clicked();
    void on_saveM_clicked();
    void on_toSaveM_clicked();
    void on_pushButtonQrCode_clicked();
    void on_recoverM_clicked();
    void on_returnM_clicked();
    void on_exportM_clicked();                          // imageanalysis_export.cpp
    void on_levelM_clicked();                           // imageanalysis_display.cpp
    void on_turnM_clicked();                            // imageanalysis_display.cpp
    void on_emissivityV_valueChanged(double value);     // imageanalysis_display.cpp
    void on_messEnvTempV_valueChanged(double value);    // imageanalysis_display.cpp
    void on_messDistenceV_valueChanged(double value);   // imageanalysis_display.cpp

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;     // imageanalysis_display.cpp
    void changeEvent(QEvent *event) override;

private:
    // Receives the picture-in-picture frame's SignalsPipPos(QRect): the
    // frame's rectangle in the 640 × 480 frame (imageanalysis_display.cpp).
    void setPipBounds(QRect rect);
    // Plays a click at point to the picture-in-picture frame and the tool set
    // so that no tool or frame stays grabbed (press, then release).
    void releaseGrabs(QPoint point);
    // The vertical parallax of the visible cut at the current distance, the
    // visible layer cut by the model's rule, and the region picture-in-picture
    // shows the thermal layer in (imageanalysis_display.cpp).
    int parallaxShift() const;
    QImage cutVisibleLayer() const;
    QRect pipLayerRegion() const;
    // Cuts the analysis thread and the tool ticker off from the window, its
    // colour-scale bar and the tool set, and drops what they have queued there.
    void detachWorkers();
    // Disables a level or turn button for the model's hold time.
    void holdButton(QWidget *button);
    // What the two picture writers store: the edit state collected from the children (imageanalysis_file.cpp).
    PictureEdit collectPictureEdit();
    // Fills the information panel.
    void showPictureInfo(const PictureInfo &info);

public:
    // The number of entries of the parallax table.
    static constexpr int ParallaxEntries = 78;

private:
    Ui_ImageAnalysis *ui;
    QTranslator *translator;
    QTranslator *qtTranslator; // Qt's own texts: standard buttons, file dialogs
    QList<Custom *> customList;        // tool rows, in listWidget_Cus order
    QList<Custom *> customDiffList;    // difference rows, in listWidget_Box order
    CentreMaxMin *centreMaxMin = nullptr;
    CustomTempMenu *customTempMenu = nullptr;
    ImagePIP *imagePIP = nullptr;
    _ImageRedackState imageRedackState;
    quint32 redackOffset = 0;          // edit-state offset, written by the picture reader
    QString imagePath = QStringLiteral(" ");
    ImageAnalysisThread *imageAnalysisThread = nullptr;

    // ---- Display state: shared by the picture display, the menus, the
    // ---- picture file and the export. Initial values per model profile.
    int cropY = 0;                     // first crop offset: vertical offset of the visible crop
    int cropX = 0;                     // second crop offset: horizontal offset of the visible crop
    int visibleWidth = 640;            // size the visible photo is scaled to (640 × zoom)
    int visibleHeight = 480;           // (480 × zoom)
    float zoom = 1.4f;
    int pipBounds[4] = {};             // left + 4, top + 4, left + right, top + bottom; or the
                                       // inner rectangle's corners (inset picture-in-picture)
    quint8 paletteIndex = 0;
    quint8 imageMode = 4;              // 0 thermal, 1 visible, 2 fusion, 3 pip; 4 none yet
    quint8 scaleMode = 0;
    qint32 markerFlags = 0;            // packed by the model's marker bits (windowrules.h)
    // The open picture's own until the user changes the box, which shows it
    // rounded to two decimals.
    double emissivity = 0.95;
    // The picture's own emissivity as the reader made of it, and the box's
    // value beside it (its rounding, within its range); -1 before a picture.
    // Back at that value, the box stands for the picture's own again.
    double pictureEmissivity = 1.0;
    double pictureBoxEmissivity = -1.0;
    float fusionRatio = 0.5f;          // weight of the thermal image in fusion
    quint16 distance = 15;             // centimetres
    QImage visiblePhoto;
    // The camera's own thermal picture of the file (null where the file has
    // none); levelled and turned with the frames, so a save keeps them alike.
    QImage cameraThermal;
    QImage visibleCrop;
    // What visibleCrop was cut from (photo, scaled size, cut origin): the
    // smooth scaling is the costliest step of a frame and is redone only
    // when one of them changes.
    qint64 visibleCropPhoto = 0;
    QSize visibleCropSize;
    QPoint visibleCropOrigin;
    QImage thermalImage;
    QImage shownImage;
    int parallax[ParallaxEntries] = {};
    // ---- End of display state.
};
