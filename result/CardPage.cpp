#include "result/CardPage.h"

#include <QPushButton>

#include "result/ImageList.h"
#include "ui/CaptionLabel.h"
#include "ui/Controls.h"
#include "ui/Messages.h"
#include "ui/Text.h"
#include "ui/TextFit.h"

using namespace modAstroTarot;

CardPage::CardPage(QWidget* parent)
    : ResultPage(QStringLiteral("picTarotCardToArcana"), 1, parent)
{
    imgMinor = new ImageList(ImageList::Pictures::Minor, this);
    imgMajor = new ImageList(ImageList::Pictures::Major, this);

    picArcana = AddPicture(frame(), QStringLiteral("picArcana"), pictureBox());
    lblCardName = AddLabel(frame(), QStringLiteral("lblCardName"), QString(),
                           {Look::twipRect(2520, 360, 0, 0), rowRoom(2520, 360, FrameInnerRight, OneLine)},
                           pageFont(Look::Bold), Look::White);
    lblCardDescription = addParagraph(QStringLiteral("lblCardDescription"), Look::twipRect(2520, 720, 8775, 2175),
                                      pageFont(), Look::Yellow);
    AddLabel(frame(), QStringLiteral("Label2"), tr("Keywords"), {Look::twipRect(2520, 3000, 0, 0), rowRoom(2520, 3000)},
             pageFont(Look::Bold), Look::White);
    lblCardKeywords = addParagraph(QStringLiteral("lblCardKeywords"), Look::twipRect(2520, 3360, 8775, 735), pageFont(),
                                   Look::Yellow);

    cmdCardBack
        = AddButton(frame(), QStringLiteral("cmdCardBack"), tr("<< Back"), Look::twipRect(8160, 5160, 1500, 450));
    cmdCardNext
        = AddButton(frame(), QStringLiteral("cmdCardNext"), tr("Next >>"), Look::twipRect(9720, 5160, 1500, 450));
    for (QPushButton* button : {cmdCardBack, cmdCardNext}) {
        button->setFont(pageFont());
        TextFit::fitButtonToCaption(button);
    }
    connect(cmdCardBack, &QPushButton::clicked, this, &CardPage::cmdCardBack_Click);
    connect(cmdCardNext, &QPushButton::clicked, this, &CardPage::cmdCardNext_Click);
}

void CardPage::DisplayReading(const Reading& reading)
{
    m_reading = reading;
    CardPosition = 0;
    showCard(CardAtPosition(reading, 0));
}

void CardPage::showCardAt(std::int16_t position)
{
    if (const std::optional<CardFace> card = CardAtPosition(m_reading, position)) {
        CardPosition = position;
        showCard(card);
    }
}

void CardPage::showCardButtons(bool shown)
{
    cmdCardBack->setVisible(shown);
    cmdCardNext->setVisible(shown);
}

void CardPage::cmdCardNext_Click()
{
    showCardStep(NextCard(m_reading, CardPosition));
}

void CardPage::cmdCardBack_Click()
{
    showCardStep(PreviousCard(m_reading, CardPosition));
}

void CardPage::showCard(const std::optional<CardFace>& card)
{
    if (!card)
        return;
    lblCardName->setCaption(toQString(ShownContent(card->Name)));
    lblCardDescription->setCaption(toQString(ShownContent(card->Description)));
    lblCardKeywords->setCaption(toQString(ShownContent(card->Keywords)));
    showPicture(picArcana, card->deck == Deck::Major ? imgMajor : imgMinor, card->row + 1);
}

void CardPage::showCardStep(CardStep step)
{
    switch (step) {
    case CardStep::Moved:
        showCard(CardAtPosition(m_reading, CardPosition));
        break;
    case CardStep::ReachedLast:
        Messages::refuse(window(), tr("You have reached the last card"));
        break;
    case CardStep::ReachedFirst:
        Messages::refuse(window(), tr("You are at the first card"));
        break;
    case CardStep::Unchanged:
        break;
    }
}
