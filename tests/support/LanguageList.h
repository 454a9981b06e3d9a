// The languages as translations/languages.csv lists them, read here apart
// from the program's own list (which the build makes from the same file), so
// that the tests go through every language the data names.
#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

struct ListedLanguage {
    QString code;
    QString name;
    QString tag;
};

// The tests that include this carry the list in their resources
// (quillora_add_language_list in tests/CMakeLists.txt).
inline QList<ListedLanguage> listedLanguages()
{
    QFile file(QStringLiteral(":/languages.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QList<ListedLanguage> languages;
    bool header = true;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (std::exchange(header, false))
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() == 3)
            languages.append({fields[0], fields[1], fields[2]});
    }
    return languages;
}

// The codes of the languages other than English: those with catalogs.
inline QStringList translatedLanguages()
{
    QStringList codes;
    for (const ListedLanguage& language : listedLanguages()) {
        if (language.code != QLatin1String("en"))
            codes.append(language.code);
    }
    return codes;
}
