#pragma once

#include "recordstate.h"

#include <QList>
#include <QObject>

class CBox;
class QWidget;

// The value boxes of the tools, in the order the tools were appended, at most
// six. It is the model behind the analysis window's tool list: every change is
// mirrored to the window through its signals, and two of its queries (row,
// size) are answered by the window through reference arguments, so the
// signals must reach the window directly.
class CustomBox : public QObject
{
    Q_OBJECT

public:
    static constexpr int MaxBoxes = 6;

    // parent becomes the parent widget of every box's labels.
    explicit CustomBox(QWidget *parent);
    ~CustomBox() override;

    void append(RecordState state, qint8 type);
    void close(QString name);
    void setText(QString name, float maxt, float mint, float avgt);
    void show(QString name);
    void setRecordState(RecordState state);
    RecordState getRecordState(qint8 row) const;
    QString row(qint8 i);
    qint8 rowShow() const;
    qint8 size();
    void updataPos();

    // The boxes themselves, for inspection.
    const QList<CBox *> &boxes() const { return m_boxes; }

signals:
    void CustomAppend(QString name);
    void CustomRow(qint8 num, QString &name);
    void CustomSize(qint8 &num);
    void CustomShow(QString name);
    void CustomClose(QString name);
    void CustomSetText(QString name, float maxt, float mint, float avgt);

private:
    int indexOf(const QString &name) const;

    QList<CBox *> m_boxes;
    QWidget *m_parent;
    qint8 m_shownRow = 0;
    QString m_recordName;
    qint8 m_recordIndex = 0;
};
