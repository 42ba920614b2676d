#pragma once

#include "core/common/shared_state.h"
#include "core/drill/drill_state.h"
#include "support/inspected_program.h"
#include "support/recorders.h"
#include "support/window_fixture.h"
#include "support/window_ids.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

// The whole program with recorders in place of the message boxes, the beep
// and the random source, driven through the controls of its windows as a
// learner drives it. The draws step through the tables in order, so that a
// run meets every item once.
class ProgramRun
{
public:
    ProgramRun() { rec.random.stepThrough(DrillState::NounCount); }
    // The window of that objectName, if it is open.
    QWidget* window(const char* name)
    {
        return program.slot(windowIdNamed(QString::fromLatin1(name))).window();
    }

    template <class T = QWidget> T* control(const char* window, const char* name)
    {
        return findControl<T>(this->window(window), name);
    }

    QWidget* showMainMenu() { return program.slot(WindowId::MainMenu).show(); }

    // Clicks the button, and lets a window closed by it go.
    void click(const char* window, const char* button)
    {
        auto* b = control<QPushButton>(window, button);
        if (!b) {
            qWarning("%s has no button %s", window, button);
            return;
        }
        QTest::mouseClick(b, Qt::LeftButton);
        destroyClosed();
    }

    // The answer that the window's Solution button shows.
    QString solution(const char* window)
    {
        rec.dialogs.messages.clear();
        click(window, QLatin1String(window) == QLatin1String("h09d1") ? "Command4" : "Command8");
        const QString intro = solutionIntro();
        if (rec.dialogs.messages.isEmpty() || !rec.dialogs.messages.last().text.startsWith(intro))
            return QString();
        // The form taken apart follows as a paragraph of its own.
        return rec.dialogs.messages.last()
            .text.mid(intro.size())
            .section(QStringLiteral("\r\n"), 0, 0);
    }

    // The caption of Start once a run is complete, in the interface's language.
    static QString restartCaption()
    {
        return QCoreApplication::translate("ExerciseWindow", "Re&start");
    }

    RecordingServices rec;
    InspectedProgram program{rec.services};
};
