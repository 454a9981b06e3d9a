// The planet page: the sign's ruling planet and the tarot card it rules.
#pragma once

#include "result/ResultPage.h"

class PlanetCardPage : public ResultPage {
    Q_OBJECT

public:
    explicit PlanetCardPage(QWidget* parent);

    // Fills the page from the profile's ruling planet; a reading without one
    // leaves it as it was.
    void DisplayReading(const modAstroTarot::Reading& reading) override;

private:
    ImageList* imgPlanet = nullptr;
    QLabel* picTarotPlanet = nullptr;
    CaptionLabel* lblTarotPlanetName = nullptr;
    CaptionLabel* lblTarotPlanetKeywords = nullptr;
    CaptionLabel* lblTarotPlanetDescription = nullptr;
};
