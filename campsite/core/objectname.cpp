#include "campsite/core/objectname.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <utility>

static_assert(sizeof(quintptr) == 8, "a numbered name needs 64 bits");

namespace {

char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t unitAt(QByteArrayView text, qsizetype i)
{
    return uchar(text[i]);
}

// The word and number of \a text when it is "Image" or "Label" followed by a
// number from 1 without leading zeros that fits an int: the names that
// NameRegistry files as word and number too.
template <typename Text> std::optional<std::pair<ObjectName::Word, int>> splitNumbered(Text text)
{
    constexpr qsizetype kWordLength = 5, kMostDigits = 10;
    if (text.size() <= kWordLength || text.size() > kWordLength + kMostDigits)
        return std::nullopt;
    const auto startsWith = [&](const char* word) {
        for (qsizetype i = 0; i < kWordLength; ++i)
            if (unitAt(text, i) != char16_t(word[i]))
                return false;
        return true;
    };
    ObjectName::Word word;
    if (startsWith("Image"))
        word = ObjectName::Word::Image;
    else if (startsWith("Label"))
        word = ObjectName::Word::Label;
    else
        return std::nullopt;
    if (unitAt(text, kWordLength) == u'0')
        return std::nullopt;
    qint64 number = 0;
    for (qsizetype i = kWordLength; i < text.size(); ++i) {
        const char16_t unit = unitAt(text, i);
        if (unit < u'0' || unit > u'9')
            return std::nullopt;
        number = number * 10 + (unit - u'0');
    }
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return std::pair{word, int(number)};
}

} // namespace

ObjectName::ObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    if (const auto numbered = splitNumbered(QStringView(name))) {
        *this = ObjectName(numbered->first, numbered->second);
        return;
    }
    auto* spelled = new Spelled;
    spelled->text = name;
    spelled->ref.ref();
    m_value = reinterpret_cast<quintptr>(spelled);
}

ObjectName::ObjectName(Word word, int number)
    : m_value(quintptr(quint32(number)) << 32 | quintptr(word) << 1 | kNumberedBit)
{
}

std::optional<ObjectName> ObjectName::numberedFromAscii(QByteArrayView text)
{
    if (const auto numbered = splitNumbered(text))
        return ObjectName(numbered->first, numbered->second);
    return std::nullopt;
}

ObjectName::ObjectName(const ObjectName& other) : m_value(other.m_value)
{
    if (!isEmpty() && !isNumbered())
        spelledData()->ref.ref();
}

ObjectName& ObjectName::operator=(const ObjectName& other)
{
    if (this != &other) {
        ObjectName copy(other);
        std::swap(m_value, copy.m_value);
    }
    return *this;
}

ObjectName& ObjectName::operator=(ObjectName&& other) noexcept
{
    std::swap(m_value, other.m_value);
    return *this;
}

ObjectName::~ObjectName()
{
    if (!isEmpty() && !isNumbered() && !spelledData()->ref.deref())
        delete spelledData();
}

const QString& ObjectName::spelled() const
{
    static const QString none;
    return isEmpty() || isNumbered() ? none : spelledData()->text;
}

const QString& ObjectName::wordText(Word word)
{
    static const QString image = QStringLiteral("Image");
    static const QString label = QStringLiteral("Label");
    return word == Word::Image ? image : label;
}

QString ObjectName::toString() const
{
    if (!isNumbered())
        return spelled();
    // Made to its size: names are asked for one by one, as they are shown or written.
    const QString& text = wordText(word());
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, "%d", number());
    QString name(text.size() + count, Qt::Uninitialized);
    QChar* out = std::copy(text.begin(), text.end(), name.begin());
    for (int i = 0; i < count; ++i)
        out[i] = QLatin1Char(digits[i]);
    return name;
}

qsizetype ObjectName::size() const
{
    if (!isNumbered())
        return spelled().size();
    qsizetype digits = 1;
    for (int n = number(); n >= 10; n /= 10)
        ++digits;
    return wordText(word()).size() + digits;
}

bool operator==(const ObjectName& a, const ObjectName& b)
{
    if (a.isNumbered() || b.isNumbered() || a.isEmpty() || b.isEmpty())
        return a.m_value == b.m_value;
    return a.spelled() == b.spelled();
}
