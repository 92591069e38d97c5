#include "campsite/core/objectname.h"

#include <QHash>
#include <QMutex>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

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
    // Leading zeros belong to the word: "Tent07" is "Tent0" and 7, so that
    // "Image01" is not "Image" followed by 1. A number needs a digit from 1.
    while (digits < text.size() && unitAt(text, digits) == u'0')
        ++digits;
    if (digits == text.size() || text.size() - digits > kMostDigits)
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

// The words of names kept as word and number, each kept once for all names
// and never given up: the naming rule's two first, up to kMostWords. A name
// whose word finds no room is kept as a string.
class WordTable {
public:
    static constexpr int kMostWords = 1 << 16;

    static WordTable& instance()
    {
        static WordTable* const table = new WordTable;
        return *table;
    }

    /// The index of \a word, filed if there is room; 0 when there is none.
    int indexOf(QStringView word)
    {
        const QString key = word.toString();
        const QMutexLocker lock(&m_mutex);
        if (const auto found = m_index.constFind(key); found != m_index.cend())
            return *found;
        if (m_words.size() >= size_t(kMostWords))
            return 0;
        m_words.push_back(key);
        m_index.insert(key, int(m_words.size() - 1));
        return int(m_words.size() - 1);
    }

    QString word(int index)
    {
        const QMutexLocker lock(&m_mutex);
        return m_words[size_t(index)];
    }

private:
    WordTable()
    {
        for (const ObjectName::Word word : {ObjectName::Word::Image, ObjectName::Word::Label}) {
            m_words.push_back(ObjectName::wordText(word));
            m_index.insert(m_words.back(), int(word));
        }
    }

    QMutex m_mutex;
    std::vector<QString> m_words{QString()}; ///< index 0 is no word
    QHash<QString, int> m_index;
};

} // namespace

ObjectName::ObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    if (const auto numbered = splitNumbered(QStringView(name))) {
        *this = ObjectName(numbered->first, numbered->second);
        return;
    }
    // Any word followed by a number, leading zeros kept apart.
    const std::optional<NumberedForm> form = trailingNumber(QStringView(name));
    qsizetype wordLength = form ? form->wordLength : 0;
    qsizetype zeros = 0;
    while (wordLength > 0 && name[wordLength - 1] == u'0') {
        --wordLength;
        ++zeros;
    }
    if (form && wordLength > 0 && zeros < (1 << kZerosBits)) {
        if (const int index = WordTable::instance().indexOf(QStringView(name).first(wordLength))) {
            m_value = quintptr(quint32(form->number)) << 32 | quintptr(zeros) << kZerosShift |
                      quintptr(index) << 2 | kWordForm;
            return;
        }
    }
    if (name.size() <= kMostShort && std::all_of(name.begin(), name.end(), [](QChar c) {
            return c.unicode() != 0 && c.unicode() <= 0xff;
        })) {
        m_value = quintptr(name.size()) << kShortLengthShift | kShortForm;
        for (qsizetype i = 0; i < name.size(); ++i)
            m_value |= quintptr(name[i].unicode()) << (8 + 8 * i);
        return;
    }
    auto* spelled = new Spelled;
    spelled->text = name;
    spelled->ref.ref();
    m_value = reinterpret_cast<quintptr>(spelled);
}

ObjectName::ObjectName(Word word, int number)
    : m_value(quintptr(quint32(number)) << 32 | quintptr(word) << 2 | kWordForm)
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
    if (isSpelled())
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
    if (isSpelled() && !spelledData()->ref.deref())
        delete spelledData();
}

const QString& ObjectName::spelled() const
{
    static const QString none;
    return isSpelled() ? spelledData()->text : none;
}

const QString& ObjectName::wordText(Word word)
{
    static const QString image = QStringLiteral("Image");
    static const QString label = QStringLiteral("Label");
    return word == Word::Image ? image : label;
}

QString ObjectName::toString() const
{
    switch (m_value & kFormMask) {
    case kWordForm:
        return WordTable::instance().word(wordIndex()) + QString(zeros(), u'0') +
               QString::number(number());
    case kShortForm: {
        QString text(qsizetype((m_value >> kShortLengthShift) & 7), Qt::Uninitialized);
        for (qsizetype i = 0; i < text.size(); ++i)
            text[i] = QChar(char16_t((m_value >> (8 + 8 * i)) & 0xff));
        return text;
    }
    default:
        return spelled();
    }
}

qsizetype ObjectName::size() const
{
    switch (m_value & kFormMask) {
    case kWordForm: {
        qsizetype digits = 1;
        for (int n = number(); n >= 10; n /= 10)
            ++digits;
        const qsizetype word = wordIndex() <= int(Word::Label)
                                   ? wordText(Word(wordIndex())).size()
                                   : WordTable::instance().word(wordIndex()).size();
        return word + zeros() + digits;
    }
    case kShortForm:
        return qsizetype((m_value >> kShortLengthShift) & 7);
    default:
        return spelled().size();
    }
}

bool operator==(const ObjectName& a, const ObjectName& b)
{
    // A string is kept in one form only, so names of different forms differ.
    if (a.isSpelled() && b.isSpelled())
        return a.spelled() == b.spelled();
    return a.m_value == b.m_value;
}
