/*
 * Chooses the language of the program's texts from the environment and installs translators for
 * it. The messages locale is read first, and C or POSIX stops everything at English. Otherwise
 * Qt's list of user languages is walked in order until English or a language with a translation in
 * the ":/i18n" resources is met.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tollmere {

namespace {

// The locale that messages are in, by the C library's order of precedence.
QByteArray messagesLocale()
{
    // The first variable set wins: LC_ALL=C with LANG=de_DE.UTF-8 gives "C", so English.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = qgetenv(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

} // namespace

QStringList UserLanguages()
{
    const QByteArray locale = messagesLocale();
    // "C.UTF-8" starts with "C." and so counts as C too.
    if (locale.isEmpty() || locale == "C" || locale.startsWith("C.") || locale == "POSIX")
        return {};
    return QLocale::system().uiLanguages();
}

QString InstallTranslations(QCoreApplication &app)
{
    const QStringList languages = UserLanguages();
    if (languages.isEmpty())
        return QStringLiteral("en");
    // The first language the user reads that the program has; English when
    // that comes first.
    for (const QString &language : languages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            return QStringLiteral("en");
        // If the file fails to load, the unique_ptr deletes the translator at once; once
        // installed, it is released to app, its parent.
        auto own = std::make_unique<QTranslator>(&app);
        if (!own->load(QStringLiteral("tollmere_") + QLocale::languageToCode(locale.language()),
                       QStringLiteral(":/i18n")))
            continue;
        QCoreApplication::installTranslator(own.release());
        // Qt's own translation is optional: if it fails to load, the program's translation stays
        // installed and its code is still returned.
        auto qt = std::make_unique<QTranslator>(&app);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.release());
        return QLocale::languageToCode(locale.language());
    }
    return QStringLiteral("en");
}

} // namespace tollmere
