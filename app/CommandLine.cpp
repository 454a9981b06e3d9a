#include "app/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "storage/ReadingFileFormat.h"
#include "ui/Language.h"
#include "ui/Messages.h"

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
        //: %1 is the reading files' suffix, ".atr".
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     Texts::tr("A saved reading (%1) to open.").arg(u'.' + modHelp::ReadingFileSuffix),
                                     QStringLiteral("[FILE]"));
    }
};

// Qt's own options, which QApplication takes off the command line as it
// opens the display: left out here, so that the rest is read the same before
// any display is needed as after.
QStringList withoutQtOptions(const QStringList& arguments)
{
    static const QStringList withValue = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "display",
                                          "geometry",
                                          "name",
                                          "title",
                                          "visual",
                                          "style",
                                          "stylesheet",
                                          "dialogs",
                                          "fontengine"};
    static const QStringList flags = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        const QString name
            = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(QLatin1Char('='), 0, 0);
        if (flags.contains(name) || name.startsWith(QLatin1String("qmljsdebugger")))
            continue;
        if (withValue.contains(name)) {
            if (!argument.contains(QLatin1Char('=')))
                ++i; // and its value
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

// True when what the program prints reaches a console or a file. A program
// of Windows' GUI subsystem has no console of its own: started from one, it
// writes to the console it was started from.
bool printsToConsole()
{
#ifdef Q_OS_WIN
    static const bool console = [] {
        const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
        if (output && output != INVALID_HANDLE_VALUE)
            return true;
        if (!AttachConsole(ATTACH_PARENT_PROCESS))
            return false;
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
        return true;
    }();
    return console;
#else
    return true;
#endif
}

// The application object an answer needs: one that can show a message box
// where nothing printed would be read.
std::unique_ptr<QCoreApplication> answeringApplication(int& argc, char* argv[])
{
    if (printsToConsole())
        return std::make_unique<QCoreApplication>(argc, argv);
    return std::make_unique<QApplication>(argc, argv);
}

enum class Answer { Told, Mistake };

// Says the text on standard output, or a mistake on standard error; started
// outside any console on Windows, in a message box.
void tell(const QString& text, Answer answer)
{
    if (!printsToConsole()) {
        if (answer == Answer::Mistake)
            Messages::refuse(nullptr, text);
        else
            Messages::notify(nullptr, text);
        return;
    }
    std::fputs(qUtf8Printable(text), answer == Answer::Mistake ? stderr : stdout);
}

} // namespace

QString CommandLineUsage()
{
    return Options().parser.helpText();
}

CommandLine ReadCommandLine(const QStringList& arguments)
{
    Options options;
    const bool understood = options.parser.parse(withoutQtOptions(arguments));
    const QString asked = options.parser.value(options.language);
    const QString language = Language::isAvailable(asked) ? asked : QString();
    if (options.parser.isSet(options.help))
        return {CommandLine::Request::ShowHelp, {}, {}, language};
    if (options.parser.isSet(options.version))
        return {CommandLine::Request::ShowVersion, {}, {}, language};
    if (!understood)
        return {CommandLine::Request::Refuse, {}, options.parser.errorText(), language};
    if (language != asked) {
        return {CommandLine::Request::Refuse,
                {},
                //: %1 is the code given, %2 the codes Quillora knows.
                Texts::tr("Unknown language \"%1\": choose one of %2.").arg(asked, Language::codeList()),
                {}};
    }
    const QStringList files = options.parser.positionalArguments();
    if (files.size() > 1)
        return {
            CommandLine::Request::Refuse, {}, Texts::tr("Only one reading file can be opened at a time."), language};
    return {CommandLine::Request::OpenWindows, files.value(0), {}, language};
}

std::optional<int> AnswerWithoutWindows(int& argc, char* argv[])
{
    // Every command line that needs no window is answered here, where any
    // encoding serves; the file's name is read later from QApplication, which
    // decodes it as the system does.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    const CommandLine commandLine = ReadCommandLine(arguments);
    if (commandLine.request == CommandLine::Request::OpenWindows)
        return std::nullopt;
    const std::unique_ptr<QCoreApplication> application = answeringApplication(argc, argv);
    Language::install(Language::forRun(commandLine.language));
    switch (commandLine.request) {
    case CommandLine::Request::ShowHelp:
        tell(CommandLineUsage(), Answer::Told);
        return 0;
    case CommandLine::Request::ShowVersion:
        tell(QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                 + QLatin1Char('\n'),
             Answer::Told);
        return 0;
    case CommandLine::Request::Refuse:
        // Read again, so that what is wrong is said in the language of the run.
        tell(ReadCommandLine(arguments).mistake + QStringLiteral("\n\n") + CommandLineUsage(), Answer::Mistake);
        return CommandLineMistakeStatus;
    case CommandLine::Request::OpenWindows:
        break;
    }
    return std::nullopt;
}
