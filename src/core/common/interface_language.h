#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language of the interface. The Hungarian content is the same in every
// language; around it the program speaks the learner's own language where it
// has a translation, and English otherwise.

// The first of the learner's languages, in their order of preference (the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt's
// QLocale::uiLanguages() gives them), that the program has a translation
// for: its code ("de", "hu"). Empty for English, where English comes first or
// none fits.
QString interfaceLanguage(const QStringList& uiLanguages);

// Installs the translations of the language ("de", "hu") into the
// application: the program's own (compiled in) and Qt's own texts
// (qtbase_XX.qm from Qt's translations folder: the message boxes' OK, the
// context menu of a text box), and the language's dates and numbers as the
// default locale where the system's is of another language. Nothing for
// English (empty).
void installTranslations(QCoreApplication& application, const QString& language);

// The same for the system's interface language; returns it, empty for
// English.
QString installTranslations(QCoreApplication& application);
