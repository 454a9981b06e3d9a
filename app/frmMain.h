// The input window: a name, a date of birth and a card set, checked and turned
// into a reading.
#pragma once

#include <QMainWindow>

#include "knowledge/Presentation.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class CaptionLabel;
class LinkLabel;
namespace modHelp {
struct SavedReading;
}

class frmMain : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(QWidget* parent = nullptr);

    // Brings one of the two overlapping branding links to the front: r is a
    // random number with 0 <= r < 1.
    void CoBrand_Randomize(double r);

    void cmdCalculate_Click();
    void cmdOpen_Click();
    // Opens a reading file given from outside, on the command line or by a
    // drop, as Open opens a chosen one.
    void OpenReadingFile(const QString& path);

    // A fresh window, built in the language just chosen, takes this one's
    // place with everything the person has entered and the same link in front.
    void showInChosenLanguage();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Takes one dropped reading file; anything else is refused.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createMenus();
    void createControls(QWidget* client);
    void createPersonalDetails(QWidget* client);
    void createBranding(QWidget* client);
    void nameControls();
    void setTabOrder();
    void fillLists();
    bool ValidateInput();
    void showReading(const modAstroTarot::Reading& reading);
    void showSavedReading(const modHelp::SavedReading& reading);

    QLineEdit* txtName = nullptr;
    QComboBox* cboMonth = nullptr;
    QComboBox* cboDate = nullptr;
    QComboBox* cboYear = nullptr;
    QComboBox* cboTarotCards = nullptr;
    QPushButton* cmdCalculate = nullptr;
    QPushButton* cmdOpen = nullptr;
    LinkLabel* Label14 = nullptr;
    LinkLabel* Label3 = nullptr;
    LinkLabel* lblFullBrand = nullptr;
    LinkLabel* lblCobrand = nullptr;

    // Set while Calculate hands over to the result window, so that closing
    // this window then does not end the program.
    bool m_handingOver = false;
    // The draw that chose the branding link in front, for a window that
    // takes this one's place.
    double m_coBrandDraw = 0;
};
