#include "support/scripted_random.h"

#include <QTest>

namespace {

// A draw that skips emptied entries never ends on a value that lands on one.
// No test repeats the last value this often on purpose: far sooner, the test
// fails, and the draws step through the longest table so that it goes on to
// its end instead of hanging until the time limit.
constexpr int RepeatLimit = 10000;
constexpr int LongestTable = 155;

} // namespace

void ScriptedRandom::play(QList<double> values)
{
    script = std::move(values);
    position = 0;
    m_tableSize = 0;
    m_step = 0;
    m_repeats = 0;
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
    if (m_tableSize > 0)
        return forIndex(m_step++ % m_tableSize, 0, m_tableSize - 1);
    const double last = script.isEmpty() ? 0.0 : script.last();
    if (++m_repeats < RepeatLimit)
        return last;
    QTest::qFail(qPrintable(QStringLiteral("the scripted draws ran out after %1 values, and the "
                                           "last one (%2) has been repeated %3 times: a draw is "
                                           "stuck on an emptied entry; script more values")
                                .arg(script.size())
                                .arg(last)
                                .arg(m_repeats)),
                 __FILE__, __LINE__);
    stepThrough(LongestTable);
    return next();
}
