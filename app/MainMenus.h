// The Help menu and the two menu-bar commands that both main windows share.
#pragma once

#include <QString>

class QMenuBar;

// Adds "&Help" (Online Help, Visit Us Online, Check for Software Update,
// About Software), "&Donate" and the switched-off "Make Money &Online".
// The two Help-menu separators carry the given names.
void AddHelpMenus(QMenuBar* menuBar, const QString& firstSeparator, const QString& secondSeparator);
