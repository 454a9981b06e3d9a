#include "OpenWebPage.h"

#include <QDesktopServices>
#include <QUrl>

namespace modHelp {

QString PageAddress(const QString& key)
{
    return QStringLiteral(QUILLORA_SITE_BASE "/quillora/ssd.php?page=") + key;
}

void OpenWebPage(const QString& key)
{
    QDesktopServices::openUrl(QUrl(PageAddress(key)));
}

} // namespace modHelp
