#pragma once

#include <QToolButton>

/// The design switch: a toggle button, down while design mode is on. The
/// window turns its designer's design mode on and off as it toggles.
class TDsnSwitch : public QToolButton {
    Q_OBJECT
public:
    explicit TDsnSwitch(QWidget* parent = nullptr);
};
