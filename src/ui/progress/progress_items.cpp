/*
 * Adds two progress actions to a menu and ties them to the keeper: a click goes to the keeper,
 * whose changed() then refreshes the actions in each menu built here.
 */
#include "ui/progress/progress_items.h"

#include "core/progress/progress_settings.h"
#include "ui/progress/progress_keeper.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void addProgressItems(QMenu* options, ProgressKeeper& keeper, QWidget* window)
{
    // QMenu hides the tooltips of its actions by default, so the reason from whyOff() would not
    // show.
    options->setToolTipsVisible(true);
    options->addSeparator();
    QAction* keep =
        options->addAction(QCoreApplication::translate("ProgressKeeper", "&Keep my progress"));
    keep->setObjectName(QStringLiteral("mnuKeepProgress"));
    keep->setCheckable(true);
    QAction* forget =
        options->addAction(QCoreApplication::translate("ProgressKeeper", "&Forget my progress…"));
    forget->setObjectName(QStringLiteral("mnuForgetProgress"));

    // The tick follows the saved setting, Forget the open store: while the file is being checked,
    // Keep is ticked and Forget still disabled.
    const auto update = [&keeper, keep, forget] {
        keep->setChecked(keepProgress());
        forget->setEnabled(keeper.isKeeping());
        forget->setToolTip(keeper.whyOff());
    };
    update();
    // With keep as context, the connection ends when the action is destroyed, so update never
    // touches a deleted action.
    QObject::connect(&keeper, &ProgressKeeper::changed, keep, update);
    // Triggered, not toggled: the learner's click alone, not the mark put
    // right after another window's.
    QObject::connect(keep, &QAction::triggered, &keeper,
                     [&keeper](bool checked) { keeper.setKeep(checked); });
    QObject::connect(forget, &QAction::triggered, &keeper,
                     [&keeper, window] { keeper.forget(window); });
}
