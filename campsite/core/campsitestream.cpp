/*
 * Reads and writes campsite objects as an object stream. read() loops over readEntry(), which
 * stops at the closing end-of-list byte or reads an entry's signature and lets ObjectRecordReader
 * read one image or label. The reader asks the target for the object's name before reading any
 * property, and only hands over an object whose record was read whole. Mode decides how an unknown
 * class, a bad name, an unknown property or a non-binary picture is handled: File skips the value
 * or the whole record, Clipboard throws ObjectStreamError. Writing mirrors this: writeObjectEntry
 * always emits the geometry and emits other properties only when they differ from their defaults.
 */
#include "campsite/core/campsitestream.h"

#include "campsite/core/objectstreamreader.h"
#include "campsite/core/windows1252.h"

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace {

// The match ignores case and compares both lengths, so "Left" matches "left" but not "LeftX".
bool is(QByteArrayView name, const char* property)
{
    return qstrnicmp(name.data(), name.size(), property, qsizetype(std::strlen(property))) == 0;
}

std::optional<CampsiteObject::Kind> kindOfClass(QByteArrayView className)
{
    if (is(className, "TImage"))
        return CampsiteObject::Kind::Image;
    if (is(className, "TLabel"))
        return CampsiteObject::Kind::Label;
    return std::nullopt;
}

// A boolean property: tags 8 and 9, or the identifiers False and True.
bool readBoolean(ObjectStreamReader& reader)
{
    const ObjectStreamTag tag = reader.readTag();
    if (tag == ObjectStreamTag::True)
        return true;
    if (tag == ObjectStreamTag::False)
        return false;
    if (tag == ObjectStreamTag::Identifier) {
        const QByteArrayView identifier = reader.readShortString();
        if (is(identifier, "True"))
            return true;
        if (is(identifier, "False"))
            return false;
    }
    throw ObjectStreamError::invalidPropertyValue();
}

// A stored name: the naming rule's names are read without making a string.
ObjectName storedName(QByteArrayView bytes)
{
    // A name of the naming rule's form is taken from its ASCII bytes directly; any other name is
    // decoded as Windows-1252.
    if (std::optional<ObjectName> numbered = ObjectName::numberedFromAscii(bytes))
        return *numbered;
    return ObjectName(Windows1252::toUnicode(bytes));
}

class ObjectRecordReader {
public:
    ObjectRecordReader(ObjectStreamReader& reader, CampsiteStream::Mode mode)
        : m_reader(reader), m_mode(mode)
    {
    }

    // One object entry after its signature; nullopt when it was skipped.
    std::optional<CampsiteObject> read(CampsiteReadTarget& target)
    {
        m_reader.readPrefix();
        const QByteArrayView className = m_reader.readShortString();
        // Both short strings are consumed before the class is checked, so skipping an unknown
        // class starts at the record's body.
        const QByteArrayView storedBytes = m_reader.readShortString();
        const std::optional<CampsiteObject::Kind> kind = kindOfClass(className);
        if (!kind) {
            // In File mode an unknown class is skipped with its whole record; in Clipboard mode
            // the read stops and names the class.
            if (!skipping())
                //: %1 is the class name the pasted data gives, such as "TButton".
                throw ObjectStreamError(ObjectStreamError::tr("Class %1 not found")
                                            .arg(Windows1252::toUnicode(className)));
            m_reader.skipObjectRecordBody();
            return std::nullopt;
        }
        CampsiteObject object;
        object.kind = *kind;
        // The target may hand back a different name than the stored one; only the name it returns
        // is checked below.
        object.setName(target.nameForReadObject(storedName(storedBytes), *kind));
        // A name of the naming rule is one.
        if (!object.objectName().isNumbered() &&
            !CampsiteStream::isValidIdentifier(object.name())) {
            if (!skipping())
                //: %1 is an object's name as the pasted data gives it.
                throw ObjectStreamError(
                    ObjectStreamError::tr("'%1' is not a valid component name").arg(object.name()));
            m_reader.skipObjectRecordBody();
            return std::nullopt;
        }
        // Properties may come in any order, so geometry is gathered here and stored once after the
        // list; missing ones keep StoredRect's defaults.
        StoredRect geometry;
        while (!m_reader.atEndOfList())
            readProperty(object, geometry);
        m_reader.readEndOfList();
        object.setStoredGeometry(geometry);
        // Images and labels hold no children.
        while (!m_reader.atEndOfList()) {
            // A child entry fails a clipboard read; in a file it is skipped as a whole record.
            if (!skipping())
                throw ObjectStreamError::invalidFormat();
            m_reader.skipObjectRecord();
        }
        m_reader.readEndOfList();
        return object;
    }

private:
    // File mode is the lenient one: every check below skips rather than throws there.
    bool skipping() const { return m_mode == CampsiteStream::Mode::File; }

    // Kind-specific properties are only recognised for their kind. A Caption on an image therefore
    // counts as unknown: it is skipped in a file and is an error on the clipboard.
    void readProperty(CampsiteObject& object, StoredRect& geometry)
    {
        const QByteArrayView name = m_reader.readShortString();
        if (is(name, "Left"))
            geometry.left = m_reader.readInteger();
        else if (is(name, "Top"))
            geometry.top = m_reader.readInteger();
        else if (is(name, "Width"))
            geometry.width = m_reader.readInteger();
        else if (is(name, "Height"))
            geometry.height = m_reader.readInteger();
        else if (is(name, "Hint"))
            object.setHint(m_reader.readStringPayload(m_reader.readTag()));
        else if (object.isImage() && is(name, "Picture.Data"))
            readPicture(object);
        else if (object.isImage() && is(name, "Stretch"))
            object.stretch = readBoolean(m_reader);
        else if (object.isImage() && is(name, "Transparent"))
            object.transparent = readBoolean(m_reader);
        else if (object.isLabel() && is(name, "Caption"))
            object.setCaption(m_reader.readStringPayload(m_reader.readTag()));
        else if (object.isLabel() && is(name, "AutoSize"))
            object.autoSize = readBoolean(m_reader);
        else if (skipping())
            m_reader.skipValue();
        else
            //: %1 is an object's name, %2 a property name from the pasted data; keep the names.
            throw ObjectStreamError(
                ObjectStreamError::tr("Error reading %1.%2: Property %2 does not exist")
                    .arg(object.name(), Windows1252::toUnicode(name)));
    }

    // Tag 10 only; a block that is no readable bitmap leaves the image without a picture.
    void readPicture(CampsiteObject& object)
    {
        const ObjectStreamTag tag = m_reader.readTag();
        if (tag != ObjectStreamTag::Binary) {
            if (!skipping())
                throw ObjectStreamError::invalidPropertyValue();
            // Skipping by the tag already read keeps the reader at the next property.
            m_reader.skipValuePayload(tag);
            return;
        }
        object.picture = Picture::fromBlock(m_reader.readBinaryPayload());
    }

    ObjectStreamReader& m_reader;
    CampsiteStream::Mode m_mode;
};

} // namespace

namespace CampsiteStream {

// Geometry is always written. Hint, picture, Stretch, Transparent and Caption are written only
// when set, and AutoSize only when false, so a property left at its default is omitted and left to
// the reader.
void writeObjectEntry(ObjectStreamWriter& writer, const CampsiteObject& object)
{
    writer.writeSignature();
    writer.writeShortString(object.className());
    writer.writeShortString(object.name());
    const auto property = [&writer](const char* name) {
        writer.writePropertyName(QLatin1String(name));
    };
    // The stored values are written as they are, not the rectangle drawn from them.
    const StoredRect geometry = object.geometryToWrite();
    property("Left");
    writer.writeInteger(geometry.left);
    property("Top");
    writer.writeInteger(geometry.top);
    property("Width");
    writer.writeInteger(geometry.width);
    property("Height");
    writer.writeInteger(geometry.height);
    if (const QString hint = object.hint(); !hint.isEmpty()) {
        property("Hint");
        writer.writeString(hint);
    }
    if (object.isImage()) {
        if (!object.picture.isNull()) {
            property("Picture.Data");
            writer.writeBinary(object.picture.block());
        }
        if (object.stretch) {
            property("Stretch");
            writer.writeBoolean(true);
        }
        if (object.transparent) {
            property("Transparent");
            writer.writeBoolean(true);
        }
    } else {
        if (!object.autoSize) {
            property("AutoSize");
            writer.writeBoolean(false);
        }
        if (object.hasCaption()) {
            property("Caption");
            writer.writeString(object.caption());
        }
    }
    writer.writeEndOfList(); // properties
    writer.writeEndOfList(); // children
}

qsizetype expectedSize(const QList<const CampsiteObject*>& objects)
{
    // One byte for the closing end-of-list, then per object 128, plus the name's size, plus 4 per
    // caption character, plus the picture block. For a label with a 6-character name, a
    // 10-character caption and no picture: 1 + 128 + 6 + 40 = 175.
    qsizetype expected = 1;
    for (const CampsiteObject* object : objects)
        expected += 128 + object->objectName().size() + 4 * object->caption().size() +
                    object->picture.block().size();
    return expected;
}

QByteArray write(const QList<const CampsiteObject*>& objects)
{
    // The writer is sized up front so that in most cases its buffer does not grow while writing.
    ObjectStreamWriter writer(expectedSize(objects));
    write(writer, objects);
    return writer.takeData();
}

void write(ObjectStreamWriter& writer, const QList<const CampsiteObject*>& objects)
{
    for (const CampsiteObject* object : objects)
        writeObjectEntry(writer, *object);
    // This is the closing 0x00 after the last entry; an empty list writes only this byte.
    writer.writeEndOfList();
}

bool readEntry(ObjectStreamReader& reader, CampsiteReadTarget& target, Mode mode)
{
    if (reader.atEndOfList()) {
        // The closing byte is consumed before false is returned, so read() counts it in the bytes
        // read.
        reader.readEndOfList();
        return false;
    }
    reader.readSignature();
    // A skipped record gives nullopt and reaches no target, yet it still counts as an entry, so
    // reading goes on.
    if (std::optional<CampsiteObject> object = ObjectRecordReader(reader, mode).read(target))
        target.addReadObject(std::move(*object));
    return true;
}

qsizetype read(QByteArrayView stream, CampsiteReadTarget& target, Mode mode, const Proceed& proceed)
{
    ObjectStreamReader reader(stream);
    if (proceed)
        reader.setBetweenSlices([&] {
            if (!proceed(reader.position()))
                throw ReadCancelled();
        });
    // proceed is asked after each entry with the position reached; false ends the read with
    // ReadCancelled, and objects already handed over stay with the target.
    while (readEntry(reader, target, mode)) {
        if (proceed && !proceed(reader.position()))
            throw ReadCancelled();
    }
    return reader.position();
}

bool isValidIdentifier(const QString& name)
{
    // For example "_a1" passes, "1a" fails on its first character, and a non-ASCII letter fails
    // because only a–z, A–Z and '_' count as letters.
    if (name.isEmpty())
        return false;
    const auto isLetter = [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    };
    if (!isLetter(name.front()))
        return false;
    return std::all_of(name.begin() + 1, name.end(),
                       [&](QChar c) { return isLetter(c) || (c >= u'0' && c <= u'9'); });
}

} // namespace CampsiteStream
