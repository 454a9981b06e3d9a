// Quillora links Qt Svg and Qt Print Support; the programs it is held to link
// and touch them too, for the same loading cost at start.
#pragma once

#include <QPrinterInfo>
#include <QSvgRenderer>

inline void touchQuilloraLibraries()
{
    [[maybe_unused]] volatile auto svg = &QSvgRenderer::staticMetaObject;
    [[maybe_unused]] volatile auto print = &QPrinterInfo::availablePrinterNames;
}
