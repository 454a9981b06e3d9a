// A list of pictures addressed by 1-based position, each with a text key.
// Pictures are made the first time they are asked for and kept for the
// program's life: from the raster the build drew ahead at the common pixel
// ratios, or else drawn from their SVG source.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>

#include "assets/PictureList.h"

class ImageList : public QObject {
    Q_OBJECT

public:
    using Pictures = PictureManifest::Set;

    // The pictures of one set, named as its image list: imgMajor, imgMinor,
    // imgElement, imgPlanet or imgSunSign for the five lists of the result
    // window.
    ImageList(Pictures pictures, QObject* parent);

    Pictures pictures() const { return m_pictures; }
    int count() const { return m_list.count(); }
    QSize pictureSize() const { return m_size; }
    QString key(int position) const { return m_list.key(position); }
    int position(const QString& key) const { return m_list.position(key); } // 0 when no picture has the key

    // The picture at `position`, rendered for the given device pixel ratio;
    // a null pixmap for a position the list does not have.
    QPixmap picture(int position, qreal devicePixelRatio = 1.0) const;

private:
    Pictures m_pictures;
    QSize m_size;
    PictureList m_list;
};
