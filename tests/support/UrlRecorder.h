// Records the pages a window opens, instead of a browser.
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

#include "QuilloraIdentity.h"

// Receives every https address the program opens, instead of a browser.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

// The address the program promises for a page key.
inline QUrl pageUrl(const QString& key)
{
    return QUrl(QStringLiteral(QUILLORA_SITE_BASE "/quillora/ssd.php?page=") + key);
}
