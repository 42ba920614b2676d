#include "core/common/interface_language.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// The language of the interface: the first of the learner's languages that
// the program has a translation for, and the translations it installs.
class TstInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    // Each row starts in English.
    void cleanup() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    void interfaceLanguage_data();
    void interfaceLanguage();
    void installTranslations_data();
    void installTranslations();
};

void TstInterfaceLanguage::interfaceLanguage_data()
{
    // The lists as QLocale::uiLanguages() gives them for the environment
    // named in the row.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addRow("LANGUAGE=de") << QStringList{"de", "de-Latn-DE", "de-DE"} << "de";
    QTest::addRow("LANG=hu_HU.UTF-8") << QStringList{"hu-HU", "hu-Latn-HU", "hu"} << "hu";
    QTest::addRow("LC_MESSAGES=de_AT.UTF-8: the language's translation")
        << QStringList{"de-AT", "de-Latn-AT"} << "de";
    QTest::addRow("LANGUAGE=fr:hu: the first one translated")
        << QStringList{"fr", "fr-Latn-FR", "fr-FR", "hu", "hu-Latn-HU", "hu-HU"} << "hu";
    QTest::addRow("LANGUAGE=en:de: English comes first")
        << QStringList{"en", "en-Latn-US", "en-US", "de", "de-Latn-DE", "de-DE"} << "";
    QTest::addRow("LANG=en_GB.UTF-8") << QStringList{"en-GB", "en-Latn-GB"} << "";
    QTest::addRow("LC_ALL=C") << QStringList{"C"} << "";
    QTest::addRow("LANGUAGE=fr: none translated") << QStringList{"fr", "fr-Latn-FR"} << "";
    QTest::addRow("nothing") << QStringList{} << "";
}

void TstInterfaceLanguage::interfaceLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(::interfaceLanguage(uiLanguages), language);
}

void TstInterfaceLanguage::installTranslations_data()
{
    // A text of the program's and one of Qt's own (the text boxes' context
    // menu), as each language shows them.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("undo");
    QTest::addRow("English") << ""
                             << "&Next"
                             << "&Undo";
    QTest::addRow("German") << "de"
                            << "&Weiter"
                            << "&Rückgängig";
    QTest::addRow("Hungarian") << "hu"
                               << "&Tovább"
                               << "&Visszavonás";
}

void TstInterfaceLanguage::installTranslations()
{
    QFETCH(QString, language);
    QFETCH(QString, next);
    QFETCH(QString, undo);
    ::installTranslations(*QCoreApplication::instance(), language);
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "&Next"), next);
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Undo"), undo);
    // The Hungarian content has no entry: it passes unchanged.
    QCOMPARE(QCoreApplication::translate("ExerciseWindow", "ablakom"), QStringLiteral("ablakom"));
}

QTEST_GUILESS_MAIN(TstInterfaceLanguage)
#include "tst_interface_language.moc"
