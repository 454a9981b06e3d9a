// What the links tests share: a recorder for the pages a window opens, and a
// hand that answers a modal window while its exec() holds the test.
#pragma once

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QList>
#include <QTimer>
#include <QUrl>
#include <functional>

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

// Hands the next modal window of type Modal to `answer` once it is up. Should
// the answer leave it open (a failed check returns early), it is rejected so
// the test goes on instead of hanging.
template <typename Modal>
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(Modal*)> answer)
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this, answer] {
            auto* modal = qobject_cast<Modal*>(QApplication::activeModalWidget());
            if (!modal)
                return;
            m_poll.stop();
            m_answered = true;
            answer(modal);
            if (modal->isVisible())
                modal->reject();
        });
        m_poll.start(10);
    }

    bool answered() const { return m_answered; }

private:
    QTimer m_poll;
    bool m_answered = false;
};
