/*
 * Checks the about box built by frmAbout: its fixed size and title, that each caption fits its
 * label, the main paragraph, a sharp icon at double pixel density, the tab order, the four ways of
 * closing it and its two links. Tests that need the box as the program shows it set up a
 * ModalWindowAnswer first, whose callback acts on the box, then call ShowAboutBox and require
 * answered(). initTestCase shows two plain windows once for all tests, so closing() can tell
 * whether focus went back to the right one. main forces a scale factor of 2 before the application
 * exists, which iconIsCrisp relies on.
 */
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "QuilloraIdentity.h"
#include "menus/frmAbout.h"
#include "support/ModalWindowAnswer.h"
#include "support/UrlRecorder.h"
#include "ui/CaptionLabel.h"
#include "ui/LinkLabel.h"
#include "ui/Look.h"

class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fixedWindow();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void paragraph();
    void iconIsCrisp();
    void okLeadsTheTabOrder();
    void closing_data();
    void closing();
    void linksLeaveTheBoxOpen_data();
    void linksLeaveTheBoxOpen();

private:
    QWidget opener;
    QWidget bystander;
};

void AboutTest::initTestCase()
{
    Look::installLook();
    // Two other windows: after the box closes the focus must go back to the one
    // it was opened from, not to whichever the window system picks.
    opener.setObjectName(QStringLiteral("opener"));
    bystander.setObjectName(QStringLiteral("bystander"));
    for (QWidget* window : {&opener, &bystander}) {
        window->resize(200, 100);
        window->show();
        // The windows must be mapped before any test can make one of them active.
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
}

void AboutTest::fixedWindow()
{
    frmAbout about;
    QCOMPARE(about.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about.windowTitle(), QStringLiteral("Quillora v" QUILLORA_VERSION));
    QCOMPARE(about.size(), QSize(489, 212));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!about.windowIcon().isNull());
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Only the close button may be offered.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
}

void AboutTest::textsFitTheirBoxes_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Label1", "Label2", "Label3", "lblHomePage", "lblCobrand"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// With the fonts this machine has, every caption is whole on screen.
void AboutTest::textsFitTheirBoxes()
{
    QFETCH(QString, name);
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto* label = about.findChild<CaptionLabel*>(name);
    QVERIFY(label);
    QVERIFY(!label->text().isEmpty());
    QVERIFY(about.rect().contains(label->geometry()));
    // A wrapped label needs the height its text takes at its current width; an unwrapped one needs
    // its whole size hint.
    const QSize needed
        = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    // On failure the message gives the size the text asked for, to compare with the label's.
    QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
             qPrintable(QStringLiteral("needs %1x%2").arg(needed.width()).arg(needed.height())));
}

void AboutTest::paragraph()
{
    frmAbout about;
    const auto* label = about.findChild<CaptionLabel*>(QStringLiteral("Label1"));
    QVERIFY(label);
    const QString caption = label->caption();
    // The length is pinned so any change to the paragraph shows up here.
    QCOMPARE(caption.size(), 338);
    QCOMPARE(label->text(), caption); // no "&" for the label to swallow
    // The two encodings match only for pure ASCII: an "é" is one byte in Latin-1 but two in UTF-8.
    QCOMPARE(caption.toLatin1(), caption.toUtf8());
}

// The test runs at twice the pixel density, where a picture drawn at the
// logical size would look blurred.
void AboutTest::iconIsCrisp()
{
    frmAbout about;
    const auto* picIcon = about.findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(picIcon);
    const QPixmap icon = picIcon->pixmap();
    QVERIFY(!icon.isNull());
    QCOMPARE(about.devicePixelRatio(), 2.0);
    // At ratio 2 a 32x32 label needs a 64x64 pixmap whose device-independent size is back to
    // 32x32.
    QCOMPARE(icon.size(), picIcon->size() * 2);
    QCOMPARE(icon.deviceIndependentSize().toSize(), picIcon->size());
}

void AboutTest::okLeadsTheTabOrder()
{
    QStringList focusOrder;
    ModalWindowAnswer<frmAbout> person([&focusOrder](frmAbout* box) {
        // Focus may arrive only after the box is up, so this waits for it.
        QTRY_VERIFY(box->focusWidget());
        // Four stops that end where they began prove a cycle of exactly three controls.
        for (int i = 0; i < 4; ++i) {
            focusOrder << box->focusWidget()->objectName();
            QTest::keyClick(box->focusWidget(), Qt::Key_Tab);
        }
        // Accepting ends the box so ShowAboutBox can return.
        box->accept();
    });
    ShowAboutBox();
    QVERIFY(person.answered());
    QCOMPARE(focusOrder, (QStringList{"cmdOK", "lblHomePage", "lblCobrand", "cmdOK"}));
}

void AboutTest::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK clicked") << QStringLiteral("click");
    QTest::newRow("Enter") << QStringLiteral("enter");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

void AboutTest::closing()
{
    QFETCH(QString, how);
    // The opener is made active first, so the final check can only pass if focus really returns to
    // it and not to the bystander.
    opener.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &opener);

    bool closedItself = false;
    ModalWindowAnswer<frmAbout> person([&](frmAbout* box) {
        QCOMPARE(box->parentWidget(), nullptr);
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        // Keys go to the active window, so the box must be active before Enter or Escape is sent.
        QTRY_COMPARE(QApplication::activeWindow(), box);
        if (how == QLatin1String("click"))
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(box->focusWidget(), Qt::Key_Escape);
        else
            box->close();
        // Read right after the action, so only the action itself can have hidden the box.
        closedItself = !box->isVisible();
    });
    ShowAboutBox();

    QVERIFY(person.answered());
    QVERIFY(closedItself);
    // Activation comes through window system events, so this waits for it.
    QTRY_COMPARE(QApplication::activeWindow(), &opener);
}

void AboutTest::linksLeaveTheBoxOpen_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("page");
    QTest::newRow("lblHomePage") << QStringLiteral("lblHomePage") << QStringLiteral("home-page");
    QTest::newRow("lblCobrand") << QStringLiteral("lblCobrand") << QStringLiteral("fully-branded");
}

void AboutTest::linksLeaveTheBoxOpen()
{
    QFETCH(QString, link);
    QFETCH(QString, page);
    UrlRecorder pages;
    bool stayedOpen = false;
    ModalWindowAnswer<frmAbout> person([&](frmAbout* box) {
        QTest::mouseClick(box->findChild<LinkLabel*>(link), Qt::LeftButton);
        // The box must still be both visible and the current modal window after the click.
        stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
        box->accept();
    });
    ShowAboutBox();

    QVERIFY(person.answered());
    // Exactly one address, the page for this link.
    QCOMPARE(pages.urls, QList{pageUrl(page)});
    QVERIFY(stayedOpen);
}

int main(int argc, char* argv[])
{
    // Set before QApplication exists, since the scale factor is read when the application starts.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    AboutTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_about.moc"
