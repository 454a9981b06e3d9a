// No two commands a person reaches with Alt on one window, nor two items of
// one menu, answer to the same access key, in any language: the commands are
// collected from the windows as they are built, not from a list kept by hand.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QtTest>

#include "app/Startup.h"
#include "menus/frmAbout.h"
#include "support/LanguageList.h"
#include "support/ModalWindowAnswer.h"
#include "support/AccessKey.h"
#include "support/ReadingDriver.h"
#include "ui/Language.h"

namespace {

// The captions Alt reaches on a window: its buttons, frames, labels that
// lead to a control, tabs and menu titles.
QStringList windowCommands(QWidget* window)
{
    QStringList captions;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        captions << frame->title();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            captions << label->text();
    }
    for (const QTabBar* tabs : window->findChildren<QTabBar*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
    }
    if (const QMenuBar* bar = window->findChild<QMenuBar*>()) {
        for (const QAction* menu : bar->actions())
            captions << menu->text();
    }
    return captions;
}

// The clashes among captions, as "A and B: x".
QStringList clashes(const QString& where, const QStringList& captions)
{
    QStringList found;
    QHash<QChar, QString> taken;
    for (const QString& caption : captions) {
        const QChar letter = accessKey(caption);
        if (letter.isNull())
            continue;
        if (taken.contains(letter))
            found << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(where, taken[letter], caption, letter);
        taken.insert(letter, caption);
    }
    return found;
}

// The clashes of a window and of each of its menus.
QStringList clashesOf(QWidget* window)
{
    QStringList found = clashes(window->objectName(), windowCommands(window));
    for (const QMenu* menu : window->findChildren<QMenu*>()) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text();
        found << clashes(window->objectName() + QLatin1Char('/') + menu->objectName(), items);
    }
    return found;
}

} // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { TranslateKnowledgeTexts(); }
    void cleanup();
    void accessKeysDoNotClash_data();
    void accessKeysDoNotClash();
    void theCheckFindsAClash();

private:
    ProgramEnds m_ends;
};

void AccessKeysTest::cleanup()
{
    closeAllWindows(m_ends);
    delete FormInstance<frmSave>::ifLoaded();
    Language::install(QStringLiteral("en"));
}

void AccessKeysTest::accessKeysDoNotClash_data()
{
    QTest::addColumn<QString>("language");
    for (const ListedLanguage& language : listedLanguages())
        QTest::newRow(qPrintable(language.code)) << language.code;
}

// The input window, the result window with both card sets (the card buttons
// shown), the report window and the about box.
void AccessKeysTest::accessKeysDoNotClash()
{
    QFETCH(QString, language);
    Language::install(language);
    QStringList found;
    frmMain* input = openInputWindow();
    QVERIFY(input);
    found << clashesOf(input);
    closeAllWindows(m_ends);

    frmAstroTarotResult* result = showReading(QStringLiteral("March"), 5, 1990, 2);
    QVERIFY(result);
    found << clashesOf(result);
    bool reportSeen = false;
    throughReportWindow(result, [&](frmSave* report) {
        found << clashesOf(report);
        reportSeen = true;
    });
    QVERIFY2(reportSeen, "the report window never opened");
    bool aboutSeen = false;
    ModalWindowAnswer<frmAbout> person([&](frmAbout* about) {
        found << clashesOf(about);
        aboutSeen = true;
        about->close();
    });
    result->findChild<QAction*>(QStringLiteral("mnuAbout"))->trigger();
    QVERIFY2(aboutSeen, "the about box never opened");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// A window whose two buttons share a key, and a menu whose two items do.
void AccessKeysTest::theCheckFindsAClash()
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    new QPushButton(QStringLiteral("&Save"), &window);
    new QPushButton(QStringLiteral("&Send"), &window);
    auto* bar = new QMenuBar(&window);
    QMenu* menu = bar->addMenu(QStringLiteral("&File"));
    menu->setObjectName(QStringLiteral("menu"));
    menu->addAction(QStringLiteral("E&xit"));
    menu->addAction(QStringLiteral("Fi&x"));
    QCOMPARE(clashesOf(&window).size(), 2);
}

QTEST_MAIN(AccessKeysTest)
#include "tst_accesskeys.moc"
