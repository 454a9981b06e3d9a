#include "ui/OpenWebPage.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>

namespace modHelp {

QString PageAddress(const QString& key)
{
    return QStringLiteral(QUILLORA_SITE_BASE "/quillora/ssd.php?page=") + key;
}

QString FullBrandOffer()
{
    return QObject::tr("Home Business Opportunity. Start your own Internet business and make money online. "
                       "Get this software fully branded for your website.");
}

QString FullBrandInvitation()
{
    return QObject::tr("Click here for more details.");
}

QString FullBrandCaption()
{
    return FullBrandOffer() + QLatin1Char(' ') + FullBrandInvitation();
}

void OpenWebPage(const QString& key)
{
    QDesktopServices::openUrl(QUrl(PageAddress(key)));
}

} // namespace modHelp
