#pragma once

#include <QByteArrayView>
#include <QSharedData>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

/// A campsite object's name, kept small: a campsite may hold millions.
///
/// A name of the naming rule's form, "Image" or "Label" followed by a number
/// from 1 without leading zeros ("Label12"), is kept as its word and number
/// in the 8 bytes of the name itself; the string is made when asked for.
/// Other names are kept compactly too, so that a campsite of millions of
/// names of any form stays small: any word followed by a number, with
/// leading zeros or not ("Q000000000001", "Tent7"), as the word (kept once
/// for all names, in a table of words) and the number with its zeros; a
/// name of at most seven Latin-1 characters inside the 8 bytes. Only the
/// others are kept as a string, which copies share.
class ObjectName {
public:
    /// The words that the naming rule numbers.
    enum class Word : quint8 { Image = 1, Label = 2 };

    /// The empty name.
    ObjectName() = default;
    explicit ObjectName(const QString& name);
    /// \a word followed by \a number (from 1).
    ObjectName(Word word, int number);
    /// Where a name's number begins and its value, when the name is a word
    /// followed by a number from 1 without leading zeros that fits an int
    /// ("Tent12": 4 and 12): the form the naming rule gives and counts on.
    /// Leading zeros belong to the word ("Tent007": 6 and 7).
    struct NumberedForm {
        qsizetype wordLength = 0;
        int number = 0;
    };
    static std::optional<NumberedForm> numberedForm(QStringView name);
    /// The name of ASCII \a text, when it is of the naming rule's form.
    static std::optional<ObjectName> numberedFromAscii(QByteArrayView text);

    ObjectName(const ObjectName& other);
    ObjectName(ObjectName&& other) noexcept : m_value(std::exchange(other.m_value, 0)) {}
    ObjectName& operator=(const ObjectName& other);
    ObjectName& operator=(ObjectName&& other) noexcept;
    ~ObjectName();

    bool isEmpty() const { return m_value == 0; }
    /// Whether the name is of the naming rule's form, kept as word and number.
    bool isNumbered() const
    {
        return (m_value & kFormMask) == kWordForm && zeros() == 0 &&
               (wordIndex() == int(Word::Image) || wordIndex() == int(Word::Label));
    }
    /// The word and number of a numbered name.
    Word word() const { return Word(wordIndex()); }
    int number() const { return int(m_value >> 32); }
    /// The string of a name kept as a string (neither numbered nor packed).
    const QString& spelled() const;

    QString toString() const;
    /// The length of toString(), without making it.
    qsizetype size() const;

    /// "Image" or "Label".
    static const QString& wordText(Word word);

    /// Names are equal when their strings are (case counts).
    friend bool operator==(const ObjectName& a, const ObjectName& b);

private:
    struct Spelled : QSharedData {
        QString text;
    };
    // The form is in the two lowest bits: a Spelled pointer (aligned, so 0), a
    // word and number, or a short name inside.
    static constexpr quintptr kFormMask = 3;
    static constexpr quintptr kSpelledForm = 0;
    static constexpr quintptr kWordForm = 1;
    static constexpr quintptr kShortForm = 2;
    static constexpr int kWordBits = 16; ///< of the word's index, from bit 2
    static constexpr int kZerosShift = 2 + kWordBits;
    static constexpr int kZerosBits = 5;        ///< the leading zeros of the number
    static constexpr int kShortLengthShift = 2; ///< 3 bits; the characters from bit 8
    static constexpr int kMostShort = 7;

    bool isSpelled() const { return m_value != 0 && (m_value & kFormMask) == kSpelledForm; }
    int wordIndex() const { return int((m_value >> 2) & ((1u << kWordBits) - 1)); }
    int zeros() const { return int((m_value >> kZerosShift) & ((1u << kZerosBits) - 1)); }
    const Spelled* spelledData() const { return reinterpret_cast<const Spelled*>(m_value); }

    /// 0 for the empty name; a word and number as the number in the upper 32
    /// bits, the leading zeros, the word's index in the table of words and
    /// kWordForm (the naming rule's words are 1 and 2); a short name as its
    /// Latin-1 characters from bit 8, its length and kShortForm; else a
    /// Spelled pointer, counted by the names that hold it.
    quintptr m_value = 0;
};
