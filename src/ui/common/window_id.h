#pragma once

#include <QString>
#include <array>

// The five windows of the program. Code names a window by its id; the
// objectName, which tests and screen readers' tools see, is given once, by
// windowObjectName().
enum class WindowId
{
    About,      // the start-up splash and the About window
    Background, // the maximised grey window under all others
    MainMenu,   // the choice of exercise
    Drill,      // exercises 1a, 1b, 1c, 1a-c and 2
    Rewrite,    // exercise 4
};

inline constexpr std::array<WindowId, 5> AllWindows{
    WindowId::About, WindowId::Background, WindowId::MainMenu, WindowId::Drill, WindowId::Rewrite};

// The objectName of the window.
QString windowObjectName(WindowId window);
