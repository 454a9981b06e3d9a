// The result window: one reading on four tabbed pages.
#pragma once

#include <QMainWindow>
#include <array>

#include "knowledge/Presentation.h"

class QLabel;
class QPushButton;
class QTabBar;
class CaptionLabel;
class ImageList;
class LinkLabel;
class ScrollingCaption;

class frmAstroTarotResult : public QMainWindow {
    Q_OBJECT

public:
    explicit frmAstroTarotResult(QWidget* parent = nullptr);

    // Fills every page for the reading and composes its report.
    void DisplayReading(const modAstroTarot::Reading& reading);

    // Captions the card tab for the reading's card set and shows the card
    // buttons when the reading has more than one card.
    void PresentCardSet();

    void ShowSunSignPage();

    // The reading the window shows.
    const modAstroTarot::Reading& reading() const { return m_reading; }

    void cmdCardNext_Click();
    void cmdCardBack_Click();
    void lblPositive_Click();
    void lblNegative_Click();
    void mnuBack_Click();

signals:
    // Back was chosen: the opener shows a fresh input window while this one
    // closes without ending the program.
    void backRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createPages(QWidget* client);
    void createSunSignPage(QWidget* page);
    void createCardPage(QWidget* page);
    void createElementPage(QWidget* page);
    void createPlanetPage(QWidget* page);
    void createBottomBand(QWidget* client);

    void DisplayElementSuit();
    void DisplayPlanetCard();
    void showCard(const std::optional<modAstroTarot::CardFace>& card);
    void showCardStep(modAstroTarot::CardStep step);
    void showPicture(QLabel* box, const ImageList* list, int position);
    void relateHeading(CaptionLabel* heading, CaptionLabel* value);
    void nameValuesByHeadings();
    void bringPageToFront(int page);
    void setTraitView(LinkLabel* link, ScrollingCaption* traits, bool open);
    void closeTraitView();

    modAstroTarot::Reading m_reading;
    // Headings and the values beside them, which a screen reader hears as one.
    std::vector<std::pair<CaptionLabel*, CaptionLabel*>> m_headedValues;
    std::int16_t CardPosition = 0;

    QTabBar* TS = nullptr;
    std::array<QWidget*, 4> m_pages{};

    ImageList* imgMajor = nullptr;
    ImageList* imgMinor = nullptr;
    ImageList* imgElement = nullptr;
    ImageList* imgPlanet = nullptr;
    ImageList* imgSunSign = nullptr;

    CaptionLabel* lblDOB = nullptr;
    CaptionLabel* lblSunSign = nullptr;
    QLabel* picSunSign = nullptr;
    std::array<CaptionLabel*, modAstroTarot::ProfileValueRows> lblSunSignDetails{};
    LinkLabel* lblPositive = nullptr;
    LinkLabel* lblNegative = nullptr;
    ScrollingCaption* lblPositiveTraits = nullptr;
    ScrollingCaption* lblNegativeTraits = nullptr;

    QLabel* picArcana = nullptr;
    CaptionLabel* lblCardName = nullptr;
    CaptionLabel* lblCardDescription = nullptr;
    CaptionLabel* lblCardKeywords = nullptr;
    QPushButton* cmdCardBack = nullptr;
    QPushButton* cmdCardNext = nullptr;

    QLabel* picTarotElement = nullptr;
    CaptionLabel* lblTarotElementName = nullptr;
    CaptionLabel* lblElementDesc = nullptr;
    CaptionLabel* lblTarotElementKeywords = nullptr;
    CaptionLabel* lblTarotElementDirection = nullptr;
    CaptionLabel* lblTarotElementSeason = nullptr;
    CaptionLabel* lblTarotElementSuit = nullptr;
    CaptionLabel* lblTarotElementDesc = nullptr;

    QLabel* picTarotPlanet = nullptr;
    CaptionLabel* lblTarotPlanetName = nullptr;
    CaptionLabel* lblTarotPlanetKeywords = nullptr;
    CaptionLabel* lblTarotPlanetDescription = nullptr;

    // Set while Back hands over to a fresh input window, so that closing this
    // window then does not end the program.
    bool m_goingBack = false;
};
