#pragma once

class QApplication;

// Tells Qt, and through it the desktop, who the program is: its application
// and organisation names and version, the desktop entry it belongs to (the
// application id), and its icon, the built-in telephone for now. Every
// window takes the icon from the application. Once, before the first window.
void identifyProgram();

// The application's icon from the icon theme, the one it has under the
// application id, or the built-in telephone where the theme has none; the
// open windows take it at once. Looking through the theme takes a few
// milliseconds, so the program does it once its first window is painted.
void useThemeIcon();

// The program's command line: --help and --version, which print and end the
// program; any other option (beyond Qt's own) is an error. After the
// translations are installed, so that the help is in the interface's language.
void parseCommandLine(const QApplication& app);
