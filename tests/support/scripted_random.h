#pragma once

#include "core/common/random_source.h"

#include <QList>
#include <functional>

// Plays back given values; after the script, repeats the last value.
// Reseeding changes nothing, so tests know every draw in advance.
class ScriptedRandom : public RandomSource
{
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(QList<double> values) : script(std::move(values)) {}

    void reseed() override { ++reseeds; }
    double next() override;

    // A value that makes singleDraw(low, high) give exactly index.
    static double forIndex(int index, int low, int high)
    {
        return (double(index - low) + 0.5) / double(high - low + 1);
    }

    QList<double> script;
    qsizetype position = 0;
    int reseeds = 0;
    // When set, asked for each value instead of the script.
    std::function<double()> source;
};
