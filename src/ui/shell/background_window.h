#pragma once

#include "ui/common/form.h"

// The background window: maximised, light grey, empty. Every other window of
// the program lies above it. It has no controls, so it takes no keys: made
// the active window (a click on it), it says so, and the program hands the
// keyboard on to its window above.
class BackgroundWindow : public Form
{
    Q_OBJECT

public:
    explicit BackgroundWindow(QWidget* parent = nullptr);

signals:
    void activated();

protected:
    bool event(QEvent* event) override;
    QPaintEngine* paintEngine() const override;

private:
    // Whether the window system paints the background instead of the program.
    bool m_paintedByWindowSystem = false;
};
