// quillora-bench: runs the plain window and Quillora in turn, many times, each
// with the probe preloaded, and prints every figure's median, min and max for
// both with the ratio of the medians and the goal it is held to. It ends with
// 0 when every goal is met and every run finished, 1 otherwise, 2 for a wrong
// command line.
//
//   quillora-bench [--runs N] [--warmup N] [--rounds N] [--plain PATH]
//                  [--quillora PATH] [--probe PATH] [--raw FILE]
//
// Each run is a fresh process with the offscreen platform and a home,
// settings and runtime folder of the bench's own (kept across runs, as a
// person's are). Start-up is timed from just before the program is executed.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Options {
    int runs = 15;
    int warmup = 1;
    int rounds = 1;
    std::string plain;
    std::string quillora;
    std::string probe;
    std::string raw;
};

using Figures = std::map<std::string, double>;

// How a figure is held against the plain window's.
enum class Goal { Ratio, ExtraMegabytes, None };

struct Figure {
    const char* key;
    const char* title;
    Goal goal;
    double limit;
};

const Figure kFigures[] = {
    {"start_ms", "start to first painted input window (ms)", Goal::Ratio, 1.15},
    {"calc_first_ms", "Calculate, first reading (ms)", Goal::Ratio, 3.0},
    {"calc_repeat_ms", "Calculate, pictures already drawn (ms)", Goal::Ratio, 2.0},
    // Informative: the plain window is made again in a tenth of a millisecond
    // once everything of it is warm, a floor no window with content reaches.
    {"calc_later_median_ms", "Calculate, median of 36 later readings (ms)", Goal::None, 0},
    {"report_ms", "opening the report window (ms)", Goal::Ratio, 2.0},
    {"back_median_ms", "Back to a fresh input window, median (ms)", Goal::None, 0},
    {"start_pss_kb", "Pss at the first painted input window (MB)", Goal::None, 0},
    {"pss_kb", "Pss after all signs and card sets (MB)", Goal::ExtraMegabytes, 15.0},
};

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

// One run of a program with the probe in it; empty figures when it failed.
Figures runOnce(const std::string& program, const std::string& home, const Options& options)
{
    const std::string out = home + "/figures.txt";
    std::remove(out.c_str());
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home + "/runtime").c_str(), 1);
        setenv("QUILLORA_BENCH_OUT", out.c_str(), 1);
        setenv("QUILLORA_BENCH_ROUNDS", std::to_string(options.rounds).c_str(), 1);
        setenv("LD_PRELOAD", options.probe.c_str(), 1);
        setenv("QUILLORA_BENCH_T0", std::to_string(nowNs()).c_str(), 1);
        execl(program.c_str(), program.c_str(), (char*)nullptr);
        std::perror(program.c_str());
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    Figures figures = readFigures(out);
    for (const auto& [name, value] : figures)
        if (name.rfind("error ", 0) == 0)
            std::fprintf(stderr, "%s: %s\n", program.c_str(), name.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !figures.count("pss_kb"))
        return {};
    return figures;
}

std::string makeHome(const char* name)
{
    std::string pattern = std::string("/tmp/quillora-bench-") + name + "-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return {};
    mkdir((pattern + "/config").c_str(), 0700);
    mkdir((pattern + "/runtime").c_str(), 0700);
    return pattern;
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

// The figures and, where a figure has a goal, whether the medians meet it.
// False when a goal is missed.
bool report(const std::vector<Figures>& plain, const std::vector<Figures>& quillora)
{
    bool allMet = true;
    std::printf("%-46s %26s %26s %8s  %s\n", "figure", "plain: median min max", "Quillora: median min max",
                "ratio", "goal");
    for (const Figure& figure : kFigures) {
        const std::vector<double> a = column(plain, figure.key);
        const std::vector<double> b = column(quillora, figure.key);
        if (a.empty() || b.empty()) {
            // A goal without its figure is not met.
            if (figure.goal != Goal::None) {
                allMet = false;
                std::printf("%-46s %26s %26s %8s  %s\n", figure.title, "", "", "", "no figure: MISSED");
            }
            continue;
        }
        const bool memory = std::strstr(figure.key, "_kb") != nullptr;
        const double scale = memory ? 1.0 / 1024 : 1.0; // memory in MB
        const double ratio = median(b) / median(a);
        std::string goal;
        if (figure.goal == Goal::Ratio) {
            const bool met = ratio <= figure.limit;
            allMet = allMet && met;
            char text[64];
            std::snprintf(text, sizeof text, "<= %.2fx: %s", figure.limit, met ? "met" : "MISSED");
            goal = text;
        } else if (figure.goal == Goal::ExtraMegabytes) {
            const double extra = (median(b) - median(a)) / 1024;
            const bool met = extra <= figure.limit;
            allMet = allMet && met;
            char text[80];
            std::snprintf(text, sizeof text, "+%.1f MB, <= +%.0f MB: %s", extra, figure.limit,
                          met ? "met" : "MISSED");
            goal = text;
        }
        std::printf("%-46s %26s %26s %7.2fx  %s\n", figure.title, spread(a, scale).c_str(),
                    spread(b, scale).c_str(), ratio, goal.c_str());
    }
    std::printf("(times in ms, memory in MB; ratio = Quillora's median / the plain window's median)\n");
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

void writeRaw(const std::string& path, const std::vector<Figures>& plain, const std::vector<Figures>& quillora)
{
    std::ofstream out(path);
    auto dump = [&out](const char* name, const std::vector<Figures>& runs) {
        for (std::size_t i = 0; i < runs.size(); ++i)
            for (const auto& [key, value] : runs[i])
                out << name << ' ' << i + 1 << ' ' << key << ' ' << value << '\n';
    };
    dump("plain", plain);
    dump("quillora", quillora);
}

} // namespace

int main(int argc, char* argv[])
{
    Options options;
    if (!parse(argc, argv, options))
        return 2;
    const std::string plainHome = makeHome("plain");
    const std::string quilloraHome = makeHome("quillora");
    if (plainHome.empty() || quilloraHome.empty()) {
        std::perror("mkdtemp");
        return 1;
    }

    std::printf("%d runs of each after %d warm-up, alternating; %d round(s) of all signs and card sets a run\n",
                options.runs, options.warmup, options.rounds);
    std::fflush(stdout);
    std::vector<Figures> plain;
    std::vector<Figures> quillora;
    int failures = 0;
    for (int run = -options.warmup; run < options.runs; ++run) {
        // Alternate which goes first, so that neither always follows the other.
        const bool plainFirst = run % 2 == 0;
        Figures a, b;
        if (plainFirst) {
            a = runOnce(options.plain, plainHome, options);
            b = runOnce(options.quillora, quilloraHome, options);
        } else {
            b = runOnce(options.quillora, quilloraHome, options);
            a = runOnce(options.plain, plainHome, options);
        }
        if (a.empty() || b.empty()) {
            ++failures;
            continue;
        }
        if (run >= 0) {
            plain.push_back(a);
            quillora.push_back(b);
        }
    }
    if (plain.empty()) {
        std::fprintf(stderr, "no run finished\n");
        return 1;
    }
    if (failures)
        std::printf("%d run(s) failed and are not counted\n", failures);
    const bool met = report(plain, quillora);
    reportGrowth(quillora, options.rounds);
    if (!options.raw.empty())
        writeRaw(options.raw, plain, quillora);
    std::printf("\n%s\n", met ? "every goal met" : "some goal missed");
    // A missed goal or a failed run fails the bench as a whole.
    return met && failures == 0 ? 0 : 1;
}
