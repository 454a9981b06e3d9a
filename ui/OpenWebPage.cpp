#include "ui/OpenWebPage.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <algorithm>
#include <iterator>
#include <utility>

#include "QuilloraIdentity.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(OpenWebPage)
};

using modHelp::WebPage;

// The site's names for its pages, as they appear in the addresses.
constexpr std::pair<WebPage, QLatin1String> PageKeys[] = {
    {WebPage::Home, QLatin1String("home-page")},
    {WebPage::Help, QLatin1String("help-web-page")},
    {WebPage::Download, QLatin1String("download-web-page")},
    {WebPage::Donate, QLatin1String("donate")},
    {WebPage::FullyBranded, QLatin1String("fully-branded")},
    {WebPage::CoBrand, QLatin1String("co-brand")},
};

QLatin1String pageKey(WebPage page)
{
    return std::find_if(std::begin(PageKeys), std::end(PageKeys), [page](const auto& row) { return row.first == page; })
        ->second;
}

} // namespace

namespace modHelp {

QString PageAddress(WebPage page)
{
    return QStringLiteral(QUILLORA_SITE_BASE "/quillora/ssd.php?page=") + pageKey(page);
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

void OpenWebPage(WebPage page)
{
    QDesktopServices::openUrl(QUrl(PageAddress(page)));
}

} // namespace modHelp
