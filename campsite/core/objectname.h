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
/// in the 8 bytes of the name itself; the string is made when asked for. Any
/// other name is kept as a string, which copies share.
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
    /// Whether the name is kept as word and number.
    bool isNumbered() const { return m_value & kNumberedBit; }
    /// The word and number of a numbered name.
    Word word() const { return Word((m_value >> 1) & 3); }
    int number() const { return int(m_value >> 32); }
    /// The string of a name that is not numbered.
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
    static constexpr quintptr kNumberedBit = 1;

    const Spelled* spelledData() const { return reinterpret_cast<const Spelled*>(m_value); }

    /// 0 for the empty name; a numbered name as its number in the upper 32
    /// bits, its word in bits 1 and 2 and kNumberedBit; else a Spelled
    /// pointer, counted by the names that hold it.
    quintptr m_value = 0;
};
