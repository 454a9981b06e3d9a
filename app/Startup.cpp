#include "app/Startup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>

#include "app/frmMain.h"
#include "app/UpdateReminder.h"
#include "knowledge/ShownText.h"
#include "ui/FormInstance.h"
#include "ui/Messages.h"
#include "ui/ScreenFit.h"

namespace {

// This file's texts, as translators see them.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

std::string translatedText(const char* context, const std::string& english)
{
    return QCoreApplication::translate(context, english.c_str()).toStdString();
}

} // namespace

SingleInstance::SingleInstance(const QString& lockPath)
    : m_lock(std::make_unique<QLockFile>(lockPath))
{
    // A copy killed between creating the lock and writing its name into it
    // leaves a lock that names no owner; it turns stale after a moment. A
    // running copy's lock, however old, is never taken over: the system's
    // file lock it holds keeps the file from being removed.
    m_lock->setStaleLockTime(std::chrono::seconds(2));
}

bool SingleInstance::tryLock()
{
    return m_lock->tryLock(0) || m_lock->error() != QLockFile::LockFailedError;
}

QString SingleInstance::lockPath()
{
    // Windows' runtime location is the profile folder itself, where the lock
    // would sit among the person's own folders; its temporary folder is the
    // person's own too.
#ifndef Q_OS_WIN
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(QStringLiteral("quillora.lock"));
#endif
    const QString user = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME", QStringLiteral("user")));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
        .filePath(QStringLiteral("quillora-%1.lock").arg(user));
}

void TranslateKnowledgeTexts()
{
    modAstroTarot::SetTranslator(&translatedText);
}

QRandomGenerator& ProgramRandom()
{
    static QRandomGenerator random;
    return random;
}

bool StartQuillora(SingleInstance& instance, const QString& readingFile)
{
    if (!instance.tryLock()) {
        Messages::notify(nullptr, Texts::tr("Application is already running"));
        return false;
    }
    ProgramRandom().seed(quint32(QDateTime::currentMSecsSinceEpoch()));
    modHelp::ShowUpdateReminder();

    frmMain* input = FormInstance<frmMain>::get();
    ShowCentred(input, nullptr);
    input->CoBrand_Randomize(ProgramRandom().generateDouble());
    if (!readingFile.isEmpty())
        input->OpenReadingFile(readingFile);
    return true;
}
