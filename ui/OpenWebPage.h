// The maker's web pages, opened in the person's default browser.
#pragma once

#include <QString>

namespace modHelp {

// The maker's pages the program opens. Each leaves the program as the key the
// site knows it by, in the page's address.
enum class WebPage { Home, Help, Download, Donate, FullyBranded, CoBrand };

// <site base>/quillora/ssd.php?page=<key>
QString PageAddress(WebPage page);

// The offer of the fully-branded edition, and the invitation to its page.
QString FullBrandOffer();
QString FullBrandInvitation();

// Both as one link, on every window that offers it but the about box, which
// makes a link of the invitation alone.
QString FullBrandCaption();

// Asks the desktop to open the page and returns at once; the outcome is not
// waited for or reported.
void OpenWebPage(WebPage page);

} // namespace modHelp
