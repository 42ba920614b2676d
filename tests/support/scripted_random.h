#pragma once

#include "core/common/random_source.h"

#include <QList>

// Plays back given values, one a draw, so that tests know every draw in
// advance. After the script it repeats the last value (0 without a script),
// or, once stepThrough() has been called, steps through a table.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : script(std::move(values)) {}

    double next() override;

    // Plays these values from the first, then repeats the last one.
    void play(QList<double> values);
    // After the script the draws step through the entries of a table of that
    // size, one entry a draw from the first, round and round, so that a long
    // run draws items all over its pool.
    void stepThrough(int tableSize);

    // A value that makes singleDraw(low, high) give exactly index.
    static double forIndex(int index, int low, int high)
    {
        return (double(index - low) + 0.5) / double(high - low + 1);
    }

    QList<double> script;
    qsizetype position = 0; // the values of the script played so far
    int draws = 0;          // the values given, scripted or not

private:
    int m_tableSize = 0;
    int m_step = 0;
};
