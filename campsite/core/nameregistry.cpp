/*
 * Files names in two ways. A name ending in a number is split into its word and its number. The
 * word is kept once in m_words and found through a hash of its case-folded text. The number is
 * kept as a bit in the word's low vector or, beyond that vector, in m_numbered under the word's
 * index and number. Every other name goes whole into m_others. firstFreeNumber resumes from each
 * word's firstFree, which removal lowers, so a freed number is found again.
 */
#include "campsite/core/nameregistry.h"

#include <algorithm>

namespace {

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiLower(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? char16_t(unit + (u'a' - u'A')) : unit;
}

// FNV-1a over the units with A..Z folded.
size_t hashFolded(QStringView text, size_t seed)
{
    size_t hash = seed ^ 0xcbf29ce484222325u;
    for (const QChar c : text)
        hash = (hash ^ asciiLower(c.unicode())) * 0x100000001b3u;
    return hash;
}

} // namespace

// Names are equal when their lower-case forms are. Most names are ASCII and
// are folded unit by unit on the way; the others are folded whole first.
size_t NameRegistry::Caseless::hash(QStringView text, size_t seed)
{
    if (isAscii(text))
        return hashFolded(text, seed);
    return hashFolded(QStringView(text.toString().toLower()), seed);
}

bool NameRegistry::Caseless::equal(QStringView a, QStringView b)
{
    // Unit-by-unit folding is used only when both sides are ASCII; otherwise both are lowered
    // whole, the same rule hash() applies.
    if (isAscii(a) && isAscii(b)) {
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](QChar x, QChar y) {
                   return asciiLower(x.unicode()) == asciiLower(y.unicode());
               });
    }
    return a.toString().toLower() == b.toString().toLower();
}

int NameRegistry::findWord(QStringView word) const
{
    const auto [from, to] = m_wordsByHash.equal_range(Caseless::hash(word, 0));
    // Different words can share a hash, so each candidate index is confirmed with a caseless
    // comparison.
    for (auto it = from; it != to; ++it)
        if (Caseless::equal(m_words[size_t(*it)].text(), word))
            return *it;
    return -1;
}

int NameRegistry::fileWord(QStringView word, const QString& source) const
{
    const int found = findWord(word);
    if (found >= 0)
        return found;
    // The word is kept as a length into source rather than copied; firstFree starts at 1 and count
    // at 0.
    m_words.push_back({source, word.size(), 1, 0, {}});
    m_wordsByHash.insert(Caseless::hash(word, 0), int(m_words.size() - 1));
    return int(m_words.size() - 1);
}

bool NameRegistry::isTaken(int word, int number) const
{
    const std::vector<bool>& low = m_words[size_t(word)].low;
    // A number can sit in m_numbered while below low's size, when low grew past it after it was
    // filed, so both places are checked.
    return (size_t(number) < low.size() && low[size_t(number)]) ||
           m_numbered.contains(numbered(word, number));
}

bool NameRegistry::containsNumbered(QStringView word, int number) const
{
    const int index = findWord(word);
    return index >= 0 && isTaken(index, number);
}

void NameRegistry::addNumbered(QStringView text, const QString& source, int number)
{
    const int index = fileWord(text, source);
    // Filing a taken name again changes no count, so a duplicate is kept once.
    if (isTaken(index, number))
        return;
    Word& word = m_words[size_t(index)];
    // Low numbers take a bit each, as far as twice the word's names reach:
    // a name numbered two billion costs no more than any other.
    const qsizetype lowEnough = 2 * (word.count + 1) + 1024;
    // For example, with nothing filed under the word, lowEnough is 1026: number 5 grows low to 6
    // bits, then number 7 grows it to 12 by doubling, while number 5000 goes to m_numbered.
    if (size_t(number) >= word.low.size() && number < lowEnough)
        word.low.resize(
            std::min(std::max(size_t(number) + 1, 2 * word.low.size()), size_t(lowEnough)));
    if (size_t(number) < word.low.size())
        word.low[size_t(number)] = true;
    else
        m_numbered.insert(numbered(index, number));
    ++word.count;
    ++m_numberedCount;
}

void NameRegistry::removeNumbered(QStringView text, int number)
{
    const int index = findWord(text);
    if (index < 0)
        return;
    Word& word = m_words[size_t(index)];
    // The number is cleared where it was filed; a number filed in neither place changes nothing,
    // so the counts stay right.
    if (size_t(number) < word.low.size() && word.low[size_t(number)])
        word.low[size_t(number)] = false;
    else if (!m_numbered.remove(numbered(index, number)))
        return;
    --word.count;
    --m_numberedCount;
    // Lowering firstFree keeps its rule that no smaller number is free.
    word.firstFree = std::min(word.firstFree, number);
}

int NameRegistry::firstFreeNumber(QStringView text, const QString& source) const
{
    // The word itself is filed here through the mutable members, though no name is. With Label1
    // and Label2 filed and firstFree 1, the loop passes 1 and 2 and returns 3, which stays the
    // start of the next search.
    const int index = fileWord(text, source);
    Word& word = m_words[size_t(index)];
    while (isTaken(index, word.firstFree))
        ++word.firstFree;
    return word.firstFree;
}

bool NameRegistry::contains(const QString& name) const
{
    const std::optional<ObjectName::NumberedForm> form = ObjectName::numberedForm(name);
    if (!form)
        return m_others.contains({name});
    // Only the word part is looked up: "Tent07" goes to word "Tent0" and number 7.
    return containsNumbered(QStringView(name).first(form->wordLength), form->number);
}

bool NameRegistry::contains(const ObjectName& name) const
{
    if (!name.isNumbered())
        return contains(name.toString());
    return containsNumbered(ObjectName::wordText(name.word()), name.number());
}

void NameRegistry::add(const QString& name)
{
    const std::optional<ObjectName::NumberedForm> form = ObjectName::numberedForm(name);
    if (!form) {
        m_others.insert({name});
        return;
    }
    addNumbered(QStringView(name).first(form->wordLength), name, form->number);
}

void NameRegistry::add(const ObjectName& name)
{
    if (!name.isNumbered())
        return add(name.toString());
    const QString& word = ObjectName::wordText(name.word());
    // The static word text serves as its own source, so no name string is made.
    addNumbered(word, word, name.number());
}

void NameRegistry::remove(const QString& name)
{
    const std::optional<ObjectName::NumberedForm> form = ObjectName::numberedForm(name);
    if (!form) {
        m_others.remove({name});
        return;
    }
    removeNumbered(QStringView(name).first(form->wordLength), form->number);
}

void NameRegistry::remove(const ObjectName& name)
{
    if (!name.isNumbered())
        return remove(name.toString());
    removeNumbered(ObjectName::wordText(name.word()), name.number());
}

QString NameRegistry::firstFreeName(const QString& word) const
{
    return word + QString::number(firstFreeNumber(word, word));
}

ObjectName NameRegistry::firstFreeName(ObjectName::Word word) const
{
    const QString& text = ObjectName::wordText(word);
    return ObjectName(word, firstFreeNumber(text, text));
}
