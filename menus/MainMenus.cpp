#include "menus/MainMenus.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "menus/frmAbout.h"
#include "ui/Language.h"
#include "ui/OpenWebPage.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(MainMenus)
};

QAction* createCommand(QWidget* menu, const QString& name, const QString& caption, const QString& pageKey)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, [pageKey] { modHelp::OpenWebPage(pageKey); });
    return action;
}

QAction* addCommand(QWidget* menu, const QString& name, const QString& caption, const QString& pageKey)
{
    QAction* action = createCommand(menu, name, caption, pageKey);
    menu->addAction(action);
    return action;
}

void addSeparator(QMenu* menu, const QString& name)
{
    menu->addSeparator()->setObjectName(name);
}

// Each language by its own name, the one spoken now checked.
void addLanguageMenu(QMenu* help)
{
    QMenu* languages = help->addMenu(Texts::tr("&Language"));
    languages->setObjectName(QStringLiteral("mnuLanguage"));
    auto* group = new QActionGroup(languages);
    const QList<Language::Choice>& choices = Language::available();
    for (qsizetype index = 0; index < choices.size(); ++index) {
        const Language::Choice& choice = choices[index];
        QAction* action = languages->addAction(choice.name);
        action->setObjectName(QStringLiteral("mnuLanguage_%1").arg(index));
        action->setCheckable(true);
        action->setChecked(choice.code == Language::current());
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, languages, [code = choice.code] { Language::choose(code); });
    }
}

} // namespace

QAction* AddFileMenu(QMainWindow* window, const QString& commandName, const QString& commandCaption,
                     const QString& separatorName)
{
    QMenu* file = window->menuBar()->addMenu(Texts::tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    QAction* command = file->addAction(commandCaption);
    command->setObjectName(commandName);
    file->addSeparator()->setObjectName(separatorName);
    QAction* exit = file->addAction(Texts::tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    // Ctrl+Q, as in every desktop program; the menu shows it beside the
    // command. Spelt out, since some platforms bind no keys to the standard
    // Quit.
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QObject::connect(exit, &QAction::triggered, window, &QWidget::close);
    return command;
}

void AddHelpMenus(QMenuBar* menuBar, const QString& firstSeparator, const QString& secondSeparator)
{
    QMenu* help = menuBar->addMenu(Texts::tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addCommand(help, QStringLiteral("mnuOnline"), Texts::tr("&Online Help"), QStringLiteral("help-web-page"));
    addCommand(help, QStringLiteral("mnuVisit"), Texts::tr("&Visit Us Online"), QStringLiteral("home-page"));
    addSeparator(help, firstSeparator);
    addCommand(help, QStringLiteral("mnuUpdate"), Texts::tr("Check for Software &Update"),
               QStringLiteral("download-web-page"));
    addLanguageMenu(help);
    addSeparator(help, secondSeparator);
    auto* about = help->addAction(Texts::tr("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, [] { ShowAboutBox(); });

    addCommand(menuBar, QStringLiteral("mnuDonate"), Texts::tr("&Donate"), QStringLiteral("donate"));
    // Switched off for good, so kept off the menu bar: the bar claims the
    // access key of every command it holds, greyed or hidden, and Alt+O would
    // then only move the focus to the input window's Open button.
    QAction* makeMoney = createCommand(menuBar, QStringLiteral("mnuMakeMoney"), Texts::tr("Make Money &Online"),
                                       QStringLiteral("fully-branded"));
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
}
