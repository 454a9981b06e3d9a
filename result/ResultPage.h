// A page of the result window: a box over the tab strip's body whose titled
// frame holds the page's controls, filled from a reading.
//
// The window is laid out with its four pages stacked in one place, every one
// of them shown, and a tab raises its page to the front: the pages behind
// are covered, never hidden. Being shown, they would take part in what only
// the page in front should; setInFront switches three things for a page as
// it comes to the front or goes behind:
//
// - Focus kept off the pages behind: only the buttons, links and scrolling
//   captions of the page in front take the focus; those behind have none, so
//   Tab never lands on a control nobody can see.
// - Held sizing: the captions of a page behind hold their sizing
//   (CaptionLabel::holdSizing), and lay out their texts, which fitting a font
//   to its box does over and over, only when their page is prepared.
// - Pictures when prepared: showPicture names a picture box at once but reads
//   its picture only on the page in front; a page behind gets its pictures
//   when it is prepared, since reading a picture not shown before is the
//   dearest part of filling a page.
//
// A page behind is prepared (prepareBehind) just after the window is painted,
// or as it comes to the front if that is sooner: the window shows a reading
// without waiting for the pages nobody sees yet, and a tab chosen later only
// raises its page.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "knowledge/Presentation.h"
#include "ui/CaptionLabel.h"
#include "ui/Look.h"

class QLabel;
class ImageList;

class ResultPage : public QWidget {
    Q_OBJECT

public:
    // Fills the page for a reading; the controls it has nothing for keep
    // their contents.
    virtual void DisplayReading(const modAstroTarot::Reading& reading) = 0;

    // The pages lie on top of each other, all shown: only the controls of the
    // one in front take part in Tab, so the focus never lands on a hidden
    // control. A page coming to the front shows the pictures it was given
    // while behind.
    void setInFront(bool inFront);
    bool isInFront() const { return m_inFront; }

    // Reads the pictures and fits the texts the page was given while behind,
    // and keeps holding what it is given later.
    void prepareBehind();

protected:
    // The page at `index` of the tab strip, titled as the presentation says.
    ResultPage(const QString& name, std::size_t index, QWidget* parent);

    // Where the page's controls go.
    QWidget* frame() const { return m_frame; }

    static QFont pageFont(int style = Look::Regular);
    static QRect pictureBox();
    // The room of a one-row text from `left` (twips) to `right`, by default
    // the frame's inner edge: where a longer translation of it may grow, and
    // wrap where the room is two lines high (`height`, in twips).
    static QRect rowRoom(int left, int top, int right = FrameInnerRight, int height = TwoLines);
    static constexpr int TwoLines = 390;
    static constexpr int OneLine = 240;
    static constexpr int FrameInnerRight = 11280;

    // Long values wrap in their box and take a smaller font rather than being cut.
    CaptionLabel* addParagraph(const QString& name, const CaptionPlace& place, const QFont& font, const QColor& color);

    // Shows the picture at `position` of `list` in `box`, at once on the page
    // in front, when the page comes to the front otherwise; its name is
    // given at once.
    void showPicture(QLabel* box, const ImageList* list, int position);

    // A heading and its value are read as one: "Element: Fire".
    void relateHeading(CaptionLabel* heading, CaptionLabel* value);
    void nameValuesByHeadings();

private:
    struct Picture {
        QLabel* box;
        const ImageList* list;
        int position;
    };
    void showPictures();

    QWidget* m_frame = nullptr;
    bool m_inFront = false;
    std::vector<Picture> m_picturesToShow;
    std::vector<std::pair<CaptionLabel*, CaptionLabel*>> m_headedValues;
};
