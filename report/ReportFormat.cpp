#include "report/ReportFormat.h"

using namespace modAstroTarot;

QColor ReportColor(const Rgb& color)
{
    return QColor(color.red, color.green, color.blue);
}

QTextCharFormat ReportTextFormat(const QColor& color, bool bold)
{
    QTextCharFormat format;
    format.setForeground(color);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

QTextCharFormat ReportTextFormat(const ReportStyle& style)
{
    return ReportTextFormat(ReportColor(style.color), style.bold);
}

QTextCharFormat ReportTextFormat(const ReportRun& run)
{
    return ReportTextFormat(ReportColor(run.color), run.bold);
}
