// The Sun Sign Details page: the date of birth, the sign with its emblem, the
// profile's rows, and the two trait views that open over the rows.
#pragma once

#include <array>

#include "result/ResultPage.h"

class LinkLabel;
class ScrollingCaption;

class SunSignPage : public ResultPage {
    Q_OBJECT

public:
    explicit SunSignPage(QWidget* parent);

    void DisplayReading(const modAstroTarot::Reading& reading) override;

private:
    enum class TraitView { None, Positive, Negative };

    void addSign();
    void addProfileRows();
    void addTraitViews();

    void lblPositive_Click();
    void lblNegative_Click();
    void switchTraitView(TraitView view);
    void showTraitView(TraitView view, bool open);
    void closeTraitView();

    ImageList* imgSunSign = nullptr;
    CaptionLabel* lblDOB = nullptr;
    CaptionLabel* lblSunSign = nullptr;
    QLabel* picSunSign = nullptr;
    std::array<CaptionLabel*, modAstroTarot::ProfileValueRows> lblSunSignDetails{};
    LinkLabel* lblPositive = nullptr;
    LinkLabel* lblNegative = nullptr;
    ScrollingCaption* lblPositiveTraits = nullptr;
    ScrollingCaption* lblNegativeTraits = nullptr;

    // The view open over the rows; its link leads back to the main screen.
    TraitView m_traitView = TraitView::None;
};
