#pragma once

#include "campsite/core/objectname.h"

#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

/// The names borne by the named parts of the campsite window: its own controls
/// and components and every campsite object. Names are compared without regard
/// to case.
///
/// A name made of a word and a number ("Image12") is filed as its word and
/// its number, so the smallest free number of a word is found without trying
/// 1, 2, 3, ... each time: the search resumes where the last one ended, which
/// keeps a load of many objects linear. A campsite may hold a million names:
/// no name is copied or folded to lower case to be filed, a word is kept once,
/// and its numbers up to about twice as many as it has take a bit each. A name
/// kept as word and number (ObjectName) is filed without making its string.
class NameRegistry {
public:
    bool contains(const QString& name) const;
    bool contains(const ObjectName& name) const;
    /// Files \a name; a name already filed stays filed once.
    void add(const QString& name);
    void add(const ObjectName& name);
    void remove(const QString& name);
    void remove(const ObjectName& name);
    int size() const { return int(m_numberedCount + m_others.size()); }

    /// \a word followed by the smallest whole number from 1 upward that no
    /// filed name bears ("Label2" while "Label1" is filed). Files nothing.
    QString firstFreeName(const QString& word) const;
    ObjectName firstFreeName(ObjectName::Word word) const;

    /// A name as filed: hashed and compared without regard to case, sharing
    /// the characters of the string it was made from.
    struct Caseless {
        QString name;

        static size_t hash(QStringView text, size_t seed);
        static bool equal(QStringView a, QStringView b);
        friend bool operator==(const Caseless& a, const Caseless& b)
        {
            return equal(a.name, b.name);
        }
        friend size_t qHash(const Caseless& key, size_t seed = 0) { return hash(key.name, seed); }
    };

private:
    /// A word that names end with numbers after, and where the search for a
    /// free number resumes.
    struct Word {
        QString source;       ///< the name it was first seen in
        qsizetype length = 0; ///< of the word at the start of source
        int firstFree = 1;    ///< no number below it is free
        qsizetype count = 0;  ///< of names filed under it
        /// Whether each number below its size is taken; the others are in m_numbered.
        std::vector<bool> low;
        QStringView text() const { return QStringView(source).first(length); }
    };

    /// The index of \a word, or -1.
    int findWord(QStringView word) const;
    /// The index of \a word, filed if it was not; \a source begins with it.
    int fileWord(QStringView word, const QString& source) const;
    bool isTaken(int word, int number) const;
    bool containsNumbered(QStringView word, int number) const;
    void addNumbered(QStringView word, const QString& source, int number);
    void removeNumbered(QStringView word, int number);
    int firstFreeNumber(QStringView word, const QString& source) const;
    static quint64 numbered(int word, int number)
    {
        return quint64(quint32(word)) << 32 | quint32(number);
    }

    mutable std::vector<Word> m_words;
    mutable QMultiHash<size_t, int> m_wordsByHash; ///< caseless hash of a word's text
    QSet<quint64> m_numbered; ///< word index and number, beyond the word's low numbers
    qsizetype m_numberedCount = 0;
    QSet<Caseless> m_others; ///< names without a number
};
