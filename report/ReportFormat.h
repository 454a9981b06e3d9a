// The report's colours and emphasis as Qt's text formats: one mapping for the
// report box and the reading's PDF, so the two never set the report apart.
#pragma once

#include <QColor>
#include <QTextCharFormat>

#include "knowledge/Report.h"

QColor ReportColor(const modAstroTarot::Rgb& color);

// Text in `color`, bold or expressly not: a run after a bold one is set
// regular, whatever its font.
QTextCharFormat ReportTextFormat(const QColor& color, bool bold);

QTextCharFormat ReportTextFormat(const modAstroTarot::ReportStyle& style);
QTextCharFormat ReportTextFormat(const modAstroTarot::ReportRun& run);
