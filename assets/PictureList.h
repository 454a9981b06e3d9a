// One set of pictures of pictures.csv: its pictures in position order, each
// with its key and its SVG file. The result window's image lists and the
// reading's PDF find their pictures through it.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "assets/PictureManifest.h"

class PictureList {
public:
    explicit PictureList(PictureManifest::Set set)
    {
        // The manifest holds each set's pictures in position order.
        for (const PictureManifest::Picture& picture : PictureManifest::Pictures) {
            if (picture.set != set)
                continue;
            m_keys.append(fromView(picture.key));
            m_files.append(fromView(picture.file));
        }
    }

    int count() const { return int(m_files.size()); }
    QString key(int position) const { return m_keys.value(position - 1); }
    int position(const QString& key) const { return int(m_keys.indexOf(key)) + 1; } // 0 when no picture has it
    // Below :/assets/ ("major/00-emperor.svg"); empty for a position the list lacks.
    QString file(int position) const { return m_files.value(position - 1); }

private:
    static QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

    QStringList m_keys;
    QStringList m_files;
};
