#pragma once

#include <QWidget>

// The live camera page: shows the video of a connected camera.
class ApowerMirror : public QWidget
{
    Q_OBJECT

public:
    explicit ApowerMirror(QWidget *parent = nullptr);
    ~ApowerMirror() override;
};
