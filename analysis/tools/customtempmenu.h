#pragma once

#include "customthread.h"
#include "gt.h"
#include "recordstate.h"
#include "statemachine.h"
#include "toolcode.h"
#include "toolrecords.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QStringList>

class CustomBox;
class QLabel;
class QLine;
class QWidget;
class ToolInteraction;

// The measurement tools of one analysis window: rectangles, the line, points
// and circles drawn as child widgets over the picture area, at most six in
// all. It creates, restores, names, lays out and deletes them, keeps their
// value boxes and difference items, answers the window's and the writers'
// questions about them, and runs the ticker that paces the readout.
//
// Its implementation is split by concern: customtempmenu.cpp (creation,
// restore, queries, layout, deletion, mouse entry), customtempmenu_differences.cpp
// and customtempmenu_readout.cpp; the mouse rules are ToolInteraction's.
//
// The window's slots CustomAppend, CustomRow, CustomSize, CustomShow,
// CustomClose, CustomSetText, CustomDiffAppend, CustomDiffClose and
// CustomDiffSetText, and its signals on_customDiff_clicked() and
// on_customDelet_clicked(), are connected by signature: the tool set needs
// nothing of the window but those names.
class CustomTempMenu : public QObject
{
    Q_OBJECT
    friend class ToolInteraction;

public:
    CustomTempMenu(QWidget *imageWidget, QWidget *window);
    ~CustomTempMenu() override;

    // The readout ticker; the window stops and releases it when it closes.
    QPointer<CustomThread> ticker;

    qint8 append(qint8 kind);
    void regainTool(RecordState state);
    void regainDiffTool(QString name);
    RecordState recordTool(qint8 i);
    QString recordDiffTool(qint8 i);
    void deleted(qint8 kind, qint8 index);
    void deletedTool();

    qint8 rowShow();
    QRect row(int i);
    QRect BoxsNameGeo(QString name) const;
    bool boxisVisible(qint8 kind) const;
    QString getName(qint8 code) const;
    // The tool code of the tool whose name reads name, or 0.
    qint8 getSelect(const QString &name) const;
    void showBox(qint8 code);

    gT m_oPg(QRect r) const;
    QRect m_goP(gT g, QRect r) const;
    void resDis(QRect r);

    void ButtonPressSelect(qint8 row, qint8 *flag);
    void MouseButtonPress(QPoint *point, qint8 *flag);
    void MouseMove(QPoint *point, qint8 *flag);
    void MouseButtonRelease(QPoint *point, qint8 *flag);

    // For inspection by the window's neighbours and by tests.
    CustomBox *valueList() const { return customBox; }
    const QList<zoneType *> &rectangles() const { return zoneList; }
    const QList<lineType *> &lines() const { return lineList; }
    const QList<dotType *> &points() const { return dotList; }
    const QList<roundType *> &circles() const { return roundList; }
    const QList<compare *> &differences() const { return compareList; }
    qint8 selectedTool() const { return selectTool; }
    qint8 lastToolCode() const { return lastTool; }
    qint8 pendingPick() const { return diffStep == 1 ? diffFirst : qint8(0); }
    QLabel *selectHandle(int i) const { return selectHandles[i]; }
    QLabel *diffHandle(int i) const { return diffHandles[i]; }
    const ToolCode &codes() const { return m_codes; }
    int toolCount() const;

public slots:
    void mainMouseEvent(QEvent::Type type, QPoint *event, qint8 *flag);
    void temperatureValueToLable();
    void getStateMachineIF(StateMachine::CustomTempMenuState &ctms);

signals:
    void CustomBoxAppend(QString name, qint8 t, qint8 f1, qint8 f2);
    void CustomBoxClose(qint8 num);
    void CustomBoxSetText(qint8 num, float maxt, float mint, float avgt);

private slots:
    void temperatureDoingData(float *data);
    void on_customDiff_clicked();
    void on_customDelet_clicked();

private:
    template <typename Record>
    Record *makeFrameTool(ToolKind kind, const QString &name, const QRect &frame, const QRect &label, bool restored);
    dotType *makePoint(const QString &name, const QRect &dot, const QRect &label);
    lineType *makeLine(const QString &name, const QRect *packedEnds, const QRect &label);
    QLabel *makeMarker(const QString &style);
    QLabel *makeNameLabel(const QString &name, const QRect &geometry);

    QStringList namesOf(ToolKind kind) const;
    QStringList allNames() const;
    int countOf(ToolKind kind) const;
    qint8 codeOfName(const QString &name) const;
    QRect frameGeometry(qint8 code) const;

    template <typename Record>
    void removeFrameTool(QList<Record *> &list, int index, ToolKind kind);
    void removeLine();
    void removePoint(int index);
    void toolRemoved(ToolKind kind, int index);

    void setLook(qint8 code, bool selected);
    void hideSelectHandles();
    void hideDiffHandles();
    void cancelPick();

    // The second pick of a difference item by the command or by a press, by
    // the model's picking rules; true when the first pick stays pending.
    bool completeDifference(qint8 first, qint8 second, bool byPress);
    void addDifference(const QString &name, qint8 type, qint8 f1, qint8 f2);
    void removeDifference(int index);
    void layoutDiffBoxes();
    void settleRestoredDifferences(bool restoreEnded);

    const float *temperatureData = nullptr;
    qint8 diffFirst = 0;
    qint8 diffStep = 0;
    QWidget *imageWidget;
    const QLine *lineEnds = nullptr;
    QPointer<QWidget> selectWidget;
    QList<zoneType *> zoneList;
    QList<lineType *> lineList;
    QList<dotType *> dotList;
    QList<roundType *> roundList;
    CustomBox *customBox;
    QList<compare *> compareList;
    QLabel *selectHandles[4];
    QLabel *diffHandles[4];
    qint8 selectTool = 0;
    qint8 lastTool = 0;
    bool toolEnabled = false;
    QPoint grabOffset;
    QRect grabGeometry;

    ToolCode m_codes;
    ToolInteraction *m_interaction;
    // Difference names of a restore whose tools are not all back yet, in
    // their saved order, and how many restore calls have come since the tools
    // were cleared (the window restores six slots).
    QStringList m_pendingDiffs;
    int m_restoreDiffCalls = 0;
};
