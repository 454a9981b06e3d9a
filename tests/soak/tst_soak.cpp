// Long use in one process: the windows come and go a thousand times, and the
// program must neither keep windows alive nor grow, nor complain on the way.
// The figures of each run are printed and written to soak-figures.txt.
//
// Pictures are drawn once, when first shown, and kept: a warm-up shows every
// sign with every card set first, so that the figures show growth, not the
// picture store filling.
#include <QFile>
#include <QtTest>
#include <unistd.h>

#include "report/frmSave.h"
#include "support/FileDialogAnswers.h"
#include "support/ReadingDriver.h"
#include "support/ReadingFiles.h"

namespace {

// Growth allowed from the tenth cycle to the last: caches and pools have
// filled by then, so anything beyond this is a leak.
constexpr double AllowedGrowthMiB = 5.0;
constexpr int SettledCycle = 10;

// One date in each sign, so that every profile and card set is shown.
const struct {
    const char* month;
    int day;
} SignDates[]
    = {{"January", 25}, {"February", 25}, {"March", 25},     {"April", 25},   {"May", 25},      {"June", 25},
       {"July", 25},    {"August", 25},   {"September", 25}, {"October", 25}, {"November", 25}, {"December", 25}};
constexpr int SignCount = int(std::size(SignDates));
constexpr int CardSetCount = 3;

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What a person's pause between two clicks gives the program: the event loop
// runs, and windows closed for good are deleted.
void settle()
{
    // A painted input window builds the next result window ahead, as while a
    // person fills it in: a cycle ends with it there, not some cycles with it
    // and some without.
    if (const frmMain* input = FormInstance<frmMain>::ifLoaded(); input && input->isVisible())
        QVERIFY(QTest::qWaitFor([] { return FormInstance<frmAstroTarotResult>::ifBuiltAhead() != nullptr; }));
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int liveTopLevelWidgets()
{
    return int(QApplication::topLevelWidgets().size());
}

// Every warning the program or Qt prints while the cycles run.
QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
    g_previousHandler(type, context, message);
}

bool resultShown()
{
    const frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    return result && result->isVisible();
}

void pressBack()
{
    QTest::mouseClick(child<QPushButton>(FormInstance<frmAstroTarotResult>::ifLoaded(), "cmdBack"), Qt::LeftButton);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void warmUp();
    void calculateAndBack();
    void openSavedReadings();
    void reportWindowOpenAndClose();

private:
    void writeSavedReadings();
    // Runs `cycle` `count` times and checks what the process holds afterwards.
    void soak(const char* what, int count, const std::function<void(int)>& cycle);

    ProgramEnds m_ends;
    QTemporaryDir m_dir;
    QFile m_figures;
};

void SoakTest::initTestCase()
{
    Look::installLook();
    QVERIFY(m_dir.isValid());
    m_figures.setFileName(QStringLiteral("soak-figures.txt"));
    QVERIFY(m_figures.open(QIODevice::WriteOnly | QIODevice::Text));
}

void SoakTest::cleanupTestCase()
{
    closeAllWindows(m_ends);
}

void SoakTest::init()
{
    g_warnings.clear();
    g_previousHandler = qInstallMessageHandler(recordWarnings);
}

void SoakTest::cleanup()
{
    qInstallMessageHandler(g_previousHandler);
}

void SoakTest::soak(const char* what, int count, const std::function<void(int)>& cycle)
{
    QElapsedTimer clock;
    clock.start();
    int windowsAfterFirst = 0;
    double settledMiB = 0;
    for (int i = 0; i < count; ++i) {
        cycle(i);
        settle();
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("%1: cycle %2 failed").arg(what).arg(i + 1)));
        if (i == 0)
            windowsAfterFirst = liveTopLevelWidgets();
        if (i + 1 == SettledCycle)
            settledMiB = residentMiB();
    }
    const int windowsAtEnd = liveTopLevelWidgets();
    const double growthMiB = residentMiB() - settledMiB;

    const QString figures = QStringLiteral("%1: %2 cycles in %3 s; top-level widgets %4 after the first, %5 at the "
                                           "end; resident memory %6 MiB after cycle %7, grown by %8 MiB since; "
                                           "%9 warnings")
                                .arg(QLatin1String(what))
                                .arg(count)
                                .arg(clock.elapsed() / 1000.0, 0, 'f', 1)
                                .arg(windowsAfterFirst)
                                .arg(windowsAtEnd)
                                .arg(settledMiB, 0, 'f', 1)
                                .arg(SettledCycle)
                                .arg(growthMiB, 0, 'f', 2)
                                .arg(g_warnings.size());
    qInfo().noquote() << figures;
    m_figures.write(figures.toUtf8() + '\n');
    m_figures.flush();

    QCOMPARE(g_warnings, QStringList());
    QCOMPARE(windowsAtEnd, windowsAfterFirst);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back on purpose; there its leak
    // checker stands in for this figure.
    Q_UNUSED(growthMiB)
#else
    QCOMPARE_LT(growthMiB, AllowedGrowthMiB);
#endif
}

// Calculate for the i-th of all sign and card-set pairs, then Back.
void calculateAndBackCycle(int i)
{
    frmMain* input = FormInstance<frmMain>::ifLoaded();
    QVERIFY(input);
    const auto& date = SignDates[i % SignCount];
    enterReading(input, QStringLiteral("Ada"), QLatin1String(date.month), date.day, 1990,
                 (i / SignCount) % CardSetCount);
    clickCalculate(input);
    QVERIFY(resultShown());
    pressBack();
    QVERIFY(FormInstance<frmMain>::ifLoaded());
}

// Opens the i-th saved reading from the input window, then Back.
void openCycle(FileDialogAnswers& answers, const QString& folder, int i)
{
    frmMain* input = FormInstance<frmMain>::ifLoaded();
    QVERIFY(input);
    answers.typeFileName(folder, QStringLiteral("sign%1.atr").arg(i % SignCount));
    QTest::mouseClick(child<QPushButton>(input, "cmdOpen"), Qt::LeftButton);
    QTRY_VERIFY(resultShown());
    pressBack();
}

// Shows the report window from the result window and closes it.
void reportWindowCycle(frmAstroTarotResult* result)
{
    bool shown = false;
    throughReportWindow(result, [&shown](frmSave* report) { shown = report->isVisible(); });
    QVERIFY(shown);
}

void SoakTest::writeSavedReadings()
{
    for (int sign = 0; sign < SignCount; ++sign) {
        const auto& date = SignDates[sign];
        writeBytes(m_dir.filePath(QStringLiteral("sign%1.atr").arg(sign)),
                   scrambledLines(
                       {"1990", date.month, QByteArray::number(date.day), QByteArray::number(sign % CardSetCount)}));
    }
}

void SoakTest::warmUp()
{
    writeSavedReadings();
    QVERIFY(openInputWindow());
    for (int i = 0; i < SignCount * CardSetCount; ++i)
        calculateAndBackCycle(i);
    FileDialogAnswers answers;
    openCycle(answers, m_dir.path(), 0);
    QCOMPARE(answers.messages.size(), 0);
}

void SoakTest::calculateAndBack()
{
    soak("Calculate and Back", 1000, calculateAndBackCycle);
}

void SoakTest::openSavedReadings()
{
    FileDialogAnswers answers;
    soak("Open", 200, [&](int i) { openCycle(answers, m_dir.path(), i); });
    QCOMPARE(answers.messages.size(), 0);
}

void SoakTest::reportWindowOpenAndClose()
{
    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, 2);
    QVERIFY(result);
    soak("Report window", 200, [result](int) { reportWindowCycle(result); });
}

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
