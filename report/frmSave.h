// The report window: shows the reading's report, prints it and saves the
// reading file. Loaded hidden by the first report and kept for the program's
// life.
#pragma once

#include <QDialog>
#include <vector>

#include "modAstroTarot.h"
#include "Report.h"

class QTextEdit;

class frmSave : public QDialog {
    Q_OBJECT

public:
    explicit frmSave(QWidget* parent = nullptr);

    // Replaces the report shown in RTB.
    void LoadReport(const std::vector<modAstroTarot::ReportRun>& report);

    // Makes printing write a PDF file instead of using the default printer;
    // an empty path goes back to the printer.
    static void SetPrinterTargetForTests(const QString& pdfPath);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdSave_Click();
    void cmdPrint_Click();

private:
    void addLinks();
    void addReportBox();
    void addButtons();
    void addBrandFrame();

    QTextEdit* RTB = nullptr;
};
