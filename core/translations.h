#pragma once

#include <QStringList>

class QCoreApplication;

namespace tollmere {

// The languages the user reads, most wanted first, as Qt reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG ("de-DE", "fr", ...). Empty when
// messages are asked for in the C or POSIX locale (LC_ALL=C in a script):
// then everything is English, whatever LANGUAGE says, as with gettext.
QStringList UserLanguages();

// Installs the program's own translation for the user's language, and Qt's
// for its standard dialogs and buttons, into the application. Nothing under
// an English or C locale, or for a language the program has no translation
// for. Returns the language the program's texts are shown in ("de"), or
// "en" when none was installed.
QString InstallTranslations(QCoreApplication &app);

} // namespace tollmere
