// The maker's web pages, opened in the person's default browser.
#pragma once

#include <QString>

namespace modHelp {

// <site base>/quillora/ssd.php?page=<key>
QString PageAddress(const QString& key);

// The offer of the fully-branded edition, and the invitation to its page.
QString FullBrandOffer();
QString FullBrandInvitation();

// Both as one link, on every window that offers it but the about box, which
// makes a link of the invitation alone.
QString FullBrandCaption();

// Asks the desktop to open the page and returns at once; the outcome is not
// waited for or reported.
void OpenWebPage(const QString& key);

} // namespace modHelp
