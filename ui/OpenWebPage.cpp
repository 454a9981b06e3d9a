#include "ui/OpenWebPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

#include "QuilloraIdentity.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OpenWebPage)
};

} // namespace

namespace modHelp {

QString PageAddress(const QString& key)
{
    return QStringLiteral(QUILLORA_SITE_BASE "/quillora/ssd.php?page=") + key;
}

QString FullBrandOffer()
{
    return Texts::tr("Home Business Opportunity. Start your own Internet business and make money online. "
                     "Get this software fully branded for your website.");
}

QString FullBrandInvitation()
{
    return Texts::tr("Click here for more details.");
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
