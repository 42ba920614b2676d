// The yardstick of the start-up benchmark: the least a Qt Widgets program
// with a window of a dozen controls does before its first pixels.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Declared after app, so it is destroyed first, as widgets must not outlive the QApplication.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    // Constructed with the window as parent, the grid becomes its layout, and each widget added
    // below is reparented to the window. The window therefore deletes them all, though it lives on
    // the stack itself.
    auto* grid = new QGridLayout(&window);
    grid->addWidget(new QLabel(QStringLiteral("Name:")), 0, 0);
    grid->addWidget(new QLineEdit, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Town:")), 1, 0);
    grid->addWidget(new QLineEdit, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Lesson:")), 2, 0);
    grid->addWidget(new QSpinBox, 2, 1);
    auto* level = new QComboBox;
    level->addItems({QStringLiteral("Beginner"), QStringLiteral("Intermediate")});
    grid->addWidget(level, 3, 1);
    grid->addWidget(new QCheckBox(QStringLiteral("Extended")), 4, 0);
    grid->addWidget(new QCheckBox(QStringLiteral("On top")), 4, 1);
    grid->addWidget(new QPushButton(QStringLiteral("&Start")), 5, 0);
    grid->addWidget(new QPushButton(QStringLiteral("&Help")), 5, 1);
    grid->addWidget(new QPushButton(QStringLiteral("&Exit")), 6, 1);
    // This only asks for the window; its contents are painted once exec() handles the expose
    // event, so the first pixels need the loop below.
    window.show();
    return app.exec();
}
