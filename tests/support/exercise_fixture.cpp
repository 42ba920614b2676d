/*
 * Drives either the drill or the rewrite window the way a user would. The constructor puts the
 * exercise into the shared state, and open() builds the window on it, so open() must come before
 * the prompt is read or an answer typed. The right answer is worked out from the word tables or
 * the story's state, not asked of the drill session.
 */
#include "support/exercise_fixture.h"

#include "support/word_fixture.h"
#include "ui/drill/drill_window.h"
#include "ui/rewrite/rewrite_window.h"

#include <QPixmap>

// Compares pixels with the three person pictures: 0 means no picture, -1 one that matches none of
// them.
int personOfPicture(const QPixmap& shown)
{
    if (shown.isNull())
        return 0;
    for (int person = 1; person <= 3; ++person) {
        if (shown.toImage() ==
            QPixmap(QStringLiteral(":/pictures/person%1.xpm").arg(person)).toImage())
            return person;
    }
    return -1;
}

int askedPerson(Exercise exercise)
{
    switch (exercise) {
    case Exercise::Nouns1a:
        return 1;
    case Exercise::Nouns1b:
        return 2;
    case Exercise::Nouns1c:
        return 3;
    default:
        return 0;
    }
}

ExerciseFixture::ExerciseFixture(WindowId which, Exercise exercise) : m_which(which)
{
    // The exercise passed in counts only for the drill; the rewrite window gets Story4 whatever
    // the caller gave.
    shared.exercise = which == WindowId::Drill ? exercise : Exercise::Story4;
    rec.random.stepThrough(DrillState::NounCount);
}

bool ExerciseFixture::open(bool realBoxes)
{
    // Only the dialogs become real; bell, random and speaker stay the recorders.
    if (realBoxes)
        m_realServices =
            std::make_unique<Services>(Services{m_realDialogs, rec.bell, rec.random, rec.speaker});
    const Services& services = realBoxes ? *m_realServices : rec.services;
    if (isDrill())
        window = new DrillWindow(shared, drill, services);
    else
        window = new RewriteWindow(shared, story, services);
    window->show();
    return QTest::qWaitForWindowActive(window);
}

const ExerciseFixture::Names& ExerciseFixture::names() const
{
    static const Names drillNames{"Command12", "Command4", "Command11", "Label6"};
    static const Names rewriteNames{"Command4", "Command8", "Command9", "Label5"};
    return isDrill() ? drillNames : rewriteNames;
}

QString ExerciseFixture::onDisplay() const
{
    return label(isDrill() ? "Label8" : "Label3")->text().trimmed();
}

QString ExerciseFixture::expectedAnswer() const
{
    const QString shown = onDisplay();
    if (!isDrill())
        return toldSentence(story.sentence, story.person).answer;
    if (shared.exercise == Exercise::Verbs2) {
        for (const VerbRow& row : verbTable()) {
            if (row.verb == shown)
                return row.infinitive;
        }
        return QString();
    }
    // Only the mixed exercise needs the picture; for 1b the person is 2, so the answer is
    // forms[1].
    const int person = shared.exercise == Exercise::Nouns1aToC
                           ? personOfPicture(label("Image4")->pixmap())
                           : askedPerson(shared.exercise);
    for (const NounRow& row : nounTable()) {
        // Keeps 0 and -1 from indexing before the forms; the result is then empty.
        if (row.noun == shown && person >= 1)
            return row.forms[person - 1];
    }
    return QString();
}

void ExerciseFixture::answer(const QString& text) const
{
    TextBox* box = answerBox();
    box->setFocus();
    // Selects what is in the box, so that typing replaces it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (typeKeys(box, text))
        QTest::keyClick(box, Qt::Key_Return);
}

int ExerciseFixture::progress() const
{
    if (!isDrill())
        return story.sentence;
    return drill.session && drill.session->isActive() ? drill.session->done() : 0;
}
