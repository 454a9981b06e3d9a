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

    // Where the person is in the reading: the page in front and the card
    // shown on the card page.
    struct Place {
        int page = 0;
        std::int16_t cardPosition = 0;
    };
    Place place() const;
    void showPlace(const Place& place);

    // Closes the window for one that takes its place, without ending the
    // program.
    void closeForHandOver();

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

    // Set while Back or a language chosen hands over to a fresh window, so
    // that closing this one then does not end the program.
    bool m_handingOver = false;
};
