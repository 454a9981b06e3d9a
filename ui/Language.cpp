#include "ui/Language.h"

#include "LanguageList.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

// The settings key of the kept choice: a code, never a translated name.
const QString LanguageKey = QStringLiteral("Language");
const QString English = QStringLiteral("en");

QString installedCode = English;

// The catalogs installed now; replaced as a whole by the next language.
std::unique_ptr<QTranslator>& ownCatalog()
{
    static std::unique_ptr<QTranslator> catalog;
    return catalog;
}

std::unique_ptr<QTranslator>& qtCatalog()
{
    static std::unique_ptr<QTranslator> catalog;
    return catalog;
}

// Qt's catalogs: beside the program where a program folder carries them
// (Windows), else the system's Qt's.
QStringList qtCatalogFolders()
{
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

std::unique_ptr<QTranslator> loaded(const QString& name, const QStringList& folders)
{
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

void replace(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> catalog)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(catalog);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// "pt-BR", "pt_BR.UTF-8" and "pt_BR@euro" all as "pt_BR".
QString normalised(QString language)
{
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    language = language.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return language;
}

} // namespace

namespace Language {

const QList<Choice>& available()
{
    return Spoken;
}

QString codeList()
{
    QStringList codes;
    for (const Choice& choice : available())
        codes.append(choice.code);
    return codes.join(QStringLiteral(", "));
}

bool isAvailable(const QString& code)
{
    return std::ranges::any_of(available(), [&](const Choice& choice) { return choice.code == code; });
}

QString fromPreferences(const QStringList& uiLanguages)
{
    for (const QString& preference : uiLanguages) {
        const QString language = normalised(preference);
        if (isAvailable(language))
            return language;
        // A region Quillora has no catalog for reads its language's: Mexican
        // Spanish the Spanish, European Portuguese the Brazilian.
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        for (const Choice& choice : available()) {
            if (choice.code.section(QLatin1Char('_'), 0, 0) == base)
                return choice.code;
        }
    }
    return English;
}

QString keptChoice()
{
    const QString kept = QSettings().value(LanguageKey).toString();
    return isAvailable(kept) ? kept : QString();
}

QString forRun(const QString& commandLine)
{
    if (!commandLine.isEmpty())
        return commandLine;
    const QString kept = keptChoice();
    return kept.isEmpty() ? fromPreferences(QLocale::system().uiLanguages()) : kept;
}

void install(const QString& code)
{
    const bool english = code == English;
    replace(ownCatalog(), english ? nullptr : loaded(QStringLiteral("quillora_") + code, {QStringLiteral(":/i18n")}));
    replace(qtCatalog(), english ? nullptr : loaded(QStringLiteral("qtbase_") + code, qtCatalogFolders()));
    QLocale::setDefault(QLocale(code));
    installedCode = code;
}

QString current()
{
    return installedCode;
}

QString currentTag()
{
    const auto choice = std::ranges::find(available(), installedCode, &Choice::code);
    return choice == available().end() ? installedCode : choice->tag;
}

void choose(const QString& code)
{
    if (!isAvailable(code))
        return;
    QSettings().setValue(LanguageKey, code);
    if (code == installedCode)
        return;
    install(code);
    emit Notifier::instance()->changed();
}

Notifier* Notifier::instance()
{
    static Notifier notifier;
    return &notifier;
}

} // namespace Language
