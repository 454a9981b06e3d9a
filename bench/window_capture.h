// Writes a description of a shown window (see window_description.h) into a
// folder, for the same-content baseline to rebuild it from.
#pragma once

class QString;
class QWidget;

// The window as it is now, as <folder>/<role>.json with its pictures beside it.
bool captureWindow(const QWidget* window, const QString& role, const QString& folder);
