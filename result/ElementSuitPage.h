// The element page: the sign's element and the tarot suit that belongs to it,
// with the suit's ace.
#pragma once

#include "result/ResultPage.h"

class ElementSuitPage : public ResultPage {
    Q_OBJECT

public:
    explicit ElementSuitPage(QWidget* parent);

    // Fills the page from the profile's element; a reading without one
    // leaves it as it was.
    void DisplayReading(const modAstroTarot::Reading& reading) override;

private:
    void addFacts();

    // The facts' rows lie this far apart, in twips.
    static constexpr int FactPitch = 320;

    ImageList* imgElement = nullptr;
    QLabel* picTarotElement = nullptr;
    CaptionLabel* lblTarotElementName = nullptr;
    CaptionLabel* lblElementDesc = nullptr;
    CaptionLabel* lblTarotElementKeywords = nullptr;
    CaptionLabel* lblTarotElementDirection = nullptr;
    CaptionLabel* lblTarotElementSeason = nullptr;
    CaptionLabel* lblTarotElementSuit = nullptr;
    CaptionLabel* lblTarotElementDesc = nullptr;
};
