/*
 * Encodes the recovery copy as named parts of a RecoveryParts container, one part for each field
 * of Content, and decodes it back, requiring only the rich-text part. Block character formats,
 * which the rich text leaves out, travel as text: describeBlockFormat() writes each property of a
 * plain type as id, type letter and value, and blockFormat() parses that back, skipping whatever
 * it cannot read.
 */
#include "roster/core/rosterrecovery.h"

#include "common/core/recoveryparts.h"

#include <QCoreApplication>
#include <QLocale>

namespace RosterRecovery {

namespace {

const QByteArray kKind = QByteArrayLiteral("Patrolia roster recovery 1");
const QByteArray kRtf = QByteArrayLiteral("rtf");
const QByteArray kRichText = QByteArrayLiteral("richtext");
const QByteArray kBlockFormats = QByteArrayLiteral("blockformats");
// Between the properties of a described format, and between the texts of a list.
constexpr QChar kPropertyEnd = u'\x1f';
constexpr QChar kListEntryEnd = u'\x1e';
const QByteArray kPatrol = QByteArrayLiteral("patrol");
const QByteArray kCandidates[] = {QByteArrayLiteral("breakfast"), QByteArrayLiteral("lunch"),
                                  QByteArrayLiteral("dinner")};

} // namespace

QString describeBlockFormat(const QTextCharFormat& format)
{
    // "<property id>:<type>:<value>" for each plain property.
    QStringList described;
    const QMap<int, QVariant> properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const QVariant& value = it.value();
        QString text;
        // Only bool, int, double, string and string-list values are written; any other type skips
        // the append through the continue.
        switch (value.typeId()) {
        case QMetaType::Bool:
            text = QStringLiteral("b:") + (value.toBool() ? u'1' : u'0');
            break;
        case QMetaType::Int:
            text = QStringLiteral("i:") + QString::number(value.toInt());
            break;
        case QMetaType::Double:
            // Seventeen significant digits are enough to read back the same double.
            text = QStringLiteral("d:") + QString::number(value.toDouble(), 'g', 17);
            break;
        case QMetaType::QString:
            text = QStringLiteral("s:") + value.toString();
            break;
        case QMetaType::QStringList:
            text = QStringLiteral("l:") + value.toStringList().join(kListEntryEnd);
            break;
        default:
            continue;
        }
        // An italic font, for example, gives the id of FontItalic followed by ":b:1".
        described.append(QString::number(it.key()) + u':' + text);
    }
    return described.join(kPropertyEnd);
}

QTextCharFormat blockFormat(const QString& description)
{
    QTextCharFormat format;
    for (const QString& property : description.split(kPropertyEnd, Qt::SkipEmptyParts)) {
        bool isNumber = false;
        // section(u':', 2) takes everything after the second colon, so a string value holding
        // colons comes back whole.
        const int id = property.section(u':', 0, 0).toInt(&isNumber);
        const QString type = property.section(u':', 1, 1);
        const QString text = property.section(u':', 2);
        // Entries with a non-numeric id, or an id below FirstFontProperty or above UserProperty,
        // are dropped.
        if (!isNumber || id < QTextFormat::FirstFontProperty || id > QTextFormat::UserProperty)
            continue;
        if (type == u"b")
            format.setProperty(id, text == u"1");
        else if (type == u"i")
            format.setProperty(id, text.toInt());
        else if (type == u"d")
            format.setProperty(id, text.toDouble());
        else if (type == u"s")
            format.setProperty(id, text);
        else if (type == u"l")
            format.setProperty(id, text.split(kListEntryEnd));
    }
    return format;
}

QByteArray encode(const Content& content)
{
    RecoveryParts parts(kKind);
    parts.add(kRtf, content.rtf);
    parts.addText(kRichText, content.richText);
    parts.addList(kBlockFormats, content.blockFormats);
    parts.addList(kPatrol, content.patrol);
    // The three candidate lists are named by kCandidates in the same order, breakfast first;
    // decode() reads them back with the same names.
    for (size_t meal = 0; meal < content.candidates.size(); ++meal)
        parts.addList(kCandidates[meal], content.candidates[meal]);
    return parts.encode();
}

std::optional<Content> decode(QByteArrayView bytes)
{
    const std::optional<RecoveryParts> parts = RecoveryParts::decode(bytes, kKind);
    // A copy without the rich-text part counts as no roster copy; every other part that is absent
    // reads as empty.
    if (!parts || !parts->part(kRichText))
        return std::nullopt;
    Content content;
    content.rtf = parts->part(kRtf).value_or(QByteArray());
    content.richText = parts->text(kRichText);
    content.blockFormats = parts->list(kBlockFormats);
    content.patrol = parts->list(kPatrol);
    for (size_t meal = 0; meal < content.candidates.size(); ++meal)
        content.candidates[meal] = parts->list(kCandidates[meal]);
    return content;
}

// The time is shown in the default locale's short format.
QString question(const QDateTime& written)
{
    //: Asked at start; %1 is the date and time the unsaved roster was last kept
    return QCoreApplication::translate("RosterRecovery", "Recover the unsaved roster from %1?")
        .arg(QLocale().toString(written, QLocale::ShortFormat));
}

} // namespace RosterRecovery
