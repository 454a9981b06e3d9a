// A label that keeps its caption as stored and shows it as a person reads it:
// a stored "&&" is one shown "&", and a CR LF is a line break.
//
// A caption that does not fit as designed is fitted by the rule of
// ui/TextFit.h. A label is designed by its caption, font, word wrapping and
// alignment, and is then placed (setPlace: its box and the room it may take,
// in one call; AddLabel does all of it). How it sizes itself may be set before
// or after: the label goes back to its design and fits again from there, as it
// does whenever its caption changes.
#pragma once

#include <QHash>
#include <QLabel>
#include <QRect>
#include <array>

// Where a label goes, in its parent's coordinates: the box it is designed for
// (one of zero width sizes itself to its caption) and, where a translation may
// run longer than the English, the room it may grow into.
struct CaptionPlace {
    CaptionPlace(const QRect& box, const QRect& room = {})
        : box(box)
        , room(room)
    {}
    QRect box;
    QRect room;
};

class CaptionLabel : public QLabel {
    Q_OBJECT

public:
    explicit CaptionLabel(QWidget* parent = nullptr);
    CaptionLabel(const QString& objectName, const QString& caption, QWidget* parent);

    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }

    enum class Sizing {
        Fixed,        // keeps its box; text beyond it is cut off
        ToText,       // grows and shrinks with its caption
        FitFontToBox, // wraps, and steps its font down when the text is too long for the box
    };
    void setSizing(Sizing sizing);

    // Puts the label in its box. When its caption does not fit there, it grows
    // into the room from that box, on one line when one line fits, else with
    // its lines wrapped and its font stepped down, not below a readable size.
    // A caption that fits keeps the design.
    void setPlace(const CaptionPlace& place);

    // While held, a label that sizes itself to its text, or its font to its
    // box, waits to do so until the hold ends: both lay the whole text out,
    // which a label nobody can see yet need not pay for yet.
    void holdSizing(bool held);

    // How a stored caption reads on screen.
    static QString shownText(const QString& caption);

    // Lets go of what laying out the captions has worked out so far, as when
    // the captions are in a language no longer spoken.
    static void clearLayoutCache();

protected:
    void resizeEvent(QResizeEvent* event) override;

    // Everything laying out the shown caption depends on: the text, the font,
    // the box when one is given, its alignment, and what lies between the
    // label's edges and its text. The same captions come back in every new
    // window; what is worked out from them is kept by this key.
    struct LayoutKey {
        QString text;
        QFont font;
        std::array<int, 12> box;

        bool operator==(const LayoutKey&) const = default;
        friend size_t qHash(const LayoutKey& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.text, key.font, qHashRange(key.box.begin(), key.box.end()));
        }
    };
    LayoutKey layoutKey(const QFont& font, QSize box) const;

private:
    struct LayoutCache;
    static LayoutCache& layoutCache();

    void keepDesign();
    void returnToDesign();
    void applySizing();
    void sizeToText();
    void fitFontToBox();
    void fitIntoRoom();
    bool fitsItsBox() const;
    bool wrappedTextFits() const;
    int widestWord() const;
    QSize measuredSizeHint() const;
    int measuredHeightForWidth(int width) const;
    QRect oneLineInRoom(QSize size) const;

    QString m_caption;
    Sizing m_sizing = Sizing::Fixed;
    qreal m_designPointSize = 0;
    bool m_sizingHeld = false;
    bool m_sizingPending = false;
    QRect m_room;
    QRect m_designBox;
    bool m_designWordWrap = false;
    Qt::Alignment m_designAlignment;
    bool m_fittingIntoRoom = false;
};
