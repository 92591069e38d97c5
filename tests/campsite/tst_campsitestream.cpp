// Campsite objects as an object stream: writing, reading, skipping, and
// refusing hostile bytes.
#include "campsite/core/campsitestream.h"
#include "campsite/core/objectstreamreader.h"
#include "campsite/core/objectstreamwriter.h"
#include "tests/campsite/campsitefixture.h"
#include "tests/campsite/hostilecampsites.h"
#include "tests/support/readlayout.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>

#include <memory>

using Mode = CampsiteStream::Mode;

namespace {

// Builds a label entirely in memory, so the write tests can compare their output with a fixture
// file byte for byte.
CampsiteObject label(const QString& name, QRect geometry, const QString& caption)
{
    CampsiteObject object;
    object.kind = CampsiteObject::Kind::Label;
    object.setName(name);
    object.geometry = geometry;
    object.setCaption(caption);
    return object;
}

// An object entry of a label named Label3 whose only property is given raw.
QByteArray labelWithProperty(const QByteArray& name, const QByteArray& value)
{
    // The explicit 18 covers "TPF0" (4), a length byte and "TLabel" (1 + 6), and a length byte and
    // "Label3" (1 + 6). The property name follows as a one-byte length plus its bytes. The value
    // goes in untouched, tag included, so a test can put in any tag. The three zero bytes stand
    // where imageEntry writes its three end-of-list markers.
    return QByteArray("TPF0\x06TLabel\x06Label3", 18) + char(name.size()) + name + value +
           QByteArray(3, '\0');
}

// Four little-endian bytes, the length field that follows tags 10, 12, 18 and 20 in the tests
// below. For example, uint32(2) gives 02 00 00 00.
QByteArray uint32(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// An image named Image1 at the given rectangle whose picture block is \a block.
QByteArray imageEntry(QList<qint32> geometry, const QByteArray& block)
{
    // The writer builds the entry in the same order as the files: signature, class name, object
    // name, properties, then end markers.
    ObjectStreamWriter writer;
    writer.writeSignature();
    writer.writeShortString(QStringLiteral("TImage"));
    writer.writeShortString(QStringLiteral("Image1"));
    // The geometry list is read by index 0 to 3 as Left, Top, Width and Height, so it must hold at
    // least four values.
    const char* names[] = {"Left", "Top", "Width", "Height"};
    for (int i = 0; i < 4; ++i) {
        writer.writePropertyName(QLatin1String(names[i]));
        writer.writeInteger(geometry[i]);
    }
    // The picture block is written as raw binary data. This lets a test pass in malformed or
    // oversized blocks from HostileCampsites.
    writer.writePropertyName(QStringLiteral("Picture.Data"));
    writer.writeBinary(block);
    // Three end markers: one for the property list, one for the empty child list, and one for the
    // stream.
    writer.writeEndOfList();
    writer.writeEndOfList();
    writer.writeEndOfList();
    return writer.takeData();
}

// Returns the message of the ObjectStreamError that the read throws. If the read succeeds it
// returns "(read)", so a test that expects an error fails with a readable difference. The caller's
// layout keeps whatever objects were read before the throw.
QString readError(const QByteArray& stream, Mode mode, ReadLayout& layout)
{
    try {
        CampsiteStream::read(stream, layout, mode);
    } catch (const ObjectStreamError& error) {
        return error.message();
    }
    return QStringLiteral("(read)");
}

// Uses a throwaway layout for tests that only need the message.
QString readError(const QByteArray& stream, Mode mode = Mode::File)
{
    ReadLayout layout;
    return readError(stream, mode, layout);
}

} // namespace

// The picture block of the first image of campsite.gnd (a 3 x 2 tent).
QByteArray fixturePictureBlock()
{
    ReadLayout layout;
    // Assumes campsite.gnd reads in File mode and that its first object carries a picture. front()
    // on an empty layout would be undefined.
    CampsiteStream::read(fixture("campsite.gnd"), layout, Mode::File);
    return layout.objects().front()->picture.block();
}

class TestCampsiteStream : public QObject {
    Q_OBJECT

private slots:
    void writesTheExampleLabel()
    {
        const CampsiteObject object = label("Label2", QRect(32, 96, 64, 48), "Label2");
        const QByteArray stream = CampsiteStream::write({&object});
        // The example label takes exactly 67 bytes, and that is also the length
        // readsTheExampleLabel expects read() to return.
        QCOMPARE(stream.size(), 67);
        QCOMPARE(stream, fixture("label2.gnd"));
    }

    void readsTheExampleLabel()
    {
        ReadLayout layout;
        // read() returns how many bytes it consumed. For this file that is all 67, up to and
        // including the closing byte.
        QCOMPARE(CampsiteStream::read(fixture("label2.gnd"), layout, Mode::File), 67);
        QCOMPARE(layout.size(), 1);
        const CampsiteObject& object = layout.at(0);
        QVERIFY(object.isLabel());
        QCOMPARE(object.name(), "Label2");
        QCOMPARE(object.geometry, QRect(32, 96, 64, 48));
        QCOMPARE(object.caption(), "Label2");
        QVERIFY(object.autoSize);
    }

    void rewritesFilesByteForByte_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("example label") << "label2.gnd";
        QTest::newRow("empty layout") << "empty-layout.gnd";
        QTest::newRow("tents, sign and label") << "campsite.gnd";
    }

    void rewritesFilesByteForByte()
    {
        QFETCH(QString, file);
        // The empty list replaces the default ReadLayout, whose reads rename a stored Label1 (see
        // readsAndRewritesStoredNames). With no name taken, every object keeps its stored name, so
        // the rewrite can match the file exactly.
        ReadLayout layout{QStringList()};
        const QByteArray original = fixture(file);
        CampsiteStream::read(original, layout, Mode::File);
        QCOMPARE(CampsiteStream::write(layout.pointers()), original);
    }

    void writesCaptionsByTheStringRule_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("tag");
        QTest::addColumn<int>("payloadSize"); // the bytes after the tag
        // Tag 6 takes a one-byte length, so pure ASCII up to 255 characters costs 1 + n bytes. At
        // 300 characters it moves to tag 12, with a four-byte length.
        QTest::newRow("ascii") << "Label2" << 6 << 1 + 6;
        QTest::newRow("255 ascii") << QString(255, 'a') << 6 << 1 + 255;
        QTest::newRow("300 ascii") << QString(300, 'a') << 12 << 4 + 300;
        QTest::newRow("accent and two letters") << u"\u00e9ab"_qs << 20 << 4 + 4;
        QTest::newRow("one accented letter") << u"\u00e9"_qs << 18 << 4 + 2;
        QTest::newRow("euro sign") << u"\u20ac"_qs << 18 << 4 + 2;
        QTest::newRow("two letters and a CJK one") << u"ab\u65e5"_qs << 20 << 4 + 5;
        QTest::newRow("one letter and a CJK one") << u"a\u65e5"_qs << 18 << 4 + 4;
        QTest::newRow("outside the BMP") << u"x\U0001F332"_qs << 20 << 4 + 5;
        // "x" plus U+1F332 is 1 + 4 = 5 UTF-8 bytes against 2 + 4 = 6 UTF-16 bytes, so tag 20
        // wins.
        QTest::newRow("outside the BMP alone") << u"\U0001F332"_qs << 18 << 4 + 4;
        // UTF-8 cannot carry a surrogate without its pair: 16 bits, unit for unit.
        const QChar high(0xD800), low(0xDC00);
        // Six UTF-16 units, each taking 2 bytes, give the 12-byte payload. The read-back below
        // must return the unpaired surrogates and the zeros unchanged.
        QTest::newRow("unpaired surrogates and zeros")
            << QString(high) + u"L"_qs + QString(3, QChar(0)) + high << 18 << 4 + 12;
        QTest::newRow("a low surrogate first") << QString(low) + u"ab"_qs << 18 << 4 + 6;
        QTest::newRow("a high surrogate last") << u"ab"_qs + high << 18 << 4 + 6;
    }

    void writesCaptionsByTheStringRule()
    {
        QFETCH(QString, caption);
        QFETCH(int, tag);
        QFETCH(int, payloadSize);
        const CampsiteObject object = label("Label2", QRect(0, 0, 1, 1), caption);
        const QByteArray stream = CampsiteStream::write({&object});
        // The literal is split because "\x07Caption" would make the hex escape swallow the letters
        // "Ca". The offset of 8 skips the length byte and the seven letters of the name, landing
        // on the value's tag byte.
        const qsizetype at = stream.indexOf("\x07"
                                            "Caption") +
                             8;
        QCOMPARE(int(quint8(stream[at])), tag);
        // Counts the bytes after the tag: the payload plus the three end markers at the end.
        QCOMPARE(stream.size() - at - 1, payloadSize + 3); // three end bytes follow

        ReadLayout layout;
        // Clipboard mode is used for the read-back because it throws instead of skipping. That way
        // any mismatch in the written bytes surfaces as an error.
        CampsiteStream::read(stream, layout, Mode::Clipboard);
        QCOMPARE(layout.at(0).caption(), caption);
    }

    void writesIntegersInTheNarrowestTag_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("tag");
        // Tag 2 holds -128 to 127, tag 3 the 16-bit range, and tag 4 the rest of 32 bits. The
        // boundary values on both sides show the writer picks the narrowest tag that fits.
        QTest::newRow("-128") << -128 << 2;
        QTest::newRow("127") << 127 << 2;
        QTest::newRow("128") << 128 << 3;
        QTest::newRow("-129") << -129 << 3;
        QTest::newRow("32767") << 32767 << 3;
        QTest::newRow("-32768") << -32768 << 3;
        QTest::newRow("32768") << 32768 << 4;
        QTest::newRow("-32769") << -32769 << 4;
        QTest::newRow("lowest") << int(std::numeric_limits<qint32>::min()) << 4;
    }

    void writesIntegersInTheNarrowestTag()
    {
        QFETCH(int, value);
        QFETCH(int, tag);
        ObjectStreamWriter writer;
        writer.writeInteger(value);
        QCOMPARE(int(quint8(writer.data()[0])), tag);
        ObjectStreamReader reader(writer.data());
        QCOMPARE(reader.readInteger(), value);
        // atEnd() shows the reader consumed exactly the bytes the writer produced, no more and no
        // less.
        QVERIFY(reader.atEnd());
    }

    void readsTextInTheCodePage_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("caption");
        // Tags 6 and 12 carry single-byte text that is read through the code page. The second byte
        // here is the length, 4.
        QTest::newRow("tag 6, high controls")
            << QByteArray("\x06\x04\x80\x9f\x81\xe9", 6) << u"\u20ac\u0178\u0081\u00e9"_qs;
        QTest::newRow("tag 12") << QByteArray("\x0c", 1) + uint32(2) + "\x93\x94"
                                << u"\u201c\u201d"_qs;
        // Tag 18 counts 16-bit units, low byte first. Two units, "Z\0" and "\xe9\0", give the two
        // characters.
        QTest::newRow("tag 18") << QByteArray("\x12", 1) + uint32(2) + QByteArray("Z\0\xe9\0", 4)
                                << u"Z\u00e9"_qs;
        QTest::newRow("tag 20") << QByteArray("\x14", 1) + uint32(3) + "\xc3\xa9x" << u"\u00e9x"_qs;
    }

    void readsTextInTheCodePage()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, caption);
        ReadLayout layout;
        CampsiteStream::read(labelWithProperty("Caption", value), layout, Mode::Clipboard);
        QCOMPARE(layout.at(0).caption(), caption);
    }

    // A long string is turned into text slice by slice, heard between the
    // slices, to the same text as at once: also UTF-8 with sequences broken
    // anywhere, and 16-bit units that do not pair.
    void readsALongStringInSlices_data()
    {
        QTest::addColumn<int>("tag");
        QTest::newRow("tag 12") << 0x0c;
        QTest::newRow("tag 18") << 0x12;
        QTest::newRow("tag 20") << 0x14;
    }

    void readsALongStringInSlices()
    {
        QFETCH(int, tag);
        // Seeding with the tag makes each row's random byte mix the same on every run.
        QRandomGenerator random(tag);
        const char pieces[][5] = {"a",    "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80",
                                  "\x80", "\xc3",     "\xe2\x82",     "\xf0\x9f",
                                  "\xff"};
        QByteArray bytes;
        // The mix includes whole and cut-off UTF-8 sequences and lone invalid bytes. truncate may
        // also split a sequence, so the slice edges fall anywhere inside characters.
        while (bytes.size() < 4 * ObjectStreamReader::kSlice + 2)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        bytes.truncate(4 * ObjectStreamReader::kSlice + 2);
        // For tag 18 the length field counts units. 4 * kSlice + 2 is even, so halving it is
        // exact.
        const qsizetype length = tag == 0x12 ? bytes.size() / 2 : bytes.size();
        const QByteArray value = char(tag) + uint32(quint32(length)) + bytes;

        ObjectStreamReader whole(value);
        const QString expected = whole.readStringPayload(whole.readTag());
        ObjectStreamReader sliced(value);
        int between = 0;
        sliced.setBetweenSlices([&] { ++between; });
        QCOMPARE(sliced.readStringPayload(sliced.readTag()), expected);
        QVERIFY(sliced.atEnd());
        // The 4 * kSlice + 2 bytes make four full slices and two bytes left over. The hook runs
        // between each pair of the five slices, so it runs four times.
        QCOMPARE(between, 4);
    }

    void readsAndSkipsEveryTag()
    {
        // A panel with children, lists, sets, collections and the fixed-size
        // tags; a prefixed label with a child position; a picture of tag 6.
        ReadLayout layout;
        CampsiteStream::read(fixture("every-tag.gnd"), layout, Mode::File);
        // Only the image and the label are kept. Everything else in the file, the panel and its
        // children included, is read past without becoming an object.
        QCOMPARE(layout.names(), QStringList({"Image1", "Label5"}));
        const CampsiteObject& image = layout.at(0);
        QCOMPARE(image.geometry, QRect(8, 16, 24, 32));
        // The picture was stored with tag 6 rather than as binary data, so none is made.
        QVERIFY(image.picture.isNull());
        QVERIFY(image.stretch);
        QVERIFY(!image.transparent);
        QCOMPARE(layout.at(1).caption(), u"Z\u00e9"_qs);
        QCOMPARE(layout.at(1).geometry, QRect(1, 2, 3, 4));
    }

    void skipsAnUnknownClassBetweenObjects()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("shape-between.gnd"), layout, Mode::File);
        // The TShape entry between the two objects is skipped whole in File mode, and the label
        // after it still reads correctly.
        QCOMPARE(layout.names(), QStringList({"Image1", "Label3"}));
        QCOMPARE(layout.at(1).caption(), "Pond");
    }

    void appliesAHintAndSkipsAMisspeltProperty()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("hint-misspelt.gnd"), layout, Mode::File);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(layout.at(0).hint(), "Patrol tent");
        // The misspelt "Strech" is skipped, so stretch keeps the value it has without that
        // property. The hint and transparent, read from the same object, still apply.
        QVERIFY(!layout.at(0).stretch);
        QVERIFY(layout.at(0).transparent);
    }

    void clipboardReadingSkipsNothing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("readBefore");
        // Clipboard mode throws at the first entry it would have skipped. readBefore lists the
        // objects already added to the layout when it stops.
        QTest::newRow("unknown class") << "shape-between.gnd"
                                       << "Class TShape not found" << QStringList{"Image1"};
        // The misspelt property is in the first object, so nothing is added before the error.
        QTest::newRow("misspelt property")
            << "hint-misspelt.gnd"
            << "Error reading Image1.Strech: Property Strech does not exist" << QStringList{};
        QTest::newRow("name no identifier")
            << "bad-names.gnd"
            << "'9Lives' is not a valid component name" << QStringList{"Image1"};
    }

    void clipboardReadingSkipsNothing()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        QFETCH(QStringList, readBefore);
        ReadLayout layout;
        QCOMPARE(readError(fixture(file), Mode::Clipboard, layout), error);
        QCOMPARE(layout.names(), readBefore);
    }

    void namesReadObjectsByTheRule()
    {
        ReadLayout layout; // the window's own Label1
        CampsiteStream::read(fixture("trailing-bytes.gnd"), layout, Mode::File);
        // The stored object is renamed to Label2 because the default layout already has the
        // window's Label1. Only the name changes.
        QCOMPARE(layout.names(), QStringList({"Label2"}));
        QCOMPARE(layout.at(0).caption(), "First"); // the caption stays
        CampsiteStream::read(fixture("campsite.gnd"), layout, Mode::File);
        CampsiteStream::read(fixture("campsite.gnd"), layout, Mode::File);
        // A second read of the same file finds its stored names taken, so its objects get the next
        // free numbers, Image4 to Image6 and Label4.
        QCOMPARE(layout.names(), QStringList({"Label2", "Image1", "Image2", "Image3", "Label3",
                                              "Image4", "Image5", "Image6", "Label4"}));
    }

    // Names of the naming rule are read without a string and kept as word
    // and number; every name must still clash without regard to case, give
    // way to the window's parts, and be written back as it was spelled.
    void readsAndRewritesStoredNames_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("the rule's names kept")
            << QStringList{"Label5", "Image3", "Label2147483647"}
            << QStringList{"Label5", "Image3", "Label2147483647"};
        // Names clash regardless of case, so LABEL1 also gives way to the window's Label1 and
        // becomes the next free Label3.
        QTest::newRow("the window's Label1, in any case")
            << QStringList{"Label1", "LABEL1"} << QStringList{"Label2", "Label3"};
        // The first spelling, "label5", is kept. The later Label5 and LABEL5 clash with it and
        // take the lowest free numbers, 2 and 3.
        QTest::newRow("clashes in other cases") << QStringList{"label5", "Label5", "LABEL5"}
                                                << QStringList{"label5", "Label2", "Label3"};
        // Renaming can cascade. Label1 becomes Label2, so the stored Label2 now clashes and
        // becomes Label3, and the stored Label3 becomes Label4.
        QTest::newRow("a made name met again") << QStringList{"Label1", "Label2", "Label3"}
                                               << QStringList{"Label2", "Label3", "Label4"};
        // Names that do not fit the word-and-number rule are kept as spelled. Examples are a
        // leading zero, Image0, a number past 2147483647, or another word.
        QTest::newRow("other spellings kept")
            << QStringList{"Image01", "Image0", "Label2147483648", "Images1", "Tent7"}
            << QStringList{"Image01", "Image0", "Label2147483648", "Images1", "Tent7"};
    }
    void readsAndRewritesStoredNames()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, named);
        // Labels without a caption, as this program writes them.
        const auto stream = [](const QStringList& names) {
            // Each label ends with two markers, for its properties and its children. One more
            // marker after the loop closes the stream.
            ObjectStreamWriter writer;
            for (const QString& name : names) {
                writer.writeSignature();
                writer.writeShortString(QStringLiteral("TLabel"));
                writer.writeShortString(name);
                for (const char* property : {"Left", "Top", "Width", "Height"}) {
                    writer.writePropertyName(QLatin1String(property));
                    writer.writeInteger(0);
                }
                writer.writeEndOfList();
                writer.writeEndOfList();
            }
            writer.writeEndOfList();
            return writer.takeData();
        };
        ReadLayout layout;
        CampsiteStream::read(stream(stored), layout, Mode::File);
        QCOMPARE(layout.names(), named);
        // The write uses each object's current name. A renamed object therefore writes out exactly
        // as if it had been stored under its new name.
        QCOMPARE(CampsiteStream::write(layout.pointers()), stream(named));
    }

    void skipsObjectsNamedWithoutAnIdentifier()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("bad-names.gnd"), layout, Mode::File);
        // In File mode the entry named "9Lives" is dropped, and the objects before and after it
        // are kept.
        QCOMPARE(layout.names(), QStringList({"Image1", "Label7"}));
    }

    void ignoresBytesAfterTheClosingByte()
    {
        ReadLayout layout;
        const QByteArray stream = fixture("trailing-bytes.gnd");
        // read() stops at the closing byte. The returned count is the offset where the trailing
        // "TPF0garbage" begins.
        QCOMPARE(CampsiteStream::read(stream, layout, Mode::File), stream.indexOf("TPF0garbage"));
        QCOMPARE(layout.size(), 1);
    }

    void sharesDecodedPictures()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("campsite.gnd"), layout, Mode::File);
        const QImage tent = layout.at(0).picture.image();
        QCOMPARE(tent.size(), QSize(3, 2));
        QCOMPARE(tent.pixel(0, 1), qRgb(0, 255, 0));
        QCOMPARE(tent.pixel(2, 0), qRgb(128, 128, 128));
        // The first two objects hold the same picture, so they share one decoded image, as the
        // matching cacheKey shows.
        QCOMPARE(layout.at(1).picture.image().cacheKey(), tent.cacheKey());
        // isSharedWith shows the two pictures also share one block of bytes, not two equal copies.
        QVERIFY(layout.at(1).picture.block().isSharedWith(layout.at(0).picture.block()));
        QVERIFY(layout.at(2).picture.image().cacheKey() != tent.cacheKey());
        QVERIFY(!(layout.at(2).picture == layout.at(0).picture));
    }

    void leavesUnreadablePicturesOut()
    {
        ReadLayout layout;
        CampsiteStream::read(fixture("bad-pictures.gnd"), layout, Mode::File);
        // Objects with unreadable pictures are still read. Only their pictures are left null.
        QCOMPARE(layout.names(), QStringList({"Image1", "Image2", "Image3"}));
        for (const auto& image : layout.objects())
            QVERIFY(image->picture.isNull());
    }

    // A file may hold any 32-bit rectangle; what is drawn is brought within
    // the limit, what is written back is what was read.
    void rewritesStoredRectanglesAsRead_data()
    {
        QTest::addColumn<QList<qint32>>("stored");
        QTest::addColumn<QRect>("drawn");
        const qint32 limit = kCoordinateLimit;
        // Each stored value is clamped to within kCoordinateLimit, and so is the far edge, left +
        // width. The width drawn is the clamped edge minus the clamped left. Here 8 + -24 = -16 is
        // in range, so the width stays -24.
        QTest::newRow("negative width") << QList<qint32>{8, 16, -24, 40} << QRect(8, 16, -24, 40);
        QTest::newRow("negative height") << QList<qint32>{8, 16, 24, -1} << QRect(8, 16, 24, -1);
        // The left 1 << 30 clamps to limit, and its edge, 1 << 30 plus 100, also clamps to limit,
        // so the width drawn is 0. The top behaves the same way on the negative side.
        QTest::newRow("beyond the limit")
            << QList<qint32>{1 << 30, -(1 << 30), 100, 100} << QRect(limit, -limit, 0, 0);
        // The edge, limit - 10 + 2^30, clamps to limit, which leaves a drawn width of 10.
        QTest::newRow("far edge beyond the limit")
            << QList<qint32>{limit - 10, 0, 1 << 30, 10} << QRect(limit - 10, 0, 10, 10);
        // INT_MIN + INT_MAX is -1 on both axes. So the left -limit gives width limit - 1, and the
        // top limit gives height -limit - 1.
        QTest::newRow("extremes") << QList<qint32>{INT_MIN, INT_MAX, INT_MAX, INT_MIN}
                                  << QRect(-limit, limit, limit - 1, -limit - 1);
    }

    void rewritesStoredRectanglesAsRead()
    {
        QFETCH(QList<qint32>, stored);
        QFETCH(QRect, drawn);
        const QByteArray original = imageEntry(stored, fixturePictureBlock());
        ReadLayout layout;
        CampsiteStream::read(original, layout, Mode::File);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(layout.objects()[0]->geometry, drawn);
        // The clamped rectangle is only for drawing. The write puts back the 32-bit values as they
        // were read.
        QCOMPARE(CampsiteStream::write(layout.pointers()), original);
        // Once moved, the object is written where it now is.
        layout.objects()[0]->geometry.moveTo(8, 8);
        ReadLayout moved;
        CampsiteStream::read(CampsiteStream::write(layout.pointers()), moved, Mode::File);
        QCOMPARE(moved.objects()[0]->geometry.topLeft(), QPoint(8, 8));
    }

    void keepsBytesAfterTheBitmap()
    {
        // S covers the bitmap and some bytes after it: the picture is the
        // bitmap, and all S bytes are written back.
        QByteArray bmp = HostileCampsites::rleBmpFile(16, 3);
        // The bytes after the bitmap are counted in the block's size. The image must still decode
        // to the bitmap alone.
        bmp += QByteArray("trailing bytes of another writer");
        const QByteArray original = imageEntry({8, 8, 16, 16}, HostileCampsites::pictureBlock(bmp));
        ReadLayout layout;
        CampsiteStream::read(original, layout, Mode::File);
        QVERIFY(!layout.objects()[0]->picture.isNull());
        QCOMPARE(layout.objects()[0]->picture.image().size(), QSize(16, 16));
        // The trailing bytes come back too, because the whole block is written out as it was read.
        QCOMPARE(CampsiteStream::write(layout.pointers()), original);
    }

    void boundsDecodedPixelsForAWholeRead()
    {
        // 2 MB of pictures of 540 x 540 pixels: some 110 MB if all were kept decoded.
        ReadLayout layout;
        CampsiteStream::read(HostileCampsites::manyPictures(2 * 1024 * 1024), layout, Mode::File);
        QVERIFY(layout.size() > 300);
        // One picture at 4 bytes per pixel is 540 * 540 * 4 = 1,166,400 bytes. The budget may be
        // overshot by at most this much.
        const qint64 largest = 540 * 540 * 4;
        // Checked once after the read and again after decoding the first picture again. Decoding
        // on demand must stay within the same bound.
        QVERIFY(Picture::decodedBytes() <= Picture::kDecodedBudget + largest);
        // Every picture is kept and decodes again when asked for, the first one too.
        for (const auto& image : layout.objects())
            QCOMPARE(image->picture.size(), QSize(540, 540));
        const QImage first = layout.objects().front()->picture.image();
        QCOMPARE(first.size(), QSize(540, 540));
        // Rows are stored from the bottom up; the top one has colour index 539 / 20.
        QCOMPARE(first.pixel(0, 539), qRgb(0, 0, 0));
        QCOMPARE(first.pixel(539, 0), qRgb(78, 182, 26));
        QVERIFY(Picture::decodedBytes() <= Picture::kDecodedBudget + largest);
    }

    void brokenPicturesKeepTheTerminalQuiet()
    {
        // The pixels said to lie far past the end of the file: Qt's reader
        // seeks there, then reads them from where it stands.
        QByteArray bmp = HostileCampsites::rleBmpFile(16, 3);
        // Byte 10 of a BMP file header is the offset of the pixel data. Setting it to 1 << 20
        // points it a megabyte past the file's end.
        qToLittleEndian<quint32>(1 << 20, bmp.data() + 10);
        // The variable is static so the captureless lambda, which must convert to a
        // QtMessageHandler function pointer, can reach it. The clear() resets it for this run.
        static QStringList messages;
        messages.clear();
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
                messages.append(text);
            });
        ReadLayout layout;
        CampsiteStream::read(imageEntry({8, 8, 16, 16}, HostileCampsites::pictureBlock(bmp)),
                             layout, Mode::File);
        // The previous handler is put back before the checks, so test output no longer goes into
        // the captured list.
        qInstallMessageHandler(previous);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(messages, QStringList());
    }

    void refusesBadStreams_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << QByteArray() << "Stream read error";
        // A wrong signature is refused as a format error before any object is read.
        QTest::newRow("wrong signature") << QByteArray("TPF1\x06TLabel") << "Invalid stream format";
        QTest::newRow("no closing byte") << fixture("label2.gnd").chopped(1) << "Stream read error";
        // 0x15 is past the last tag this reader accepts, so it is reported as a format error
        // rather than a read error.
        QTest::newRow("tag 21") << labelWithProperty("Tag", "\x15") << "Invalid stream format";
        // A known property given a tag it does not accept fails with "Invalid property value",
        // even though the bytes themselves are complete.
        QTest::newRow("Left as 64 bits")
            << labelWithProperty("Left", QByteArray("\x13", 1) + QByteArray(8, '\0'))
            << "Invalid property value";
        QTest::newRow("AutoSize as Maybe")
            << labelWithProperty("AutoSize", "\x07\x05Maybe") << "Invalid property value";
        QTest::newRow("Caption as identifier")
            << labelWithProperty("Caption", "\x07\x01x") << "Invalid property value";
        // Each length or unit count here is far beyond the bytes actually present. The read must
        // fail with a read error instead of trying to allocate or skip that much.
        QTest::newRow("length of 4 GB") << fixture("huge-length.gnd") << "Stream read error";
        QTest::newRow("wide string of 4 G units")
            << labelWithProperty("Hint", QByteArray("\x12", 1) + uint32(0xFFFFFFFF))
            << "Stream read error";
        QTest::newRow("unknown property of 4 GB")
            << labelWithProperty("Blob", QByteArray("\x0a", 1) + uint32(0xFFFFFFF0))
            << "Stream read error";
        // Each 0x01 byte here opens one more list level. The reader refuses the depth instead of
        // recursing a million times.
        QTest::newRow("lists nested a million deep")
            << labelWithProperty("Items", QByteArray(1000000, '\x01')) << "Invalid stream format";
        QTest::newRow("collections nested deep")
            << labelWithProperty("Items", QByteArray("\x0e\x01\x05Items").repeated(3000))
            << "Invalid stream format";
        // Each later panel header starts as a child of the one before, so the nesting gets 2000
        // levels deep.
        QTest::newRow("children nested deep")
            << QByteArray("TPF0\x06TPanel\x02P1\x00", 14).repeated(1) +
                   QByteArray("\x06TPanel\x02P1\x00", 11).repeated(2000)
            << "Invalid stream format";
        QTest::newRow("collection item without list")
            << labelWithProperty("Items", "\x0e\x02\x01\x06") << "Invalid stream format";
    }

    void refusesBadStreams()
    {
        QFETCH(QByteArray, stream);
        QFETCH(QString, error);
        QCOMPARE(readError(stream), error);
    }

    void failsCleanlyWhereverAFileIsCut_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("tents, sign and label") << "campsite.gnd";
        QTest::newRow("every tag") << "every-tag.gnd";
    }

    void failsCleanlyWhereverAFileIsCut()
    {
        QFETCH(QString, file);
        const QByteArray whole = fixture(file);
        for (qsizetype length = 0; length < whole.size(); ++length) {
            // A buffer of exactly the cut length, so a read past it is caught by the sanitizers.
            const auto cut = std::make_unique<char[]>(std::max<qsizetype>(length, 1));
            // QByteArray::fromRawData does not copy, so any read past length touches memory
            // outside this exact-size buffer.
            std::copy_n(whole.constData(), length, cut.get());
            ReadLayout layout;
            // Every prefix shorter than the whole file is tried, from 0 bytes up.
            const QString error =
                readError(QByteArray::fromRawData(cut.get(), length), Mode::File, layout);
            // A cut must fail with one of the two generic errors. Any other message fails the
            // test, and so does "(read)" from a prefix that read successfully.
            if (error != "Stream read error" && error != "Invalid stream format")
                QFAIL(qPrintable(QStringLiteral("cut at %1: %2").arg(length).arg(error)));
        }
    }
};

QTEST_MAIN(TestCampsiteStream)
#include "tst_campsitestream.moc"
