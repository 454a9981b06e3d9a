// The command line: quillora [--help] [--version] [--language CODE] [FILE].
// Help and version answer on standard output, a wrong command line is
// refused on standard error, each without a display; a file given is read as
// the path it is, whatever it looks like.
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include "QuilloraIdentity.h"
#include "app/CommandLine.h"
#include "support/LanguageList.h"

Q_DECLARE_METATYPE(CommandLine::Request)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void answersOfTheProgram_data();
    void answersOfTheProgram();
    void helpInTheLanguage_data();
    void helpInTheLanguage();
    void requests_data();
    void requests();
};

namespace {

// To the end of what is printed.
const QString Usage = QStringLiteral("Usage: \\S*quillora(\\.exe)? \\[options\\] \\[FILE\\]\\n(.*\\n)*"
                                     "  -h, --help .*\\n  -v, --version .*\\n(.*\\n)*  FILE .*\\n$");

// No DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM: nothing at all but
// a UTF-8 locale, as any session has (Qt 6.8 complains on standard error
// without one), and the sanitizers' settings, in a build that has them. A
// Windows program has no display server to do without, and needs its PATH
// to find Qt.
QProcessEnvironment withoutDisplay()
{
    const QProcessEnvironment test = QProcessEnvironment::systemEnvironment();
#ifdef Q_OS_WIN
    return test;
#else
    QProcessEnvironment bare;
    bare.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const QString& name : test.keys()) {
        if (name.endsWith(QLatin1String("SAN_OPTIONS")) || name == QLatin1String("ASAN_SYMBOLIZER_PATH"))
            bare.insert(name, test.value(name));
    }
    return bare;
#endif
}

// A console's text, whose lines end in CR LF on Windows.
QString printed(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The test's own, which names the offscreen platform.
QProcessEnvironment withDisplay()
{
    return QProcessEnvironment::systemEnvironment();
}

} // namespace

void CommandLineTest::answersOfTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // patterns the output matches to its end
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("^Quillora " QUILLORA_VERSION "\\n$").replace(".", "\\.");
    const QString nothing = QStringLiteral("^$");
    QTest::newRow("--version") << QStringList{"--version"} << false << 0 << version << nothing;
    QTest::newRow("-v") << QStringList{"-v"} << false << 0 << version << nothing;
    QTest::newRow("--help") << QStringList{"--help"} << false << 0 << "^" + Usage << nothing;
    QTest::newRow("-h") << QStringList{"-h"} << false << 0 << "^" + Usage << nothing;
    QTest::newRow("--help beside a file and Qt's -platform")
        << QStringList{"-platform", "xcb", "reading.atr", "--help"} << false << 0 << "^" + Usage << nothing;
    // A refusal needs no display either.
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << false << 2 << nothing
                                       << "Unknown option 'bogus'.\\n\\n" + Usage;
    QTest::newRow("an unknown single-dash word")
        << QStringList{"-bogus"} << false << 2 << nothing << "Unknown option 'bogus'.\\n\\n" + Usage;
    QTest::newRow("an unknown option beside Qt's own")
        << QStringList{"-style", "fusion", "-reverse", "--bogus"} << false << 2 << nothing
        << "Unknown option 'bogus'.\\n\\n" + Usage;
    QTest::newRow("two files") << QStringList{"a.atr", "b.atr"} << false << 2 << nothing
                               << "Only one reading file can be opened at a time.\\n\\n" + Usage;
    QTest::newRow("a language Quillora does not speak")
        << QStringList{"--language", "xx"} << false << 2 << nothing
        << "Unknown language \"xx\": choose one of "
               + QRegularExpression::escape((QStringList{"en"} + translatedLanguages()).join(", ")) + "\\.\\n\\n" + Usage;
}

void CommandLineTest::answersOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcess program;
    program.setProcessEnvironment(display ? withDisplay() : withoutDisplay());
    program.start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
    // Ending by itself is the proof that no window was shown: a window keeps
    // the program running until it is closed.
    QVERIFY(program.waitForFinished(30000));
    const QString said = printed(program.readAllStandardOutput());
    const QString complained = printed(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    QVERIFY2(QRegularExpression(out).match(said).hasMatch(), qPrintable(said));
    QVERIFY2(QRegularExpression(err).match(complained).hasMatch(), qPrintable(complained));
}

// The usage in the language of the run: the system's, or the one given,
// Qt's own words with Quillora's.
void CommandLineTest::helpInTheLanguage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("opening"); // a pattern
    QTest::addColumn<QString>("helpOption");
    QTest::newRow("the system's German") << QStringList{"--help"} << "de_DE.UTF-8"
                                         << "Aufruf: "
                                         << "Zeigt diese Hilfe an";
    QTest::newRow("Mexican Spanish reads Spanish") << QStringList{"--help"} << "es_MX"
                                                   << "Uso: "
                                                   << "Muestra esta ayuda";
    QTest::newRow("European Portuguese reads Brazilian") << QStringList{"--help"} << "pt_PT"
                                                         << "Uso: "
                                                         << "Mostra esta ajuda";
    // Qt 6.8's French puts a no-break space before the colon, 6.4's a plain one.
    QTest::newRow("the command line beats the system") << QStringList{"--help", "--language", "fr"} << "de"
                                                       << "Utilisation[ \\x{00a0}]: "
                                                       << "Affiche cette aide";
    QTest::newRow("English asked for") << QStringList{"--language=en", "-h"} << "es"
                                       << "Usage: "
                                       << "Shows this help";
    QTest::newRow("a language Quillora does not speak") << QStringList{"--help"} << "ja_JP"
                                                        << "Usage: "
                                                        << "Shows this help";
}

void CommandLineTest::helpInTheLanguage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, system);
    QFETCH(QString, opening);
    QFETCH(QString, helpOption);

#ifdef Q_OS_WIN
    if (arguments.filter(QRegularExpression(QStringLiteral("^--language"))).isEmpty())
        QSKIP("Windows takes its display language from its own settings, not from the environment; "
              "the Wine proof starts the program on a German desktop");
#endif
    QProcess program;
    QProcessEnvironment environment = withoutDisplay();
    environment.insert(QStringLiteral("LANGUAGE"), system);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUILLORA_EXECUTABLE), arguments);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitCode(), 0);
    const QString said = printed(program.readAllStandardOutput());
    QVERIFY2(QRegularExpression("^" + opening).match(said).hasMatch(), qPrintable(said));
    QVERIFY2(said.contains(helpOption), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("--language <CODE>")), qPrintable(said));
}

void CommandLineTest::requests_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Request>("request");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("language");

    using Request = CommandLine::Request;
    QTest::newRow("nothing") << QStringList{} << Request::OpenWindows << ""
                             << "";
    QTest::newRow("a file") << QStringList{"march.atr"} << Request::OpenWindows << "march.atr"
                            << "";
    QTest::newRow("a Windows path, as its file association passes it")
        << QStringList{"C:\\Users\\Ada\\My Readings\\march 1990.atr"} << Request::OpenWindows
        << "C:\\Users\\Ada\\My Readings\\march 1990.atr"
        << "";
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "-v.atr"} << Request::OpenWindows << "-v.atr"
        << "";
    QTest::newRow("help wins over a mistake") << QStringList{"--bogus", "--help"} << Request::ShowHelp << ""
                                              << "";
    QTest::newRow("version wins over a mistake") << QStringList{"a", "b", "--version"} << Request::ShowVersion << ""
                                                 << "";
    // Qt's own options are Qt's, read before or after QApplication takes them
    // off; the letters h and v of -platformtheme ask for nothing.
    QTest::newRow("Qt's -platformtheme") << QStringList{"-platformtheme", "x"} << Request::OpenWindows << ""
                                         << "";
    QTest::newRow("Qt's -reverse and a file") << QStringList{"-reverse", "a.atr"} << Request::OpenWindows << "a.atr"
                                              << "";
    QTest::newRow("Qt's -style=, its --platform")
        << QStringList{"-style=fusion", "--platform", "xcb", "a.atr"} << Request::OpenWindows << "a.atr"
        << "";
    QTest::newRow("a file named like Qt's option, after --")
        << QStringList{"--", "-reverse"} << Request::OpenWindows << "-reverse"
        << "";
    QTest::newRow("a language") << QStringList{"--language", "de"} << Request::OpenWindows << ""
                                << "de";
    QTest::newRow("a language and a file")
        << QStringList{"--language=pt_BR", "a.atr"} << Request::OpenWindows << "a.atr"
        << "pt_BR";
    QTest::newRow("a language Quillora does not speak") << QStringList{"--language", "pt"} << Request::Refuse << ""
                                                        << "";
    QTest::newRow("a language's code in another case") << QStringList{"--language", "DE"} << Request::Refuse << ""
                                                       << "";
    QTest::newRow("help in a language") << QStringList{"--language", "fr", "--help"} << Request::ShowHelp << ""
                                        << "fr";
}

void CommandLineTest::requests()
{
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Request, request);
    QFETCH(QString, file);
    QFETCH(QString, language);

    const CommandLine line = ReadCommandLine(QStringList{"quillora"} + arguments);
    QCOMPARE(line.request, request);
    QCOMPARE(line.readingFile, file);
    QCOMPARE(line.language, language);
    QCOMPARE(line.mistake.isEmpty(), request != CommandLine::Request::Refuse);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
