#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

// One window of the program, which exists at most once. Showing it when it is
// not open builds it afresh with the factory (its controls in their laid-out
// state, then its load); closing it destroys it. What the window keeps between
// openings lives outside it, in the state the factory hands in.
class WindowSlot
{
public:
    using Factory = std::function<QWidget*()>;

    void setFactory(Factory factory) { m_factory = std::move(factory); }

    // Creates the window if it is not open, then shows it; returns it.
    QWidget* show()
    {
        // A window that has been closed is only waiting for the event loop
        // to delete it; showing it again would bring back a window without
        // its load, which vanishes a moment later. It is built afresh.
        if (m_window && m_window->isHidden())
            m_window = nullptr;
        if (!m_window && m_factory)
            m_window = m_factory();
        if (m_window)
            m_window->show();
        return m_window;
    }

    QWidget* window() const { return m_window; }
    bool isOpen() const { return !m_window.isNull(); }

    void close()
    {
        if (m_window)
            m_window->close();
    }

private:
    Factory m_factory;
    QPointer<QWidget> m_window;
};
