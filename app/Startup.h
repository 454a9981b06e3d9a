// Starting Quillora: one copy per user, then the update reminder and the input
// window.
#pragma once

#include <QLockFile>
#include <QRandomGenerator>
#include <memory>

// A per-user lock held for the whole run. A copy that crashed or was killed
// leaves a lock that the next start recognises as stale, at once when the
// lock names its owner, a moment later when the copy died before naming it.
class SingleInstance {
public:
    explicit SingleInstance(const QString& lockPath = SingleInstance::lockPath());
    // Takes the lock. False only when another running copy holds it: a lock
    // that cannot be written at all (no runtime folder, a read-only one) says
    // nothing about other copies and must not keep the program from starting.
    bool tryLock();
    static QString lockPath();

private:
    std::unique_ptr<QLockFile> m_lock;
};

// Hands the knowledge the program's translations, for the captions it writes
// and the tables' values it shows.
void TranslateKnowledgeTexts();

// The program-wide random numbers, seeded once at start-up.
QRandomGenerator& ProgramRandom();

// Runs the start-up sequence, then opens the reading file given, if any, as
// Open does. False when another copy is running: the person has been told so
// and this copy must end.
bool StartQuillora(SingleInstance& instance, const QString& readingFile = {});
