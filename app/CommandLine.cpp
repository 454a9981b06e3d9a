#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "ui/Language.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The options, for reading a command line and for telling its usage.
struct Options {
    QCommandLineParser parser;
    const QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                                  Texts::tr("Shows this help and ends.")};
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     Texts::tr("Shows the version and ends.")};
    //: %1 lists the codes, "en, es, pt_BR, de, fr". CODE stays as it is.
    const QCommandLineOption language{QStringLiteral("language"),
                                      Texts::tr("Speaks the language CODE for this run: %1.").arg(Language::codeList()),
                                      QStringLiteral("CODE")};

    Options()
    {
        // Qt's own options are single-dash words: read as bundles of letters,
        // "-platformtheme" would hold an "h" and ask for help.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            Texts::tr("Gives an astrology-and-tarot character reading from a date of birth.\n"
                      "A reading file given as FILE opens as \"Open Previously Saved Reading\" opens it.\n"
                      "Qt's own options, such as -platform and -style, are understood as well."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(language);
        parser.addPositionalArgument(QStringLiteral("FILE"), Texts::tr("A saved reading (.atr) to open."),
                                     QStringLiteral("[FILE]"));
    }
};

// Names the program as it was started, so it needs the application object.
QString usage()
{
    return Options().parser.helpText();
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(qUtf8Printable(text), stream);
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    Options options;
    const bool understood = options.parser.parse(arguments);
    const QString asked = options.parser.value(options.language);
    const QString language = Language::isAvailable(asked) ? asked : QString();
    if (options.parser.isSet(options.help))
        return {CommandLine::Request::ShowHelp, {}, {}, language};
    if (options.parser.isSet(options.version))
        return {CommandLine::Request::ShowVersion, {}, {}, language};
    if (!understood)
        return {CommandLine::Request::Refuse, {}, options.parser.errorText(), language};
    if (language != asked) {
        return {CommandLine::Request::Refuse, {},
                //: %1 is the code given, %2 the codes Quillora knows.
                Texts::tr("Unknown language \"%1\": choose one of %2.").arg(asked, Language::codeList()), {}};
    }
    const QStringList files = options.parser.positionalArguments();
    if (files.size() > 1)
        return {CommandLine::Request::Refuse, {}, Texts::tr("Only one reading file can be opened at a time."), language};
    return {CommandLine::Request::OpenWindows, files.value(0), {}, language};
}

std::optional<int> AnswerWithoutWindows(int& argc, char* argv[])
{
    // Only --help and --version are looked for here, where any encoding
    // serves; the file's name is read later from QApplication, which decodes
    // it as the system does.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const CommandLine commandLine = ReadCommandLine(arguments);
    switch (commandLine.request) {
    case CommandLine::Request::ShowHelp: {
        const QCoreApplication core(argc, argv);
        Language::install(Language::forRun(commandLine.language));
        print(stdout, usage());
        return 0;
    }
    case CommandLine::Request::ShowVersion:
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                          + QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    case CommandLine::Request::OpenWindows:
    case CommandLine::Request::Refuse:
        break;
    }
    return std::nullopt;
}

void ExplainMistake(const CommandLine& commandLine)
{
    print(stderr, commandLine.mistake + QStringLiteral("\n\n") + usage());
}
