#include "report/ReadingFileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

#include "report/ReadingPdf.h"
#include "ui/FocusReturn.h"
#include "ui/Look.h"
#include "ui/Messages.h"

namespace modHelp {

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReadingFile)
};

// What Open does with the file chosen.
std::optional<SavedReading> readChosenReadingFile(QWidget* parent, const QString& path)
{
    if (!HasReadingFileName(path)) {
        Messages::refuse(parent, Texts::tr("Please Check The File."));
        return std::nullopt;
    }
    return ReadReadingFile(path);
}

} // namespace

SavedReading SavedReadingOf(const modAstroTarot::ReadingInput& input)
{
    return {QString::number(input.BirthYear), QString::fromStdString(input.BirthMonth), QString::number(input.BirthDay),
            QString::number(input.CardSetChoice)};
}

void SaveReadingAs(QWidget* parent, const modAstroTarot::Reading& reading, SaveType chosen)
{
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, Look::programTitle());
    dialog.setObjectName(QStringLiteral("CD"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: The type of Quillora's own reading files. The English name is a
    //: long-standing misnomer (they are not Rich Text): call them what they
    //: are, "Quillora reading". %1 is their pattern, "*.atr".
    const QStringList types
        = {Texts::tr("Rich Text Format (%1)").arg(ReadingFilePattern), Texts::tr("PDF document (*.pdf)")};
    const QString& pdfType = types[int(SaveType::Pdf)];
    const auto suffixOf
        = [&pdfType](const QString& type) { return type == pdfType ? QStringLiteral("pdf") : ReadingFileSuffix; };
    dialog.setNameFilters(types);
    dialog.selectNameFilter(types[int(chosen)]);
    dialog.setDefaultSuffix(suffixOf(types[int(chosen)]));
    // A name typed without an extension gets the chosen type's. The dialog
    // tells of a type the person chooses, not of the one chosen above.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&](const QString& type) { dialog.setDefaultSuffix(suffixOf(type)); });
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString path = dialog.selectedFiles().value(0);
    const auto failure = dialog.selectedNameFilter() == pdfType ? WriteReadingPdf(path, reading)
                                                                : WriteReadingFile(path, SavedReadingOf(reading.input));
    if (failure)
        Messages::refuse(parent, Texts::tr("The reading could not be saved."), *failure);
}

std::optional<SavedReading> AskForSavedReading(QWidget* parent)
{
    const FocusReturn focusReturn(parent);
    QFileDialog dialog(parent, Texts::tr("Select the source file"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    //: The type of the files Open lists; %1 is their pattern, "*.atr".
    dialog.setNameFilter(Texts::tr("Astrology Tarot (%1)").arg(ReadingFilePattern));
    dialog.setDefaultSuffix(ReadingFileSuffix);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return readChosenReadingFile(parent, dialog.selectedFiles().value(0));
}

std::optional<SavedReading> ReadGivenReadingFile(QWidget* parent, const QString& path)
{
    if (const QString reason = WhyUnreadable(path); !reason.isEmpty()) {
        Messages::refuse(parent,
                         Texts::tr("The reading file \"%1\" could not be opened.").arg(QDir::toNativeSeparators(path)),
                         reason);
        return std::nullopt;
    }
    return readChosenReadingFile(parent, path);
}

} // namespace modHelp
