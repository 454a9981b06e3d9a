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

// Reads `arguments`, the program's name first. --help and --version win over
// any mistake: they are asked for before QApplication has taken Qt's own
// options (-platform, -style) off the command line, and those would
// otherwise count as unknown.
CommandLine ReadCommandLine(const QStringList& arguments);

// The exit status of a command line that is refused.
constexpr int CommandLineMistakeStatus = 2;

// Answers --help (in the language of the run) and --version on standard
// output, before anything needs a display; the status to end with. Nothing when the command line asks for
// the windows.
std::optional<int> AnswerWithoutWindows(int& argc, char* argv[]);

// Tells what is wrong with the command line, and the usage, on standard error.
void ExplainMistake(const CommandLine& commandLine);
