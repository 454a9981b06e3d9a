#include "result/ImageList.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct Definition {
    const char* name;
    QSize size;
    QStringList keys;
    QStringList sources; // resource paths below :/assets/
};

const QSize kCardSize(142, 250);
const QSize kEmblemSize(200, 200);

const Definition& definition(ImageList::Pictures pictures)
{
    // The Sun, Venus and Moon pictures of the planet list are the trumps of
    // the major list: the same sources, so they are also drawn only once.
    static const Definition definitions[] = {
        {"imgMajor", kCardSize,
         {"Emperor", "Hierophant", "Lovers", "Chariot", "Moon", "Strength", "Sun", "Hermit", "Justice",
          "Empress", "Death", "Temperance", "Devil", "Star", "High Priestess", "Hanged Man"},
         {"major/00-emperor", "major/01-hierophant", "major/02-lovers", "major/03-chariot", "major/04-moon",
          "major/05-strength", "major/06-sun", "major/07-hermit", "major/08-justice", "major/09-empress",
          "major/10-death", "major/11-temperance", "major/12-devil", "major/13-star",
          "major/14-high-priestess", "major/15-hanged-man"}},
        {"imgMinor", kCardSize,
         {"King of Wands", "King of Pentacles", "Knight of Swords", "Queen of Cups", "Queen of Wands",
          "Knight of Pentacles", "Queen of Swords", "King of Cups", "Knight of Wands", "Queen of Pentacles",
          "King of Swords", "Knight of Cups"},
         {"minor/00-king-of-wands", "minor/01-king-of-pentacles", "minor/02-knight-of-swords",
          "minor/03-queen-of-cups", "minor/04-queen-of-wands", "minor/05-knight-of-pentacles",
          "minor/06-queen-of-swords", "minor/07-king-of-cups", "minor/08-knight-of-wands",
          "minor/09-queen-of-pentacles", "minor/10-king-of-swords", "minor/11-knight-of-cups"}},
        {"imgElement", kCardSize,
         {"Fire", "Earth", "Air", "Water"},
         {"element/ace-of-wands", "element/ace-of-pentacles", "element/ace-of-swords", "element/ace-of-cups"}},
        {"imgPlanet", kCardSize,
         {"Saturn", "Mars", "Sun", "Jupiter", "Mercury", "Venus", "Moon"},
         {"planet/world", "planet/tower", "major/06-sun", "planet/wheel-of-fortune", "planet/magician",
          "major/09-empress", "major/04-moon"}},
        {"imgSunSign", kEmblemSize,
         {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius",
          "Capricorn", "Aquarius", "Pisces"},
         {"signs/aries", "signs/taurus", "signs/gemini", "signs/cancer", "signs/leo", "signs/virgo",
          "signs/libra", "signs/scorpio", "signs/sagittarius", "signs/capricorn", "signs/aquarius",
          "signs/pisces"}},
    };
    return definitions[int(pictures)];
}

QPixmap render(const QString& source, QSize size, qreal devicePixelRatio)
{
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        return {};
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

} // namespace

ImageList::ImageList(Pictures pictures, QObject* parent)
    : QObject(parent)
{
    const Definition& d = definition(pictures);
    setObjectName(QString::fromLatin1(d.name));
    m_size = d.size;
    m_keys = d.keys;
    for (const QString& source : d.sources)
        m_sources.append(QStringLiteral(":/assets/%1.svg").arg(source));
}

QString ImageList::key(int position) const
{
    return m_keys.value(position - 1);
}

int ImageList::position(const QString& key) const
{
    return int(m_keys.indexOf(key)) + 1;
}

QPixmap ImageList::picture(int position, qreal devicePixelRatio) const
{
    if (position < 1 || position > count())
        return {};
    static QHash<QString, QPixmap> rendered;
    const QString source = m_sources.at(position - 1);
    const QString cacheKey = QStringLiteral("%1@%2x%3@%4")
                                 .arg(source)
                                 .arg(m_size.width())
                                 .arg(m_size.height())
                                 .arg(devicePixelRatio);
    auto cached = rendered.constFind(cacheKey);
    if (cached == rendered.constEnd())
        cached = rendered.insert(cacheKey, render(source, m_size, devicePixelRatio));
    return *cached;
}
