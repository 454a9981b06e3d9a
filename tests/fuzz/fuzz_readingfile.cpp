// Any file may be opened as a reading, chosen in the open dialog or given from
// outside: on the command line, by a file manager, by a drop. All of them are
// read by ReadReading, as a file opened for reading. Whatever its bytes, reading them must not crash,
// must give what the format says, and must survive being saved again. A
// broken property aborts, so the fuzzer keeps the input as a crash.
#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "storage/ReadingFile.h"
#include "storage/Scrambler.h"

using namespace modHelp;

namespace {

// Codes above this would move past 255 when scrambled, so they cannot be saved.
constexpr int LastSavableCode = 255 - ScrambleShift;

// The message names the property, so a crash report needs no decoding.
void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken property: %s\n", property);
    std::abort();
}

QList<QString> valuesOf(const SavedReading& reading)
{
    return {reading.year, reading.month, reading.day, reading.cardSet};
}

std::string bytesWithin(std::string text, int low, int high)
{
    std::erase_if(text, [=](unsigned char c) { return c < low || c > high; });
    return text;
}

QString savable(QString value)
{
    value.removeIf([](QChar c) { return c.unicode() > LastSavableCode; });
    return value;
}

SavedReading savable(const SavedReading& reading)
{
    return {savable(reading.year), savable(reading.month), savable(reading.day), savable(reading.cardSet)};
}

// The format in one sentence: value n is the n-th run of bytes between CRs,
// unscrambled. The LF of a CR LF needs no care here: LF unscrambles to nothing.
SavedReading readingByTheFormat(const QByteArray& bytes)
{
    const QList<QByteArray> lines = bytes.split('\r');
    const auto value = [&](int n) {
        return QString::fromLatin1(QByteArray::fromStdString(UnscrambleText(lines.value(n).toStdString())));
    };
    return {value(0), value(1), value(2), value(3)};
}

// Four values no program would save, to show that the file's lines hold
// whatever they are given.
SavedReading anyValues(const QByteArray& bytes)
{
    const qsizetype quarter = bytes.size() / 4;
    const auto value = [&](int n) { return QString::fromLatin1(bytes.mid(n * quarter, n == 3 ? -1 : quarter)); };
    return {value(0), value(1), value(2), value(3)};
}

void checkReading(const QByteArray& bytes, const SavedReading& reading)
{
    require(reading == readingByTheFormat(bytes), "a reading is the first four CR-ended lines, unscrambled");
    qsizetype length = 0;
    for (const QString& value : valuesOf(reading))
        length += value.size();
    require(length <= bytes.size(), "a reading is never longer than the bytes it came from");
    require(reading == savable(reading), "every value read can be saved again");
}

// The line ends of the file are safe only because a scrambled value never
// holds a CR or LF.
void checkSavedAndReadBack(const SavedReading& reading)
{
    const QByteArray bytes = ReadingFileBytes(reading);
    require(bytes.count('\r') == 4 && bytes.count('\n') == 4 && bytes.count("\r\n") == 4 && bytes.endsWith("\r\n"),
            "a saved file is four CR LF lines");
    require(ReadingFromBytes(bytes) == savable(reading), "a saved reading reads back as saved, less unsavable codes");
}

void checkScrambling(const std::string& bytes)
{
    const std::string scrambled = ScrambleText(bytes);
    require(std::ranges::none_of(scrambled, [](unsigned char c) { return c < ScrambleShift; }),
            "scrambled text holds no byte below the shift, so no CR or LF");
    require(UnscrambleText(scrambled) == bytesWithin(bytes, 0, LastSavableCode),
            "unscrambling undoes scrambling for the bytes that can move up");
    require(ScrambleText(UnscrambleText(bytes)) == bytesWithin(bytes, ScrambleShift, 255),
            "scrambling undoes unscrambling for the bytes that can move down");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&input);
    file.open(QIODevice::ReadOnly);
    const SavedReading reading = ReadReading(file);
    // Opening a file reads no more than this.
    const QByteArray head = input.left(ReadingFileReadLimit);
    require(file.pos() == head.size(), "reading a file reads its first bytes, up to the limit");
    checkReading(head, reading);
    checkSavedAndReadBack(reading);
    checkSavedAndReadBack(anyValues(input));
    checkScrambling(input.toStdString());
    return 0;
}
