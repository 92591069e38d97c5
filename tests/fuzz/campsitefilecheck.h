#pragma once

// What must hold for any bytes opened as a campsite file the way the window
// opens one: read from disk, objects named by the window's rule, labels
// sized to their captions. Shared by the fuzzer and by the unit test that
// replays what the fuzzers once found.

#include "campsite/core/campsitefile.h"
#include "campsite/core/campsitestream.h"
#include "campsite/core/labelsfittedonreading.h"
#include "common/core/failure.h"
#include "tests/fuzz/campsitestreamcheck.h"

#include <QByteArrayView>
#include <QFile>
#include <QFont>
#include <QSet>
#include <QString>

namespace CampsiteFileCheck {

// A read the way the window makes one; a few of the window's named parts
// stand for them all.
inline LabelsFittedOnReading windowRead()
{
    return LabelsFittedOnReading(
        {"Label1", "DsnStage1", "Dpst_TLabel", "OpenDialog1", "SaveDialog1"}, QFont());
}

// Every object is named, unlike every other object and every part of the
// window (case ignored), and filed under its name; a label that sizes itself
// has a size of its own (what is drawn of a label beyond the coordinate limit
// may be nothing).
inline void checkNames(const LabelsFittedOnReading& target)
{
    const NameRegistry& names = target.layout().names();
    QSet<QString> seen;
    for (const auto& object : target.layout().objects()) {
        const QString folded = object->name().toLower();
        if (object->name().isEmpty() || seen.contains(folded))
            CampsiteStreamCheck::broken("a read-in object is unnamed or named like another");
        seen.insert(folded);
        if (!names.contains(object->name()))
            CampsiteStreamCheck::broken("a read-in object's name is not filed");
        const StoredRect own = object->geometryToWrite();
        if (object->isLabel() && object->autoSize && (own.width < 0 || own.height <= 0))
            CampsiteStreamCheck::broken("a label did not take its caption's size");
    }
    if (names.size() != windowRead().layout().names().size() + target.layout().size())
        CampsiteStreamCheck::broken("a read-in object's name collides with a part of the window");
}

// Puts \a bytes in the file \a path.
inline void writeFile(QByteArrayView bytes, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), bytes.size()) != bytes.size())
        CampsiteStreamCheck::broken("the input could not be written to a file");
}

// Writes \a bytes to \a path and opens that file. Opening may fail only with
// "<path> can not be read"; what it read must save and open again alike.
inline void check(QByteArrayView bytes, const QString& path)
{
    writeFile(bytes, path);
    LabelsFittedOnReading target = windowRead();
    try {
        CampsiteFile::read(path, target);
    } catch (const Failure& failure) {
        if (failure.message() != CampsiteFile::cannotReadMessage(path))
            CampsiteStreamCheck::broken(
                "a failed open says something else than that it can not be read");
    }
    checkNames(target);

    const QByteArray saved = CampsiteStream::write(target.layout().constObjects());
    writeFile(saved, path);
    LabelsFittedOnReading again = windowRead();
    try {
        CampsiteFile::read(path, again);
    } catch (const Failure&) {
        CampsiteStreamCheck::broken("a saved layout does not open");
    }
    if (again.layout().size() != target.layout().size() ||
        CampsiteStream::write(again.layout().constObjects()) != saved)
        CampsiteStreamCheck::broken("a saved layout opens differently");
}

} // namespace CampsiteFileCheck
