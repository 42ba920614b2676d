#include "support/scripted_random.h"

#include <QtGlobal>

double ScriptedRandom::next()
{
    if (source)
        return source();
    if (script.isEmpty())
        return 0.0;
    const double value = script.at(qMin(position, script.size() - 1));
    if (position < script.size())
        ++position;
    return value;
}
