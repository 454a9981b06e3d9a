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

using modHelp::WebPage;

QAction* createCommand(QWidget* menu, const QString& name, const QString& caption, WebPage page)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, action, [page] { modHelp::OpenWebPage(page); });
    return action;
}

QAction* addCommand(QWidget* menu, const QString& name, const QString& caption, WebPage page)
{
    QAction* action = createCommand(menu, name, caption, page);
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
    addCommand(help, QStringLiteral("mnuOnline"), Texts::tr("&Online Help"), WebPage::Help);
    addCommand(help, QStringLiteral("mnuVisit"), Texts::tr("&Visit Us Online"), WebPage::Home);
    addSeparator(help, firstSeparator);
    addCommand(help, QStringLiteral("mnuUpdate"), Texts::tr("Check for Software &Update"), WebPage::Download);
    addLanguageMenu(help);
    addSeparator(help, secondSeparator);
    auto* about = help->addAction(Texts::tr("&About Software"));
    about->setObjectName(QStringLiteral("mnuAbout"));
    QObject::connect(about, &QAction::triggered, menuBar, [menuBar] { ShowAboutBox(menuBar->window()); });

    addCommand(menuBar, QStringLiteral("mnuDonate"), Texts::tr("&Donate"), WebPage::Donate);
    // Switched off for good, so kept off the menu bar: the bar claims the
    // access key of every command it holds, greyed or hidden, and Alt+O would
    // then only move the focus to the input window's Open button.
    QAction* makeMoney = createCommand(menuBar, QStringLiteral("mnuMakeMoney"), Texts::tr("Make Money &Online"),
                                       WebPage::FullyBranded);
    makeMoney->setEnabled(false);
    makeMoney->setVisible(false);
}
