// The command line: quillora [--help] [--version] [--language CODE] [FILE].
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

struct CommandLine {
    enum class Request { OpenWindows, ShowHelp, ShowVersion, Refuse };

    Request request = Request::OpenWindows;
    QString readingFile; // to open at start; empty when none is given
    QString mistake;     // what is wrong with a refused command line
    QString language;    // a code Quillora speaks, given with --language; empty when none is
};

// Reads `arguments`, the program's name first, leaving Qt's own options
// (-platform, -style) to Qt: read before QApplication has taken them off, it
// gives what it gives after. --help and --version win over any mistake.
CommandLine ReadCommandLine(const QStringList& arguments);

// The usage, as --help prints it in the language installed. It names the
// program as it was started, so it needs the application object.
QString CommandLineUsage();

// The exit status of a command line that is refused.
constexpr int CommandLineMistakeStatus = 2;

// Answers every command line that needs no window, before anything needs a
// display: --help (in the language of the run) and --version on standard
// output, a refused one, with what is wrong and the usage, on standard
// error. The status to end with; nothing when the command line asks for the
// windows.
std::optional<int> AnswerWithoutWindows(int& argc, char* argv[]);
