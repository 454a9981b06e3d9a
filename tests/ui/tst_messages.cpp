// The program's message boxes: what each kind looks like, and the seam that
// answers the next box of a kind in place of the person.
#include <QAbstractButton>
#include <QtTest>

#include "support/ModalWindowAnswer.h"
#include "ui/Messages.h"

using Messages::Kind;
Q_DECLARE_METATYPE(Messages::Kind)

namespace {

// Shows a box of the kind; true when it was answered Yes.
bool showBox(Kind kind)
{
    switch (kind) {
    case Kind::Refusal:
        Messages::refuse(nullptr, QStringLiteral("Refused"), QStringLiteral("the reason"));
        return false;
    case Kind::Notice:
        Messages::notify(nullptr, QStringLiteral("Noted"));
        return false;
    case Kind::Question:
        return Messages::ask(nullptr, QStringLiteral("Asked?"));
    }
    return false;
}

struct SeenBox {
    QMessageBox::Icon icon;
    QString title, text, reason;
    QMessageBox::StandardButtons buttons;
};

} // namespace

class MessagesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { Messages::clearNextAnswers(); }

    void eachKindLooksAsItSays_data();
    void eachKindLooksAsItSays();
    void questionsTellTheAnswer_data();
    void questionsTellTheAnswer();
    void oneAnswerServesOneBoxOfItsKind();
};

void MessagesTest::eachKindLooksAsItSays_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");

    QTest::newRow("refusal") << Kind::Refusal << QMessageBox::Critical << "Refused"
                             << "the reason" << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("notice") << Kind::Notice << QMessageBox::Information << "Noted"
                            << "" << QMessageBox::StandardButtons(QMessageBox::Ok);
    QTest::newRow("question") << Kind::Question << QMessageBox::Information << "Asked?"
                              << "" << (QMessageBox::Yes | QMessageBox::No);
}

void MessagesTest::eachKindLooksAsItSays()
{
    QFETCH(Kind, kind);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    QFETCH(QMessageBox::StandardButtons, buttons);

    std::optional<SeenBox> seen;
    Messages::setNextAnswer(kind, QMessageBox::Ok, [&seen](const QMessageBox& box) {
        seen = SeenBox{box.icon(), box.windowTitle(), box.text(), box.informativeText(), box.standardButtons()};
    });
    // The box opens, modal, as it would for the person before it takes its
    // answer.
    ModalWindowAnswer<QMessageBox> opened([](QMessageBox*) {});
    showBox(kind);

    QVERIFY(seen);
    QCOMPARE(seen->icon, icon);
    QCOMPARE(seen->title, "Quillora");
    QCOMPARE(seen->text, text);
    QCOMPARE(seen->reason, reason);
    QCOMPARE(seen->buttons, buttons);
    QVERIFY(opened.answered());
}

void MessagesTest::questionsTellTheAnswer_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << QMessageBox::Yes << true;
    QTest::newRow("No") << QMessageBox::No << false;
    // A button the box does not have dismisses it, as Escape does.
    QTest::newRow("a button it lacks") << QMessageBox::Ok << false;
}

void MessagesTest::questionsTellTheAnswer()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, yes);

    Messages::setNextAnswer(Kind::Question, answer);
    QCOMPARE(showBox(Kind::Question), yes);
}

// The answer is taken by the next box of its kind only: a box of another
// kind, and the box after it, wait for the person.
void MessagesTest::oneAnswerServesOneBoxOfItsKind()
{
    int told = 0;
    Messages::setNextAnswer(Kind::Question, QMessageBox::Yes, [&told](const QMessageBox&) { ++told; });
    {
        ModalWindowAnswer<QMessageBox> person([](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        showBox(Kind::Notice);
        QVERIFY(person.answered());
    }
    QCOMPARE(told, 0);

    QVERIFY(showBox(Kind::Question));
    QCOMPARE(told, 1);

    ModalWindowAnswer<QMessageBox> person([](QMessageBox* box) { box->button(QMessageBox::No)->click(); });
    QVERIFY(!showBox(Kind::Question));
    QVERIFY(person.answered());
    QCOMPARE(told, 1);
}

QTEST_MAIN(MessagesTest)
#include "tst_messages.moc"
