// The five picture lists: their order and keys, the size of every picture at
// ordinary and high pixel density, and which pictures are shared.
#include <QPainter>
#include <QtTest>

#include "assets/Lettering.h"
#include "assets/PictureList.h"
#include "assets/PictureManifest.h"
#include "assets/PictureRaster.h"
#include "knowledge/ShownText.h"
#include "knowledge/modAstroTarot.h"
#include "result/ImageList.h"
#include "result/PictureNames.h"
#include "ui/Language.h"

using namespace modAstroTarot;
using Pictures = ImageList::Pictures;
Q_DECLARE_METATYPE(ImageList::Pictures)

namespace {

template<typename Row, std::size_t N>
QStringList names(const std::array<Row, N>& table, std::string_view Row::*field)
{
    QStringList result;
    for (const auto& row : table)
        result << QString::fromLatin1(row.*field);
    return result;
}

template<std::size_t N>
QStringList names(const std::array<std::string_view, N>& list)
{
    QStringList result;
    for (std::string_view name : list)
        result << QString::fromLatin1(name);
    return result;
}

// A picture as the art draws it, with its words set on it as the lists set them.
QImage lettered(QImage art, const QString& file)
{
    QPainter painter(&art);
    Lettering::draw(painter, file, QRectF(QPointF(), QSizeF(art.size())));
    painter.end();
    return art;
}

// The words of a picture as the image lists letter it.
Lettering::Words wordsOf(const PictureManifest::Picture& picture)
{
    return Lettering::of(QString::fromLatin1(picture.file),
                         LetteredName(picture.set, QString::fromLatin1(picture.key)));
}

} // namespace

class ImageListsTest : public QObject {
    Q_OBJECT

private slots:
    // The knowledge's words through the catalogs, as the program hands them over.
    void initTestCase()
    {
        SetTranslator([](const char* context, const std::string& english) {
            return QCoreApplication::translate(context, english.c_str()).toStdString();
        });
    }
    void init() { QTest::failOnWarning(QRegularExpression(".*")); }

    void keysFollowTheTables_data();
    void keysFollowTheTables();
    void everyPictureIsDrawnAtItsSize_data();
    void everyPictureIsDrawnAtItsSize();
    void onlyThePlanetTrumpsAreShared();
    void picturesAreDrawnAheadAtEveryRatio_data();
    void picturesAreDrawnAheadAtEveryRatio();
    void aDamagedRasterIsRefused_data();
    void aDamagedRasterIsRefused();
#ifdef QUILLORA_SVG
    void otherRatiosAreDrawnFromTheSvg();
#else
    void otherRatiosAreScaledFromTheNextLargerRaster();
#endif
    void knownColoursInTheirPlaces_data();
    void knownColoursInTheirPlaces();
    void everyPictureHasItsWords();
    void picturesAreLetteredInTheLanguageSpoken_data();
    void picturesAreLetteredInTheLanguageSpoken();
    void everyLanguageHasItsLetters_data();
    void everyLanguageHasItsLetters();
    void capitalsAreTheLanguages_data();
    void capitalsAreTheLanguages();
};

void ImageListsTest::keysFollowTheTables_data()
{
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("major") << Pictures::Major << "imgMajor" << names(MajorArcanaTable, &MajorCard::Name);
    QTest::newRow("minor") << Pictures::Minor << "imgMinor" << names(MinorArcanaTable, &MinorCard::Name);
    QTest::newRow("element") << Pictures::Element << "imgElement" << names(Element);
    QTest::newRow("planet") << Pictures::Planet << "imgPlanet" << names(Planet);
    QTest::newRow("sun sign") << Pictures::SunSign << "imgSunSign" << names(ZodiacSign);
}

void ImageListsTest::keysFollowTheTables()
{
    QFETCH(Pictures, pictures);
    QFETCH(QString, name);
    QFETCH(QStringList, keys);

    const ImageList list(pictures, nullptr);
    QCOMPARE(list.objectName(), name);
    QCOMPARE(list.count(), keys.size());
    for (int position = 1; position <= list.count(); ++position) {
        QCOMPARE(list.key(position), keys[position - 1]);
        QCOMPARE(list.position(keys[position - 1]), position);
    }
    QCOMPARE(list.position("aries"), 0);
    QVERIFY(list.picture(0).isNull());
    QVERIFY(list.picture(list.count() + 1).isNull());
}

void ImageListsTest::everyPictureIsDrawnAtItsSize_data()
{
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("pixelRatio");
    for (qreal ratio : {1.0, 2.0}) {
        const QByteArray at = QByteArray::number(ratio) + "x";
        QTest::newRow("major " + at) << Pictures::Major << QSize(142, 250) << ratio;
        QTest::newRow("minor " + at) << Pictures::Minor << QSize(142, 250) << ratio;
        QTest::newRow("element " + at) << Pictures::Element << QSize(142, 250) << ratio;
        QTest::newRow("planet " + at) << Pictures::Planet << QSize(142, 250) << ratio;
        QTest::newRow("sun sign " + at) << Pictures::SunSign << QSize(200, 200) << ratio;
    }
}

void ImageListsTest::everyPictureIsDrawnAtItsSize()
{
    QFETCH(Pictures, pictures);
    QFETCH(QSize, size);
    QFETCH(qreal, pixelRatio);

    const ImageList list(pictures, nullptr);
    QCOMPARE(list.pictureSize(), size);
    for (int position = 1; position <= list.count(); ++position) {
        const QPixmap picture = list.picture(position, pixelRatio);
        QVERIFY2(!picture.isNull(), qPrintable(list.key(position)));
        QCOMPARE(picture.size(), size * pixelRatio);
        QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
        // Something is drawn in the middle: not an empty or failed picture.
        const QImage image = picture.toImage();
        QVERIFY2(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 0, qPrintable(list.key(position)));
    }
}

void ImageListsTest::onlyThePlanetTrumpsAreShared()
{
    const ImageList major(Pictures::Major, nullptr);
    const ImageList planet(Pictures::Planet, nullptr);
    // Sun, Venus and Moon show the Sun, the Empress and the Moon of the major list.
    const QList<std::pair<int, int>> shared = {{3, 7}, {6, 10}, {7, 5}};
    for (const auto& [planetPosition, majorPosition] : shared)
        QCOMPARE(planet.picture(planetPosition).cacheKey(), major.picture(majorPosition).cacheKey());

    // Every other picture of all five lists is a picture of its own.
    QSet<QByteArray> seen;
    int pictureCount = 0;
    for (Pictures pictures :
         {Pictures::Major, Pictures::Minor, Pictures::Element, Pictures::Planet, Pictures::SunSign}) {
        const ImageList list(pictures, nullptr);
        for (int position = 1; position <= list.count(); ++position) {
            const QImage image = list.picture(position).toImage();
            seen.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
            ++pictureCount;
        }
    }
    QCOMPARE(seen.size(), pictureCount - int(shared.size()));
}

void ImageListsTest::picturesAreDrawnAheadAtEveryRatio_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("ratio");
    QSet<QString> seen;
    for (const PictureManifest::Picture& picture : PictureManifest::Pictures) {
        const QString file = QString::fromLatin1(picture.file);
        if (picture.set == PictureManifest::Set::Icon || seen.contains(file))
            continue;
        seen.insert(file);
        const PictureManifest::Size size = PictureManifest::setOf(picture.set).size;
        for (double ratio : PictureManifest::RasterRatios)
            QTest::addRow("%s@%gx", qPrintable(file), ratio) << file << QSize(size.width, size.height) << ratio;
    }
}

// Every picture is drawn ahead at every ratio, at its size. Where the program
// can draw SVGs, the rasters are the SVGs' own pixels: a picture looks the
// same on a screen of another ratio, which draws the SVG instead.
void ImageListsTest::picturesAreDrawnAheadAtEveryRatio()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QFETCH(double, ratio);

    QImage ahead = PictureRaster::drawnAhead(file, ratio);
    QVERIFY2(!ahead.isNull(), "the build drew no raster");
    QCOMPARE(ahead.size(), size * ratio);
#ifdef QUILLORA_SVG
    ahead.setDevicePixelRatio(1); // the "@2x" in its name says 2; only the pixels matter
    const QImage drawn = PictureRaster::render(QStringLiteral(":/assets/") + file, size * ratio);
    QCOMPARE(ahead.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawn);
#endif
}

void ImageListsTest::aDamagedRasterIsRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // Width 2, height 1, then two premultiplied ARGB32 pixels.
    const QByteArray size("\x02\x00\x00\x00\x01\x00\x00\x00", 8);
    const QByteArray pixels("\xff\x00\x00\xff\x00\xff\x00\xff", 8);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("half a size") << size.left(4);
    QTest::newRow("a size and no pixels") << size;
    QTest::newRow("a pixel short") << size + pixels.left(4);
    QTest::newRow("a pixel too many") << size + pixels + pixels.left(4);
    QTest::newRow("a negative width") << QByteArray("\xfe\xff\xff\xff\x01\x00\x00\x00", 8) + pixels;
}

// A raster is read only when its size and its pixels agree: anything else is
// no picture rather than pixels read past its end.
void ImageListsTest::aDamagedRasterIsRefused()
{
    QFETCH(QByteArray, bytes);
    QTemporaryFile file;
    QVERIFY(file.open());
    file.write(bytes);
    file.close();
    QVERIFY(PictureRaster::readDrawnAhead(file.fileName()).isNull());
}

#ifdef QUILLORA_SVG
void ImageListsTest::otherRatiosAreDrawnFromTheSvg()
{
    const ImageList list(Pictures::Major, nullptr);
    const QPixmap picture = list.picture(1, 1.4);
    QCOMPARE(picture.size(), QSize(199, 350));
    QCOMPARE(picture.devicePixelRatio(), 1.4);
    const QImage drawn
        = lettered(PictureRaster::render(QStringLiteral(":/assets/major/00-emperor.svg"), QSize(199, 350))
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                   QStringLiteral("major/00-emperor.svg"));
    QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(1);
    QCOMPARE(shown, drawn);
}
#else
// Without Qt Svg a ratio between two drawn ahead takes the larger one's
// raster, scaled down, and one above them all the largest.
void ImageListsTest::otherRatiosAreScaledFromTheNextLargerRaster()
{
    const ImageList list(Pictures::Major, nullptr);
    for (auto [ratio, source] : {std::pair{1.4, 1.5}, std::pair{3.5, 3.0}}) {
        const QPixmap picture = list.picture(1, ratio);
        QCOMPARE(picture.size(), QSize(142, 250) * ratio);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QImage scaled = lettered(PictureRaster::drawnAhead(QStringLiteral("major/00-emperor.svg"), source)
                                     .scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                     .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                 QStringLiteral("major/00-emperor.svg"));
        QImage shown = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        scaled.setDevicePixelRatio(1);
        shown.setDevicePixelRatio(1);
        QCOMPARE(shown, scaled);
    }
}
#endif

void ImageListsTest::knownColoursInTheirPlaces_data()
{
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QPoint>("place"); // in the picture's own pixels at ratio 1
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<qreal>("ratio");

    // The colours the art gives its plain areas: the cards' dark border and
    // light title band, the emblems' red ring, pale face and dark banner.
    const QColor border("#2b2440");
    const QColor titleBand("#eadbb4");
    for (qreal ratio : {1.0, 2.0}) {
        const QByteArray at = " at " + QByteArray::number(ratio) + "x";
        QTest::newRow("Emperor, border" + at) << Pictures::Major << "Emperor" << QPoint(1, 125) << border << ratio;
        QTest::newRow("Emperor, title band" + at)
            << Pictures::Major << "Emperor" << QPoint(25, 9) << titleBand << ratio;
        QTest::newRow("King of Wands, border" + at)
            << Pictures::Minor << "King of Wands" << QPoint(140, 60) << border << ratio;
        QTest::newRow("Ace of Cups, title band" + at)
            << Pictures::Element << "Water" << QPoint(120, 19) << titleBand << ratio;
        QTest::newRow("The World, border" + at) << Pictures::Planet << "Saturn" << QPoint(70, 248) << border << ratio;
        QTest::newRow("Leo, ring" + at) << Pictures::SunSign << "Leo" << QPoint(191, 112) << QColor("#d2502c") << ratio;
        QTest::newRow("Leo, face" + at) << Pictures::SunSign << "Leo" << QPoint(20, 100) << QColor("#f6ecd3") << ratio;
        QTest::newRow("Leo, banner" + at)
            << Pictures::SunSign << "Leo" << QPoint(60, 157) << QColor("#8e2d18") << ratio;
    }
}

// Colours read off the art's SVG source by hand, not drawn by the same code:
// a picture drawn blank, out of place or in the wrong colours shows.
void ImageListsTest::knownColoursInTheirPlaces()
{
    QFETCH(Pictures, pictures);
    QFETCH(QString, key);
    QFETCH(QPoint, place);
    QFETCH(QColor, colour);
    QFETCH(qreal, ratio);

    const ImageList list(pictures, nullptr);
    const QImage image = list.picture(list.position(key), ratio).toImage();
    QVERIFY(!image.isNull());
    const QPoint pixel = ((QPointF(place) + QPointF(0.5, 0.5)) * ratio).toPoint();
    QCOMPARE(image.pixelColor(pixel).name(QColor::HexArgb), colour.name(QColor::HexArgb));
}

// The art carries no words: every picture but the icon is lettered by the
// program, a card with its title, a court card or an ace with its suit too;
// an emblem and an ace carry the name the reading gives their sign or element.
void ImageListsTest::everyPictureHasItsWords()
{
    for (const PictureManifest::Picture& picture : PictureManifest::Pictures) {
        const QString file = QString::fromLatin1(picture.file);
        const Lettering::Words words = wordsOf(picture);
        QCOMPARE(words.title.isEmpty(), picture.set == PictureManifest::Set::Icon);
        const bool suited = file.startsWith("minor/") || file.startsWith("element/");
        QVERIFY2(words.header.isEmpty() != suited, qPrintable(file));
    }
    QCOMPARE(Lettering::of("major/02-lovers.svg").title, "The Lovers");
    QCOMPARE(Lettering::of("minor/11-knight-of-cups.svg").title, "Knight of\nCups");
    QCOMPARE(Lettering::of("element/ace-of-wands.svg", "Fire").header, "Fire");
    QCOMPARE(Lettering::of("signs/leo.svg", "Leo").title, "Leo");
    // A picture whose words are its own takes no name.
    QCOMPARE(Lettering::of("minor/11-knight-of-cups.svg", "Water").header, "Cups");
    QCOMPARE(Lettering::of("planet/world.svg", "Saturn").title, "The World");
}

void ImageListsTest::picturesAreLetteredInTheLanguageSpoken_data()
{
    QTest::addColumn<Pictures>("pictures");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QRect>("art");
    const QRect cardArt(0, 30, 142, 170);
    QTest::newRow("card's own words") << Pictures::Major << "Lovers"
                                      << "Die Liebenden" << QString() << cardArt;
    // The names of signs and elements are the reading's own.
    QTest::newRow("element's name") << Pictures::Element << "Fire" << QString::fromUtf8("Ass der\nSt\u00e4be")
                                    << "Feuer" << cardArt;
    QTest::newRow("sign's name") << Pictures::SunSign << "Gemini"
                                 << "Zwillinge" << QString() << QRect(0, 0, 200, 145);
}

// A picture shown in another language is lettered in it, and the English one
// is not taken for it.
void ImageListsTest::picturesAreLetteredInTheLanguageSpoken()
{
    QFETCH(Pictures, pictures);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(QRect, art);

    const ImageList list(pictures, nullptr);
    const int position = list.position(key);
    const QImage english = list.picture(position).toImage();
    Language::install("de");
    const auto backToEnglish = qScopeGuard([] { Language::install("en"); });
    const Lettering::Words words = Lettering::of(PictureList(pictures).file(position), LetteredName(pictures, key));
    QCOMPARE(words.title, title);
    QCOMPARE(words.header, header);
    const QImage german = list.picture(position).toImage();
    QCOMPARE(german.size(), english.size());
    QVERIFY(german != english);
    // Only the words differ: the art is the same.
    QCOMPARE(german.copy(art), english.copy(art));
}

void ImageListsTest::everyLanguageHasItsLetters_data()
{
    QTest::addColumn<QString>("language");
    for (const Language::Choice& choice : Language::available())
        QTest::newRow(qPrintable(choice.code)) << choice.code;
}

// The face the pictures are lettered in has every letter of every picture's
// words, in capitals too, in each language: no picture shows an empty box.
void ImageListsTest::everyLanguageHasItsLetters()
{
    QFETCH(QString, language);
    Language::install(language);
    const auto english = qScopeGuard([] { Language::install(QStringLiteral("en")); });
    const QLocale locale;
    QStringList missing;
    for (const PictureManifest::Picture& picture : PictureManifest::Pictures) {
        const Lettering::Words words = wordsOf(picture);
        for (const QString& text : {words.title, locale.toUpper(words.title), locale.toUpper(words.header)})
            if (!Lettering::hasGlyphsFor(text))
                missing << text;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    QVERIFY(!Lettering::hasGlyphsFor(QStringLiteral("\u4e2d")));
}

void ImageListsTest::capitalsAreTheLanguages_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QChar>("small");
    QTest::addColumn<QChar>("capital");
    QTest::newRow("English i") << "en" << QChar(u'i') << QChar(u'I');
    QTest::newRow("Turkish dotted i") << "tr" << QChar(u'i') << QChar(u'\u0130');
    QTest::newRow("Turkish dotless i") << "tr" << QChar(u'\u0131') << QChar(u'I');
}

// An emblem names its sign in capitals as the language spoken writes them.
void ImageListsTest::capitalsAreTheLanguages()
{
    QFETCH(QString, language);
    QFETCH(QChar, small);
    QFETCH(QChar, capital);

    Language::install(language);
    const auto english = qScopeGuard([] { Language::install(QStringLiteral("en")); });
    const auto emblemNamed = [](QChar name) {
        QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        Lettering::draw(painter, QStringLiteral("signs/libra.svg"), image.rect(), QString(name));
        return image;
    };
    QCOMPARE(emblemNamed(small), emblemNamed(capital));
}

QTEST_MAIN(ImageListsTest)
#include "tst_imagelists.moc"
