// quillora-bench: holds Quillora against the same windows built by the
// plainest Qt code. It first runs Quillora once to capture its windows of a
// reading (the probe describes them), then runs the same-content baseline
// built from that capture, Quillora and the empty window in turn, many times,
// each with the probe preloaded, and each once more as a person who clicks
// the moment a window shows. It prints every figure's median, min and max
// for the baseline and Quillora with the ratio of the medians and the goal it
// is held to, and the empty window's median as a reference. It ends with 0
// when every goal is met and every run finished, 1 otherwise, 2 for a wrong
// command line. A run that has not finished after --timeout seconds (300
// unless given) is killed, and the benchmark stops there with 1: a program
// that hangs once would hang in the next run too.
//
//   quillora-bench [--runs N] [--warmup N] [--rounds N] [--timeout S]
//                  [--baseline PATH] [--plain PATH] [--quillora PATH]
//                  [--probe PATH] [--raw FILE]
//
// Each run is a fresh process with the offscreen platform and a home,
// settings and runtime folder of the bench's own (kept across runs, as a
// person's are; the runtime folder in memory, as a desktop session's is). Start-up is timed from just before the
// program is executed.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Options {
    int runs = 15;
    int warmup = 1;
    int rounds = 1;
    int timeoutSeconds = 300;
    std::string baseline;
    std::string plain;
    std::string quillora;
    std::string probe;
    std::string raw;
};

using Figures = std::map<std::string, double>;

// How a figure is held against the baseline's.
enum class Goal { Ratio, ExtraMegabytes, None };

struct Figure {
    const char* key;
    const char* title;
    Goal goal;
    double limit;
};

const Figure kFigures[] = {
    {"start_ms", "start to first painted input window (ms)", Goal::Ratio, 1.15},
    // The baseline's reading of its input window's description, taken out of
    // its start-up: Quillora carries its windows in its code.
    {"description_reading_ms", "baseline only: reading its first description (ms)", Goal::None, 0},
    {"calc_first_ms", "Calculate, first reading (ms)", Goal::Ratio, 1.2},
    {"calc_repeat_ms", "Calculate, the same reading again (ms)", Goal::None, 0},
    {"calc_later_median_ms", "Calculate, median of 36 later readings (ms)", Goal::Ratio, 1.2},
    {"page_2_ms", "page 2 to the front, first reading (ms)", Goal::Ratio, 1.2},
    {"page_3_ms", "page 3 to the front, first reading (ms)", Goal::Ratio, 1.2},
    {"page_4_ms", "page 4 to the front, first reading (ms)", Goal::Ratio, 1.2},
    {"report_ms", "opening the report window (ms)", Goal::Ratio, 1.2},
    {"back_median_ms", "Back to a fresh input window, median (ms)", Goal::None, 0},
    {"start_pss_kb", "Pss at the first painted input window (MB)", Goal::None, 0},
    {"result_pss_kb", "Pss at the first painted result window (MB)", Goal::ExtraMegabytes, 8.0},
    {"pss_kb", "Pss after all signs and card sets (MB)", Goal::None, 0},
    // Until the event loop is first free after the paint: the work a program
    // leaves for just after it.
    {"start_to_ready_ms", "start to ready (ms)", Goal::None, 0},
    {"calc_first_to_ready_ms", "Calculate to ready, first reading (ms)", Goal::None, 0},
    {"calc_later_to_ready_median_ms", "Calculate to ready, median of later readings (ms)", Goal::None, 0},
    {"back_to_ready_median_ms", "Back to ready, median (ms)", Goal::None, 0},
    {"start_paint_to_ready_ms", "paint to ready: start-up (ms)", Goal::None, 0},
    {"calc_first_paint_to_ready_ms", "paint to ready: Calculate, first (ms)", Goal::None, 0},
    {"calc_repeat_paint_to_ready_ms", "paint to ready: Calculate, same again (ms)", Goal::None, 0},
    {"calc_later_paint_to_ready_median_ms", "paint to ready: Calculate, later, median (ms)", Goal::None, 0},
    {"page_2_paint_to_ready_ms", "paint to ready: page 2 (ms)", Goal::None, 0},
    {"page_3_paint_to_ready_ms", "paint to ready: page 3 (ms)", Goal::None, 0},
    {"page_4_paint_to_ready_ms", "paint to ready: page 4 (ms)", Goal::None, 0},
    {"report_paint_to_ready_ms", "paint to ready: report window (ms)", Goal::None, 0},
    {"back_paint_to_ready_median_ms", "paint to ready: Back, median (ms)", Goal::None, 0},
    // A person who clicks the moment a window shows: no pause at all.
    {"quick_calc_first_ms", "quick: Calculate the moment the window shows (ms)", Goal::None, 0},
    {"quick_page_2_ms", "quick: page 2 the moment the result shows (ms)", Goal::None, 0},
    {"quick_report_ms", "quick: report window the moment page 4 shows (ms)", Goal::None, 0},
    {"quick_calc_repeat_ms", "quick: Calculate again the moment Back shows (ms)", Goal::None, 0},
    {"quick_back_median_ms", "quick: Back, median (ms)", Goal::None, 0},
};

// The programs of a run; which goes first turns with each run.
enum Program { Baseline, Quillora, Empty, ProgramCount };

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string selfFolder()
{
    char buffer[4096];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return ".";
    buffer[length] = '\0';
    return folderOf(buffer);
}

bool parse(int argc, char* argv[], Options& options)
{
    const std::string here = selfFolder();
    options.baseline = here + "/same-content";
    options.plain = here + "/plain-window";
    options.probe = here + "/libquillora-bench-probe.so";
    options.quillora = folderOf(here) + "/quillora";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) {
            std::fprintf(stderr, "%s needs a value\n", arg.c_str());
            return false;
        }
        const std::string value = argv[++i];
        if (arg == "--runs")
            options.runs = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--warmup")
            options.warmup = std::max(0, std::atoi(value.c_str()));
        else if (arg == "--rounds")
            options.rounds = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--timeout")
            options.timeoutSeconds = std::max(1, std::atoi(value.c_str()));
        else if (arg == "--baseline")
            options.baseline = value;
        else if (arg == "--plain")
            options.plain = value;
        else if (arg == "--quillora")
            options.quillora = value;
        else if (arg == "--probe")
            options.probe = value;
        else if (arg == "--raw")
            options.raw = value;
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return false;
        }
    }
    return true;
}

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000000000 + now.tv_nsec;
}

Figures readFigures(const std::string& path)
{
    Figures figures;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const auto space = line.rfind(' ');
        if (space != std::string::npos)
            figures[line.substr(0, space)] = std::atof(line.c_str() + space + 1);
    }
    return figures;
}

// How to start one of the measured programs.
struct Launch {
    std::string program;
    std::string argument; // none when empty
    std::string home;
    std::string runtime;
};

// Set when a run did not finish in time.
bool hung = false;

void onAlarm(int) {}

// Waits for the child, killing it when it takes longer than the timeout: the
// alarm interrupts the wait, which nothing restarts.
bool waitWithin(pid_t child, int seconds, int& status)
{
    struct sigaction action {};
    action.sa_handler = onAlarm;
    sigaction(SIGALRM, &action, nullptr);
    alarm(unsigned(seconds));
    const pid_t done = waitpid(child, &status, 0);
    alarm(0);
    if (done == child)
        return true;
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

// How the probe plays the person: pausing between steps, or clicking the
// moment a window shows through the first two readings.
enum class Pace { Pausing, Quick };

// One run of a program with the probe in it; empty figures when it failed.
// With a capture folder, the probe describes the windows of the first reading
// there.
Figures runOnce(const Launch& launch, const Options& options, Pace pace = Pace::Pausing,
                const std::string& capture = {})
{
    const std::string prefix = pace == Pace::Quick ? "quick_" : "";
    const std::string out = launch.home + "/figures.txt";
    std::remove(out.c_str());
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        const std::string& home = launch.home;
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", launch.runtime.c_str(), 1);
        setenv("QUILLORA_BENCH_OUT", out.c_str(), 1);
        setenv("QUILLORA_BENCH_ROUNDS", std::to_string(options.rounds).c_str(), 1);
        if (!capture.empty())
            setenv("QUILLORA_BENCH_CAPTURE", capture.c_str(), 1);
        if (pace == Pace::Quick) {
            setenv("QUILLORA_BENCH_PAUSE_MS", "0", 1);
            setenv("QUILLORA_BENCH_READINGS", "2", 1);
            setenv("QUILLORA_BENCH_PREFIX", prefix.c_str(), 1);
        }
        setenv("LD_PRELOAD", options.probe.c_str(), 1);
        const char* program = launch.program.c_str();
        const char* argument = launch.argument.empty() ? nullptr : launch.argument.c_str();
        setenv("QUILLORA_BENCH_T0", std::to_string(nowNs()).c_str(), 1);
        execl(program, program, argument, (char*)nullptr);
        std::perror(program);
        _exit(127);
    }
    int status = 0;
    if (!waitWithin(child, options.timeoutSeconds, status)) {
        std::fprintf(stderr, "%s did not finish within %d s: killed\n", launch.program.c_str(), options.timeoutSeconds);
        hung = true;
        return {};
    }
    Figures figures = readFigures(out);
    for (const auto& [name, value] : figures)
        if (name.rfind("error ", 0) == 0)
            std::fprintf(stderr, "%s: %s\n", launch.program.c_str(), name.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !figures.count(prefix + "pss_kb"))
        return {};
    return figures;
}

std::string makeHome(const char* name)
{
    std::string pattern = std::string("/tmp/quillora-bench-") + name + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    mkdir((pattern + "/config").c_str(), 0700);
    return pattern;
}

// A desktop session keeps its runtime folder in memory (/run/user/<uid> is a
// tmpfs), where flushing a file costs nothing; Quillora's single-instance
// lock flushes its file there at every start, which on this disk cost 1 to
// 4 ms a start. The benchmark's is in memory too, where the machine has a
// tmpfs at /dev/shm, else in its home.
std::string makeRuntimeFolder(const std::string& home, const char* name)
{
    struct stat memory {};
    if (stat("/dev/shm", &memory) == 0 && S_ISDIR(memory.st_mode)) {
        std::string pattern = std::string("/dev/shm/quillora-bench-") + name + "-runtime-XXXXXX";
        if (mkdtemp(pattern.data()))
            return pattern;
    }
    const std::string folder = home + "/runtime";
    return mkdir(folder.c_str(), 0700) == 0 ? folder : std::string();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> column(const std::vector<Figures>& runs, const std::string& key)
{
    std::vector<double> values;
    for (const Figures& run : runs)
        if (auto found = run.find(key); found != run.end())
            values.push_back(found->second);
    return values;
}

std::string spread(const std::vector<double>& values, double scale)
{
    char text[96];
    std::snprintf(text, sizeof text, "%8.1f %8.1f %8.1f", median(values) * scale,
                  *std::min_element(values.begin(), values.end()) * scale,
                  *std::max_element(values.begin(), values.end()) * scale);
    return text;
}

// Every counted run's figures, by program.
using Runs = std::array<std::vector<Figures>, ProgramCount>;

const char* const kProgramNames[ProgramCount] = {"baseline", "quillora", "empty"};

// Whether Quillora's median meets the figure's goal, and the goal as printed.
std::pair<bool, std::string> judge(const Figure& figure, double baseline, double quillora)
{
    char text[80] = "";
    bool met = true;
    if (figure.goal == Goal::Ratio) {
        met = quillora / baseline <= figure.limit;
        std::snprintf(text, sizeof text, "<= %.2fx: %s", figure.limit, met ? "met" : "MISSED");
    } else if (figure.goal == Goal::ExtraMegabytes) {
        const double extra = (quillora - baseline) / 1024;
        met = extra <= figure.limit;
        std::snprintf(text, sizeof text, "+%.1f MB, <= +%.0f MB: %s", extra, figure.limit, met ? "met" : "MISSED");
    }
    return {met, text};
}

// The figures and, where a figure has a goal, whether the medians meet it,
// with the empty window's median for reference. False when a goal is missed.
bool report(const Runs& runs)
{
    bool allMet = true;
    const char* const row = "%-52s %26s %26s %8s %8s  %s\n";
    std::printf(row, "figure", "baseline: median min max", "Quillora: median min max", "ratio", "empty", "goal");
    for (const Figure& figure : kFigures) {
        const std::vector<double> a = column(runs[Baseline], figure.key);
        const std::vector<double> b = column(runs[Quillora], figure.key);
        const std::vector<double> empty = column(runs[Empty], figure.key);
        const bool memory = std::strstr(figure.key, "_kb") != nullptr;
        const double scale = memory ? 1.0 / 1024 : 1.0; // memory in MB
        if (figure.goal == Goal::None && b.empty() && !a.empty()) {
            std::printf(row, figure.title, spread(a, scale).c_str(), "", "", "", "");
            continue;
        }
        if (a.empty() || b.empty()) {
            // A goal without its figure is not met.
            if (figure.goal != Goal::None) {
                allMet = false;
                std::printf(row, figure.title, "", "", "", "", "no figure: MISSED");
            }
            continue;
        }
        const auto [met, goal] = judge(figure, median(a), median(b));
        allMet = allMet && met;
        char ratio[16];
        std::snprintf(ratio, sizeof ratio, "%7.3fx", median(b) / median(a));
        char reference[16] = "";
        if (!empty.empty())
            std::snprintf(reference, sizeof reference, "%8.1f", median(empty) * scale);
        std::printf(row, figure.title, spread(a, scale).c_str(), spread(b, scale).c_str(), ratio, reference,
                    goal.c_str());
    }
    std::printf("(times in ms, memory in MB; ratio = Quillora's median / the same-content baseline's median;\n"
                " empty = the empty window's median, for reference)\n");
    return allMet;
}

// How Calculate and memory go with the number of readings in one run.
void reportGrowth(const std::vector<Figures>& quillora, int rounds)
{
    std::printf("\nQuillora over one run, medians of the runs:\n");
    const int readings = 2 + 36 * rounds;
    std::vector<int> shown = {1, 2, 3, 14, 38};
    if (readings > 38)
        shown.push_back(readings);
    for (int reading : shown) {
        const std::vector<double> values = column(quillora, "calc_" + std::to_string(reading) + "_ms");
        if (!values.empty())
            std::printf("  Calculate of reading %4d: %6.1f ms\n", reading, median(values));
    }
    for (int round = 1; round <= rounds; ++round) {
        const std::vector<double> values = column(quillora, "pss_round_" + std::to_string(round) + "_kb");
        if (!values.empty())
            std::printf("  Pss after %4d readings: %6.1f MB\n", 2 + 36 * round, median(values) / 1024);
    }
}

void writeRaw(const std::string& path, const Runs& runs)
{
    std::ofstream out(path);
    for (int program = 0; program < ProgramCount; ++program)
        for (std::size_t i = 0; i < runs[program].size(); ++i)
            for (const auto& [key, value] : runs[program][i])
                out << kProgramNames[program] << ' ' << i + 1 << ' ' << key << ' ' << value << '\n';
}

// Quillora's windows of a reading described for the baseline, in a folder of
// the bench's own; empty when the capture failed.
std::string captureWindows(const Options& options, const Launch& quillora)
{
    const std::string folder = quillora.home + "/windows";
    if (runOnce({options.quillora, {}, quillora.home, quillora.runtime}, options, Pace::Pausing, folder).empty())
        return {};
    return folder;
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parse(argc, argv, options))
        return 2;
    std::array<Launch, ProgramCount> launches;
    for (int program = 0; program < ProgramCount; ++program) {
        launches[program].home = makeHome(kProgramNames[program]);
        if (!launches[program].home.empty())
            launches[program].runtime = makeRuntimeFolder(launches[program].home, kProgramNames[program]);
        if (launches[program].runtime.empty()) {
            std::perror("mkdtemp");
            return 1;
        }
    }
    // Taken afresh each time, so that the baseline follows the program.
    const std::string windows = captureWindows(options, launches[Quillora]);
    if (windows.empty()) {
        std::fprintf(stderr, "Quillora's windows could not be captured\n");
        return 1;
    }
    launches[Baseline].program = options.baseline;
    launches[Baseline].argument = windows;
    launches[Quillora].program = options.quillora;
    launches[Empty].program = options.plain;

    std::printf("%d runs of each after %d warm-up, in turn; %d round(s) of all signs and card sets a run\n",
                options.runs, options.warmup, options.rounds);
    std::fflush(stdout);
    Runs runs;
    int failures = 0;
    for (int run = -options.warmup; run < options.runs; ++run) {
        // Turn which goes first, so that none always follows the same other.
        std::array<Figures, ProgramCount> figures;
        bool failed = false;
        for (int step = 0; step < ProgramCount; ++step) {
            const int program = (step + run + options.warmup) % ProgramCount;
            figures[program] = runOnce(launches[program], options);
            const Figures quick = hung ? Figures() : runOnce(launches[program], options, Pace::Quick);
            failed = failed || figures[program].empty() || quick.empty();
            figures[program].insert(quick.begin(), quick.end());
            if (hung) {
                std::fprintf(stderr, "a run hung: the benchmark stops here\n");
                return 1;
            }
        }
        if (failed) {
            ++failures;
            continue;
        }
        if (run >= 0)
            for (int program = 0; program < ProgramCount; ++program)
                runs[program].push_back(figures[program]);
    }
    if (runs[Quillora].empty()) {
        std::fprintf(stderr, "no run finished\n");
        return 1;
    }
    if (failures)
        std::printf("%d run(s) failed and are not counted\n", failures);
    const bool met = report(runs);
    reportGrowth(runs[Quillora], options.rounds);
    if (!options.raw.empty())
        writeRaw(options.raw, runs);
    std::printf("\n%s\n", met ? "every goal met" : "some goal missed");
    // A missed goal or a failed run fails the bench as a whole.
    return met && failures == 0 ? 0 : 1;
}
