#pragma once

class QApplication;

// Tells Qt, and through it the desktop, who the program is: its application
// and organisation names and version, the desktop entry it belongs to (the
// application id), and its icon, the one the icon theme has under the
// application id, or the built-in telephone where the theme has none. Every
// window takes the icon from the application. Once, before the first window.
void identifyProgram();

// The program's command line: --help and --version, which print and end the
// program; any other option (beyond Qt's own) is an error. After the
// translations are installed, so that the help is in the interface's language.
void parseCommandLine(const QApplication& app);
