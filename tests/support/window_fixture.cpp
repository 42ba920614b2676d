/*
 * Turns text into the key presses that produce it under the Hungarian remapping, drives a program
 * through repeated answers, and names controls and windows for test output. typeKeys() depends on
 * englishKeys(), which reverses accent(). Failures are reported to Qt Test as well as returned as
 * false, so a caller has only to stop.
 */
#include "support/window_fixture.h"

#include "core/common/accent.h"
#include "ui/common/form.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

QString englishKeys(const QString& text)
{
    static const QHash<QChar, QChar> keyOf = [] {
        QHash<QChar, QChar> map;
        // Runs each printable ASCII key through accent() and stores the changed ones in reverse:
        // "'" becomes "á", so "á" maps to "'".
        for (char16_t key = 32; key < 127; ++key) {
            char16_t letter = key;
            accent(letter);
            if (letter != key)
                map.insert(QChar(letter), QChar(key));
        }
        return map;
    }();
    QString keys;
    for (const QChar c : text)
        keys += keyOf.value(c, c);
    return keys;
}

bool typeKeys(QWidget* target, const QString& text)
{
    const QString keys = englishKeys(text);
    // The whole text is checked before the first key is sent, so a bad last letter leaves the
    // widget untouched.
    for (const QChar key : keys) {
        if (key.unicode() < 0x20 || key.unicode() > 0x7e) {
            QTest::qFail(qPrintable(QStringLiteral("no key types \"%1\" (U+%2) of \"%3\"")
                                        .arg(key)
                                        .arg(key.unicode(), 4, 16, QLatin1Char('0'))
                                        .arg(text)),
                         __FILE__, __LINE__);
            return false;
        }
    }
    QTest::keyClicks(target, keys);
    return true;
}

bool answerUntil(const char* what, int limit, const std::function<bool()>& reached,
                 const std::function<void()>& answer)
{
    // The state is tested before the limit, so a state reached by the last permitted answer still
    // counts.
    for (int answers = 0; !reached(); ++answers) {
        if (answers == limit) {
            QTest::qFail(qPrintable(QStringLiteral("%1 answers, and still not %2")
                                        .arg(limit)
                                        .arg(QLatin1String(what))),
                         __FILE__, __LINE__);
            return false;
        }
        answer();
        if (QTest::currentTestFailed())
            return false;
    }
    return true;
}

QByteArray controlRowName(const char* name, const QString& caption)
{
    constexpr qsizetype Shown = 24;
    QString readable = withoutAccessKey(caption).trimmed();
    if (readable.isEmpty())
        return QByteArray(name);
    if (readable.size() > Shown)
        readable = readable.left(Shown).trimmed() + QStringLiteral("...");
    return QByteArray(name) + " (" + readable.toUtf8() + ")";
}

QStringList leftOpenWindows()
{
    // Windows already closed but awaiting deletion would otherwise be listed as left open.
    destroyClosed();
    QStringList names;
    const auto windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows) {
        const QString name = window->objectName();
        names.append(name.isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                    : name);
    }
    return names;
}
