#pragma once

#include "ui/common/form.h"

// The background window: maximised, light grey, empty. Every other window of
// the program lies above it, and it has no behaviour of its own.
class BackgroundWindow : public Form
{
    Q_OBJECT

public:
    explicit BackgroundWindow(QWidget* parent = nullptr);

protected:
    QPaintEngine* paintEngine() const override;

private:
    // Whether the window system paints the background instead of the program.
    bool m_paintedByWindowSystem = false;
};
