#pragma once

#include "ui/common/form.h"

// The background window: maximised, light grey, empty. Every other window of
// the program lies above it, and it has no behaviour of its own.
class BackgroundWindow : public Form
{
    Q_OBJECT

public:
    explicit BackgroundWindow(QWidget* parent = nullptr);

    // Whether the window system paints the background instead of the program.
    bool paintedByWindowSystem() const { return m_paintedByWindowSystem; }

protected:
    QPaintEngine* paintEngine() const override;

private:
    bool m_paintedByWindowSystem = false;
};
