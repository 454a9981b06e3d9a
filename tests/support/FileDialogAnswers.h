// Answers the file dialogs a test's action opens, and the message boxes, and
// records what they said. The dialogs are answered as they open: a file
// dialog without a prepared answer is cancelled, and the questions a file
// dialog asks itself ("replace it?") are answered like the program's own
// boxes, so an unexpected dialog never leaves a test waiting.
#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>
#include <utility>

#include "support/MessageAnswers.h"

struct SeenFileDialog {
    QString title;
    QStringList nameFilters;
    QFileDialog::FileMode fileMode;
    QFileDialog::AcceptMode acceptMode;
    QString defaultSuffix;
    QString typedName;    // the file name field as the dialog opened
    QString selectedType; // the name filter chosen as the dialog opened
};

class FileDialogAnswers : public QObject, public MessageAnswers {
public:
    explicit FileDialogAnswers(QMessageBox::StandardButton answer = QMessageBox::Ok)
        : MessageAnswers(answer)
    {
        qApp->installEventFilter(this);
    }

    // In the next file dialog, goes to the folder, types the name there and
    // presses Enter; then runs `afterChoosing`, before the program goes on.
    // With a `type`, chooses that type in the dialog's list first.
    void typeFileName(const QString& folder, const QString& name, std::function<void()> afterChoosing = {},
                      const QString& type = {})
    {
        m_fileAnswer = [folder, name, afterChoosing, type](QFileDialog* dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            dialog->setDirectory(folder);
            if (!type.isEmpty())
                chooseFileType(dialog, type);
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            QTest::keyClicks(edit, name);
            // The completion list would take the Enter meant for the dialog.
            if (edit->completer())
                edit->completer()->popup()->hide();
            QTest::keyClick(edit, Qt::Key_Return);
            if (afterChoosing)
                afterChoosing();
        };
    }

    // Chooses a type in the dialog's list of types with the arrow keys, as a
    // person does.
    static void chooseFileType(QFileDialog* dialog, const QString& type)
    {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        const int wanted = types->findText(type);
        QVERIFY2(wanted >= 0, qPrintable(type));
        while (types->currentIndex() != wanted)
            QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }

    QList<SeenFileDialog> fileDialogs;

protected:
    // A dialog is answered from its own event loop, once it is up; a dialog
    // it opens in turn is answered from that one's.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
            return false;
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            QMetaObject::invokeMethod(
                this, [this, target = QPointer(dialog)] { answerFileDialog(target); }, Qt::QueuedConnection);
        else if (auto* box = qobject_cast<QMessageBox*>(watched); box && qobject_cast<QFileDialog*>(box->parent()))
            QMetaObject::invokeMethod(
                this, [this, target = QPointer(box)] { answerDialogsOwnBox(target); }, Qt::QueuedConnection);
        return false;
    }

private:
    void answerFileDialog(QFileDialog* dialog)
    {
        if (!dialog)
            return;
        const auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        fileDialogs.append({dialog->windowTitle(), dialog->nameFilters(), dialog->fileMode(), dialog->acceptMode(),
                            dialog->defaultSuffix(), edit ? edit->text() : QString(), dialog->selectedNameFilter()});
        const QPointer<QFileDialog> target = dialog;
        if (auto answer = std::exchange(m_fileAnswer, {}))
            answer(dialog);
        // A name the dialog does not take (a folder, a name that leads
        // nowhere) leaves it open: it is then cancelled.
        if (target && target->isVisible())
            target->reject();
    }

    void answerDialogsOwnBox(QMessageBox* box)
    {
        if (!box)
            return;
        record(*box);
        if (QAbstractButton* button = box->button(messageAnswer))
            button->click();
        else
            box->reject();
    }

    std::function<void(QFileDialog*)> m_fileAnswer;
};
