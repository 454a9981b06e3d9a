// The report window: shows the reading's report, prints it and saves the
// reading file or the reading as a PDF. Loaded by the first Save of a result
// window and kept hidden for the program's life.
#pragma once

#include <QDialog>

#include "knowledge/Report.h"

class QTextEdit;

class frmSave : public QDialog {
    Q_OBJECT

public:
    explicit frmSave(QWidget* parent = nullptr);

    // Takes the reading's report for RTB, which shows it from the window's
    // next showing on; Save then saves this reading.
    void LoadReport(const modAstroTarot::Reading& reading);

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
    void fillReportBox();

    QTextEdit* RTB = nullptr;
    modAstroTarot::Reading m_reading;
    bool m_reportPending = false; // the reading's report is not yet in RTB
};
