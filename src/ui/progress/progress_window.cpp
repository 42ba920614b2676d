#include "ui/progress/progress_window.h"

#include "core/common/shared_state.h"
#include "core/feedback/mistake.h"
#include "core/progress/answer_record.h"
#include "core/progress/progress_store.h"
#include "core/progress/review_queue.h"
#include "ui/common/placement.h"
#include "ui/progress/progress_keeper.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>

namespace {

QString percent(double share)
{
    return QLocale().toString(qRound(share * 100)) + QLocale().percent();
}

// A table a screen reader reads cell by cell, with its headers: read-only,
// no grid of edit boxes, sized to its contents.
QTableWidget* makeTable(QWidget* parent, const char* name, const QString& accessibleName,
                        const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setAccessibleName(accessibleName);
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    // The first column, the names, takes the room left; the numbers keep to
    // their width.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QTableWidgetItem* number(int value)
{
    return cell(QLocale().toString(value));
}

// A heading over a part of the window that names the control under it.
QLabel* heading(QWidget* parent, const QString& text, QWidget* buddy)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setBuddy(buddy);
    return label;
}

} // namespace

ProgressWindow::ProgressWindow(ProgressKeeper& keeper, QWidget* parent)
    : QWidget(parent, Qt::Window), m_keeper(keeper)
{
    setObjectName(QStringLiteral("progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(ProgressKeeper::title());
    setWindowIcon(QIcon(QStringLiteral(":/pictures/phone.xpm")));

    auto* layout = new QVBoxLayout(this);

    m_exerciseTable =
        makeTable(this, "exerciseTable", tr("Forms by exercise"),
                  {tr("Exercise"), tr("Forms"), tr("Seen"), tr("Learned"), tr("Due")});
    m_exerciseTable->setToolTip(
        tr("Learned: remembered for three weeks or more. Due: to be reviewed today."));
    layout->addWidget(heading(this, tr("Your forms"), m_exerciseTable));
    layout->addWidget(m_exerciseTable);

    m_chartView = new QChartView(this);
    m_chartView->setObjectName(QStringLiteral("dayChart"));
    m_chartView->setAccessibleName(
        tr("Chart of the answers of the last %n days", nullptr, ChartDays));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setMinimumSize(560, 320);
    m_dayTable = makeTable(this, "dayTable", tr("Answers of the last %n days", nullptr, ChartDays),
                           {tr("Day"), tr("Answers"), tr("Right at the first try")});
    layout->addWidget(heading(this, tr("The last %n days", nullptr, ChartDays), m_dayTable));
    auto* days = new QHBoxLayout;
    days->addWidget(m_chartView, 3);
    days->addWidget(m_dayTable, 2);
    layout->addLayout(days, 1);

    m_mistakeHeading =
        heading(this, tr("Kinds of mistake of the last %n days", nullptr, MistakeDays), nullptr);
    layout->addWidget(m_mistakeHeading);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(tr("&Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
    // Escape closes it, as it closes a dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    refresh();
    connect(&m_keeper, &ProgressKeeper::changed, this, &ProgressWindow::refresh);
    resize(sizeHint().expandedTo(QSize(960, 680)));
    // Above the main menu it is opened from, which stays on top of others.
    center(this);
    setOnTop(this, true);
}

void ProgressWindow::refresh()
{
    if (!m_keeper.isKeeping()) {
        close();
        return;
    }
    showExercises();
    showDays();
    showMistakes();
}

void ProgressWindow::showExercises()
{
    const QList<ProgressStore::ExerciseProgress> rows = m_keeper.store()->exerciseProgress();
    m_exerciseTable->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const ProgressStore::ExerciseProgress& exercise = rows.at(row);
        m_exerciseTable->setItem(
            row, 0,
            cell(tr("Exercise %1").arg(QLatin1String(exerciseInfo(exercise.exercise)->name)),
                 Qt::AlignLeft));
        m_exerciseTable->setItem(row, 1, number(exercise.all));
        m_exerciseTable->setItem(row, 2, number(exercise.seen));
        // The story's sentences have no review dates: nothing to learn or
        // be due, which a 0 would not say.
        if (exercise.exercise == Exercise::Story4) {
            for (int column : {3, 4}) {
                QTableWidgetItem* none = cell(QStringLiteral("–"));
                none->setToolTip(tr("The story's sentences have no review dates."));
                none->setData(Qt::AccessibleTextRole, tr("no review dates"));
                m_exerciseTable->setItem(row, column, none);
            }
        } else {
            m_exerciseTable->setItem(row, 3, number(exercise.learned));
            m_exerciseTable->setItem(row, 4, number(exercise.due));
        }
    }
    // Every row in sight: the table is short.
    int height = m_exerciseTable->horizontalHeader()->height() + 2 * m_exerciseTable->frameWidth();
    for (int row = 0; row < m_exerciseTable->rowCount(); ++row)
        height += m_exerciseTable->rowHeight(row);
    m_exerciseTable->setFixedHeight(height);
}

void ProgressWindow::showDays()
{
    const QList<ProgressStore::DayActivity> days = m_keeper.store()->recentDays(ChartDays);
    const QLocale locale;

    auto* answers = new QBarSet(tr("Answers"));
    auto* share = new QLineSeries;
    share->setName(tr("Right at the first try (%)"));
    QStringList dayLabels;
    int total = 0, right = 0, activeDays = 0;
    for (int i = 0; i < days.size(); ++i) {
        const ProgressStore::DayActivity& day = days.at(i);
        answers->append(day.answers);
        if (day.answers > 0)
            share->append(i, day.rightShare() * 100);
        //: The short form of a day under the chart's bars (Qt's date format).
        dayLabels.append(locale.toString(day.day, tr("M/d")));
        total += day.answers;
        right += day.rightFirstTry;
        activeDays += day.answers > 0 ? 1 : 0;
    }

    auto* bars = new QBarSeries;
    bars->append(answers);
    auto* chart = new QChart;
    chart->addSeries(bars);
    chart->addSeries(share);
    // The bars stand at 0 to 29; every fifth day is named under its bar,
    // the last day (today) among them.
    auto* dayAxis = new QCategoryAxis;
    dayAxis->setRange(-0.5, days.size() - 0.5);
    dayAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    dayAxis->setStartValue(-0.5);
    for (int i = int(days.size() - 1) % 5; i < days.size(); i += 5)
        dayAxis->append(dayLabels.at(i), i);
    dayAxis->setGridLineVisible(false);
    chart->addAxis(dayAxis, Qt::AlignBottom);
    bars->attachAxis(dayAxis);
    share->attachAxis(dayAxis);
    auto* countAxis = new QValueAxis;
    int most = 0;
    for (const ProgressStore::DayActivity& day : days)
        most = std::max(most, day.answers);
    countAxis->setRange(0, std::max(10, most));
    countAxis->applyNiceNumbers();
    countAxis->setLabelFormat(QStringLiteral("%d"));
    countAxis->setTitleText(tr("Answers"));
    chart->addAxis(countAxis, Qt::AlignLeft);
    bars->attachAxis(countAxis);
    auto* shareAxis = new QValueAxis;
    shareAxis->setRange(0, 100);
    shareAxis->setLabelFormat(QStringLiteral("%d %%"));
    shareAxis->setTitleText(tr("Right at the first try"));
    chart->addAxis(shareAxis, Qt::AlignRight);
    share->attachAxis(shareAxis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = m_chartView->chart();
    m_chartView->setChart(chart);
    delete old;

    // What the chart shows, in words.
    m_chartView->setAccessibleDescription(
        total == 0 ? tr("No answers in the last %n days.", nullptr, ChartDays)
                   : tr("Answers: %1 on %2 of the last %3 days, %4 of them right at the first try. "
                        "The same numbers are in the table beside.")
                         .arg(locale.toString(total), locale.toString(activeDays),
                              locale.toString(ChartDays), percent(double(right) / total)));
    m_chartView->setToolTip(m_chartView->accessibleDescription());

    // The newest day first.
    m_dayTable->setRowCount(int(days.size()));
    for (int i = 0; i < days.size(); ++i) {
        const ProgressStore::DayActivity& day = days.at(days.size() - 1 - i);
        m_dayTable->setItem(i, 0,
                            cell(locale.toString(day.day, QLocale::ShortFormat), Qt::AlignLeft));
        m_dayTable->setItem(i, 1, number(day.answers));
        m_dayTable->setItem(i, 2, cell(day.answers > 0 ? percent(day.rightShare()) : QString()));
    }
}

void ProgressWindow::showMistakes()
{
    // A box made afresh: the old one may hold the button whose click
    // brought the change, so it goes once that click is through.
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("mistakes"));
    box->setAccessibleName(m_mistakeHeading->text());
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    if (m_mistakeBox) {
        m_mistakeBox->hide();
        m_mistakeBox->deleteLater();
        // The layout hands back the old box's item, which is ours to delete.
        delete layout()->replaceWidget(m_mistakeBox, box);
    } else {
        m_mistakeHeading->setBuddy(box);
        static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->indexOf(m_mistakeHeading) + 1,
                                                          box);
    }
    m_mistakeBox = box;

    const QList<ProgressStore::MistakeTally> tallies =
        m_keeper.store()->recentMistakes(MistakeDays);
    if (tallies.isEmpty()) {
        auto* none = new QLabel(tr("No mistakes in the last %n days.", nullptr, MistakeDays), box);
        none->setObjectName(QStringLiteral("noMistakes"));
        grid->addWidget(none, 0, 0);
    }
    // Two kinds to a row, most frequent first along the rows.
    constexpr int KindsPerRow = 2;
    for (int i = 0; i < tallies.size(); ++i) {
        const ProgressStore::MistakeTally& tally = tallies.at(i);
        const int row = i / KindsPerRow;
        const int column = (i % KindsPerRow) * 3;
        const QString kind = mistakeKindName(tally.kind);
        //: A kind of mistake and how often it was made: "the linking vowel: 3".
        auto* label = new QLabel(tr("%1: %2").arg(kind, QLocale().toString(tally.count)), box);
        label->setObjectName(QStringLiteral("mistake_") + mistakeKindId(tally.kind));
        grid->addWidget(label, row, column);
        // Review asks the drill's forms; the story's sentences have no
        // review of their own, so a kind of the story has no button.
        QStringList keys;
        for (const DueItem& form : drillFormsOf(tally.itemKeys))
            keys.append(form.itemKey);
        if (!keys.isEmpty()) {
            //: The button that reviews the forms where the kind of mistake was made.
            auto* practise = new QPushButton(tr("practise: %1").arg(kind), box);
            practise->setObjectName(QStringLiteral("practise_") + mistakeKindId(tally.kind));
            practise->setAccessibleDescription(
                tr("A Review run of the forms where it was made: %1").arg(label->text()));
            connect(practise, &QPushButton::clicked, this,
                    [this, keys] { emit reviewRequested(keys); });
            // A little air beside the caption, which the program's style
            // keeps close.
            practise->setMinimumWidth(practise->sizeHint().width() +
                                      2 * practise->fontMetrics().horizontalAdvance(u'x'));
            grid->addWidget(practise, row, column + 1);
        }
    }
    // Room between the two columns of kinds.
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnStretch(2, 1);
}
