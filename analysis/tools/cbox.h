#pragma once

#include "recordstate.h"

#include <QObject>
#include <QPointer>
#include <QRect>

class QLabel;
class QWidget;

// The value box of one tool or difference: its saved state and a column of
// hidden labels with its name and its values as text. Type 0 is an area box
// (maximum, minimum, average), type 1 a point box (one value); any other type
// has no labels and does nothing. The labels are never shown: show() and
// hide() only switch between a bright and a dim look.
class CBox : public QObject
{
    Q_OBJECT

public:
    CBox(QWidget *parent, qint8 type);
    ~CBox() override;

    void setName(QString name);
    QString getName() const;
    // Values unconverted, one decimal; a value that is not a number shows "--".
    void setText(float a, float b, float c);
    void setPos(int x, int y, int w, int h);
    QRect getPos() const;
    void show();
    void hide();
    // Clears, closes and releases the labels; the box is of no further use.
    void close();

    void setRecordState(RecordState state);
    RecordState getRecordState() const;

    qint8 type() const { return m_type; }
    // The label texts, in column order, for inspection.
    QStringList texts() const;

private:
    void applyLook(bool bright);
    QList<QLabel *> labels() const;

    RecordState m_record;
    QPointer<QLabel> m_name;
    QPointer<QLabel> m_first;
    QPointer<QLabel> m_second;
    QPointer<QLabel> m_third;
    qint8 m_type;
};
