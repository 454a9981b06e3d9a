// The result window: one reading on four tabbed pages, with a band of
// commands along the bottom.
#pragma once

#include <QMainWindow>
#include <array>

#include "knowledge/Presentation.h"

class QTabBar;
class CardPage;
class ResultPage;

class frmAstroTarotResult : public QMainWindow {
    Q_OBJECT

public:
    explicit frmAstroTarotResult(QWidget* parent = nullptr);

    // Fills every page for the reading; the pages behind get their pictures
    // and fit their texts just after the window is painted, and the report
    // is composed when it is opened.
    void DisplayReading(const modAstroTarot::Reading& reading);

    // Captions the card tab for the reading's card set and shows the card
    // buttons when the reading has more than one card.
    void PresentCardSet();

    void ShowSunSignPage();

    // The reading the window shows.
    const modAstroTarot::Reading& reading() const { return m_reading; }

    void mnuBack_Click();

signals:
    // Back was chosen: the opener shows a fresh input window while this one
    // closes without ending the program.
    void backRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createTabStrip(QWidget* client);
    void createPages(QWidget* client);
    void createBottomBand(QWidget* client);
    void bringPageToFront(int page);
    void preparePagesBehind();
    void fitTabsToStrip();

    modAstroTarot::Reading m_reading;

    QTabBar* TS = nullptr;
    std::array<ResultPage*, 4> m_pages{};
    CardPage* m_cardPage = nullptr;

    // Set while Back hands over to a fresh input window, so that closing this
    // window then does not end the program.
    bool m_goingBack = false;
};
