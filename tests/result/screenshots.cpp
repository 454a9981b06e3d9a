// Not a check, and not run by CTest: saves a picture of every window, the four
// pages of a reading among them, and of the first page of a reading's PDF into
// the folder QUILLORA_SCREENSHOTS names, for the documentation
// (scripts/screenshots runs it).
#include <QDir>
#include <QTabBar>
#include <QtTest>

#include "app/Startup.h"
#include "menus/frmAbout.h"
#include "report/ReadingPdf.h"
#include "support/DarkPalette.h"
#include "support/ReadingDriver.h"
#include "ui/Language.h"

class Screenshots : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Look::installLook();
        TranslateKnowledgeTexts();
    }
    void init();
    // In English, before the windows go through every language.
    void firstPageOfAReadingPdf();
    void takeThem();

private:
    ProgramEnds m_ends;
    QString m_folder;
};

void Screenshots::init()
{
    m_folder = qEnvironmentVariable("QUILLORA_SCREENSHOTS");
    QVERIFY2(!m_folder.isEmpty(), "QUILLORA_SCREENSHOTS names no folder");
    QVERIFY(QDir().mkpath(m_folder));
}

void Screenshots::takeThem()
{
    const QString& folder = m_folder;
    // Loaded with the reading in front as Save loads it, and shown without
    // its modal loop; the report box is filled when the window is shown.
    auto saveReportWindow = [&folder](const QString& file) {
        frmSave* report = FormInstance<frmSave>::get();
        report->LoadReport(FormInstance<frmAstroTarotResult>::ifLoaded()->reading());
        report->show();
        QVERIFY(QTest::qWaitForWindowExposed(report));
        report->grab().save(folder + file);
    };

    frmMain* input = openInputWindow();
    enterReading(input, "Ada", "March", 5, 1990, 2);
    input->grab().save(folder + "/input-window.png");
    clickCalculate(input);
    frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    QVERIFY(result);
    auto* tabs = child<QTabBar>(result, "TS");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        result->grab().save(QStringLiteral("%1/result-page-%2.png").arg(folder).arg(tab + 1));
    }
    saveReportWindow("/report-window.png");
    frmAbout().grab().save(folder + "/about-box.png");

    // The report window built anew on a dark desktop scheme.
    closeAllWindows(m_ends);
    delete FormInstance<frmSave>::ifLoaded();
    {
        const auto restoreScheme
            = qScopeGuard([scheme = QApplication::palette()] { QApplication::setPalette(scheme); });
        QApplication::setPalette(darkPalette());
        QVERIFY(showReading("March", 5, 1990, 2));
        saveReportWindow("/report-window-dark.png");
        closeAllWindows(m_ends);
        delete FormInstance<frmSave>::ifLoaded();
    }

    // The result window in each language.
    for (const Language::Choice& choice : Language::available()) {
        if (choice.code == QStringLiteral("en"))
            continue;
        closeAllWindows(m_ends);
        Language::install(choice.code);
        frmAstroTarotResult* shown = showReading("March", 5, 1990, 2);
        QVERIFY(shown);
        shown->grab().save(QStringLiteral("%1/result-window-%2.png").arg(folder, choice.code));
    }
}

// Drawn as a PDF reader shows it, by Poppler's pdftoppm.
void Screenshots::firstPageOfAReadingPdf()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile file(scratch.filePath(QStringLiteral("reading.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    using namespace modAstroTarot;
    const Reading reading = ComposeReading({1990, "July", 4, std::int16_t(MajorAndMinor), "Ada Lovelace"});
    ReadingPdf(reading, QPageSize(QPageSize::A4)).write(file);
    file.close();
    const QString picture = m_folder + QStringLiteral("/reading-pdf");
    QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                               {"-r", "72", "-png", "-singlefile", "-f", "1", "-l", "1", file.fileName(), picture}),
             0);
    QVERIFY(QFileInfo::exists(picture + ".png"));
}

QTEST_MAIN(Screenshots)
#include "screenshots.moc"
