// The language Quillora speaks, one of translations/languages.csv. By default the system's user-interface languages decide, in
// their order; a choice made in Help › Language is kept and beats them; the
// command line's --language beats both for one run. Quillora's own catalogs
// are built into the program; Qt's (message-box buttons, file dialogs, the
// command line's usage) come from the system's Qt or the program folder.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Language {

// A language Quillora speaks: its code ("pt_BR"), its own name for itself and
// its BCP 47 tag ("pt-BR").
struct Choice {
    QString code;
    QString name;
    QString tag;
};

// The languages in menu order, English first.
const QList<Choice>& available();

// The codes of available(), for messages: "en, es, pt_BR, …".
QString codeList();

// True for a code of available().
bool isAvailable(const QString& code);

// The language for a list of user-interface languages in order of preference
// ("es-MX", "de-DE", "pt"): the first that Quillora speaks, a region falling
// back to the language (es_MX to es, pt_PT to pt_BR); English when none.
QString fromPreferences(const QStringList& uiLanguages);

// The choice kept in the settings; empty when the person never chose.
QString keptChoice();

// The language of this run: `commandLine` when given, else the kept choice,
// else the system's.
QString forRun(const QString& commandLine);

// Installs Quillora's and Qt's catalogs for a language, replacing those of the
// language before (English installs none), and makes it the default locale, so
// that upper case, dates and numbers follow the language, not the system.
void install(const QString& code);

// The language installed now.
QString current();

// The BCP 47 tag of the language installed now.
QString currentTag();

// Keeps the person's choice and installs it; windows opened from now on speak
// it, and changed() tells the windows open now.
void choose(const QString& code);

// Tells that choose() installed another language.
class Notifier : public QObject {
    Q_OBJECT

public:
    static Notifier* instance();

signals:
    void changed();
};

} // namespace Language
