// The maker's web pages, opened in the person's default browser.
#pragma once

#include <QString>

namespace modHelp {

// <site base>/quillora/ssd.php?page=<key>
QString PageAddress(const QString& key);

// The invitation to the fully-branded edition, on every window that offers it.
QString FullBrandCaption();

// Asks the desktop to open the page and returns at once; the outcome is not
// waited for or reported.
void OpenWebPage(const QString& key);

} // namespace modHelp
