// The card page: the reading's tarot cards, one at a time, with Back and Next
// to page through them.
#pragma once

#include <optional>

#include "result/ResultPage.h"

class QPushButton;

class CardPage : public ResultPage {
    Q_OBJECT

public:
    explicit CardPage(QWidget* parent);

    // Shows the first card of the reading.
    void DisplayReading(const modAstroTarot::Reading& reading) override;

    // The position of the card shown, and the card at a position of the
    // reading's shown instead (nothing changes for a position it has no card at).
    std::int16_t cardPosition() const { return CardPosition; }
    void showCardAt(std::int16_t position);

    // Back and Next are offered only when there are cards to page through.
    void showCardButtons(bool shown);

    void cmdCardNext_Click();
    void cmdCardBack_Click();

private:
    void showCard(const std::optional<modAstroTarot::CardFace>& card);
    void showCardStep(modAstroTarot::CardStep step);

    modAstroTarot::Reading m_reading;
    std::int16_t CardPosition = 0;

    ImageList* imgMajor = nullptr;
    ImageList* imgMinor = nullptr;
    QLabel* picArcana = nullptr;
    CaptionLabel* lblCardName = nullptr;
    CaptionLabel* lblCardDescription = nullptr;
    CaptionLabel* lblCardKeywords = nullptr;
    QPushButton* cmdCardBack = nullptr;
    QPushButton* cmdCardNext = nullptr;
};
