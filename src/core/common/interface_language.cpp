#include "core/common/interface_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Where the build puts the program's translations, as resources.
QString ownTranslation(const QString& language)
{
    return QStringLiteral(":/i18n/zimbo_%1.qm").arg(language);
}

} // namespace

QString interfaceLanguage(const QStringList& uiLanguages)
{
    for (const QString& tag : uiLanguages) {
        const QLocale locale(tag);
        // English is the language the texts are written in. "C" and a tag
        // Qt does not know say nothing about a language: the next one may.
        if (locale.language() == QLocale::English)
            return QString();
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // A translation for the territory ("de_AT") before the language's.
        const QString language = QLocale::languageToCode(locale.language());
        for (const QString& candidate : {locale.name(), language}) {
            if (QFile::exists(ownTranslation(candidate)))
                return candidate;
        }
    }
    return QString();
}

void installTranslations(QCoreApplication& application, const QString& language)
{
    if (language.isEmpty())
        return;
    // Dates and numbers in the interface's language too, in the system's
    // territory where it names one of that language ("de_AT"). (The system
    // locale itself may take its language from LANGUAGE and its formats
    // from a C locale.)
    const QLocale interface(language);
    const QLocale system(QLocale::system().name());
    QLocale::setDefault(system.language() == interface.language() ? system : interface);
    // Qt's own texts first: the program's, installed last, are asked first.
    auto* qt = new QTranslator(&application);
    if (qt->load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto* own = new QTranslator(&application);
    if (own->load(ownTranslation(language)))
        QCoreApplication::installTranslator(own);
}

QString installTranslations(QCoreApplication& application)
{
    const QString language = interfaceLanguage(QLocale::system().uiLanguages());
    installTranslations(application, language);
    return language;
}
