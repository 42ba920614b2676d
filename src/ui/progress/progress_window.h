#pragma once

#include <QStringList>
#include <QWidget>

class ProgressKeeper;
class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

// The learner's progress: for each exercise the forms seen of all, learned
// and due; the answers of the last 30 days as a chart and, for a screen
// reader, as a table; and the kinds of mistake of the last 14 days, most
// frequent first, each with a button that asks for a Review run of the forms
// where it was made. It follows the store while open and closes when the
// progress is no longer kept.
class ProgressWindow : public QWidget
{
    Q_OBJECT

public:
    // The days of the chart and of the kinds of mistake.
    static constexpr int ChartDays = 30;
    static constexpr int MistakeDays = 14;

    explicit ProgressWindow(ProgressKeeper& keeper, QWidget* parent = nullptr);

signals:
    // A "practise" button: a Review run of these forms.
    void reviewRequested(const QStringList& itemKeys);

private:
    // Shows the store's numbers afresh; closes the window once nothing is kept.
    void refresh();
    void showExercises();
    void showDays();
    void showMistakes();

    ProgressKeeper& m_keeper;
    QTableWidget* m_exerciseTable = nullptr; // exerciseTable
    QChartView* m_chartView = nullptr;       // dayChart
    QTableWidget* m_dayTable = nullptr;      // dayTable
    QLabel* m_mistakeHeading = nullptr;      // over the kinds of mistake
    QWidget* m_mistakeBox = nullptr;         // mistakes: the kinds, or noMistakes
};
