/*
 * Takes each draw from the script while it lasts, then from the table if one is set, and otherwise
 * from the script's last value.
 */
#include "support/scripted_random.h"

void ScriptedRandom::play(QList<double> values)
{
    script = std::move(values);
    position = 0;
    // Switches the table off, so stepThrough() has to come after play().
    m_tableSize = 0;
    m_step = 0;
}

void ScriptedRandom::stepThrough(int tableSize)
{
    m_tableSize = tableSize;
    m_step = 0;
}

double ScriptedRandom::next()
{
    ++draws;
    if (position < script.size())
        return script.at(position++);
    // With a table of 3 the draws are 1/6, 1/2, 5/6 and then 1/6 again.
    if (m_tableSize > 0)
        return forIndex(m_step++ % m_tableSize, 0, m_tableSize - 1);
    return script.isEmpty() ? 0.0 : script.last();
}
