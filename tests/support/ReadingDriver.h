// Drives the input window as a person would, for the window tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/frmMain.h"
#include "report/frmSave.h"
#include "result/frmAstroTarotResult.h"
#include "support/ModalWindowAnswer.h"
#include "ui/FormInstance.h"
#include "ui/Look.h"
#include "ui/ScreenFit.h"
#include "ui/Shutdown.h"

// Counts how often the program would have ended: nothing ends a test's event
// loop on the shutdown's end.
class ProgramEnds {
public:
    ProgramEnds()
        : m_connection(
            QObject::connect(modHelp::ProgramEnd::instance(), &modHelp::ProgramEnd::finished, [this] { ++count; }))
    {}
    ~ProgramEnds() { QObject::disconnect(m_connection); }
    ProgramEnds(const ProgramEnds&) = delete;
    ProgramEnds& operator=(const ProgramEnds&) = delete;

    void reset() { count = 0; }

    int count = 0;

private:
    QMetaObject::Connection m_connection;
};

template<typename T>
T* child(QWidget* window, const QString& name)
{
    return window ? window->findChild<T*>(name) : nullptr;
}

// Makes the window the active one, as a click on it would: shortcuts reach
// only the active window.
inline bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return window->isActiveWindow(); });
}

inline frmMain* openInputWindow()
{
    frmMain* input = FormInstance<frmMain>::get();
    ShowCentred(input, nullptr);
    input->activateWindow();
    if (!QTest::qWaitForWindowExposed(input))
        return nullptr;
    return input;
}

inline void pick(QWidget* window, const QString& list, const QString& entry)
{
    auto* combo = child<QComboBox>(window, list);
    QVERIFY2(combo, qPrintable(list));
    // A month is picked by the English name it stands for, in any language.
    const int byValue = combo->findData(entry);
    const int index = byValue >= 0 ? byValue : combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
}

// Fills the input window; an empty card set leaves the list unchosen.
inline void enterReading(frmMain* input, const QString& name, const QString& month, int day, int year, int cardSet)
{
    auto* txtName = child<QLineEdit>(input, QStringLiteral("txtName"));
    txtName->clear();
    QTest::keyClicks(txtName, name);
    pick(input, QStringLiteral("cboMonth"), month);
    pick(input, QStringLiteral("cboDate"), QString::number(day));
    pick(input, QStringLiteral("cboYear"), QString::number(year));
    child<QComboBox>(input, QStringLiteral("cboTarotCards"))->setCurrentIndex(cardSet);
}

inline void clickCalculate(frmMain* input)
{
    QTest::mouseClick(child<QPushButton>(input, QStringLiteral("cmdCalculate")), Qt::LeftButton);
}

// Gets a reading for the date and card set and returns its result window.
inline frmAstroTarotResult* showReading(const QString& month, int day, int year, int cardSet)
{
    frmMain* input = openInputWindow();
    if (!input)
        return nullptr;
    enterReading(input, QStringLiteral("Ada"), month, day, year, cardSet);
    clickCalculate(input);
    return FormInstance<frmAstroTarotResult>::ifLoaded();
}

// True while a result window shows a reading.
inline bool readingShown()
{
    const frmAstroTarotResult* result = FormInstance<frmAstroTarotResult>::ifLoaded();
    return result && result->isVisible();
}

// Shows the report window from the result window's Save, runs `inside` while
// it is up and closes it again.
inline void throughReportWindow(frmAstroTarotResult* result, const std::function<void(frmSave*)>& inside)
{
    ModalWindowAnswer<frmSave> person([inside](frmSave* report) {
        inside(report);
        report->close();
    });
    QTest::mouseClick(child<QPushButton>(result, "cmdSave"), Qt::LeftButton);
}

// Closes whatever windows a test left open, without ending the program.
inline void closeAllWindows(ProgramEnds& ends)
{
    modHelp::QuitApplication();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ends.reset();
}
