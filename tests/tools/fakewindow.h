/*
 * Records what the tool set sends to its window. Tool rows are appended and closed by name, and
 * their values are set by name. Difference rows are appended, closed and updated by position.
 * toolRows and toolValues stay parallel, since each append and close changes both at the same
 * index. requestDifference and requestDelete emit the signals that the window's buttons would
 * emit.
 */
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// Stands in for the analysis window in tool tests: the slots and signals the
// tool set connects to by name, with the tool and difference rows kept as
// plain lists the way the window's value lists keep them.
class FakeWindow : public QWidget
{
    Q_OBJECT

public:
    // One readout; the zero defaults are what a row holds until a value is set for it.
    struct Values
    {
        float max = 0.0f;
        float min = 0.0f;
        float avg = 0.0f;
    };
    // A difference row as CustomDiffAppend receives it; its values stay zero until
    // CustomDiffSetText reaches its index.
    struct DiffRow
    {
        QString name;
        qint8 t = 0;
        qint8 f1 = 0;
        qint8 f2 = 0;
        Values values;
    };

    QStringList toolRows;
    QList<Values> toolValues;
    QString shown;
    QList<DiffRow> diffRows;

    void requestDifference() { emit on_customDiff_clicked(); }
    void requestDelete() { emit on_customDelet_clicked(); }

signals:
    void on_customDiff_clicked();
    void on_customDelet_clicked();

public slots:
    void CustomAppend(QString name)
    {
        toolRows.append(name);
        toolValues.append(Values());
    }
    void CustomClose(QString name)
    {
        for (int i = 0; i < toolRows.size(); ++i) {
            // Matching is by substring, and the first match wins, so only one row is removed or
            // updated for each call.
            if (toolRows.at(i).contains(name)) {
                toolRows.removeAt(i);
                toolValues.removeAt(i);
                return;
            }
        }
    }
    void CustomSetText(QString name, float maxt, float mint, float avgt)
    {
        for (int i = 0; i < toolRows.size(); ++i) {
            if (toolRows.at(i).contains(name)) {
                toolValues[i] = Values{maxt, mint, avgt};
                return;
            }
        }
    }
    void CustomShow(QString name) { shown = name; }
    // QStringList::value gives an empty string when num is outside the list.
    void CustomRow(qint8 num, QString &name) { name = toolRows.value(num); }
    void CustomSize(qint8 &num) { num = qint8(toolRows.size()); }
    void CustomDiffAppend(QString name, qint8 t, qint8 f1, qint8 f2) { diffRows.append(DiffRow{name, t, f1, f2, {}}); }
    // Difference rows go by position, unlike tool rows, which go by name.
    void CustomDiffClose(qint8 num) { diffRows.removeAt(num); }
    void CustomDiffSetText(qint8 num, float maxt, float mint, float avgt)
    {
        // An index outside the rows is ignored.
        if (num >= 0 && num < diffRows.size())
            diffRows[num].values = Values{maxt, mint, avgt};
    }
};
