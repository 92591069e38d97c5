#include "campsite/core/objectname.h"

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

// The number \a text ends in, from 1 without leading zeros and within an
// int, and where it begins.
template <typename Text> std::optional<ObjectName::NumberedForm> trailingNumber(Text text)
{
    constexpr qsizetype kMostDigits = 10;
    const auto isDigit = [](char16_t unit) { return unit >= u'0' && unit <= u'9'; };
    qsizetype digits = text.size();
    while (digits > 0 && isDigit(unitAt(text, digits - 1)))
        --digits;
    // "Image01" is not "Image" followed by 1, and a number needs a digit.
    if (digits == text.size() || unitAt(text, digits) == u'0' || text.size() - digits > kMostDigits)
        return std::nullopt;
    qint64 number = 0;
    for (qsizetype i = digits; i < text.size(); ++i)
        number = number * 10 + (unitAt(text, i) - u'0');
    if (number > std::numeric_limits<int>::max())
        return std::nullopt;
    return ObjectName::NumberedForm{digits, int(number)};
}

// The word and number of \a text when it is "Image" or "Label" followed by a
// number: the names kept as word and number.
template <typename Text> std::optional<std::pair<ObjectName::Word, int>> splitNumbered(Text text)
{
    constexpr qsizetype kWordLength = 5;
    const std::optional<ObjectName::NumberedForm> form = trailingNumber(text);
    if (!form || form->wordLength != kWordLength)
        return std::nullopt;
    const auto startsWith = [&](const char* word) {
        for (qsizetype i = 0; i < kWordLength; ++i)
            if (unitAt(text, i) != char16_t(word[i]))
                return false;
        return true;
    };
    if (startsWith("Image"))
        return std::pair{ObjectName::Word::Image, form->number};
    if (startsWith("Label"))
        return std::pair{ObjectName::Word::Label, form->number};
    return std::nullopt;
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

std::optional<ObjectName::NumberedForm> ObjectName::numberedForm(QStringView name)
{
    return trailingNumber(name);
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
    return wordText(word()) + QString::number(number());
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
