#pragma once

// What must hold for any bytes on the system clipboard under the campsite
// format when they are pasted: the length wrapper is honoured, clipboard mode
// takes nothing it does not know, and every pasted object lands inside the
// layout area (its left and top within it, whatever its width and height),
// keeping its width and height as read, named by the window's rule. Shared by the fuzzer and by the
// unit test that replays what the fuzzers once found.

#include "campsite/core/campsiteclipboard.h"
#include "campsite/core/objectstreamerror.h"
#include "tests/fuzz/campsitefilecheck.h"
#include "tests/fuzz/campsitestreamcheck.h"

#include <QByteArrayView>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSize>

namespace CampsiteClipboardCheck {

/// The size of the campsite window's layout area.
inline constexpr QSize kArea(539, 465);

inline void putOnClipboard(QByteArrayView block)
{
    auto* data = new QMimeData;
    data->setData(CampsiteClipboard::format(), block.toByteArray());
    QGuiApplication::clipboard()->setMimeData(data);
}

// Puts \a block on the clipboard and pastes it into \a target; what was
// pasted before a failure stays.
inline void paste(QByteArrayView block, LabelsFittedOnReading& target)
{
    putOnClipboard(block);
    if (!CampsiteClipboard::hasObjects())
        CampsiteStreamCheck::broken("the clipboard does not offer the campsite block");
    try {
        CampsiteClipboard::paste(target, kArea);
    } catch (const ObjectStreamError&) {
    }
}

// Pastes \a bytes as the clipboard block; then copies what was pasted and
// pastes that again, which must give the same objects.
inline void check(QByteArrayView bytes)
{
    LabelsFittedOnReading target = CampsiteFileCheck::windowRead();
    paste(bytes, target);
    // The same objects as the stream holds them, not brought inside.
    LabelsFittedOnReading read = CampsiteFileCheck::windowRead();
    try {
        CampsiteStream::read(CampsiteClipboard::streamOf(bytes), read,
                             CampsiteStream::Mode::Clipboard);
    } catch (const ObjectStreamError&) {
    }
    if (read.layout().size() != target.layout().size())
        CampsiteStreamCheck::broken("the paste took other objects than the stream holds");
    for (int i = 0; i < target.layout().size(); ++i) {
        const StoredRect r = target.layout().objects()[i]->geometryToWrite();
        if (r.left < 0 || r.left > kArea.width() || r.top < 0 || r.top > kArea.height())
            CampsiteStreamCheck::broken("a pasted object lies outside the layout area");
        const StoredRect asRead = read.layout().objects()[i]->geometryToWrite();
        if (r.width != asRead.width || r.height != asRead.height)
            CampsiteStreamCheck::broken("a paste changed an object's width or height");
    }
    CampsiteFileCheck::checkNames(target);

    CampsiteClipboard::copy(target.layout().constObjects());
    LabelsFittedOnReading again = CampsiteFileCheck::windowRead();
    try {
        CampsiteClipboard::paste(again, kArea);
    } catch (const ObjectStreamError&) {
        CampsiteStreamCheck::broken("copied objects do not paste");
    }
    if (again.layout().size() != target.layout().size() ||
        CampsiteStream::write(again.layout().constObjects()) !=
            CampsiteStream::write(target.layout().constObjects()))
        CampsiteStreamCheck::broken("copied objects paste differently");
}

} // namespace CampsiteClipboardCheck
