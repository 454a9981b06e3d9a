// The menus that both main windows share.
#pragma once

#include <QString>

class QAction;
class QMainWindow;
class QMenuBar;

// Adds "&File" with one command, a separator and "E&xit", which closes the
// window. Returns the command for the window to connect.
QAction* AddFileMenu(QMainWindow* window, const QString& commandName, const QString& commandCaption,
                     const QString& separatorName);

// Adds "&Help" (Online Help, Visit Us Online, Check for Software Update,
// Language, About Software), "&Donate" and the switched-off "Make Money &Online".
// The two Help-menu separators carry the given names.
void AddHelpMenus(QMenuBar* menuBar, const QString& firstSeparator, const QString& secondSeparator);
